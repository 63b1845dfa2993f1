/*
 * Raises one prepared spike, shakes it and breaks it, driven by tween callbacks rather than by a
 * per-frame update. Awake collects the spike bodies with their resting places. RiseUp moves one
 * body to the column's base, and the end of that move starts Shiver, which calls itself again
 * after each jolt and at last returns the column to its pool. Switching the column off hides its
 * spikes and kills the tweens of the active one.
 */
#include "weapons/disasters/ice_column.hpp"

#include "engine/core/random.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/body_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/audio.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

void IceColumn::Awake() {
    Transform* holder = TolveFunction::FindFirstChildWithName(transform(), "IceHolder");
    if (!holder) return;
    for (Transform* spike : holder->children()) {
        auto* rb = spike->gameObject()->GetComponent<Rigidbody2D>();
        if (!rb) continue;
        // Both lists grow together, so one index names a spike and its resting place; RiseUp
        // depends on that.
        fewIceRb2.emplace_back(rb);
        fewIceOriginalPos.push_back(spike->localPosition());
    }
}

Vec2 IceColumn::Base() const {
    const Vec3 p = transform()->position();
    return {p.x, p.y};
}

void IceColumn::RiseUp() {
    if (fewIceRb2.empty()) {
        Log::Error("Ice column template without spikes: nothing rises");
        return;
    }
    const int pick = Random::Range(0, static_cast<int>(fewIceRb2.size()));
    iceActive = fewIceRb2[static_cast<size_t>(pick)];
    Rigidbody2D* body = iceActive.get();
    if (!body) return;
    Transform* spike = body->transform();
    if (Transform* s = TolveFunction::FindFirstChildWithName(spike, "mainSprite"))
        if (auto* r = s->gameObject()->GetComponent<SpriteRenderer>()) r->setSortingOrder(iceColumnIndex);
    // The counter is shared by all columns, so a later spike gets a higher sorting order than an
    // earlier one.
    ++iceColumnIndex;

    const float scale = Random::Range(kMinScale, kMaxScale);
    spike->setLocalScale({scale, scale, scale});
    // An earlier rise left this spike at the base, so it starts again from its stored place.
    spike->setLocalPosition(fewIceOriginalPos[static_cast<size_t>(pick)]);
    spike->gameObject()->SetActive(true);
    const Vec3 start = spike->position();
    body->setPosition({start.x, start.y});

    Handle<Transform> held(spike);
    DOMove(body, Base(), timeIceRise).SetEase(Ease::OutSine).OnComplete([this, held] {
        IceSparkEffect(Base());
        if (held) Shiver(held.get(), 0);
    });
    if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::IceRise);
}

// Stands, then four quick size jolts (+0.2, -0.4, +0.4, -0.4), then shatters.
void IceColumn::Shiver(Transform* spike, int step) {
    static constexpr float kJolts[] = {0.2f, -0.4f, 0.4f, -0.4f};
    if (step >= 4) {
        if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::IceIceBroken);
        IceSparkEffect(Base());
        PoolMgr::Despawn(gameObject());
        return;
    }
    // Each target builds on the scale the last jolt reached: a spike of scale 3 goes to 3.2, 2.8,
    // 3.2 and 2.8.
    const float target = spike->localScale().x + kJolts[step];
    Handle<Transform> held(spike);
    Tween t = DOScale(spike, target, kShiverSeconds).SetEase(Ease::Linear).OnComplete([this, held, step] {
        if (held) Shiver(held.get(), step + 1);
    });
    // Only the first jolt is delayed, and that delay is the time the spike stands still.
    if (step == 0) t.SetDelay(Random::Range(kStandMin, kStandMax));
}

void IceColumn::IceSparkEffect(Vec2 at) {
    if (PoolMgr* pools = PoolMgr::instance()) pools->SpawnObject(PrefabsEffectName::IceSpark, at);
}

void IceColumn::OnDisable() {
    for (auto& rb : fewIceRb2)
        if (rb) rb->gameObject()->SetActive(false);
    if (Rigidbody2D* body = iceActive.get()) {
        // The rise is a tween on the body and the jolts are tweens on its transform, so both
        // targets have to be killed.
        Tweens::Kill(body);
        Tweens::Kill(body->transform());
    }
    iceActive = {};
    // Switched off with its holder: it goes back to its pool. Switched off by its own return
    // (the pool is taking it already), a second return would be one too many.
    if (gameObject()->activeSelf()) PoolMgr::Despawn(gameObject());
}

int IceColumn::shownSpikes() const {
    int n = 0;
    for (const auto& rb : fewIceRb2)
        if (rb && rb->gameObject()->activeSelf()) ++n;
    return n;
}
