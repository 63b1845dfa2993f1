/*
 * Turns weapon calls on a part into events for whoever subscribed; of the calls here, only a push
 * acts on the part itself.
 */
#include "creatures/brainrot_part_base.hpp"

void BrainrotPartBase::IDamage(float damage, eng::Vec2 hitPoint) {
    (void)hitPoint;
    const eng::Vec3 p = transform()->position();
    onDamager.Invoke(damage, {p.x, p.y});
}

void BrainrotPartBase::IStartErosive(bool spreadAround) {
    (void)spreadAround;
    onErosive.Invoke();
}

// A push of (10, 0) reaches ObjBase as (6.8, 0).
void BrainrotPartBase::ISetVelocity(eng::Vec2 velocity) { ObjBase::ISetVelocity(velocity * kVelocityScale); }

void BrainrotPartBase::HitBiologyMelt(eng::Vec2 point, float radius) { onBiologyMelt.Invoke(point, radius); }

void BrainrotPartBase::ITeleport(eng::Vec2 exitPoint) { onTeleport.Invoke(exitPoint); }

void BrainrotPartBase::IStartFrozen() { onFrozen.Invoke(); }
