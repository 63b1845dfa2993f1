/*
 * Connects the titan's flight, landing and first-gun hooks to the nodes found by name in Awake.
 * Flight runs the base's step before the wings and jet, the first ground touch plays the appear
 * sparks, and the gun hooks pass on to the weapon.
 */
#include "titans/v2/valkyrie/xf00_valkyriev2.hpp"

#include "engine/core/log.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

void XF00Valkyriev2::Awake() {
    kind = kKind;
    Titanv2FlyBase::Awake();
    Transform* g = TolveFunction::FindFirstChildWithName(transform(), "gun");
    gun = g ? g->gameObject()->GetComponent<ITitanv2Weapon>() : nullptr;
    // gun is a bare interface pointer that cannot tell when its component is gone. This handle to
    // the same component can, so StartGun1 and EndGun1 test it before touching gun.
    gunOwner_ = dynamic_cast<Component*>(gun);
    if (!gun) Log::Warning("XF00Valkyriev2: no weapon on \"gun\"; its arm stays idle");
    wings_.Find(transform());
    for (auto* ps : TolveFunction::FindAllChildrenWithName<ParticleSystem>(transform(), "appearVfx"))
        appearVfx.emplace_back(ps);
    for (auto* ps : TolveFunction::FindAllChildrenWithName<ParticleSystem>(transform(), "flyEffect"))
        flyEffect.emplace_back(ps);
}

void XF00Valkyriev2::FootTouchGroundFirstTime() { StartAppearVfx(); }

void XF00Valkyriev2::StartGun1() {
    if (gunOwner_) gun->StartAttack();
}
void XF00Valkyriev2::EndGun1() {
    if (gunOwner_) gun->StopAttack();
}

void XF00Valkyriev2::StartFly() {
    Titanv2FlyBase::StartFly();
    StartWing();
}
void XF00Valkyriev2::StopFly() {
    Titanv2FlyBase::StopFly();
    StopWing();
}

void XF00Valkyriev2::StartFlyVfx() {
    for (auto& h : flyEffect)
        if (ParticleSystem* ps = h.get()) ps->Play();
}
void XF00Valkyriev2::StartAppearVfx() {
    ++appears_;
    for (auto& h : appearVfx)
        if (ParticleSystem* ps = h.get()) ps->Play();
}
