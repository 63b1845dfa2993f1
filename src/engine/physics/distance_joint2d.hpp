#pragma once
#include "engine/physics/joint2d.hpp"

namespace eng {

// Keeps the anchors at `distance`; with maxDistanceOnly it is a rope (only the far limit).
class DistanceJoint2D final : public Cloneable<DistanceJoint2D, Joint2D> {
public:
    float distance() const { return distance_; }
    void setDistance(float d);
    bool autoConfigureDistance() const { return autoDistance_; }
    void setAutoConfigureDistance(bool a);
    bool maxDistanceOnly() const { return maxOnly_; }
    void setMaxDistanceOnly(bool m);

protected:
    b2Joint* Create(b2Body* a, b2Body* b, b2Vec2 la, b2Vec2 lb, bool mirrored) override;
    void Apply() override;

private:
    float distance_ = 1;
    bool autoDistance_ = true;
    bool maxOnly_ = false;
};

}  // namespace eng
