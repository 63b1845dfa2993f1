#pragma once
// Touch control of the camera holder: one finger pans, two fingers pinch-zoom, and with no
// finger down the holder eases back inside the map's bounds. While a titan or a piloted
// creature holds the screen the holder follows it instead. The click/drag thresholds here are
// the ones every skill uses to tell a tap from a drag.
#include <limits>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/input/touch.hpp"
#include "frame/singleton.hpp"

class CameraTouchEvent : public Singleton<CameraTouchEvent> {
public:
    static constexpr float TIME_TO_DRAG_CAMERA = 0.085f;           // seconds
    static constexpr float THRESHOLD_TO_BEGIN_DRAG_CAMERA = 5.0f;  // screen pixels
    static constexpr float MIN_CAMERA_SIZE = 20.0f;
    static constexpr float MAX_CAMERA_SIZE = 45.0f;

    static constexpr float smoothTime = 0.01f;          // follow smoothing
    static constexpr float BOUNCE_BACK_DISTANCE = 0.5f;  // how far a finger may pull past a bound
    static constexpr float BOUNCE_BACK_TIME = 0.15f;
    static constexpr float DAMPING_FACTOR = 0.5f;        // pan rate past a bound
    // A pan step needs a squared per-frame move above this (pixels squared).
    static constexpr float kMinPanStepSquared = 5.0f;
    static constexpr float kDragSpeedGain = 3.0f;        // speed factor range per second, times
    static constexpr float kPanScale = 0.6f;
    static constexpr float kPinchRate = 0.065f;          // size per pixel of finger spread
    static constexpr float kPinchOvershoot = 0.5f;       // a pinch may pass the limits by this
    static constexpr float kPinchEaseTime = 0.15f;
    // The resting upper limit lies this far below the one a finger can pan to.
    static constexpr float kRestTopDrop = 50.0f;

    struct Bounds {
        float left, right, bottom, top;
    };

    void Start() override;
    void Update() override;

    void ChangerToCameraFollow(eng::Transform* target);
    void ChangerToCameraDrag();
    void SetLimitCamera();
    void SetCameraToLeftEdge();

    // L, R, B, T from the map borders and the view's half sizes.
    Bounds GetBounds() const;
    // Lower bound wins when the range is empty, so a map narrower than the view rests still.
    static float ClampLowWins(float v, float lo, float hi);

    eng::Vec2 minMaxDragSpeed{0.5f, 4.5f};
    float dragSpeed = 2.5f;
    eng::Vec2 mouseClickDownPos{};
    float clickDownTime = 0;
    bool canDragCamera = false;
    bool cantDragCameraOnThisTouch = false;
    bool holdToDragCamera = false;
    eng::Vec2 lastMousePos{};
    bool blockCameraMove = true;
    float originalTopYPos = 0;
    float originalBottomYPos = 0;
    float cameraSize = 100;
    int touchCount = 0;
    eng::Vec3 mousePos{};
    eng::Touch touchZero{}, touchOne{};
    eng::Vec2 touchZeroPrevPos{}, touchOnePrevPos{};
    float prevTouchDeltaMag = 0, touchDeltaMag = 0, deltaMagnitudeDiff = 0;
    bool cameraFollowObject = false;
    eng::Handle<eng::Transform> objectFollow;
    eng::Vec3 folowPos{};
    eng::Vec3 vector3ForSmoothDamp{};
    eng::Vec2 deadZoneSize{15, 15};
    bool isClickUI = false;
    eng::Vec3 newCameraPos{};
    eng::Vec3 velocity{};
    bool isDragging = false;

private:
    void TouchHandling();
    void OneFingerPan(const eng::Touch& t);
    void PanStep(eng::Vec2 pointer);
    void PinchZoom();
    void ClampCameraPositionBounce();
    void CameraFollow();
    void ClampCameraPosition();

    // The pinch's ease back into the size limits keeps its own rate, so the bound easing of
    // the same frame cannot overwrite it.
    float sizeVelocity_ = 0;
};
