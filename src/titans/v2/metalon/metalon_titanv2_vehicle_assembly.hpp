#pragma once
// The vehicle rig: plays the car being built (each part drops in and bounces into place, one
// after another) or taken apart (each part shoots up and fades), then calls its creator's
// completion action. Like the robot rig it runs on itself, apart from either form.
#include <functional>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"

class MetalonTitanv2VehicleAssembly : public eng::Component {
public:
    static constexpr float kBuildMove = 0.345f;
    static constexpr float kBuildStep = 0.119175f;
    static constexpr float kBuildLastWait = 0.2625f;
    static constexpr float kDoneEffectAbove = 5.5f;
    static constexpr float kApartMove = 0.46f;
    static constexpr float kApartStep = 0.08f;
    static constexpr float kApartLastWait = 0.88f;
    static constexpr float kApartDistance = 34;

    // Set by a form change: the rig carries the titan between its forms, so a map cleared
    // while it plays ends that titan.
    bool carriesTitan = false;

    void Awake() override;
    void OnDestroy() override;

    // Build: n x 0.119175 s + 0.2625 s; take apart: n x 0.08 s + 0.88 s.
    void SetUp(std::function<void()> onComplete);
    void Dismantle(std::function<void()> onComplete);
    eng::Routine SetUpRoutine(std::function<void()> onComplete);
    eng::Routine DismantleRoutine(std::function<void()> onComplete);

    int partCount() const { return static_cast<int>(parts_.size()); }
    eng::Transform* part(int i) const { return i >= 0 && i < partCount() ? parts_[i].get() : nullptr; }
    eng::Vec3 originalPosition(int i) const { return originalPositions_[i]; }
    eng::ParticleSystem* doneEffect() const { return doneEffect_.get(); }

private:
    void HideAllPart();

    std::vector<eng::Handle<eng::Transform>> parts_;
    std::vector<eng::Handle<eng::SpriteRenderer>> partsSr_;
    std::vector<eng::Vec3> originalPositions_;
    eng::Handle<eng::ParticleSystem> doneEffect_;
};
