/*
 * Declares the machines as sets of hooks over DeviceNode: one finds the parts, one restores the
 * working state, one starts the display, and others answer taps and damage. Damage hooks are
 * mostly one-line calls to a single stop method per machine, which keeps the ways of dying alike.
 * The stop flags shared by those methods and the tap handlers are lowered again in
 * RestoreWorkingState. Part pointers stay null until FindChildren has run, and also when a part is
 * absent.
 */
#pragma once
// Machines: engines that shake, a rocket engine with a flame, a computer tree with running
// buttons and a pumping bar, a conveyor and a black box that clicks.
#include <vector>

#include "world/devices/device_node.hpp"

// Furnace, elevator motor: a tap shakes the axis.
class ShakingDeviceNode : public DeviceNode {
public:
    // The transform that taps shake; may be null, so the stop methods check it before killing its
    // tween.
    eng::Transform* vibrateAxis = nullptr;
    bool isStopVibrate = false;

protected:
    // Read by OnTap at each tap, so a subclass changes the force by overriding this alone, as
    // VilaEngineNode does with 0.14.
    virtual float ShakeStrength() const { return 0.16f; }
    void FindChildren() override { vibrateAxis = Find("vibrateAxis"); }
    void RestoreWorkingState() override { isStopVibrate = false; }
    void OnTap() override;
    void OnCrack() override { StopVibrate(); }
    void OnBreak() override { StopVibrate(); }
    void OnDestroyStep() override { StopVibrate(); }
    void StopDisplay() override;
    void StopVibrate();
};

class CentrifugalFurnaceNode : public ShakingDeviceNode {};
class ElevatorMotor : public ShakingDeviceNode {};

class VilaEngineNode : public ShakingDeviceNode {
public:
    // End pose of a stroke for both bars: local x and local x scale. The start is whatever pose
    // the bar holds when StartDisplay runs.
    static constexpr float kBarX = 0.3648f, kBarScaleX = 1.899673f;
    static constexpr float kBar1Seconds = 1.0f, kBar2Seconds = 6.0f, kBar2Delay = 0.5f;

    eng::Transform* powerBar1 = nullptr;
    eng::Transform* powerBar2 = nullptr;
    // Kept beside the inherited isStopVibrate: StopProcess raises both, and RestoreWorkingState
    // has to lower both, which is why it calls the base version.
    bool isStopProcess = false;
    void StopProcess();

protected:
    float ShakeStrength() const override { return 0.14f; }
    void FindChildren() override;
    void RestoreWorkingState() override;
    void StartDisplay() override;
    void OnTap() override;
    // These three replace the base hooks, so the shake is stopped through StopProcess, which calls
    // StopVibrate itself.
    void OnCrack() override { StopProcess(); }
    void OnBreak() override { StopProcess(); }
    void OnDestroyStep() override { StopProcess(); }
    void StopDisplay() override;
    bool IsWreck() const override { return true; }

private:
    struct Rest {
        eng::Vec3 pos, scale;
    };
    // Poses taken in FindChildren and put back by RestoreWorkingState; meaningful only for a bar
    // that was found.
    Rest bar1Rest_{}, bar2Rest_{};
};

class MiniEngineNode : public DeviceNode {
public:
    // Least time in seconds between two answers once health is gone; a working engine answers each
    // tap.
    static constexpr float kBrokenAnswerInterval = 2.0f;
    // Starts at about the lowest float, so the first tap passes the interval test whatever the
    // clock says.
    float lastTimeClick = -3.4028235e38f;

protected:
    void OnTap() override;
    void OnBreak() override { ShrinkToWreck(); }
    bool IsWreck() const override { return true; }
};

class RocketEngineNode : public DeviceNode {
public:
    eng::ParticleSystem* electricEffect = nullptr;
    eng::ParticleSystem* launchEffect = nullptr;
    // Tracks whether the launch effect was last played or stopped by a tap. It has to change
    // together with the effect, or a tap would do the opposite of what the player sees.
    bool isFlameOn = true;
    bool isStopProcess = false;
    void StopProcess();

protected:
    void FindChildren() override;
    void RestoreWorkingState() override;
    void OnTap() override;
    void OnCrack() override { StopProcess(); }
    void OnBreak() override { StopProcess(); }
    void OnDestroyStep() override { StopProcess(); }
};

class ComputerTreeNode : public DeviceNode {
public:
    static constexpr float kButtonStep = 0.13f;
    // The far end of the bar's swing. It moves there in kBarSeconds and back in as long, so a full
    // swing lasts 2.6 s.
    static constexpr float kBarY = -1.0986f, kBarScaleY = 0.6207747f;
    static constexpr float kBarSeconds = 1.3f, kBarDelayMax = 0.7f;

    eng::Transform* buttonParent = nullptr;
    // Children of buttonParent in their order, which is also the order they light in; empty
    // without a parent, and then no routine is started.
    std::vector<eng::Transform*> buttons;
    eng::Transform* engineBar = nullptr;
    bool isStopButtons = false;
    // Public and repeatable: after the first call it returns at once until the state is restored.
    void StopButtons();

protected:
    void FindChildren() override;
    void RestoreWorkingState() override;
    void StartDisplay() override;
    void OnTap() override;
    void OnCrack() override { StopButtons(); }
    void OnBreak() override;
    void OnDestroyStep() override { StopButtons(); }
    void StopDisplay() override;
    bool IsWreck() const override { return true; }

private:
    eng::Routine RunButtons();
    // Written in FindChildren when there is an engineBar, and read only under the same condition.
    eng::Vec3 barRestPos_{}, barRestScale_{1, 1, 1};
};

class ConveyorNode : public DeviceNode {
public:
    eng::Transform* wheelParent = nullptr;
    // Filled from the children of wheelParent, and empty when that is not found.
    std::vector<eng::Transform*> wheels;

protected:
    void FindChildren() override;
    void OnCrack() override { TurnOff(); }
    void OnDestroyStep() override { TurnOff(); }
    bool IsWreck() const override { return true; }
};

class BlackBoxNode : public DeviceNode {
protected:
    void OnTap() override;
};
