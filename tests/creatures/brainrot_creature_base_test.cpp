// The creature base: the spacing of hits, the field's ring, death, the marks' caps and the
// private sprite copies, on real creature templates.
#include <cmath>

#include "creatures/camelcino_gusini_brainrot_controller.hpp"
#include "creatures/tralalero_vitrallino_brainrot_controller.hpp"
#include "creatures_fixture.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace {

using Base = BrainrotCreatureControllerBase;

// The hit sequence of one row: each entry waits `after` seconds (exact binary fractions, so the
// game clock lands on the boundary) and then hits for `damage`.
struct Hit {
    float after;
    float damage;
    // Health expected after the hit, counted from a full 575.
    float healAfter;
};
struct SpacingCase {
    const char* name;
    bool field;
    std::vector<Hit> hits;
};

TEST_F(CreaturesFixture, HitsCountOnlyPastTheSpacingAndTheFieldAbsorbsOneHitInEachHalfSecond) {
    // In the first row the hit at 0.25 s is dropped and the next, 0.265625 s after the counted
    // one, takes health to 555. In the second the dropped hit comes at 0.125 s; had it restarted
    // the spacing, the last hit would be only 0.140625 s after it and would be dropped too.
    const SpacingCase cases[] = {
        {"a hit exactly 0.25 s after the last is dropped, one just after counts", false,
         {{0, 10, 565}, {0.25f, 10, 565}, {0.015625f, 10, 555}}},
        {"a dropped hit does not move the spacing on", false, {{0, 10, 565}, {0.125f, 10, 565}, {0.140625f, 10, 555}}},
        {"the field rings at 0.5 s and takes the hit; between 0.25 and 0.5 s a hit does full damage", true,
         {{0.5f, 10, 575}, {0.28125f, 10, 565}, {0.25f, 10, 565}}},
    };
    for (const SpacingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Base* creature = Spawn(PrefabsSkillName::TralaleroVitrallino);
        ASSERT_NE(creature, nullptr);
        if (c.field) creature->RewardTungTungTungForceField();
        for (const Hit& h : c.hits) {
            if (h.after > 0) Advance(h.after);
            creature->IDamage(h.damage, {0, 0});
            EXPECT_FLOAT_EQ(creature->heal, h.healAfter);
        }
        // Given back so that the next row starts again from full health.
        PoolMgr::Despawn(creature->gameObject());
    }
}

TEST_F(CreaturesFixture, AHitToExactlyZeroKillsOncePaintsNoHoleAndAPoolResetIsNoDeath) {
    Base* creature = Spawn(PrefabsSkillName::CamelcinoGusini);
    ASSERT_NE(creature, nullptr);
    int deaths = 0;
    creature->onDead.AddListener([&] { ++deaths; });
    // Painting a texture moves its version on, so equal versions after the killing hit show that
    // no hole was cut.
    std::vector<uint64_t> versions;
    for (const eng::SpritePtr& s : creature->spritesClone) versions.push_back(s->texture()->version());
    // Damage equal to full health lands on exactly zero, the edge between living and dead.
    creature->IDamage(CamelcinoGusiniBrainrotController::kHealth, {0, 0});
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(creature->gameObject()->activeSelf());
    for (size_t i = 0; i < versions.size(); ++i) EXPECT_EQ(creature->spritesClone[i]->texture()->version(), versions[i]);
    EXPECT_EQ(CreatureStats::dead(), 1);
    EXPECT_EQ(CreatureStats::alive(), 0);
    // Waits past the 0.25 s spacing, so the next hit is ignored because the creature is dead and
    // not because it came too soon.
    scene.Tick(0.5f);
    creature->IDamage(100, {0, 0});  // already put away
    EXPECT_EQ(deaths, 1);

    Base* other = Spawn(PrefabsSkillName::ElephactusSandalino);
    int otherDeaths = 0;
    other->onDead.AddListener([&] { ++otherDeaths; });
    // Emptying the pools puts a living creature away: it leaves the alive count, but onDead stays
    // silent and the dead count stays at 1.
    pools->DespawnAllPool();
    Frames(1);
    EXPECT_FALSE(other->gameObject()->activeInHierarchy());
    EXPECT_EQ(otherDeaths, 0);
    EXPECT_EQ(CreatureStats::dead(), 1);
    EXPECT_EQ(CreatureStats::alive(), 0);
}

TEST_F(CreaturesFixture, AcidAndFrostMarkNineTimesALifeEachAtMostOnceIn2Point25Seconds) {
    Base* creature = Spawn(PrefabsSkillName::CamelcinoGusini);
    BrainrotPartBase* part = PartOf(creature);
    // Twelve tries against a cap of nine, so the last three must add nothing. They come exactly
    // 2.25 s apart, which has to be enough: if that edge were excluded, every second try would
    // fail and the count would end at 6.
    for (int i = 0; i < 12; ++i) {
        part->IStartErosive(true);
        part->IStartFrozen();
        Advance(2.25f);
    }
    EXPECT_EQ(creature->erosivePixelTurn, 9);
    EXPECT_EQ(creature->frozenPixelTurn, 9);

    Base* fresh = Spawn(PrefabsSkillName::TralaleroVitrallino);
    BrainrotPartBase* p2 = PartOf(fresh);
    p2->IStartErosive(false);
    // Short of the 2.25 s spacing, so the second acid mark is refused while the first frost mark
    // still lands.
    Advance(2.0f);
    p2->IStartErosive(false);  // too soon
    p2->IStartFrozen();        // frost keeps its own clock
    EXPECT_EQ(fresh->erosivePixelTurn, 1);
    EXPECT_EQ(fresh->frozenPixelTurn, 1);
}

TEST_F(CreaturesFixture, AHoleIsCutInThisLifesCopyOnlyAndAReusedCreatureStartsWhole) {
    Base* creature = Spawn(PrefabsSkillName::CamelcinoGusini);
    ASSERT_FALSE(creature->spriteRenderers.empty());
    const size_t n = creature->spriteRenderers.size();
    ASSERT_EQ(creature->spritesClone.size(), n);
    for (size_t i = 0; i < n; ++i) {
        EXPECT_EQ(creature->spriteRenderers[i]->sprite(), creature->spritesClone[i]);
        // The copy needs a texture of its own; sharing one would carry the holes into the original
        // picture.
        EXPECT_NE(creature->spritesClone[i]->texture(), creature->spritesOriginal[i]->texture());
    }
    // Pixels are copied by value here, so later painting cannot change what they are compared
    // with.
    std::vector<std::vector<eng::Color32>> original;
    for (const eng::SpritePtr& s : creature->spritesOriginal) original.push_back(s->texture()->pixels());
    // Hits on the body, spaced, until a copy has changed.
    BrainrotPartBase* body = creature->GetComponent<BrainrotPartBase>();
    for (int i = 0; i < 6; ++i) {
        body->IDamage(20, {50, 50});  // a far hit point still lands on the part
        // Longer than the 0.25 s spacing, so no hit is dropped for coming too soon.
        scene.Tick(0.3f);
    }
    bool holed = false;
    for (size_t i = 0; i < n; ++i) {
        EXPECT_EQ(creature->spritesOriginal[i]->texture()->pixels(), original[i]) << "the shared picture was painted";
        // One changed copy is enough, as the hit may land on any of the sprites.
        holed |= creature->spritesClone[i]->texture()->pixels() != original[i];
    }
    EXPECT_TRUE(holed);

    PoolMgr::Despawn(creature->gameObject());
    Base* again = Spawn(PrefabsSkillName::CamelcinoGusini);
    // Getting the same object back is what makes the checks below prove a reset and not just a new
    // creature.
    ASSERT_EQ(again, creature);  // the same pooled object
    EXPECT_FLOAT_EQ(again->heal, CamelcinoGusiniBrainrotController::kHealth);
    EXPECT_FALSE(again->possessTungTungTungForceField);
    for (size_t i = 0; i < n; ++i) EXPECT_EQ(again->spritesClone[i]->texture()->pixels(), original[i]);
}

TEST_F(CreaturesFixture, FirstFootContactStartsTheWalkOnce) {
    // Spawned 6 above the ground, so no foot touches anything yet and the walk must not have
    // begun.
    auto* camel = Spawn<CamelcinoGusiniBrainrotController>(PrefabsSkillName::CamelcinoGusini, {0, kGroundTop + 6});
    EXPECT_FALSE(camel->isHasMove);
    Seconds(3);
    EXPECT_TRUE(camel->hasTouchSomethingInFoot);
    EXPECT_TRUE(camel->isHasMove);
    EXPECT_FLOAT_EQ(camel->mainCf2->force.x, 0);  // the forward force waits the start wait and two steps
    // Leaves time for the start wait and the two steps, after which the force is 200 in the facing
    // direction.
    Seconds(5);
    EXPECT_FLOAT_EQ(camel->mainCf2->force.x, camel->direction * 200.0f);
    // Upright and on its feet, not flung off the map.
    EXPECT_LT(camel->transform()->position().y, kGroundTop + 6);
    EXPECT_GT(camel->transform()->position().y, kGroundTop);
}

}  // namespace
