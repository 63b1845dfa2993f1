#pragma once
// The car's rocket launcher: at most one launch every 2 s, each from the next rocket model
// shown on the car (which hides and reloads for 5 s), aimed at the car's aim point with some
// spread.
#include <limits>
#include <vector>

#include "engine/core/game_object.hpp"

class MetalTitanV2BiologicalLauncher : public eng::Component {
public:
    static constexpr float kLaunchGap = 2;
    static constexpr float kReload = 5;
    static constexpr float kAimSpread = 5;

    void Awake() override;
    // The special-skill button.
    void LaunchARocket();
    // The model of the next launch (hidden, its reload started), or null when none is shown.
    eng::Transform* LaunchARocketModel();

    int modelCount() const { return static_cast<int>(rocketModel_.size()); }
    eng::Transform* model(int i) const { return rocketModel_[i].get(); }
    eng::Transform* attackPos() const { return attackPos_.get(); }
    int launches() const { return launches_; }

private:
    eng::Routine CountDownRocketModel(eng::Handle<eng::Transform> model);

    eng::Handle<eng::Transform> attackPos_;
    std::vector<eng::Handle<eng::Transform>> rocketModel_;
    float lastTimeLaunch_ = std::numeric_limits<float>::lowest();
    int currenRocketLaunchIndex_ = 0;
    int launches_ = 0;
};
