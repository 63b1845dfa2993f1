// The pieces several titans share: the aim clamps, the ray tick's budget and the hammer strike.
#include <gtest/gtest.h>

#include "titans/v1/titan_aim_clamp.hpp"
#include "titans/v1/titan_hammer_strike.hpp"
#include "titans/v1/titan_laser_tick.hpp"
#include "weapons/weapons_fixture.hpp"

using namespace eng;

TEST(TitanAimClamp, HeadAxisAndChestRulesByFacing) {
    struct Row {
        Vec2 stick;
        bool left;
        float head, chest;
    };
    const Row rows[] = {
        {{1, 0}, false, 0, 0},          {{0, 1}, false, 40, 40},      {{0, -1}, false, -40, -40},
        {{-1, 0}, false, 40, 40},       // straight back facing right: held at the top limit
        {{1, 0}, true, 180, 0},         // straight right facing left: behind, left alone
        {{-1, 0}, true, 360, 180},      {{0, 1}, true, 320, 140},     {{0, -1}, true, 30, -140},
        {{-1, 0.3f}, true, 360 - 16.699f, 163.301f},
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(titan_aim::HeadAxisAngle(r.stick, r.left), r.head, 0.01f) << r.stick.x << "," << r.stick.y << " " << r.left;
        EXPECT_NEAR(titan_aim::ChestAngle(r.stick, r.left), r.chest, 0.01f) << r.stick.x << "," << r.stick.y << " " << r.left;
    }
}

struct SharedWeapons : WeaponsFixture {
    Dummy* Titanish(Vec2 at) {
        Dummy* d = MakeDummy(at);
        d->gameObject()->setTag(std::string(TagAndLayer::titanTag));
        return d;
    }
};

TEST_F(SharedWeapons, RayTickSpendsItsBudgetOnTitanPartsButSkipsThem) {
    std::vector<Dummy*> titans;
    for (int i = 0; i < 10; ++i) titans.push_back(Titanish({2.0f + 2 * i, 0}));
    Dummy* behind = MakeDummy({30, 0});
    Frames(1);
    TitanRayTick::Result r = TitanRayTick::Run({0, 0}, {1, 0}, TitanRayTick::Laser());
    EXPECT_EQ(r.hits.size(), 11u);
    EXPECT_FALSE(r.hasFirst);
    EXPECT_TRUE(behind->damages.empty());
    for (Dummy* t : titans) EXPECT_TRUE(t->damages.empty());

    // With three titan parts ahead, the blocks behind them are hit, 20..29 each.
    for (int i = 3; i < 10; ++i) titans[static_cast<size_t>(i)]->gameObject()->setTag("Untagged");
    r = TitanRayTick::Run({0, 0}, {1, 0}, TitanRayTick::Laser());
    EXPECT_EQ(r.damaged, 7);
    ASSERT_TRUE(r.hasFirst);
    EXPECT_NEAR(r.firstPoint.x, 2.0f + 2 * 3 - 0.5f, 0.05f);
    ASSERT_EQ(titans[3]->damages.size(), 1u);
    EXPECT_GE(titans[3]->damages[0], 20);
    EXPECT_LE(titans[3]->damages[0], 29);
    EXPECT_TRUE(behind->damages.empty());  // the eleventh hit is past the budget
    EXPECT_TRUE(titans[0]->damages.empty());
}

TEST_F(SharedWeapons, FlameTickBurnsWhatItHitsWithinSeven) {
    std::vector<Dummy*> row;
    for (int i = 0; i < 8; ++i) row.push_back(MakeDummy({2.0f + 2 * i, 0}));
    Frames(1);
    TitanRayTick::Result r = TitanRayTick::Run({0, 0}, {1, 0}, TitanRayTick::Flame());
    EXPECT_EQ(r.damaged, 7);
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(row[static_cast<size_t>(i)]->isBurning) << i;
    EXPECT_FALSE(row[7]->isBurning);
    EXPECT_TRUE(row[7]->damages.empty());
}

TEST_F(SharedWeapons, HammerStrikesFastContactsOncePerCooldownAndPushesOnlySurvivors) {
    GameObject* hammerGo = scene.CreateGameObject("hammer");
    GameObject* pos = GameObject::Create("damagerPos", hammerGo->transformPtr());
    pos->transform().setLocalPosition({0, 0, 0});
    auto* hammer = hammerGo->AddComponent<CameraManHammer>();
    Dummy* survivor = MakeDummy({3, 0}, {1, 1}, 1000);
    Dummy* weak = MakeDummy({-2, 0}, {1, 1}, 5);
    Dummy* far = MakeDummy({9, 0});
    Frames(1);
    auto* moving = far->GetComponent<Rigidbody2D>();

    moving->setVelocity({1, 1});  // squared speed 2: a resting touch
    EXPECT_FALSE(hammer->DamagerInTarget(moving));
    moving->setVelocity({2, 0});
    EXPECT_TRUE(hammer->DamagerInTarget(moving));
    ASSERT_EQ(survivor->damages.size(), 1u);
    EXPECT_TRUE(survivor->damages[0] >= 20 && survivor->damages[0] <= 60) << survivor->damages[0];
    ASSERT_EQ(survivor->pushes.size(), 1u);
    const Vec2 v = survivor->pushes[0];
    EXPECT_GT(v.x, 0);
    EXPECT_NEAR(v.y, 0, 1e-3f);
    EXPECT_TRUE(v.x >= 50 && v.x < 150) << v.x;
    EXPECT_FALSE(weak->damages.empty());
    EXPECT_TRUE(weak->isDead());
    EXPECT_TRUE(weak->pushes.empty());  // killed by the strike: not thrown
    EXPECT_TRUE(far->damages.empty());  // 9 units away: out of reach

    Frames(6);  // 0.1 s later: inside the 0.2 s gate
    moving->setVelocity({2, 0});
    EXPECT_FALSE(hammer->DamagerInTarget(moving));
    Frames(7);
    moving->setVelocity({2, 0});
    EXPECT_TRUE(hammer->DamagerInTarget(moving));
    EXPECT_EQ(hammer->strikes(), 2);

    // The halberd only strikes while armed.
    GameObject* hg = scene.CreateGameObject("halberd");
    auto* halberd = hg->AddComponent<ErlangShenHalberd>();
    EXPECT_FALSE(halberd->armed());
    halberd->StartAttackMode();
    EXPECT_TRUE(halberd->armed());
}
