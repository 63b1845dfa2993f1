// The pointer helpers of TolveFunction, apart because they stand on the UI and input layers.
#include "engine/ui/event_system.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

Vec2 TolveFunction::GetMousePosInWorld() {
    // TODO(lead): the pointer position comes from eng::Input, which does not exist yet; then
    // return CameraShake::mainCam->ScreenToWorldPoint(pointer) with depth dropped.
    return {0, 0};
}

bool TolveFunction::isClickInUI() {
    // The primary pointer; the UI system answers false when nothing is over a widget, so no
    // touch list is ever indexed while empty.
    return EventSystem::IsPointerOverGameObject(-1);
}
