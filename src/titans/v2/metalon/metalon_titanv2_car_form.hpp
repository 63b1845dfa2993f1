#pragma once
// The transforming titan's car form: a wheeled vehicle the move stick drives by spinning its
// main wheel, firing biological rockets with the special button. Weapons hit it (it is an
// ObjBase) but it only bleeds: it never loses health or burns. Its form button turns it back
// into the robot through the two rigs; its close button sends it away.
#include <cstdint>

#include "world/obj_base.hpp"

class MetalTitanV2BiologicalLauncher;

class MetalonTitanv2CarForm : public ObjBase {
public:
    static constexpr const char* kKind = "MetalonTitanv2";
    static constexpr float moveRotateForce = 200;  // degrees per second of the main wheel
    // The robot is never built lower than this.
    static constexpr float kMinRobotY = 7.85f;
    static constexpr float kBloodSpread = 10;

    void InitInAwake() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const eng::Collision2D& c) override;

    void IDamage(float dame, eng::Vec2 pos) override;
    void IStartBurn() override {}

    // Move stick on, attack stick off, form, special and close buttons on and bound.
    virtual void SetUI();
    // Display hidden, palette closed, panel shown; the camera waits for the first contact.
    void SetUpInAppeart();

    MetalTitanV2BiologicalLauncher* launcher() const { return biologicalLauncher_.get(); }
    eng::Rigidbody2D* mainWheel() const { return mainWheelRb2_.get(); }
    // Whether the car looks (and aims its rockets) to the right.
    bool facingRight() const { return facingRight_; }

    // The form button: the car flies apart and a robot is built at its place (y >= 7.85).
    void ChangerForm();
    // The close button.
    void GoAway();
    // The robot of the change back, at pos, under control.
    static void CreateTitan(eng::Vec2 pos);
    // Ends control with no form left: panel hidden, display and skill switch back, camera free.
    static void ReleaseControl();

    // Called every frame with the move stick.
    void MoveByJoystick(eng::Vec2 dir);

private:
    void DismantleCar();
    void Face(bool right);

    eng::Handle<MetalTitanV2BiologicalLauncher> biologicalLauncher_;
    eng::Handle<eng::Rigidbody2D> mainWheelRb2_;
    eng::Handle<eng::Transform> look_;
    bool collisionFirstTime_ = false;
    bool facingRight_ = true;
    bool changing_ = false;
    bool gone_ = false;
};
