// Vines on real catalogue blocks: seeded at a point, they creep along a row of walls and crush
// it over time; steel takes vines but never their damage; a map clear empties both lists.
#include <gtest/gtest.h>

#include "blocks_fixture.hpp"
#include "world/main_map.hpp"
#include "world/vines/vines_spear_auto_manager.hpp"

using namespace eng;

namespace {

// The scene owns the manager; the fixture keeps only a plain pointer, made anew in SetUp for each
// test.
struct VinesTest : BlocksFixture {
    VinesSpearAutoManager* vines = nullptr;
    void SetUp() override {
        BlocksFixture::SetUp();
        VinesSpearAutoManager::vinesSpearDelay = 0.35f;  // whatever an earlier draw chose
        vines = scene.CreateGameObject("VinesSpearAutoManager")->AddComponent<VinesSpearAutoManager>();
        // The delay is static and outlives a test. Setting it again after AddComponent fixes the
        // pace even if creating the manager changed it.
        VinesSpearAutoManager::vinesSpearDelay = 0.35f;
    }
    // A row of welded walls 0.9 apart.
    std::vector<BlockBase*> Row(NodeID kind, int n, float x0) {
        // With n 14 and x0 0 the walls stand at x 0, 0.9 and so on to 11.7, so row[0] is the one
        // at the seed point.
        std::vector<BlockBase*> row;
        for (int i = 0; i < n; ++i) row.push_back(Spawn(kind, {x0 + 0.9f * i, 2}));
        return row;
    }
    // Blocks gone (broken) or hurt.
    static int Hurt(const std::vector<BlockBase*>& row) {
        int n = 0;
        // An inactive block counts at once, whatever its health says; each block adds 0 or 1.
        for (BlockBase* b : row) n += !b->gameObject()->activeSelf() || b->health() < b->maxHealth;
        return n;
    }
    static int Vined(const std::vector<BlockBase*>& row) {
        int n = 0;
        for (BlockBase* b : row) n += b->holdVines();
        return n;
    }
};

TEST_F(VinesTest, VinesSpreadAlongARowAndCrushItOverTime) {
    Ground();
    std::vector<BlockBase*> row = Row(NodeID::BrickWall, 14, 0);
    Frames(2);
    // The walls at 0, 0.9 and 1.8 lie within 2.4 by their centres. The fourth, at 2.7, counts
    // because its near side reaches in; the fifth, at 3.6, does not.
    EXPECT_EQ(vines->GrowVinesAround({0, 2}), 4) << "the seed covers what reaches within 2.4";
    EXPECT_EQ(Vined(row), 4);
    ASSERT_NE(row[0]->vines(), nullptr) << "the overlay is laid on the block";
    EXPECT_EQ(Hurt(row), 0);
    // Stops half a second short of the 8 s grace time, so growth shows while health is still full.
    Seconds(7.5f);
    EXPECT_EQ(Hurt(row), 0) << "no vine damage in the first 8 s";
    EXPECT_GT(Vined(row), 5) << "the growth passed from wall to wall";
    Seconds(30);
    EXPECT_GE(Hurt(row), 3) << "the vines crush what they hold";
    for (BlockBase* b : row)
        if (!b->holdVines() && b->gameObject()->activeSelf()) {
            // A standing wall without vines must be untouched: damage goes to what the vines hold,
            // not to its neighbours.
            EXPECT_EQ(b->health(), b->maxHealth);
        }
}

TEST_F(VinesTest, SteelTakesVinesButNoDamageAndAMapClearEmptiesBothLists) {
    BlockBase* steel = SpawnFree(NodeID::SteelBlock, {0, 2});
    BlockBase* wall = SpawnFree(NodeID::BrickWall, {1, 2});
    Frames(2);
    // The seed lies midway, 0.5 from each centre, so both blocks are covered by one call.
    EXPECT_EQ(vines->GrowVinesAround({0.5f, 2}), 2);
    EXPECT_TRUE(steel->holdVines());
    // Steel holds vines yet stays off the damage list. The size is asserted first because the next
    // line reads element 0.
    ASSERT_EQ(vines->dameByVines.size(), 1u);
    EXPECT_EQ(vines->dameByVines[0].get(), wall);
    Seconds(20);
    EXPECT_EQ(steel->health(), steel->maxHealth);
    EXPECT_LT(wall->health(), wall->maxHealth);

    auto* map = scene.CreateGameObject("MainMap")->AddComponent<MainMap>();
    Frames(1);
    vines->InitOnStartFuction();
    map->ClearOldMap();
    // No frame runs after ClearOldMap, so the lists must already be empty when it returns.
    EXPECT_TRUE(vines->dameByVines.empty());
    EXPECT_TRUE(vines->vinesWailSpear.empty());
}

}  // namespace
