/*
 * Runs two scenery components inside a live scene and reads back the state they expose. The rope
 * test moves one end object and lets time pass, so the rope's counters and line points change
 * between checks. The sun test fires the map-load action of a MainGame object again and again and
 * gathers the materials that result.
 */
#include <set>

#include "engine/physics/distance_joint2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "frame/main_game.hpp"
#include "living_fixture.hpp"
#include "world/scenery/base_rope_controller.hpp"
#include "world/scenery/sun.hpp"

using SceneryTest = LivingFixture;

// The rope sags while its ends are closer than its rest length and runs straight when taut;
// the hooks say which.
TEST_F(SceneryTest, TheRopeSagsWhenSlackAndStraightensWhenTaut) {
    eng::GameObject* a = scene.CreateGameObject("a");
    eng::GameObject* b = scene.CreateGameObject("b");
    b->transform().setPosition({4, 0, 0});
    eng::GameObject* ropeGo = scene.CreateGameObject("rope");
    auto* line = ropeGo->AddComponent<eng::LineRenderer>();
    auto* rope = ropeGo->AddComponent<BaseRopeController>();
    auto* joint = a->AddComponent<eng::DistanceJoint2D>();
    Frame();
    // The ends are 4 apart at this moment, and that gap becomes the rest length. Later gaps of 2
    // and 6 are slack and taut against it.
    rope->MakeConnection(joint, &a->transform(), &b->transform(), {}, {});
    EXPECT_NEAR(rope->defLengthRope, 4.0f, 1e-4f);
    b->transform().setPosition({2, 0, 0});
    Seconds(0.5f);
    EXPECT_GT(rope->slackUpdates, 0);
    ASSERT_GT(line->positionCount(), 2);
    // Both ends lie at y 0, so only points hanging below them can lower this.
    float lowest = 0;
    for (const auto& p : line->positions()) lowest = std::min(lowest, p.y);
    EXPECT_LT(lowest, -0.1f) << "a slack rope hangs below its ends";
    b->transform().setPosition({6, 0, 0});
    Seconds(0.2f);
    EXPECT_GT(rope->tautUpdates, 0);
    EXPECT_EQ(line->positionCount(), 2);
    // The stored rest length comes back through the joint.
    std::vector<std::string> paras = rope->GetParasObject();
    ASSERT_EQ(paras.size(), 9u);
    // The last of the nine strings carries the rest length.
    paras[8] = "5.5";
    rope->SetParasObject(paras);
    EXPECT_FLOAT_EQ(joint->distance(), 5.5f);
    EXPECT_FALSE(joint->autoConfigureDistance());
    // Text that does not parse must leave the 5.5 set before.
    paras[8] = "not a number";
    rope->SetParasObject(paras);
    EXPECT_FLOAT_EQ(rope->defLengthRope, 5.5f);
}

// Every map load picks one of the sun's looks.
TEST_F(SceneryTest, TheSunTakesALookAtEveryMapLoad) {
    // Static, so a repeat of the test in one process does not register the art twice.
    static bool art = false;
    if (!art) art = true, Sun::RegisterArt();
    auto* game = scene.CreateGameObject("MainGame")->AddComponent<MainGame>();
    Sun* sun = Sun::Create()->GetComponent<Sun>();
    Frame();
    ASSERT_GE(sun->materials.size(), 2u);
    // Distinct pointers count distinct looks. Were two looks equally likely, twenty loads would
    // all agree about once in 500,000 runs.
    std::set<const eng::Material*> seen;
    for (int i = 0; i < 20; ++i) {
        game->onLoadMapAction.Invoke();
        ASSERT_NE(sun->sunSprite->material(), nullptr);
        seen.insert(sun->sunSprite->material().get());
    }
    EXPECT_GE(seen.size(), 2u);
}
