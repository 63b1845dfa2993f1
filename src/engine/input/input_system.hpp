#pragma once
// Runs first in every frame: fires the script's due events (headless runs), then turns the
// frame's queued events into touches, buttons and keys.
#include <memory>

#include "engine/core/scene.hpp"
#include "engine/input/script_timeline.hpp"

namespace eng {

class InputSystem : public SceneSystem {
public:
    void OnFrameStart() override;
    void SetTimeline(std::unique_ptr<ScriptTimeline> timeline) { timeline_ = std::move(timeline); }
    ScriptTimeline* timeline() const { return timeline_.get(); }

private:
    std::unique_ptr<ScriptTimeline> timeline_;
};

}  // namespace eng
