/*
 * Plays an eruption as one routine that hands movement to tweens and waits for them.
 * CallAEruptions starts it; the axis body rises, the blocks over the crater are blown up, lava is
 * spawned at random intervals, and the body sinks. The rise reports back through risen_, while the
 * end of the sinking tween returns the volcano to its pool. Phase and lava count are kept only for
 * callers to read.
 */
#include "weapons/disasters/volcano.hpp"

#include "engine/core/random.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/body_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/audio.hpp"
#include "frame/camera_shake.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "weapons/disasters/ground_blow_up.hpp"

using namespace eng;

namespace {
ParticleSystem* SystemOn(Transform* root, std::string_view name) {
    Transform* t = TolveFunction::FindFirstChildWithName(root, name);
    return t ? t->gameObject()->GetComponent<ParticleSystem>() : nullptr;
}
void Play(const Handle<ParticleSystem>& ps) {
    if (ps) ps->Play();
}
void Shake(float seconds) {
    if (CameraShake* rig = CameraShake::instance()) rig->ShakeByEarthquake(seconds);
}
}  // namespace

void Volcano::Awake() {
    axis = TolveFunction::FindFirstChildWithName(transform(), "axis");
    spawnPosLavaBlock = TolveFunction::FindFirstChildWithName(transform(), "spawnPos");
    if (axis) rb2 = axis->gameObject()->GetComponent<Rigidbody2D>();
    EruptionsEffect = SystemOn(transform(), "EruptionsEffect");
    spawnEffect = SystemOn(transform(), "spawnEffect");
    LavaBoiling = SystemOn(transform(), "LavaBoiling");
    // Each newer volcano draws over the older ones.
    ++volcalnoIndex;
    // The index has already been raised, so the first volcano gets order -99, the second -98 and
    // so on.
    if (Transform* s = TolveFunction::FindFirstChildWithName(transform(), "mainSprite"))
        if (auto* r = s->gameObject()->GetComponent<SpriteRenderer>()) r->setSortingOrder(volcalnoIndex - 100);
    if (startEruptionsDameLayer == -1) startEruptionsDameLayer = TagAndLayer::GetBombCanApplyLayers();
}

void Volcano::OnDisable() {
    // Returned early (a map reset): the mountain stops where it is and no more lava comes.
    if (rb2) Tweens::Kill(rb2.get());
    phase_ = Phase::Idle;
}

void Volcano::CallAEruptions() {
    if (!axis || !rb2) {
        Log::Error("Volcano template without its axis body: nothing erupts");
        return;
    }
    // A second call replaces the running sequence, so two routines never move the same body.
    StopRoutine(eruption_);
    eruption_ = StartRoutine(CallAEruptionsAuto());
}

Vec2 Volcano::Mouth() const {
    // Without a spawn node the volcano's own position serves as the mouth.
    const Transform* t = spawnPosLavaBlock ? spawnPosLavaBlock.get() : transform();
    const Vec3 p = t->position();
    return {p.x, p.y};
}

Routine Volcano::CallAEruptionsAuto() {
    Shake(kShakeSeconds);
    // The flag may still be true from an earlier eruption, and the wait below would then pass at
    // once.
    risen_ = false;
    lavaCount_ = 0;
    phase_ = Phase::Rising;
    Tweens::Kill(rb2.get());
    axis->setLocalPosition({0, -kHiddenDepth, 0});
    // The world position is read after the axis has been lowered, so the body starts from the
    // hidden place and the rise time is worked out from that height.
    const Vec3 start = axis->position();
    rb2->setPosition({start.x, start.y});

    DOMoveY(rb2.get(), Random::Range(kRiseMinY, kRiseMaxY), start.y + kRiseDurationOffset)
        .SetEase(Ease::InOutSine)
        .OnComplete([this] { risen_ = true; });
    co_await WaitUntil([this] { return risen_; });
    co_await Wait(kWaitAfterRise);

    Play(EruptionsEffect);
    if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::AtomBombExplode);
    co_await Wait(0.01f);
    Play(LavaBoiling);
    BlowUpAbouveObj();
    co_await Wait(0.15f);
    co_await Wait(kBuildUpSeconds);

    phase_ = Phase::Erupting;
    // Each wait is 0.32 to 0.48 seconds and is taken off the seven, which gives 15 to 22 spawns.
    // The count runs on the planned waits and not on the clock.
    for (float remain = kEruptionSeconds; remain > 0;) {
        SpawnLava();
        const float w = kLavaInterval * Random::Range(0.8f, 1.2f);
        remain -= w;
        co_await Wait(w);
    }

    phase_ = Phase::Sinking;
    Handle<GameObject> self(gameObject());
    // The depth is measured from the volcano's own node and not from the height the axis rose to:
    // a volcano at y 0 sinks to -44.
    DOMoveY(rb2.get(), transform()->position().y - kSinkDepth, kSinkSeconds)
        .SetDelay(kSinkDelay)
        .SetEase(Ease::InOutSine)
        .OnComplete([self] {
            // The tween ends about seven seconds after it is set up, so it holds a handle and
            // checks that the object is still there.
            if (self) PoolMgr::Despawn(self.get(), true);
        });
    // This matches the sink delay, so the closing shake begins as the mountain starts to go down.
    co_await Wait(3);
    Shake(kEndShakeSeconds);
}

void Volcano::SpawnLava() {
    PoolMgr* pools = PoolMgr::instance();
    if (!pools) return;
    const Vec2 mouth = Mouth();
    const Vec2 at = mouth + Vec2{Random::Range(-1.5f, 1.5f), Random::Range(-3.0f, 3.0f)};
    const Quat turn = Quat::Euler(0, 0, static_cast<float>(Random::Range(0, 360)));
    GameObject* lava = pools->SpawnObject(PrefabsSkillName::VolcanoLava, at, turn, true);
    if (!lava) return;
    ++lavaCount_;
    const float k = Random::Range(0.8f, 1.1f);
    lava->transform().setLocalScale({k, k, k});
    if (auto* body = lava->GetComponent<Rigidbody2D>()) {
        // Right of the mouth flies right; exactly over it (and left of it) flies left.
        const float side = at.x > mouth.x ? 1.0f : -1.0f;
        // Sideways speed comes to 1.2 to 10.5 and upward speed to 21 to 39, so the lava mostly
        // goes up.
        body->setVelocity({side * Random::Range(0.04f, 0.35f) * kLavaSpeed, Random::Range(0.7f, 1.3f) * kLavaSpeed});
        body->setAngularVelocity(Random::Range(-1.0f, 1.0f) * kLavaSpin);
    }
    if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::MeteorFly);
    if (spawnEffect) {
        // One effect serves every lava block, so it is moved to the new spawn point before it
        // plays.
        spawnEffect->transform()->setPosition({at.x, at.y, 0});
        spawnEffect->Play();
    }
}

int Volcano::BlowUpAbouveObj() {
    const Vec2 mouth = Mouth();
    GroundBlowUp::Info info;
    // With the centre 5 above the mouth and a radius of 10, the circle reaches from 5 below the
    // mouth to 15 above it.
    info.centre = mouth + Vec2{0, kBlowUpAbove};
    info.radius = kBlowUpRadius;
    info.vent = mouth;
    info.damage = kBlowUpDamage;
    info.burn = true;
    info.layer = startEruptionsDameLayer;
    return GroundBlowUp::BlowUp(info);
}
