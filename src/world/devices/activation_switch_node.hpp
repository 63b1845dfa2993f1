#pragma once
// A switch block: a tap on it is passed to every device within reach, other switches
// included. Each switch passes a given tap on once, so switches in reach of each other
// cannot hand it back and forth without end.
#include <cstdint>

#include "world/devices/device_node.hpp"

class ActivationSwitchNode : public DeviceNode {
public:
    static constexpr float kReach = 7.5f;
    static inline int deviceLayer = -1;

    eng::ParticleSystem* clickEffect = nullptr;
    float lastTimeClickButton = -3.4028235e38f;

    void TriggerDiviceAround();

protected:
    void FindChildren() override;
    void OnTap() override;
    void OnCrack() override { StopAllRoutines(); }

private:
    // The tap being passed on now, and the last one this switch passed on.
    static inline uint64_t tapInFlight_ = 0;
    static inline int depth_ = 0;
    uint64_t lastTapPassed_ = 0;
};
