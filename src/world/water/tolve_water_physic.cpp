/*
 * Reports what crosses the edge of a water trigger and makes the splash. Entering first calls
 * IEnterWater on an object that has IImpactByWater, then, if the last splash is old enough, spawns
 * the effect at the surface and plays a random sound; leaving calls IExitWater alone.
 */
#include "world/water/tolve_water_physic.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider2d.hpp"
#include "frame/audio.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tolve_function.hpp"
#include "world/interfaces/i_impact_by_water.hpp"

using namespace eng;

namespace {
Vec2 ColliderPos(Collider2D* c) {
    const Vec3 p = c->transform()->position();
    return {p.x, p.y};
}
}  // namespace

TolveWaterPhysic::TolveWaterPhysic()
    : splashSounds{audioEnum::SplashInWater1, audioEnum::SplashInWater2, audioEnum::SplashInWater3,
                   audioEnum::SplashInWater4, audioEnum::SplashInWater5, audioEnum::SplashInWater6,
                   audioEnum::SplashInWater7, audioEnum::SplashInWater8} {}

void TolveWaterPhysic::Start() { waterSurface = TolveFunction::FindFirstChildWithName(transform(), "waterSurface"); }

// Without a "waterSurface" child the object's own height stands for the surface.
float TolveWaterPhysic::SurfaceY() const {
    return waterSurface ? waterSurface->position().y : transform()->position().y;
}

void TolveWaterPhysic::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    const Vec2 at = ColliderPos(other);
    impactByWater = other->gameObject()->GetComponent<IImpactByWater>();
    if (impactByWater) impactByWater->IEnterWater(at);
    // Checked after IEnterWater, so objects arriving together are all told while they share one
    // splash. lastTimeTrigger starts at the lowest float, which lets the first one through.
    if (Time::time() - lastTimeTrigger <= kSplashInterval) return;
    lastTimeTrigger = Time::time();
    ++splashes_;
    if (PoolMgr* pools = PoolMgr::instance())
        if (GameObject* fx = pools->SpawnObject(PrefabsEffectName::WaterSparkEffect, Vec2{at.x, SurfaceY()}))
            fx->transform().setLocalScale({1, 1, 1});
    if (Audio* audio = Audio::instance())
        audio->PlaySound(splashSounds[static_cast<size_t>(Random::Range(0, static_cast<int>(splashSounds.size())))]);
}

void TolveWaterPhysic::OnTriggerExit2D(Collider2D* other) {
    if (!other) return;
    impactByWater = other->gameObject()->GetComponent<IImpactByWater>();
    if (impactByWater) impactByWater->IExitWater(ColliderPos(other));
}
