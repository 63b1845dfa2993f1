#pragma once
// A body part of a wandering creature. Weapons treat it as any other ObjBase, but instead of
// losing health of its own it hands every hit, teleport, acid, frost and biology hit to the
// creature's controller (which fills the lists at its creation step). Fire and melting do
// nothing to it: a creature never burns or melts away part by part.
#include "engine/core/math.hpp"
#include "engine/ui/ui_event.hpp"
#include "world/interfaces/i_frozen.hpp"
#include "world/interfaces/i_teleportable.hpp"
#include "world/obj_base.hpp"

class BrainrotPartBase : public ObjBase, public ITeleportable, public IFrozen {
public:
    // Pushes reach a part a little weakened, so a blast throws a creature less than a block.
    static constexpr float kVelocityScale = 0.68f;

    eng::UIEvent<float, eng::Vec2> onDamager;
    eng::UIEvent<eng::Vec2> onTeleport;
    eng::UIEvent<> onErosive;
    eng::UIEvent<> onFrozen;
    eng::UIEvent<eng::Vec2, float> onBiologyMelt;
    // Raised when this part is destroyed on its own (a black hole eats a leg): the controller
    // lets go of what it kept of it.
    eng::UIEvent<> onLost;

    // The hit point is dropped: the damage always centres on the part that was hit.
    void IDamage(float damage, eng::Vec2 hitPoint) override;
    void IDamageByFire(float) override {}
    void IStartBurn() override {}
    void IStartMelt(float, float) override {}
    void IStartErosive(bool spreadAround) override;
    void ISetVelocity(eng::Vec2 velocity) override;
    // Relayed only: the part is not marked, so the ObjBase rule that destroys a marked object
    // at its next disable never takes a part off a pooled creature.
    void HitBiologyMelt(eng::Vec2 point, float radius) override;
    void ITeleport(eng::Vec2 exitPoint) override;
    void IStartFrozen() override;
    void IStopFrozen() override {}
    void OnDestroy() override { onLost.Invoke(); }
};
