#pragma once
// A body of water: a trigger area whose child "waterSurface" marks the surface. It tells what
// enters and leaves (IImpactByWater) and splashes at most every 0.1 s; lifting and drag are
// the buoyancy effector's on the same object.
#include <limits>
#include <vector>

#include "engine/core/game_object.hpp"
#include "frame/audio_enum.hpp"

class IImpactByWater;

class TolveWaterPhysic : public eng::Component {
public:
    static constexpr float kSplashInterval = 0.1f;

    eng::Handle<eng::Transform> waterSurface;
    std::vector<audioEnum> splashSounds;
    float lastTimeTrigger = std::numeric_limits<float>::lowest();
    IImpactByWater* impactByWater = nullptr;

    TolveWaterPhysic();
    void Start() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void OnTriggerExit2D(eng::Collider2D* other) override;

    float SurfaceY() const;
    int splashCount() const { return splashes_; }

private:
    int splashes_ = 0;
};
