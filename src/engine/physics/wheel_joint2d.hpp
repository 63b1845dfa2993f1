#pragma once
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/joint2d.hpp"

namespace eng {

struct JointSuspension2D {
    float dampingRatio = 0.7f;
    float frequency = 2.0f;  // Hz; 0 = rigid axle
    float angle = 90.0f;     // world angle of the travel axis at creation, degrees
};

// A wheel on a sprung axle: this object is the car, the connected body the wheel. A positive
// motor speed turns the wheel counter-clockwise (mirrored objects mirror it).
class WheelJoint2D final : public Cloneable<WheelJoint2D, Joint2D> {
public:
    JointSuspension2D suspension() const { return suspension_; }
    void setSuspension(JointSuspension2D s);
    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool u);
    JointMotor2D motor() const { return motor_; }
    void setMotor(JointMotor2D m);
    float jointSpeed() const;        // degrees per second
    float jointTranslation() const;  // along the axis

protected:
    b2Joint* Create(b2Body* a, b2Body* b, b2Vec2 la, b2Vec2 lb, bool mirrored) override;
    void Apply() override;

private:
    JointSuspension2D suspension_{};
    bool useMotor_ = false;
    JointMotor2D motor_{};
};

}  // namespace eng
