#pragma once
// Stands for a block in the authoring scene when no real one is there: the kind and weld the
// map writer records for it.
#include <string>

#include "engine/core/game_object.hpp"
#include "world/node_id.hpp"

class VirtualBlock final : public eng::Component {
public:
    NodeID GetID() const { return id_; }
    void SetID(NodeID id) { id_ = id; }
    std::string connectedRbName;
    eng::Vec2 connectedAnchor{};

private:
    NodeID id_ = NodeID::None;
};
