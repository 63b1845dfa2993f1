/*
 * Checks the geometry that LineRenderer and TrailRenderer write into a DrawList. The tests put a
 * component on a game object, call Submit with a view rectangle, and count indices, vertices or
 * commands. A line gets its points at once from SetPositions, while a trail collects them from the
 * object's movement as frames pass and loses them with age, so the trail tests also count recorded
 * points over time.
 */
#include <gtest/gtest.h>

#include "engine/render/line_renderer.hpp"
#include "engine/render/trail_renderer.hpp"
#include "particle_fixture.hpp"

using namespace eng;
using eng::testing::ParticleFixture;

namespace {
using LineTrailTest = ParticleFixture;

const Rect kView(-100, -100, 200, 200);

TEST_F(LineTrailTest, LineTrianglesPerShape) {
    struct Case {
        const char* what;
        std::vector<Vec3> points;
        bool loop;
        size_t triangles;
    };
    // Each segment is two triangles: three points make 2 segments and 4 triangles, and closing the
    // loop adds a third segment for 6. A point equal to the one before it makes no segment.
    const Case cases[] = {
        {"three points", {{0, 0}, {1, 0}, {1, 1}}, false, 4},
        {"three points closed", {{0, 0}, {1, 0}, {1, 1}}, true, 6},
        {"repeated point skipped", {{0, 0}, {0, 0}, {1, 0}}, false, 2},
        {"one point", {{0, 0}}, false, 0},
        {"all the same", {{2, 2}, {2, 2}}, false, 0},
    };
    GameObject* go = scene.CreateGameObject("line");
    auto* line = go->AddComponent<LineRenderer>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        line->SetPositions(c.points);
        line->loop = c.loop;
        DrawList list;
        line->Submit(list, kView);
        EXPECT_EQ(list.indices().size(), c.triangles * 3);
    }
}

TEST_F(LineTrailTest, LineWidthColourAndSharpCornersStayClamped) {
    GameObject* go = scene.CreateGameObject("line");
    auto* line = go->AddComponent<LineRenderer>();
    line->startWidth = 1;
    line->endWidth = 0.5f;
    line->startColor = Color::red();
    line->endColor = Color::blue();
    // A hairpin: the mitre at (10, 0) would run off to infinity without the clamp.
    line->SetPositions({{0, 0}, {10, 0}, {0, 0.2f}});
    DrawList list;
    line->Submit(list, kView);
    const auto& v = list.vertices();
    // Two vertices a point: v[0] and v[1] at the start, v[2] and v[3] at the corner, v[4] and v[5]
    // at the end.
    ASSERT_EQ(v.size(), 6u);
    EXPECT_NEAR(Vec2::Distance(v[0].pos, v[1].pos), 1.0f, 1e-4f);  // full start width
    EXPECT_EQ(v[0].color, Color::red());
    EXPECT_EQ(v[5].color, Color::blue());
    // Width follows distance along the line. The corner is 10 of about 20 units in, so the width
    // there is near 0.75 and half of it near 0.375.
    const float half = 0.5f * Mathf::Lerp(1, 0.5f, 10.0f / (10 + Vec2::Distance({10, 0}, {0, 0.2f})));
    for (int i = 2; i < 4; ++i)
        EXPECT_LE(Vec2::Distance(v[i].pos, {10, 0}), half * LineRenderer::kMiterLimit + 1e-4f);
}

TEST_F(LineTrailTest, LocalSpaceLineFollowsTheObjectAndOffscreenIsCulled) {
    GameObject* go = scene.CreateGameObject("line");
    go->transform().setPosition({5, 0, 0});
    auto* line = go->AddComponent<LineRenderer>();
    line->useWorldSpace = false;
    line->SetPositions({{0, 0}, {1, 0}});
    DrawList list;
    line->Submit(list, kView);
    ASSERT_EQ(list.vertices().size(), 4u);
    EXPECT_NEAR(list.vertices()[0].pos.x, 5, 1e-4f);
    list.Clear();
    // A view far from the line must give no draw command at all.
    line->Submit(list, Rect(500, 500, 10, 10));
    EXPECT_TRUE(list.commands().empty());
}

TEST_F(LineTrailTest, TrailPointsExpireAfterTheirTime) {
    GameObject* go = scene.CreateGameObject("mover");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.1f;
    for (int i = 0; i < 10; ++i) {
        go->transform().setPosition({i * 1.0f, 0, 0});
        Frames(1);
    }
    EXPECT_EQ(trail->positionCount(), 10);
    DrawList list;
    trail->Submit(list, kView);
    // Ten points join into nine segments of two triangles, six indices each.
    EXPECT_EQ(list.indices().size(), 9u * 6u);
    EXPECT_NEAR(list.vertices().back().color.a, 1, 1e-4f);   // at the object
    EXPECT_LT(list.vertices().front().color.a, 0.9f);        // oldest point fading

    // Standing still adds nothing; what was recorded goes after `time`.
    Seconds(0.4f);
    EXPECT_GT(trail->positionCount(), 0);
    EXPECT_LT(trail->positionCount(), 10);
    // Now 0.55 s have passed since the last movement, so even the newest point is older than 0.5
    // s.
    Seconds(0.15f);
    EXPECT_EQ(trail->positionCount(), 0);
    list.Clear();
    trail->Submit(list, kView);
    EXPECT_TRUE(list.commands().empty());
}

TEST_F(LineTrailTest, TrailHonoursMinDistanceEmittingAndClear) {
    GameObject* go = scene.CreateGameObject("mover");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->minVertexDistance = 0.1f;
    for (int i = 0; i < 20; ++i) {
        go->transform().setPosition({i * 0.03f, 0, 0});
        Frames(1);
    }
    // Steps of 0.03 pass the 0.1 spacing on every fourth frame, at 0, 0.12, 0.24, 0.36 and 0.48.
    // That makes five points, and the range allows one more.
    EXPECT_GE(trail->positionCount(), 5);
    EXPECT_LE(trail->positionCount(), 6);

    trail->emitting = false;
    const int kept = trail->positionCount();
    // A jump of this size would add a point if emitting were on; the points already there stay.
    go->transform().setPosition({10, 0, 0});
    Frames(3);
    EXPECT_EQ(trail->positionCount(), kept);

    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
