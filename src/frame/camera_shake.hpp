#pragma once
// The camera rig: the holder object whose child is the main orthographic camera. It keeps the
// view's half sizes for everyone, remembers the rig's home pose and the screen-edge points of
// the start-up view once, and answers the entry points of weapons and creatures at that
// start-up size so they do not depend on the player's zoom.
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/render/camera.hpp"
#include "frame/singleton.hpp"

class CameraShake : public Singleton<CameraShake> {
public:
    // Shaking is switched off for good: the operations stay so weapons can call them.
    static constexpr bool blockShakeFlag = true;
    // How far below the start-up view's top edge (mirrored through the camera) the lowest
    // camera position lies.
    static constexpr float kBottomLimitDrop = 7.62f;
    // The camera size the player's zoom setting gives (the settings panel works it out); 45
    // until first worked out.
    static inline float zoomCameraSize = 45.0f;

    static eng::Camera* mainCam() { return mainCam_.get(); }
    static float cameraHalfWidth() { return cameraHalfWidth_; }
    static float cameraHalfHeight() { return cameraHalfHeight_; }

    void InitOnAwakeFuction() override;

    eng::Transform* cameraT() const { return mainCam_ ? mainCam_->transform() : nullptr; }

    // The first call records the home pose and the edge points; later calls change nothing.
    void SaveOriginalCameraPos();
    void MoveCameraToBottomLimit();

    // World points of the screen's top-middle, left-middle and right-middle, in the current view.
    eng::Vec2 GetCameraTopEdgePos() const;
    eng::Vec2 GetCameraLeftEdgePos() const;
    eng::Vec2 GetCameraRightEdgePos() const;

    static void SetCameraOthographicSize(float size);
    void ResetCamera();

    // Entry points measured at the start-up view size, from the camera's current position.
    eng::Vec2 GetTopPosInOriginalSize() const;
    eng::Vec2 GetLeftPosButOriginalSize() const;
    eng::Vec2 GetRightPosButOriginalSize() const;

    // Called at impacts; they do nothing while blockShakeFlag is set.
    void ShakeByBombingC130() {}
    void ShakeByAtomBomb() {}
    void ShakeByVolcanoEruption() {}
    void ShakeByTimeBomb() {}
    void ShakeByRpgGun() {}
    void ShakeByCruiseMissile() {}
    void ShakeByArtilleryMissile() {}
    void ShakeByGBU_57Bomb() {}
    void ShakeByThunder() {}
    void ShakeByEarthquake(float duration) { (void)duration; }
    void ShakeHard() {}
    void ShakeByMiniLoudSpeakerBomb() {}

    eng::Vec3 cameraHolderStartPos{};
    eng::Quat cameraHolderStartRot{};
    eng::Vec3 originalCameraPos{};
    bool saveOriginalCamera = false;
    eng::Vec2 originalCameraTopPos{};
    eng::Vec2 originalCameraBottomPos{};
    eng::Vec2 originalCameraLeftPos{};

private:
    static eng::Camera* FindCamera(const eng::Component* rig);
    eng::Vec2 ScreenToWorld2(float sx, float sy) const;
    eng::Vec2 CameraPos2() const;

    static inline eng::Handle<eng::Camera> mainCam_;
    static inline float cameraHalfWidth_ = 0;
    static inline float cameraHalfHeight_ = 0;
};
