#pragma once
// What a device block carries beyond a block: its class, its lamps, screens, bars and
// effects as named children, and their generated pictures.
#include "engine/core/game_object.hpp"
#include "world/block_base.hpp"
#include "world/node_id.hpp"

class DeviceTemplates {
public:
    static bool IsDevice(NodeID kind);
    // The device class on root, or null for a kind that is no device.
    static BlockBase* AddClass(NodeID kind, eng::GameObject& root);
    // The named children of the device kind (root already has its body and main sprite).
    static void AddChildren(NodeID kind, eng::GameObject& root);
    static void RegisterArt();
};
