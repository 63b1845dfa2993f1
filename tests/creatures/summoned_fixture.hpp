/*
 * Zeroes the creature counts before each test and lets it take a pooled creature by component and
 * step the scene in seconds.
 */
#pragma once
// The weapons' headless scene with the summoned creatures' templates registered too.
#include "creatures/creature_stats.hpp"
#include "creatures/summoned_creature_templates.hpp"
#include "weapons/weapons_fixture.hpp"

struct SummonedFixture : WeaponsFixture {
    void SetUp() override {
        WeaponsFixture::SetUp();
        SummonedCreatureTemplates::Register();
        CreatureStats::Reset();
    }
    template <class C>
    C* Take(PrefabsSkillName id, eng::Vec2 at = {}) {
        eng::GameObject* go = pools->SpawnObject(id, at, eng::Quat(0, 0, 0, 0), true);
        return go ? go->GetComponent<C>() : nullptr;
    }
    // Rounds to whole frames, 60 to a second, so 0.25 runs 15.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
};
