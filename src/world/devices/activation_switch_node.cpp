/*
 * Passes a tap on by calling ClickOn on the devices around, which for another switch leads
 * straight back into this code one level deeper.
 */
#include "world/devices/activation_switch_node.hpp"

#include <vector>

#include "engine/core/time.hpp"
#include "engine/physics/physics2d.hpp"
#include "frame/tag_and_layer.hpp"

using namespace eng;

void ActivationSwitchNode::FindChildren() {
    clickEffect = FindEffect("clickEffect");
    if (deviceLayer == -1) deviceLayer = TagAndLayer::GetDeviceNodeLayer();
}

void ActivationSwitchNode::OnTap() {
    if (clickEffect) clickEffect->Play();
    lastTimeClickButton = Time::time();
    TriggerDiviceAround();
}

void ActivationSwitchNode::TriggerDiviceAround() {
    // The tap from the player starts a new id; taps handed on by other switches keep it.
    static uint64_t nextTap = 0;
    // Depth is zero only for a tap from outside; nested calls run before the outer loop ends and
    // so share its id.
    if (depth_ == 0) tapInFlight_ = ++nextTap;
    if (lastTapPassed_ == tapInFlight_) return;
    lastTapPassed_ = tapInFlight_;
    const Vec3 p = transform()->position();
    // Handles, because a device clicked earlier in the loop may destroy a later one.
    std::vector<Handle<GameObject>> reach;
    for (Collider2D* c : Physics2D::OverlapCircleAll({p.x, p.y}, kReach, deviceLayer))
        if (c->gameObject() != gameObject()) reach.emplace_back(c->gameObject());
    ++depth_;
    for (auto& h : reach)
        if (h)
            if (auto* d = h->GetComponent<IClickableToTurnOnBlock>()) d->ClickOn();
    --depth_;
}
