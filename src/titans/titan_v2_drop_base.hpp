#pragma once
// STAND-IN: the titan subsystem replaces this base with the click-mode skill manager that
// drops a second-generation titan. There are no titans yet: selecting one says so once.
#include "engine/core/game_object.hpp"

class TitanV2DropBase : public eng::Component {
public:
    virtual void ActiveSkill();
    virtual void DisableSkill() {}
    virtual void ReleaseSkill(eng::Vec2 worldPos) { (void)worldPos; }

private:
    static inline bool reported_ = false;
};
