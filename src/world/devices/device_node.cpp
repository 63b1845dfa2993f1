/*
 * Turns the block's life events into the hooks a device overrides. Enabling clears the state of
 * the last life, restores the look and then starts the display; disabling stops the display and
 * undoes the wreck's scale before the base takes over.
 */
#include "world/devices/device_node.hpp"

#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/game_config2.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

void DeviceNode::InitInAwake() {
    BlockBase::InitInAwake();
    FindChildren();
}

void DeviceNode::OnEnable() {
    BlockBase::OnEnable();
    // A device from the pool works again, whatever its last life left it as.
    off_ = false;
    clicks_ = 0;
    // Comes before StartDisplay, so the display starts from the restored children.
    RestoreWorkingState();
    StartDisplay();
}

void DeviceNode::OnDisable() {
    StopDisplay();
    if (wrecked_) {
        wrecked_ = false;
        transform()->setLocalScale(scaleBeforeWreck_);
    }
    BlockBase::OnDisable();
}

void DeviceNode::OnDestroy() {
    // Runs before TurnOff, so the device can still see whether it was working.
    OnDestroyStep();
    TurnOff();
    BlockBase::OnDestroy();
}

void DeviceNode::OnCrackedEvent() { OnCrack(); }

void DeviceNode::OnBrokenEvent() {
    OnBreak();
    if (IsWreck()) return;  // stays in place, still held by its weld
    BlockBase::OnBrokenEvent();
}

void DeviceNode::ClickOn() {
    // Counted before the device answers, so taps it ignores are included.
    ++clicks_;
    OnTap();
}

Transform* DeviceNode::Find(std::string_view name) const {
    return TolveFunction::FindFirstChildWithName(transform(), name);
}

ParticleSystem* DeviceNode::FindEffect(std::string_view name) const {
    Transform* t = Find(name);
    return t ? t->gameObject()->GetComponent<ParticleSystem>() : nullptr;
}

void DeviceNode::Show(Transform* t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}

bool DeviceNode::Shown(Transform* t) { return t && t->gameObject()->activeSelf(); }

void DeviceNode::Shake(Transform* axis, float strength) {
    if (!axis) return;
    DOShakePosition(axis, kShakeSeconds, Vec3{strength, 0, 0}, kShakeVibrato, kShakeRandomness, false, false)
        .SetEase(Ease::InSine);
}

void DeviceNode::ShrinkToWreck() {
    // Saved only on the first call; a second would store the shrunken 0.75 scale as the one to
    // restore.
    if (!wrecked_) scaleBeforeWreck_ = transform()->localScale();
    wrecked_ = true;
    transform()->setLocalScale({kWreckScale, kWreckScale, kWreckScale});
    if (mainSprite) mainSprite->setColor(GameConfig2::spriteFewObjectBrockenColor);
}
