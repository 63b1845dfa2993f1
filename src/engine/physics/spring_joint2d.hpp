/*
 * Declares a spring joint whose settings live in its own fields, with Create supplying the Box2D
 * joint and Apply the other Joint2D override.
 */
#pragma once
#include "engine/physics/joint2d.hpp"

namespace eng {

// A spring between the anchors with rest length `distance`; frequency 0 makes it rigid.
class SpringJoint2D final : public Cloneable<SpringJoint2D, Joint2D> {
public:
    float distance() const { return distance_; }
    void setDistance(float d);
    bool autoConfigureDistance() const { return autoDistance_; }
    void setAutoConfigureDistance(bool a);
    float frequency() const { return frequency_; }
    void setFrequency(float f);
    float dampingRatio() const { return dampingRatio_; }
    void setDampingRatio(float d);

protected:
    // la and lb are the anchors in the local frames of a and b.
    b2Joint* Create(b2Body* a, b2Body* b, b2Vec2 la, b2Vec2 lb, bool mirrored) override;
    void Apply() override;

private:
    float distance_ = 1;
    bool autoDistance_ = true;
    float frequency_ = 1;
    float dampingRatio_ = 0;
};

}  // namespace eng
