#pragma once
// The plainest winged titan: it beats its wings in flight, lights its appear sparks when it
// takes the sticks, fires the striker's rapid gun from its first arm and has nothing on its
// second. Leaving is the base's: gone at once, no effect, no sound.
#include <vector>

#include "engine/render/particle_system.hpp"
#include "titans/v2/i_titanv2_weapon.hpp"
#include "titans/v2/titanv2_fly_base.hpp"
#include "titans/v2/titanv2_wings.hpp"

class XF00Valkyriev2 : public Titanv2FlyBase {
public:
    static constexpr const char* kKind = "XF00Valkyriev2";
    static constexpr const char* kTemplatePath = "Object/XF00Valkyriev2";

    void Awake() override;
    const Titanv2Wings& wingCycle() const { return wings_; }
    int appearsPlayed() const { return appears_; }

protected:
    void FootTouchGroundFirstTime() override;
    void StartGun1() override;
    void EndGun1() override;
    void StartGun2() override {}
    void EndGun2() override {}
    void StartFly() override;
    void StopFly() override;

private:
    void StartWing() { StartFlyVfx(), wings_.Start(); }
    void StopWing() { wings_.Stop(); }
    void StartFlyVfx();
    void StartAppearVfx();

    ITitanv2Weapon* gun = nullptr;
    eng::Handle<eng::Component> gunOwner_;
    Titanv2Wings wings_;
    std::vector<eng::Handle<eng::ParticleSystem>> appearVfx, flyEffect;
    int appears_ = 0;
};
