/*
 * Plays one rain cloud from OnEnable to its return to the pool. RainProcess shows the cloud,
 * waits, starts the rain and then casts single rays downwards at random moments, each standing for
 * one drop. When the rain time is used up it stops both particle systems, waits for the sky to
 * clear and despawns the object. Enabling the object again starts it all anew, with the drop count
 * at zero.
 */
#include "weapons/disasters/acid_rain.hpp"

#include "engine/core/random.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "frame/audio.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "world/interfaces/i_erosive_by_acid.hpp"

using namespace eng;

namespace {
ParticleSystem* SystemOn(Transform* root, std::string_view name) {
    Transform* t = TolveFunction::FindFirstChildWithName(root, name);
    return t ? t->gameObject()->GetComponent<ParticleSystem>() : nullptr;
}
}  // namespace

void AcidRain::Awake() {
    RainEffect = SystemOn(transform(), "RainEffect");
    cloudParticle = SystemOn(transform(), "cloudParticle");
    if (CorrosiveLayer == -1) CorrosiveLayer = TagAndLayer::GetCorrosiveByAcidRainLayer();
}

void AcidRain::OnEnable() {
    drops_ = 0;
    StartRoutine(RainProcess());
}

void AcidRain::OnDisable() {
    // A cloud returned early stops raining at once; its next take starts from the beginning.
    if (RainEffect) RainEffect->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
}

Routine AcidRain::RainProcess() {
    if (cloudParticle) {
        const float k = Random::Range(0.7f, 1.3f);
        cloudParticle->transform()->setLocalScale({k, k, k});
        cloudParticle->Play();
    }
    PlayRainSound();
    co_await Wait(kGatherSeconds);

    float remain = kRainSeconds;
    if (RainEffect) RainEffect->Play();
    co_await Wait(0.7f * Random::Range(0.8f, 1.2f));
    while (remain > 0) {
        CorrosiveBellowBlocksByRaycast();
        const float w = Random::Range(0.1f, 0.7f);
        // The pause is taken off before it is waited for, so the last one may run past the 15 s by
        // up to 0.7 s. Pauses of 0.1 to 0.7 s make roughly 22 to 150 drops.
        remain -= w;
        co_await Wait(w);
    }
    if (RainEffect) RainEffect->Stop();
    if (cloudParticle) cloudParticle->Stop();
    co_await Wait(kClearSeconds);
    PoolMgr::Despawn(gameObject());
}

void AcidRain::PlayRainSound() {
    if (Audio* audio = Audio::instance())
        audio->PlaySound(acidRainSounds[static_cast<size_t>(Random::Range(0, static_cast<int>(acidRainSounds.size())))]);
}

bool AcidRain::CorrosiveBellowBlocksByRaycast() {
    ++drops_;
    const Vec3 p = transform()->position();
    // A cloud at x = 10 lets drops fall from x = 2.5 to 17.5.
    const Vec2 from{p.x + Random::Range(-kCloudHalfWidth, kCloudHalfWidth), p.y};
    RaycastHit2D hit = Physics2D::Raycast(from, {0, -1}, kDropLength, CorrosiveLayer);
    if (!hit) return false;
    // Something that cannot corrode still stops the drop, and dust is drawn for it all the same.
    // The corrosion is passed the result of a 20 percent draw, separate from the 35 percent draw
    // for dust.
    if (auto* acid = hit.collider->gameObject()->GetComponent<IErosiveByAcid>())
        acid->IStartErosive(TolveFunction::GetRandom(kSpreadPercent));
    if (TolveFunction::GetRandom(kDustPercent)) CreateDuskEffect(hit.point);
    return true;
}

void AcidRain::CreateDuskEffect(Vec2 at) {
    if (PoolMgr* pools = PoolMgr::instance()) pools->SpawnObject(PrefabsEffectName::DirtFromBuildingBreak3, at);
}
