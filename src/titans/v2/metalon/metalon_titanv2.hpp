#pragma once
// The transforming titan's robot form: a flying v2 titan with a laser in each arm whose form
// button takes it apart (the robot rig) and builds the car (the vehicle rig) in its place.
// The robot is destroyed at the press; what follows is carried by the rigs and the completion
// actions, which hold only the point and handles of what they must destroy.
#include "titans/v2/i_titanv2_weapon.hpp"
#include "titans/v2/titanv2_fly_base.hpp"

class MetalonTitanv2 : public Titanv2FlyBase {
public:
    static constexpr const char* kKind = "MetalonTitanv2";

    void Awake() override;
    void SetUI() override;
    ITitanv2Weapon* gun1() const { return gun1_; }
    ITitanv2Weapon* gun2() const { return gun2_; }

    // The form button: robot rig at the root, the robot gone; the car follows the rigs.
    void TransfomationToCar();
    // The car's half of the change, run by the robot rig's completion: the vehicle rig at pos,
    // then the car at pos under control.
    static void SetUpCar(eng::Vec2 pos);

protected:
    void TitanVoice() override;
    void StartGun1() override;
    void EndGun1() override;
    void StartGun2() override;
    void EndGun2() override;

private:
    ITitanv2Weapon* gun1_ = nullptr;
    ITitanv2Weapon* gun2_ = nullptr;
    eng::Handle<eng::Component> gun1Owner_, gun2Owner_;
    bool changing_ = false;
};
