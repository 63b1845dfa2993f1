/*
 * Measures the start-up view once, then moves the camera and answers position queries from those
 * measurements. InitOnAwakeFuction records the poses and edge points before it shifts the camera,
 * because the shift uses the recorded bottom point and would spoil the edge points if it came
 * first. The camera handle and half sizes are static, so the size can be set without an instance,
 * while the poses belong to the rig object.
 */
#include "frame/camera_shake.hpp"

#include "engine/core/log.hpp"
#include "engine/tween/tweens.hpp"

using namespace eng;

void CameraShake::InitOnAwakeFuction() {
    SaveOriginalCameraPos();
    MoveCameraToBottomLimit();
}

Camera* CameraShake::FindCamera(const Component* rig) {
    // The rig's own child first: during the scene build the camera may not have registered as
    // the main one yet.
    if (rig)
        if (Camera* c = rig->GetComponentInChildren<Camera>(true)) return c;
    return Camera::main();
}

void CameraShake::SaveOriginalCameraPos() {
    if (saveOriginalCamera) return;
    saveOriginalCamera = true;
    cameraHolderStartPos = transform()->position();
    cameraHolderStartRot = transform()->rotation();
    mainCam_.Reset(FindCamera(this));
    if (!mainCam_) {
        Log::Error("CameraShake: no camera under the rig; the view positions stay at the origin");
        return;
    }
    cameraHalfHeight_ = mainCam_->orthographicSize;
    cameraHalfWidth_ = mainCam_->orthographicSize * mainCam_->aspect();
    originalCameraPos = cameraT()->localPosition();
    Vec2 top = GetCameraTopEdgePos();
    originalCameraTopPos = top;
    // With the camera at y 0 and size 45, top.y is 45 and the bottom point is 0 - 45 - 7.62 =
    // -52.62.
    originalCameraBottomPos = {top.x, originalCameraPos.y - top.y - kBottomLimitDrop};
    originalCameraLeftPos = GetCameraLeftEdgePos();
}

void CameraShake::MoveCameraToBottomLimit() {
    Transform* t = cameraT();
    if (!t) return;
    Vec3 p = t->position();
    t->setPosition({p.x, originalCameraBottomPos.y, p.z});
}

Vec2 CameraShake::ScreenToWorld2(float sx, float sy) const {
    if (!mainCam_) return {};
    Vec3 w = mainCam_->ScreenToWorldPoint({sx, sy, 0});
    return {w.x, w.y};
}

Vec2 CameraShake::GetCameraTopEdgePos() const {
    return ScreenToWorld2(Camera::screenWidth() / 2.0f, static_cast<float>(Camera::screenHeight()));
}
Vec2 CameraShake::GetCameraLeftEdgePos() const {
    return ScreenToWorld2(0, Camera::screenHeight() / 2.0f);
}
Vec2 CameraShake::GetCameraRightEdgePos() const {
    return ScreenToWorld2(static_cast<float>(Camera::screenWidth()), Camera::screenHeight() / 2.0f);
}

void CameraShake::SetCameraOthographicSize(float size) {
    Camera* cam = mainCam_.get();
    if (!cam) return;
    cam->orthographicSize = size;
    // GetBounds in the touch control reads these cached sizes, so a size written straight to the
    // camera would leave them stale. Size 45 at aspect 2 gives 45 and 90.
    cameraHalfHeight_ = cam->orthographicSize;
    cameraHalfWidth_ = cam->orthographicSize * cam->aspect();
}

void CameraShake::ResetCamera() {
    if (Transform* t = cameraT()) {
        // Running tweens are stopped before the pose is written, or they could move the camera off
        // it again.
        Tweens::Kill(t, false);
        Tweens::Kill(mainCam_.get(), false);
        t->setLocalRotation(Quat::identity());
        t->setLocalPosition({0, 0, 0});
    }
    SetCameraOthographicSize(zoomCameraSize);
    transform()->SetPositionAndRotation(cameraHolderStartPos, cameraHolderStartRot);
}

Vec2 CameraShake::CameraPos2() const {
    Transform* t = cameraT();
    if (!t) return {};
    Vec3 p = t->position();
    return {p.x, p.y};
}

Vec2 CameraShake::GetTopPosInOriginalSize() const {
    Vec2 c = CameraPos2();
    return {c.x, c.y + originalCameraTopPos.y};
}
Vec2 CameraShake::GetLeftPosButOriginalSize() const {
    Vec2 c = CameraPos2();
    return {c.x + originalCameraLeftPos.x, c.y};
}
// Mirrors the recorded left edge: if that was -80 and the camera is now at x 30, left gives -50
// and right gives 110.
Vec2 CameraShake::GetRightPosButOriginalSize() const {
    Vec2 c = CameraPos2();
    return {c.x - originalCameraLeftPos.x, c.y};
}
