// The shared rules of the attackers: where a dragged line enters the view, the tank's turret
// limits, the ballistic aim and the ground following.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "weapons/vehicles/vehicle_kit.hpp"

using namespace eng;

namespace {

ViewEdges View() {
    ViewEdges e;
    e.left = {-30, 0};
    e.right = {30, 0};
    e.top = {0, 17};
    return e;
}

TEST(EdgeEntry, EveryDragEntersOnAFiniteEdgePointNearTheView) {
    struct Case {
        const char* what;
        Vec2 a, b;
        enum { Top, Left, Right } edge;
    };
    const Case cases[] = {
        {"dive, shallow enough to cross the top inside the view", {0, 10}, {10, 0}, Case::Top},
        {"dive whose top crossing is far beyond the left edge: the side instead", {-20, 1}, {20, 0}, Case::Left},
        {"climb to the right", {0, -5}, {10, 0}, Case::Left},
        {"climb to the left", {0, -5}, {-10, 0}, Case::Right},
        {"level to the right, at the drag's height", {0, 3}, {10, 3}, Case::Left},
        {"level to the left", {0, 3}, {-10, 3}, Case::Right},
        {"exactly vertical, downward", {5, 10}, {5, -10}, Case::Top},
        {"exactly vertical, upward (not left of its end: from the right)", {5, -10}, {5, 10}, Case::Right},
        {"near vertical climb", {5, -10}, {5.001f, 10}, Case::Left},
    };
    const ViewEdges e = View();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Random::InitState(3);
        Vec2 a = c.a;
        const Vec2 p = EdgeEntry::SpawnPosAtEdgeOfScreen(a, c.b, e);
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        // Never far above or below the view, however steep the line.
        EXPECT_GE(p.y, e.bottomY() - EdgeEntry::kBandMargin);
        EXPECT_LE(p.y, e.top.y + EdgeEntry::kBandMargin);
        // The nudges stay small.
        EXPECT_LE(std::fabs(a.x - c.a.x), EdgeEntry::kNudge * EdgeEntry::kMaxNudges);
        switch (c.edge) {
            case Case::Top:
                EXPECT_FLOAT_EQ(p.y, e.top.y);
                EXPECT_GE(p.x, e.left.x - EdgeEntry::kSideSlack);
                EXPECT_LE(p.x, e.right.x + EdgeEntry::kSideSlack);
                break;
            case Case::Left: EXPECT_FLOAT_EQ(p.x, e.left.x); break;
            case Case::Right: EXPECT_FLOAT_EQ(p.x, e.right.x); break;
        }
    }
    // A level drag enters at the drag's own height.
    Vec2 a{0, 3};
    EXPECT_FLOAT_EQ(EdgeEntry::SpawnPosAtEdgeOfScreen(a, {10, 3}, e).y, 3);
}

TEST(TurretAim, TheMountLimitsTheAim) {
    struct Case {
        Vec2 d;
        bool right;
        float angle;
    };
    auto dir = [](float deg) { return Vec2{std::cos(deg * kDeg2Rad), std::sin(deg * kDeg2Rad)}; };
    const Case cases[] = {
        {dir(60), true, 50},    // steeper than 50 up: held at 50
        {dir(50), true, 50},
        {dir(-30), true, -30},  // below: aimed at directly
        {dir(10), true, 10},
        {dir(-80.5f), false, 99.5f},  // +180 below the band: kept
        {{0, -1}, false, 90},
        {dir(-79.5f), false, 315},    // 100.5: inside the band, raised to 315
        {dir(135), false, 315},   // +180 = 315: kept
        {dir(150), false, 330},   // above the band: kept
        {dir(-170), false, 10},
        {Vec2{}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d.x << "," << c.d.y << (c.right ? " right" : " left"));
        EXPECT_NEAR(TurretAim::TankAngle(c.d, c.right), c.angle, 0.01f);
    }
}

TEST(Ballistic, LaunchVelocityReachesTheTargetInDistanceOverSpeed) {
    const Vec2 g{0, -9.81f};
    const Vec2 p{-20, -18}, target{25, -10};
    const auto v = Ballistic::LaunchVelocity(p, target, 20, g);
    ASSERT_TRUE(v.has_value());
    const float t = (target - p).magnitude() / 20;
    const Vec2 at = p + *v * t + g * (0.5f * t * t);
    EXPECT_NEAR(at.x, target.x, 1e-3f);
    EXPECT_NEAR(at.y, target.y, 1e-3f);
    // The touch on the launcher itself has no flight time and so no aim.
    EXPECT_FALSE(Ballistic::LaunchVelocity(p, p, 20, g).has_value());
}

TEST(GroundFollower, SamplesEveryTenthOfASecondAndIgnoresSmallSteps) {
    Scene scene;
    Scene::SetCurrent(&scene);
    Transform* t = scene.CreateGameObject("truck")->transformPtr();
    float ground = 0;
    int samples = 0;
    auto groundAt = [&](float) {
        ++samples;
        return ground;
    };
    GroundFollower f;
    f.Reset(0);
    t->setPosition({3, 0, 0});
    ground = 0.5f;  // a small step: not taken
    float now = 0;
    for (int i = 0; i < 30; ++i, now += 1.0f / 60) f.Step(t, now, 1.0f / 60, groundAt);
    EXPECT_FLOAT_EQ(t->position().y, 0);
    EXPECT_GE(samples, 4);
    EXPECT_LE(samples, 6);  // half a second: about five samples
    ground = 4;  // a real slope: eased toward
    for (int i = 0; i < 60; ++i, now += 1.0f / 60) f.Step(t, now, 1.0f / 60, groundAt);
    EXPECT_NEAR(t->position().y, 4, 0.05f);
    EXPECT_FLOAT_EQ(t->position().x, 3);
    Scene::SetCurrent(nullptr);
}

}  // namespace
