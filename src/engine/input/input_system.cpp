/*
 * Updates the timeline before Input::BeginFrame, so events it queues count in the same frame.
 */
#include "engine/input/input_system.hpp"

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"

namespace eng {

void InputSystem::OnFrameStart() {
    if (timeline_) timeline_->Update(Time::unscaledTime());
    Input::BeginFrame();
}

}  // namespace eng
