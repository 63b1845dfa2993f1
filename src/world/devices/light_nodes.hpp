/*
 * Declares the light blocks, whose state is mostly which child transforms are visible.
 * FindChildren fills the pointers, RestoreWorkingState sets the lit starting picture, and taps and
 * damage change it from there. Blocks that animate by themselves pair a coroutine with a turn-off
 * method, while the simple lamps just hide their light. Vines and melting come in through public
 * overrides that pass the call on to BlockBase.
 */
#pragma once
// Lights: a tower of running lights, lamps, a dashboard whose lights swap, a reactor's laser,
// a charge remover's lamp and the Tesla emitter's sparks.
#include <vector>

#include "world/devices/device_node.hpp"

class ElectrictTowerNode : public DeviceNode {
public:
    // Seconds of dark before the first lamp, used once per start of the routine.
    static constexpr float kFirstDelay = 1.5f;
    static constexpr float kLampSeconds = 0.45f;
    static constexpr float kDarkSeconds = 0.5f;

    eng::Transform* lightParent = nullptr;
    // Children of lightParent in their order, which is the path the light takes; empty when there
    // is no parent, and then nothing runs.
    std::vector<eng::Transform*> lights;
    // Raised by TurnOffButtons; blocks both taps and a second turning off until the working state
    // is restored.
    bool isTurnOffButtons = false;
    void TurnOffButtons();
    void ICreateVines() override;

protected:
    void FindChildren() override;
    void RestoreWorkingState() override;
    void StartDisplay() override;
    void OnTap() override;
    void OnCrack() override { TurnOffButtons(); }
    void OnBreak() override { TurnOffButtons(); }
    void OnDestroyStep() override { TurnOffButtons(); }

private:
    eng::Routine RunLights();
};

class ElectricChargeRemoverNode : public DeviceNode {
public:
    // The one lamp. It needs no flag: taps check the health instead, so a cracked block with
    // health left can be lit again by a tap.
    eng::Transform* lightT = nullptr;
    void ICreateVines() override;

protected:
    void FindChildren() override { lightT = Find("lightT"); }
    void RestoreWorkingState() override { Show(lightT, true); }
    void OnTap() override;
    void OnCrack() override { Show(lightT, false); }
    void OnBreak() override { Show(lightT, false); }
    bool IsWreck() const override { return true; }
};

// A lamp with one cracked picture shared by every lamp of its class.
class LEDLightNode : public DeviceNode {
public:
    eng::Transform* light = nullptr;
    void ICreateVines() override;
    // The light goes out as the call arrives, without waiting for the delay, which is just passed
    // on to the base.
    void IStartMelt(float duration, float delay) override;

protected:
    void FindChildren() override { light = Find("light"); }
    void RestoreWorkingState() override { Show(light, true); }
    void OnTap() override;
    void OnCrack() override;
    void OnBreak() override { Show(light, false); }
    bool IsWreck() const override { return true; }
    // Returns a reference so that OnCrack can fill the shared picture through it. A subclass with
    // a different cracked look must override this with its own static.
    virtual eng::SpritePtr& ClassCrackedSprite();
};

class LightNode : public LEDLightNode {
public:
    // Goes straight to BlockBase and past the LED version, so vines leave this lamp's light as it
    // is; melting does the same below.
    void ICreateVines() override { BlockBase::ICreateVines(); }
    void IStartMelt(float duration, float delay) override { BlockBase::IStartMelt(duration, delay); }

protected:
    eng::SpritePtr& ClassCrackedSprite() override;
};

class WallDashboardNode : public DeviceNode {
public:
    // Seconds a colour holds before the swap, counted anew after each tap.
    static constexpr float kHoldSeconds = 10.0f;

    eng::Transform* redLight = nullptr;
    eng::Transform* greenLight = nullptr;
    bool isTurnOffButtons = false;
    void TurnOffButtons();

protected:
    void FindChildren() override;
    void RestoreWorkingState() override;
    void StartDisplay() override;
    void OnTap() override;
    void OnCrack() override { TurnOffButtons(); }
    void OnDestroyStep() override { TurnOffButtons(); }
    bool IsWreck() const override { return true; }

private:
    eng::Routine SwapLights();
    // Handle of the running SwapLights. OnTap replaces it after stopping the old one, so at most
    // one swap routine is kept going.
    eng::RoutineHandle swap_;
};

class FusionReactorNode : public DeviceNode {
public:
    eng::Transform* glow = nullptr;
    eng::Transform* laserEffect = nullptr;
    // False once the reactor has cracked or broken, which ends the taps whatever the health says.
    bool isActive = true;
    // Flips the laser alone; the glow stays on while the reactor is active.
    void TurnSwitch();

protected:
    void FindChildren() override;
    void RestoreWorkingState() override;
    void OnTap() override;
    void OnCrack() override;
    void OnBreak() override;
    bool IsWreck() const override { return true; }
};

class TeslaEmitNode : public DeviceNode {
public:
    // Looked up by name and possibly null, so each use checks it first.
    eng::ParticleSystem* electricEffect = nullptr;

protected:
    void FindChildren() override { electricEffect = FindEffect("electricEffect"); }
    void RestoreWorkingState() override;
    void OnTap() override;
    void OnBreak() override;
    bool IsWreck() const override { return true; }
};
