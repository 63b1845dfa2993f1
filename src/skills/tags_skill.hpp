#pragma once
// STAND-IN: the skills subsystem completes this class (the skill palette and its categories).
// The game controller closes the palette before each map; the menu opens the titan category.
#include "frame/singleton.hpp"

class TagsSkill : public Singleton<TagsSkill> {
public:
    // Closes the open category and switches the active skill off; no palette exists yet.
    void CloseSelectingSkill() {}
    // Opens the second-generation titan category; no palette exists yet.
    void SelectTitanv2() {}
};
