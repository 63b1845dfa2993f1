/*
 * Runs one geyser from the moment it is taken until it goes back to the pool. Awake looks up the
 * water and the pull by name, and OnEnable starts the routine anew on every take. The routine
 * throws up what stands on the vent, puts out fires while the water runs, then drops the pull and
 * despawns.
 */
#include "weapons/disasters/geysers.hpp"

#include <algorithm>

#include "engine/physics/area_effector2d.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "weapons/disasters/ground_blow_up.hpp"

using namespace eng;

void Geysers::Awake() {
    if (hitLayer == -1) hitLayer = TagAndLayer::GetBombCanApplyLayers();
    if (Transform* t = TolveFunction::FindFirstChildWithName(transform(), "mainTainEffect"))
        mainTainEffect = t->gameObject()->GetComponent<ParticleSystem>();
    if (Transform* t = TolveFunction::FindFirstChildWithName(transform(), "pull")) {
        pull = t->gameObject();
        if (auto* fx = t->gameObject()->GetComponent<AreaEffector2D>()) fx->setColliderMask(hitLayer);
    }
    if (mainTainEffectLifeTime < 0 && mainTainEffect) {
        // Measures how long the water can stay in view, mist included. With the template's layers
        // the column gives 1.5 + 5 = 6.5 and the mist 2 + 5 = 7, so 7 is kept.
        float longest = 0;
        for (ParticleSystem* ps : mainTainEffect->gameObject()->GetComponentsInChildren<ParticleSystem>(true))
            longest = std::max(longest, ps->main.startLifetime.maxValue() + ps->main.duration);
        mainTainEffectLifeTime = longest;
    }
}

void Geysers::OnEnable() { StartRoutine(StartAuto()); }

void Geysers::OnDisable() {
    // Clearing as well as stopping keeps old water from showing on the next take.
    if (mainTainEffect) mainTainEffect->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
}

Vec2 Geysers::CircleCentre() const {
    const Vec3 p = transform()->position();
    return {p.x, p.y + kCircleAbove};
}

Routine Geysers::StartAuto() {
    // Off and on again: the area force starts over on every take.
    if (pull) {
        pull->SetActive(false);
        pull->SetActive(true);
    }
    if (mainTainEffect) mainTainEffect->Play();
    BlowUpAbouveObj();

    float remain = mainTainEffectLifeTime - kForceShorterThanWater;
    StopFireInObject();
    co_await Wait(kExtinguishInterval);
    // One round of dousing has already run, however short the lifetime. Whole intervals are
    // counted, so the pull can outlast `remain` by part of one.
    for (remain -= kExtinguishInterval; remain > 0; remain -= kExtinguishInterval) {
        StopFireInObject();
        co_await Wait(kExtinguishInterval);
    }
    if (pull) pull->SetActive(false);
    co_await Wait(kLeaveSeconds);
    PoolMgr::Despawn(gameObject());
}

int Geysers::BlowUpAbouveObj() {
    const Vec3 p = transform()->position();
    GroundBlowUp::Info info;
    info.centre = CircleCentre();
    info.radius = kCircleRadius;
    // The vent stays at the geyser's foot, while the circle's centre lies kCircleAbove higher.
    info.vent = {p.x, p.y};
    info.damage = kBlowUpDamage;
    info.burn = false;
    info.layer = hitLayer;
    return GroundBlowUp::BlowUp(info);
}

int Geysers::StopFireInObject() { return GroundBlowUp::StopFire(CircleCentre(), kCircleRadius, hitLayer); }
