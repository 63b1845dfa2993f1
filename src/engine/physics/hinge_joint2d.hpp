#pragma once
#include "engine/physics/joint2d.hpp"

namespace eng {

struct JointAngleLimits2D {
    float min = 0;    // degrees
    float max = 359;  // degrees
};
struct JointMotor2D {
    float motorSpeed = 0;         // degrees per second
    float maxMotorTorque = 10000; // newton-metres
};

// A pin. Angles are of the connected body relative to this one, from the pose at the first
// creation; on a mirrored object (negative lossy scale) limits, motor and angle are mirrored
// too, so a template's limits hold for both facings.
class HingeJoint2D final : public Cloneable<HingeJoint2D, Joint2D> {
public:
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool u);
    JointAngleLimits2D limits() const { return limits_; }
    void setLimits(JointAngleLimits2D l);
    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool u);
    JointMotor2D motor() const { return motor_; }
    void setMotor(JointMotor2D m);
    float jointAngle() const;  // degrees
    float jointSpeed() const;  // degrees per second
    float referenceAngle() const;

protected:
    b2Joint* Create(b2Body* a, b2Body* b, b2Vec2 la, b2Vec2 lb, bool mirrored) override;
    void Apply() override;

private:
    bool useLimits_ = false;
    JointAngleLimits2D limits_{};
    bool useMotor_ = false;
    JointMotor2D motor_{};
    bool haveReference_ = false;
    float reference_ = 0;  // radians, in the facing below
    bool referenceMirrored_ = false;
};

}  // namespace eng
