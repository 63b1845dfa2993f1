#pragma once
#include "engine/physics/joint2d.hpp"

namespace eng {

// A weld: keeps the two bodies at the relative pose they had when the joint was made.
// frequency 0 is rigid; above 0 the angular hold is a spring with that frequency (Hz).
class FixedJoint2D final : public Cloneable<FixedJoint2D, Joint2D> {
public:
    float dampingRatio() const { return dampingRatio_; }
    void setDampingRatio(float d);
    float frequency() const { return frequency_; }
    void setFrequency(float f);
    float referenceAngle() const;  // degrees

protected:
    b2Joint* Create(b2Body* a, b2Body* b, b2Vec2 la, b2Vec2 lb, bool mirrored) override;
    void Apply() override;

private:
    float dampingRatio_ = 0;
    float frequency_ = 0;
};

}  // namespace eng
