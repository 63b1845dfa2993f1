/*
 * Checks the physics queries against a small row of static boxes: overlap shapes, closest points,
 * rays and lines, with their layer masks, trigger handling and result order. The boxes are built
 * afresh before each query test, and results are compared by object name. A last test feeds
 * outlines to a polygon collider and checks how they are cut into convex pieces.
 */
#include "physics_fixture.hpp"

#include "engine/core/layers.hpp"
#include "engine/physics/polygon_collider2d.hpp"

namespace eng::test {

namespace {
// Keeps the order of the results, so comparing the names checks the sorting as well.
std::vector<std::string> Names(const std::vector<Collider2D*>& v) {
    std::vector<std::string> out;
    for (Collider2D* c : v) out.push_back(c->gameObject()->name());
    return out;
}
}  // namespace

class QueryTest : public PhysicsTest {
protected:
    // Along x the boxes cover: near 0 to 1, zone -0.5 to 0.5, mid and twin 1.5 to 2.5, far 3.5 to
    // 4.5. "far" is made before "near", so creation order alone can't give the expected
    // nearest-first lists.
    void SetUp() override {
        // Static colliders on a line; "far" and "near" share a layer; "zone" is a trigger.
        Box("far", {4, 0}, {1, 1}, false, 1);
        Box("mid", {2, 0}, {1, 1}, false, 2);
        Box("near", {0.5f, 0}, {1, 1}, false, 1);
        GameObject* zone = Box("zone", {0, 0}, {1, 1}, false, 3);
        zone->GetComponent<BoxCollider2D>()->setIsTrigger(true);
        Box("twin", {2, 0}, {1, 1}, false, 4);  // same place as "mid", made later
    }
};

// Results go by distance from the centre, then by age: mid and twin are both 1.5 away and mid is
// older. far, at 3.5, is still within the radius of 4.
TEST_F(QueryTest, OverlapCircleAllOrderAndMasks) {
    struct Case {
        int mask;
        QueryTriggerInteraction triggers;
        std::vector<std::string> expected;
    };
    // Masks are joined with |; -1 has every bit set and 0 matches no layer.
    const int l1 = Layers::Bit(1), l2 = Layers::Bit(2), l3 = Layers::Bit(3), l4 = Layers::Bit(4);
    const Case cases[] = {
        // "near" and "zone" both hold the centre (distance 0): the older comes first.
        {-1, QueryTriggerInteraction::UseGlobal, {"near", "zone", "mid", "twin", "far"}},
        {-1, QueryTriggerInteraction::Ignore, {"near", "mid", "twin", "far"}},
        {l1, QueryTriggerInteraction::UseGlobal, {"near", "far"}},
        {l2 | l4, QueryTriggerInteraction::UseGlobal, {"mid", "twin"}},
        {l3, QueryTriggerInteraction::Ignore, {}},
        {0, QueryTriggerInteraction::UseGlobal, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 4, c.mask, c.triggers)), c.expected);
    }
    // The single form returns the first of the same order; the global switch applies too.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 4)->gameObject()->name(), "near");
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 4, l3)->gameObject()->name(), "zone");
    // Turns triggers off for calls that leave the choice to the global switch; an explicit Collide
    // still finds the zone.
    Physics2D::queriesHitTriggers = false;
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 4, l3), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 4, l3, QueryTriggerInteraction::Collide)->gameObject()->name(), "zone");
    // Reaching only the top of "far" (2.5 away).
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({4, 3}, 2.6f)), std::vector<std::string>{"far"});
    EXPECT_TRUE(Physics2D::OverlapCircleAll({4, 3}, 2.4f).empty());
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 10}, 1).empty());
}

TEST_F(QueryTest, BoxAreaPointAndCollider) {
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({2, 0}, {0.2f, 0.2f}, 45)), (std::vector<std::string>{"mid", "twin"}));
    EXPECT_EQ(Names(Physics2D::OverlapAreaAll({3.2f, -1}, {5, 1})), std::vector<std::string>{"far"});
    EXPECT_EQ(Physics2D::OverlapPoint({4.4f, 0.4f})->gameObject()->name(), "far");
    EXPECT_EQ(Physics2D::OverlapPoint({3, 3}), nullptr);
    // The mask is what picks mid here, as twin covers the same point.
    Collider2D* mid = Physics2D::OverlapPoint({2, 0}, Layers::Bit(2));
    EXPECT_EQ(Names(Physics2D::OverlapCollider(mid)), std::vector<std::string>{"twin"});  // never itself
    EXPECT_NEAR(Physics2D::ClosestPoint({2, 5}, mid).y, 0.5f, 0.02f);
    // A point inside the collider is its own closest point; from outside, as above, the answer
    // lies on the edge.
    EXPECT_EQ(Physics2D::ClosestPoint({2, 0.1f}, mid), Vec2(2, 0.1f));
}

TEST_F(QueryTest, RaysReportNearestFirstAndMissReadsFalse) {
    RaycastHit2D miss = Physics2D::Raycast({0, 5}, {1, 0}, 100);
    EXPECT_FALSE(miss);
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {-1, 0}));

    // Triggers are ignored because the zone starts at x = -0.5, ahead of near, and would be hit
    // first.
    RaycastHit2D hit = Physics2D::Raycast({-5, 0}, {1, 0}, 100, -1, QueryTriggerInteraction::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name(), "near");
    EXPECT_NEAR(hit.point.x, 0.0f, 0.02f);
    EXPECT_NEAR(hit.distance, 5.0f, 0.02f);
    // Distance over ray length: near's left edge is at x = 0, so 5 / 100 = 0.05.
    EXPECT_NEAR(hit.fraction, 0.05f, 0.001f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_EQ(hit.transform, &hit.collider->gameObject()->transform());

    // Layers 1 and 2 leave out zone and twin, so three hits remain.
    auto all = Physics2D::RaycastAll({-5, 0}, {1, 0}, 100, Layers::Bit(1) | Layers::Bit(2));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider->gameObject()->name(), "near");
    EXPECT_EQ(all[1].collider->gameObject()->name(), "mid");
    EXPECT_EQ(all[2].collider->gameObject()->name(), "far");
    EXPECT_LT(all[0].distance, all[1].distance);

    // Starting inside: reported at distance 0 unless switched off.
    RaycastHit2D inside = Physics2D::Raycast({4, 0}, {1, 0}, 10, Layers::Bit(1));
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside.distance, 0.0f);
    Physics2D::queriesStartInColliders = false;
    // far holds the start and is now skipped, and near lies behind it, so nothing is hit.
    EXPECT_FALSE(Physics2D::Raycast({4, 0}, {1, 0}, 10, Layers::Bit(1)));
    // The line ends at 1.4, past near but short of far; the next one stops at -1, before the zone
    // begins.
    EXPECT_EQ(Physics2D::LinecastAll({-5, 0}, {1.4f, 0}, Layers::Bit(1)).size(), 1u);
    EXPECT_FALSE(Physics2D::Linecast({-5, 0}, {-1, 0}));
}

TEST_F(PhysicsTest, ConcaveOutlinesSplitIntoConvexPieces) {
    GameObject* go = scene.CreateGameObject("L");
    auto* poly = go->AddComponent<PolygonCollider2D>();
    // An L, clockwise on purpose.
    poly->SetPath(0, {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}});
    // An L has an inner corner, so no single convex piece can cover it.
    EXPECT_GE(poly->pieceCount(), 2);
    EXPECT_TRUE(poly->OverlapPoint({0.5f, 1.5f}));
    EXPECT_TRUE(poly->OverlapPoint({1.5f, 0.5f}));
    EXPECT_FALSE(poly->OverlapPoint({1.5f, 1.5f}));  // the notch

    // A 40-corner ground strip with a bumpy top.
    std::vector<Vec2> strip{{0, -2}, {20, -2}};
    // Runs back from x = 20 to 0 to close the outline; odd corners rise to 0.3, which makes the
    // even ones between them dents.
    for (int i = 20; i >= 0; --i) strip.push_back({static_cast<float>(i), (i % 2) ? 0.3f : 0.0f});
    poly->SetPath(0, strip);
    // Box2D polygons hold at most 8 vertices by default, so a longer outline has to be spread over
    // several fixtures.
    for (b2Fixture* f : poly->fixtures())
        EXPECT_LE(static_cast<b2PolygonShape*>(f->GetShape())->m_count, 8);
    EXPECT_TRUE(poly->OverlapPoint({10.5f, -1}));

    // A bow-tie crosses itself: left out with a warning, not a crash.
    poly->SetPath(0, {{0, 0}, {1, 1}, {1, 0}, {0, 1}});
    // The new path replaces the strip; with no pieces left the collider isn't in the world either.
    EXPECT_EQ(poly->pieceCount(), 0);
    EXPECT_FALSE(poly->inWorld());
}

}  // namespace eng::test
