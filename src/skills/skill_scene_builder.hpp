#pragma once
// Builds the skills' part of the game scene in code: the switch object with one manager object
// per skill under it, and the palette with its categories, panels and skill buttons.
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "skills/skill_icon_art.hpp"
#include "skills/skill_id.hpp"

class SkillsToggle;
class TagsSkill;

class SkillSceneBuilder {
public:
    // Palette geometry in canvas units (1920 x 1080 reference).
    static constexpr float kColumnLeft = 40;
    static constexpr float kColumnTop = -170;
    static constexpr float kCategoryCell = 110;
    static constexpr float kCategorySpacing = 10;
    static constexpr float kPanelGap = 24;
    static constexpr int kPanelColumns = 4;
    static constexpr float kSkillCell = 116;
    static constexpr float kSkillSpacing = 12;
    static constexpr float kPanelPadding = 16;
    static constexpr float kPanelHeader = 64;

    struct Category {
        std::string objectName;  // the category button's name ("CaterogyTitanv2" is fixed)
        std::string title;
        SkillIconArt::Glyph glyph;
        eng::Color color;
        std::vector<SkillID> skills;
    };
    // The palette's categories in order, with the skills each panel offers.
    static const std::vector<Category>& Categories();
    // The object name of a skill's button ("Skill_GBU_57").
    static std::string ButtonName(SkillID id);

    // The "SkillsToggle" object with every manager of the skill list under it.
    static SkillsToggle* BuildSkillsToggle(eng::Transform* parent = nullptr);
    // The palette object "TagsSkill" under parent (the in-game panel).
    static TagsSkill* BuildPalette(eng::Transform* parent);
};
