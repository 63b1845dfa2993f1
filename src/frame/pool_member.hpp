#pragma once
// Carried by every pooled copy: the pool that made it, and whether it is waiting there now.
#include "engine/core/game_object.hpp"

class PoolTemplate;

class PoolMember final : public eng::Component {
public:
    PoolTemplate* myPool = nullptr;
    // Set while the copy sits on its pool's stack, so a second return cannot push it twice.
    bool inPool = false;
};
