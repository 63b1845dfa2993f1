#pragma once
// The robot rig: a separate object that plays the robot being built from flying pieces, or
// taken apart, in place of the titan, and then calls its creator's completion action. Its
// routine runs on the rig, so destroying the form that started it does not stop it.
#include <functional>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"

class MetalonTitanv2RoboAssembly : public eng::Component {
public:
    // The pieces fly in pairs (0, 1), (2, 3), (4, 5), (6, 7).
    static constexpr int kPartsUsed = 8;
    static constexpr float kBuildMove = 0.1f;
    static constexpr float kBuildStep = 0.1f;
    static constexpr float kBuildLastWait = 0.46f;
    static constexpr float kApartMove = 0.38f;
    static constexpr float kApartStep = 0.1f;
    static constexpr float kApartLastWait = 0.44f;
    static constexpr float kApartHeight = 58;
    // Where the completion flash shows, from the rig's root.
    static constexpr float kDoneEffectX = -4.44f, kDoneEffectY = 0.4f;

    // Set by a form change: the rig carries the titan between its forms, so a map cleared
    // while it plays ends that titan.
    bool carriesTitan = false;

    void Awake() override;
    void OnDestroy() override;

    // Build (0.76 s) or take apart (0.74 s); onComplete, when given, runs once after the last wait.
    void SetUp(std::function<void()> onComplete);
    void Dismantle(std::function<void()> onComplete);
    eng::Routine SetUpAuto(std::function<void()> onComplete);
    eng::Routine DismantleAuto(std::function<void()> onComplete);

    int partCount() const { return static_cast<int>(parts_.size()); }
    eng::Transform* part(int i) const;
    eng::Transform* mainPart() const { return main_.get(); }

private:
    void HidePart();
    void FlyIn(int i);
    void FlyOff(eng::Transform* t);

    eng::Handle<eng::Transform> main_;
    std::vector<eng::Handle<eng::Transform>> parts_;
};
