/*
 * Each frame Update either follows a target or reads the touches and eases the holder back into
 * range. Panning and following move the holder's transform, while zoom goes through CameraShake so
 * that its cached half sizes stay current. All position limits come from GetBounds, which combines
 * the map borders, those half sizes and the bottom limit that SetLimitCamera copies from the rig.
 * That copy has to run after the rig has recorded its start-up view; until then the bottom limit
 * is 0.
 */
#include "frame/camera_touch_event.hpp"

#include <cmath>

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "frame/camera_shake.hpp"
#include "frame/current_map.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

void CameraTouchEvent::Start() {
    Singleton<CameraTouchEvent>::Start();
    cameraSize = CameraShake::zoomCameraSize;
}

void CameraTouchEvent::Update() {
    if (cameraFollowObject) {
        CameraFollow();
        return;
    }
    TouchHandling();
    if (!isDragging) ClampCameraPositionBounce();
}

// The order of the tests decides an empty range: v 0 with lo 10 and hi -10 first becomes -10, then
// 10.
float CameraTouchEvent::ClampLowWins(float v, float lo, float hi) {
    if (v > hi) v = hi;
    if (v < lo) v = lo;
    return v;
}

// Limits for the holder's centre, not the view's edges: borders at -100 and 100 with a half width
// of 80 leave x between -20 and 20.
CameraTouchEvent::Bounds CameraTouchEvent::GetBounds() const {
    const float hw = CameraShake::cameraHalfWidth();
    const float hh = CameraShake::cameraHalfHeight();
    return {CurrentMap::leftBorderPos.x + hw, CurrentMap::rightBorderPos.x - hw, originalBottomYPos + hh,
            CurrentMap::topBorderPos.y - hh};
}

void CameraTouchEvent::TouchHandling() {
    touchCount = Input::touchCount();
    Vec2 pointer = touchCount > 0 ? Input::GetTouch(0).position : Input::mousePosition();
    mousePos = {pointer.x, pointer.y, 0};
    if (touchCount == 0) {
        // A release the one-finger branch never saw (after a pinch, or while blocked) must not
        // leave the holder stuck outside its bounds.
        isDragging = false;
    } else if (touchCount == 1) {
        if (blockCameraMove) dragSpeed = minMaxDragSpeed.x;
        else OneFingerPan(Input::GetTouch(0));
    } else if (touchCount == 2) {
        PinchZoom();
    }
    // Stored after the pan has used the old value, so PanStep sees one frame's movement. Moves too
    // small to pan are dropped, not added up.
    lastMousePos = {mousePos.x, mousePos.y};
}

void CameraTouchEvent::OneFingerPan(const Touch& t) {
    const Vec2 pointer = t.position;
    if (t.phase == TouchPhase::Began) {
        lastMousePos = pointer;
        mouseClickDownPos = pointer;
        clickDownTime = Time::realtimeSinceStartup();
        canDragCamera = false;
        cantDragCameraOnThisTouch = false;
        // Set even when the touch began on the UI, so the ease back waits until the finger lifts.
        isDragging = true;
        isClickUI = TolveFunction::isClickInUI();
        return;
    }
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
        isDragging = false;
        return;
    }
    if (isClickUI) return;
    if (canDragCamera || !holdToDragCamera) {
        PanStep(pointer);
    } else if (!cantDragCameraOnThisTouch) {
        // The hold test is decided once per touch, on the first frame after the delay: 3 pixels
        // from the press point unlocks panning, 12 pixels rules it out until the next press.
        if (Time::realtimeSinceStartup() >= clickDownTime + TIME_TO_DRAG_CAMERA) {
            if (Vec2::Distance(mouseClickDownPos, pointer) <= THRESHOLD_TO_BEGIN_DRAG_CAMERA)
                canDragCamera = true;
            else
                cantDragCameraOnThisTouch = true;
        }
    }
}

void CameraTouchEvent::PanStep(Vec2 pointer) {
    // Previous minus current, so the holder moves against the finger and the map appears to follow
    // it.
    const Vec2 d = lastMousePos - pointer;
    if (d.x * d.x + d.y * d.y <= kMinPanStepSquared) return;
    const float dt = Time::unscaledDeltaTime();
    // The default range 0.5 to 4.5 gives a gain of 4 * 3 = 12 per second, so going from slowest to
    // fastest takes a third of a second of panning.
    dragSpeed = Mathf::Clamp(dragSpeed + dt * (minMaxDragSpeed.y - minMaxDragSpeed.x) * kDragSpeedGain,
                             minMaxDragSpeed.x, minMaxDragSpeed.y);
    // World units per pixel: dt 0.02, dragSpeed 2.5 and cameraSize 45 give 0.02 * 2.5 * 1 * 0.6 =
    // 0.03.
    const float k = dt * dragSpeed * (MAX_CAMERA_SIZE / cameraSize) * kPanScale;
    const Bounds b = GetBounds();
    const Vec3 h = transform()->position();
    float x = h.x + d.x * k;
    // Each axis is tested at the position the full step would reach. Beyond the margin the step is
    // recomputed from the old position at the damped rate, 0.01 per pixel for dt 0.02, so the
    // holder can still slide along the other axis at full rate.
    if (x < b.left - BOUNCE_BACK_DISTANCE || x > b.right + BOUNCE_BACK_DISTANCE)
        x = h.x + d.x * DAMPING_FACTOR * dt;
    float y = h.y + d.y * k;
    if (y < b.bottom - BOUNCE_BACK_DISTANCE || y > b.top + BOUNCE_BACK_DISTANCE)
        y = h.y + d.y * DAMPING_FACTOR * dt;
    transform()->setPosition({x, y, h.z});
}

void CameraTouchEvent::PinchZoom() {
    touchZero = Input::GetTouch(0);
    touchOne = Input::GetTouch(1);
    touchZeroPrevPos = touchZero.position - touchZero.deltaPosition;
    touchOnePrevPos = touchOne.position - touchOne.deltaPosition;
    prevTouchDeltaMag = Vec2::Distance(touchZeroPrevPos, touchOnePrevPos);
    touchDeltaMag = Vec2::Distance(touchZero.position, touchOne.position);
    // Positive when the fingers close, which enlarges the view: a spread going from 300 to 280
    // pixels adds 20 * 0.065 = 1.3 to the size.
    deltaMagnitudeDiff = prevTouchDeltaMag - touchDeltaMag;

    Camera* cam = CameraShake::mainCam();
    if (cam) {
        float size = Mathf::Clamp(cam->orthographicSize + deltaMagnitudeDiff * kPinchRate,
                                  MIN_CAMERA_SIZE - kPinchOvershoot, MAX_CAMERA_SIZE + kPinchOvershoot);
        CameraShake::SetCameraOthographicSize(size);
        cameraSize = cam->orthographicSize;
        if (size < MIN_CAMERA_SIZE || size > MAX_CAMERA_SIZE) {
            float eased = Mathf::SmoothDamp(size, Mathf::Clamp(size, MIN_CAMERA_SIZE, MAX_CAMERA_SIZE),
                                            sizeVelocity_, kPinchEaseTime, Mathf::Infinity, Time::deltaTime());
            // Through the rig, so the half sizes and the pan divisor follow the eased size.
            CameraShake::SetCameraOthographicSize(eased);
            cameraSize = cam->orthographicSize;
        }
    }
    // Called here as well because isDragging may still be true from the first finger, in which
    // case Update skips the ease while the zoom changes the bounds.
    ClampCameraPositionBounce();
}

void CameraTouchEvent::ClampCameraPositionBounce() {
    const Bounds b = GetBounds();
    const Vec3 h = transform()->position();
    // If the lowered top falls under the bottom, the bottom wins: bottom -7 and top 40 give a
    // range of -7 to -10, and y rests at -7.
    newCameraPos = {ClampLowWins(h.x, b.left, b.right), ClampLowWins(h.y, b.bottom, b.top - kRestTopDrop), h.z};
    transform()->setPosition(
        Mathf::SmoothDamp(h, newCameraPos, velocity, BOUNCE_BACK_TIME, Mathf::Infinity, Time::deltaTime()));
}

void CameraTouchEvent::CameraFollow() {
    Transform* target = objectFollow.get();
    if (!target) return;
    const Vec3 h = transform()->position();
    const Vec3 tp = target->position();
    const Vec2 half = deadZoneSize * 0.5f;
    Vec3 aim = h;
    // Aims just far enough to put the target on the dead zone's edge: holder at 0, target at 20
    // and a half zone of 7.5 give 12.5. Inside the zone the holder stays put.
    if (std::fabs(tp.x - h.x) > half.x) aim.x = tp.x >= h.x ? tp.x - half.x : tp.x + half.x;
    if (std::fabs(tp.y - h.y) > half.y) aim.y = tp.y >= h.y ? tp.y - half.y : tp.y + half.y;
    folowPos = Mathf::SmoothDamp(h, aim, vector3ForSmoothDamp, smoothTime, Mathf::Infinity, Time::deltaTime());
    transform()->setPosition({folowPos.x, folowPos.y, h.z});
    ClampCameraPosition();
}

// Snaps without easing and allows the full top bound, unlike the resting clamp, so a followed
// target can be tracked higher up.
void CameraTouchEvent::ClampCameraPosition() {
    const Bounds b = GetBounds();
    const Vec3 h = transform()->position();
    transform()->setPosition({ClampLowWins(h.x, b.left, b.right), ClampLowWins(h.y, b.bottom, b.top), h.z});
}

void CameraTouchEvent::ChangerToCameraFollow(Transform* target) {
    cameraFollowObject = true;
    objectFollow.Reset(target);
}

void CameraTouchEvent::ChangerToCameraDrag() { cameraFollowObject = false; }

void CameraTouchEvent::SetLimitCamera() {
    CameraShake* rig = CameraShake::instance();
    if (!rig) return;
    originalTopYPos = rig->originalCameraTopPos.y;
    originalBottomYPos = rig->originalCameraBottomPos.y;
}

void CameraTouchEvent::SetCameraToLeftEdge() {
    const Vec3 h = transform()->position();
    // Jumps x straight to the left bound; the call after it then eases y by one step if it is out
    // of range.
    transform()->setPosition({CurrentMap::leftBorderPos.x + CameraShake::cameraHalfWidth(), h.y, h.z});
    ClampCameraPositionBounce();
}
