#include "map_fixture.hpp"

namespace {

using GroundTest = MapFixture;

// A hole clears collision where it was dug, only the chunks it touched are rebuilt, and the
// refresh brings the ground and its collision back.
TEST_F(GroundTest, DigRemovesCollisionAndRefreshRestoresIt) {
    LoadMap(1);
    DigInGround* dig = DigInGround::instance();
    ASSERT_TRUE(dig && dig->chunkCount() > 0);
    const int mask = GroundLayer::groundLayer;
    const eng::Vec2 inHole{10, GroundLayer::kSurfaceY - 2};
    ASSERT_NE(eng::Physics2D::OverlapPoint(inHole, mask), nullptr);
    const int before = dig->rebuildCount();
    dig->DigAHole(eng::Vec2{10, GroundLayer::kSurfaceY}, 10);
    EXPECT_EQ(eng::Physics2D::OverlapPoint(inHole, mask), nullptr);
    EXPECT_NE(eng::Physics2D::OverlapPoint({10, GroundLayer::kSurfaceY - 8}, mask), nullptr);  // below the hole
    EXPECT_LE(dig->rebuildCount() - before, 2);
    EXPECT_LT(GroundLayer::instance()->GetGroundYpos(10), GroundLayer::kSurfaceY - 3);
    dig->RefreshGround();
    EXPECT_NE(eng::Physics2D::OverlapPoint(inHole, mask), nullptr);
    EXPECT_NEAR(GroundLayer::instance()->GetGroundYpos(10), GroundLayer::kSurfaceY, 0.15f);
}

TEST_F(GroundTest, GroundHeightOverGroundBasinAndBeyond) {
    LoadMap(3);
    GroundLayer* g = GroundLayer::instance();
    ASSERT_TRUE(g);
    EXPECT_NEAR(g->GetGroundYpos(-100), GroundLayer::kSurfaceY, 0.15f);
    // The harbour basin: the floor under the water, not the water.
    EXPECT_NEAR(g->GetGroundYpos(5), GroundLayer::kSurfaceY - TerrainTemplates::kBasinDepth, 0.15f);
    // Past the strip's end nothing is hit: the ground's own height.
    EXPECT_FLOAT_EQ(g->GetGroundYpos(5000), GroundLayer::kSurfaceY);
}

// Hundreds of holes of every size, many meeting below the surface and across chunk edges, dig
// caves, islands and empty chunks; every rebuild gives ground the physics can still step, and
// what was never dug still holds.
TEST_F(GroundTest, ManyMeetingHolesKeepTheGroundSound) {
    LoadMap(3);
    DigInGround* dig = DigInGround::instance();
    ASSERT_TRUE(dig && dig->chunkCount() > 0);
    const int mask = GroundLayer::groundLayer;
    eng::Random::InitState(11);
    const float top = GroundLayer::kSurfaceY;
    for (int i = 0; i < 400; ++i) {
        // Half the holes on a chunk seam, the rest anywhere over one stretch of the strip.
        const float x = i % 2 ? -32.0f + 16.0f * eng::Random::Range(0, 5) + eng::Random::Range(-1.0f, 1.0f)
                              : eng::Random::Range(-40.0f, 40.0f);
        const float y = top - eng::Random::Range(0.0f, 20.0f);
        dig->DigAHole({x, y}, eng::Random::Range(0.5f, 14.0f));
        if (i % 50 == 0) Frames(2);
    }
    Frames(30);
    EXPECT_NE(eng::Physics2D::OverlapPoint({150, top - 2}, mask), nullptr) << "ground far from the holes";
    EXPECT_GT(dig->colliderPieceCount(), 0);
    dig->RefreshGround();
    Frames(2);
    EXPECT_NE(eng::Physics2D::OverlapPoint({-30, top - 2}, mask), nullptr) << "refreshed";
}

TEST(GroundHoleAlpha, GrowsWithSize) {
    EXPECT_NEAR(DigInGround::HoleAlpha(3), 0.68f, 1e-4f);
    EXPECT_NEAR(DigInGround::HoleAlpha(7), 0.68f, 1e-4f);
    EXPECT_NEAR(DigInGround::HoleAlpha(28.5f), 0.84f, 1e-4f);
    EXPECT_NEAR(DigInGround::HoleAlpha(60), 1.0f, 1e-4f);
}

}  // namespace
