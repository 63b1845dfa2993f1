#pragma once
// A skill button of the palette: which skill it selects and whether it may be used now.
// Every skill is usable until the locks arrive.
#include "engine/core/game_object.hpp"
#include "skills/skill_id.hpp"

class SkillButton : public eng::Component {
public:
    SkillID skillID = SkillID::none;
    bool canUse = true;
};
