#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/random.hpp"
#include "frame/tolve_function.hpp"
#include "frame_fixture.hpp"

using namespace eng;
using TF = TolveFunction;

using HelpersTest = FrameFixture;

TEST_F(HelpersTest, NamedChildSearchIsBreadthFirstFromTheNodeItself) {
    GameObject* root = scene.CreateGameObject("root");
    GameObject* a = scene.CreateGameObject("a", &root->transform());
    GameObject* deep = scene.CreateGameObject("x", &a->transform());  // depth 2, earlier child
    GameObject* b = scene.CreateGameObject("b", &root->transform());
    GameObject* shallow = scene.CreateGameObject("x", &root->transform());  // depth 1
    b->SetActive(false);
    GameObject* hidden = scene.CreateGameObject("h", &b->transform());

    EXPECT_EQ(TF::FindFirstChildWithName(&root->transform(), "root"), &root->transform());
    EXPECT_EQ(TF::FindFirstChildWithName(&root->transform(), "x"), &shallow->transform());
    EXPECT_EQ(TF::FindFirstChildWithName(&root->transform(), "X"), nullptr);
    EXPECT_EQ(TF::FindFirstChildWithName(&root->transform(), "h"), &hidden->transform());
    EXPECT_EQ(TF::FindAllChildrenWithName(&root->transform(), "x"),
              (std::vector<Transform*>{&shallow->transform(), &deep->transform()}));
    EXPECT_EQ(TF::GetBigestParent(&hidden->transform()), &root->transform());
    EXPECT_EQ(TF::FindFirstChildWithName(nullptr, "x"), nullptr);
}

TEST(RandomRulesTest, PercentEdges) {
    Random::InitState(7);
    for (int i = 0; i < 2000; ++i) {
        EXPECT_FALSE(TF::GetRandom(0));
        EXPECT_TRUE(TF::GetRandom(100));
        EXPECT_FALSE(TF::GetRandom(150.0f));
        EXPECT_FALSE(TF::GetRandom(-1.0f));
        EXPECT_FALSE(TF::GetRandom(0.0f));
        EXPECT_FALSE(TF::GetRandom(std::nanf("")));
    }
    int hits = 0;
    for (int i = 0; i < 4000; ++i) hits += TF::GetRandom(25.0f);
    EXPECT_NEAR(hits / 4000.0, 0.25, 0.03);
}

TEST(RandomRulesTest, ShuffleIsAPermutationAndFollowsTheSeed) {
    std::vector<int> base(20);
    for (int i = 0; i < 20; ++i) base[i] = i;
    auto shuffled = [&](uint64_t seed) {
        Random::InitState(seed);
        auto v = base;
        TF::ShuffleList(v, 3);
        return v;
    };
    auto a = shuffled(11), b = shuffled(11), c = shuffled(12);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    std::sort(c.begin(), c.end());
    EXPECT_EQ(c, base);
    std::vector<int> empty;
    TF::ShuffleList(empty, 2);
}

TEST(LineHelpersTest, PointsOnAimedLinesStayFinite) {
    EXPECT_EQ(TF::GetSpawnPosBaseXPos({0, 0}, {10, 5}, 4), (Vec2{4, 2}));
    EXPECT_EQ(TF::GetSpawnPosBaseYPos({0, 0}, {10, 5}, 2), (Vec2{4, 2}));
    struct Case { Vec2 a, b; };
    for (Case c : {Case{{3, 1}, {3, 9}},     // vertical
                   Case{{-2, 4}, {6, 4}},    // horizontal
                   Case{{5, 5}, {5, 5}},     // one point
                   Case{{0, 0}, {1e-30f, 1e30f}}}) {
        Vec2 px = TF::GetSpawnPosBaseXPos(c.a, c.b, 40);
        Vec2 py = TF::GetSpawnPosBaseYPos(c.a, c.b, 40);
        EXPECT_TRUE(Mathf::IsFinite(px)) << c.a.x << "," << c.a.y;
        EXPECT_TRUE(Mathf::IsFinite(py)) << c.a.x << "," << c.a.y;
    }
    EXPECT_EQ(TF::GetSpawnPosBaseYPos({3, 1}, {3, 9}, 40), (Vec2{3, 40}));  // vertical aim: exact
    EXPECT_EQ(TF::GetSpawnPosBaseYPos({-2, 4}, {6, 4}, 40), (Vec2{-2, 40}));
}

TEST(LineHelpersTest, MoveTowardAndAngles) {
    EXPECT_EQ(TF::MoveTowardByDistance({0, 0}, {3, 4}, 10), (Vec2{3, 4}));
    Vec2 half = TF::MoveTowardByDistance({0, 0}, {3, 4}, 2.5f);
    EXPECT_NEAR(half.x, 1.5f, 1e-5);
    EXPECT_NEAR(half.y, 2.0f, 1e-5);
    EXPECT_EQ(TF::MoveTowardByDistance({1, 1}, {1, 1.000001f}, 5), (Vec2{1, 1}));
    EXPECT_NEAR(TF::GetQuaternionFromDirection({0, 1}).eulerAngles().z, 90, 1e-3);
    EXPECT_NEAR(TF::DirectionToQuaternion({-1, 0}).eulerAngles().z, 180, 1e-3);
    EXPECT_EQ(TF::LoadSprite(""), nullptr);
    EXPECT_FLOAT_EQ(TF::FadeColor(Color::red(), 0.25f).a, 0.25f);
}
