// The pointer helpers of TolveFunction, apart because they stand on the UI and input layers.
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/event_system.hpp"
#include "frame/camera_shake.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

Vec2 TolveFunction::GetMousePosInWorld() {
    Camera* cam = CameraShake::mainCam();
    if (!cam) cam = Camera::main();
    if (!cam) return {0, 0};
    Vec2 screen = Input::touchCount() > 0 ? Input::GetTouch(0).position : Input::mousePosition();
    Vec3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {w.x, w.y};
}

bool TolveFunction::isClickInUI() {
    // Only while a touch is down; the desktop's idle mouse hovering over a panel is no click.
    if (Input::touchCount() == 0) return false;
    return EventSystem::IsPointerOverGameObject(Input::GetTouch(0).fingerId);
}
