#pragma once
// Carried by every pooled copy: the pool that made it, and whether it is waiting there now.
#include "engine/core/game_object.hpp"

class PoolTemplate;

// The pool's rule for a copy it hands out again: it starts clean. The pool itself stops every
// body of the copy (no velocity, no spin, no move pending, asleep or awake as a new copy starts)
// and gives the copy back the template's scale;
// a component that keeps state of its own for one life (timers, flags, counters, overlays,
// kept lists, routines) implements this and resets that state here. Called on every component
// of the copy, children included, while the copy is still inactive and before it is placed;
// its enable step runs after. Never called for a copy the pool has just made (it is new).
class IPoolReusable {
public:
    virtual ~IPoolReusable() = default;
    virtual void ResetForReuse() = 0;
};

class PoolMember final : public eng::Component {
public:
    PoolTemplate* myPool = nullptr;
    // Set while the copy sits on its pool's stack, so a second return cannot push it twice.
    bool inPool = false;
    // The root's scale as the template made it.
    eng::Vec3 templateScale{1, 1, 1};

    // Applies the rule above to a copy taken again.
    static void StartClean(eng::GameObject* copy);
    // The copy's member, or null for an object no pool made. Same answer as
    // GetComponent<PoolMember>(), without a cast per component: a map's return asks this for
    // every block, and the member is the last component a pool adds.
    static PoolMember* Of(const eng::GameObject* go);
};
