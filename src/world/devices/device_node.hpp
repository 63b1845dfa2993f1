#pragma once
// The machines, screens and lights of a city: blocks a tap toggles while no skill is in use.
// Damage turns them off for good; some break apart like any block, others stay as a dead
// wreck. A device taken from the pool again starts working again.
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/render/particle_system.hpp"
#include "world/block_base.hpp"
#include "world/interfaces/i_clickable_to_turn_on_block.hpp"

class DeviceNode : public BlockBase, public IClickableToTurnOnBlock {
public:
    static constexpr float kWreckScale = 0.75f;
    static constexpr float kShakeSeconds = 0.15f;
    static constexpr int kShakeVibrato = 50;
    static constexpr float kShakeRandomness = 90.0f;

    // Set by cracking, breaking or destroying; taps then do nothing.
    bool isOff() const { return off_; }
    // How many taps reached this device (tests and the report read it).
    int clicks() const { return clicks_; }

    void InitInAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Devices keep their look when they crack.
    void InitCrackSprite() override {}
    void OnCrackedEvent() override;
    void OnBrokenEvent() override;
    void ClickOn() final;

protected:
    // The device's own answers; each has the table's default of doing nothing.
    virtual void OnTap() {}
    virtual void OnCrack() {}
    virtual void OnBreak() {}
    // Children are found again and shown as at creation; the display routine starts.
    virtual void FindChildren() {}
    virtual void RestoreWorkingState() {}
    virtual void StartDisplay() {}
    // Tweens of the display end with the device's life (routines end by themselves).
    virtual void StopDisplay() {}
    virtual void OnDestroyStep() {}
    // True when the device stays in place as a wreck instead of coming apart.
    virtual bool IsWreck() const { return false; }

    void TurnOff() { off_ = true; }
    eng::Transform* Find(std::string_view name) const;
    eng::ParticleSystem* FindEffect(std::string_view name) const;
    static void Show(eng::Transform* t, bool on);
    static bool Shown(eng::Transform* t);
    // A short sideways shake of a child.
    void Shake(eng::Transform* axis, float strength);
    // Shrunk and greyed, as some wrecks stay.
    void ShrinkToWreck();

private:
    bool off_ = false;
    int clicks_ = 0;
    bool wrecked_ = false;
    eng::Vec3 scaleBeforeWreck_{1, 1, 1};
};
