#pragma once
// The wing beat every winged second-generation titan shares: each "wingAxis" node swings down
// and back up while it folds and spreads, 0.74 s a beat, all wings in step, restarted at the
// end of each beat for as long as the titan flies. Landing brings the wings back to rest.
#include <vector>

#include "engine/core/game_object.hpp"

class Titanv2Wings {
public:
    static constexpr float kScaleDelay = 0.34f, kFoldTime = 0.2f, kSpreadTime = 0.12f;
    static constexpr float kFoldScaleY = 0.4f;
    static constexpr float kDownAngle = -67, kUpAngle = 30;
    static constexpr float kDownTime = 0.34f, kUpTime = 0.2f, kBackTime = 0.2f;
    static constexpr float kRestTime = 0.12f;
    static constexpr float kBeat = kDownTime + kUpTime + kBackTime;

    // Every descendant named "wingAxis", breadth first.
    void Find(eng::Transform* root);
    // One beat from the rest pose on every wing; the beat restarts itself.
    void Start();
    // Each wing eases back to rest.
    void Stop();

    const std::vector<eng::Handle<eng::Transform>>& wings() const { return wings_; }
    int beats() const { return beats_; }

private:
    std::vector<eng::Handle<eng::Transform>> wings_;
    int beats_ = 0;
    bool flapping_ = false;
};
