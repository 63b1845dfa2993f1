#include <vector>

#include "../map/map_fixture.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "world/water/tolve_water_physic.hpp"

namespace {

// Records when the fire loop hurts it.
struct Burner : ObjBase {
    std::vector<float> ticks;
    void IDamageByFire(float d) override {
        (void)d;
        ticks.push_back(eng::Time::time());
    }
};

using FireTest = MapFixture;

TEST_F(FireTest, DamageTicksEveryThreeSecondsOverTheBurningCount) {
    struct Case {
        int burners;
        int expectedTicksIn9s;
    };
    // Ten catching fire together: the first to register starts the routine alone, so its first
    // wait is the full 3 s; then a tick every 0.3 s plus a frame.
    for (Case c : {Case{1, 3}, Case{10, 20}}) {
        std::vector<Burner*> bs;
        for (int i = 0; i < c.burners; ++i) {
            bs.push_back(scene.CreateGameObject("burner")->AddComponent<Burner>());
            bs.back()->IStartBurn();
        }
        const float start = eng::Time::time();
        Seconds(9.05f);
        size_t total = 0;
        for (Burner* b : bs) total += b->ticks.size();
        // Each wait is 3/n s plus one frame, so a few ticks may slip past the end.
        EXPECT_NEAR(static_cast<int>(total), c.expectedTicksIn9s, c.burners == 1 ? 0 : 2) << c.burners;
        if (c.burners == 1) {
            EXPECT_NEAR(bs[0]->ticks.at(1) - bs[0]->ticks.at(0), 3.0f + 1 / 60.0f, 0.02f);
        }
        (void)start;
        for (Burner* b : bs) b->IStopBurning();
    }
}

// A burning wooden box lights a neighbour within 3, never one farther away.
TEST_F(FireTest, FireSpreadsWithinThree) {
    Ground();
    BlockBase* burning = SpawnFree(NodeID::WoodenBox, {0, 1});
    BlockBase* near = SpawnFree(NodeID::WoodenBox, {2.5f, 1});
    BlockBase* far = SpawnFree(NodeID::WoodenBox, {8, 1});
    Frame();
    burning->IStartBurn();
    Seconds(2.0f);
    EXPECT_TRUE(near->isBurning || near->isDead());
    EXPECT_FALSE(far->isBurning);
}

TEST_F(FireTest, WaterPutsAFireOutAndSplashesOnce) {
    eng::GameObject* water = scene.CreateGameObject("Water");
    water->transform().setPosition({0, -5, 0});
    auto* box = water->AddComponent<eng::BoxCollider2D>();
    box->setSize({20, 6});
    box->setIsTrigger(true);
    auto* wp = water->AddComponent<TolveWaterPhysic>();
    BlockBase* a = SpawnFree(NodeID::WoodenBox, {0, -4});
    BlockBase* b = SpawnFree(NodeID::WoodenBox, {2.2f, -4});
    a->IStartBurn();
    ASSERT_TRUE(a->isBurning);
    Seconds(0.5f);
    EXPECT_TRUE(a->inWater() && b->inWater());
    EXPECT_FALSE(a->isBurning);
    EXPECT_EQ(wp->splashCount(), 1);
    a->IStartBurn();
    EXPECT_FALSE(a->isBurning) << "a block in water cannot catch fire";
}

// A breaking petrol canister hurts, ignites and throws its neighbours; another canister among
// them goes off at its first fire tick.
TEST_F(FireTest, PetrolBreakChainsIntoItsNeighbours) {
    Ground();
    BlockBase* petrol = SpawnFree(NodeID::Petro, {0, 1.9f});
    BlockBase* wall = SpawnFree(NodeID::BrickWall, {3, 2});
    BlockBase* second = SpawnFree(NodeID::Petro, {-3.5f, 1.9f});
    BlockBase* farWall = SpawnFree(NodeID::BrickWall, {-8, 2});
    Frame();
    const float farHealth = farWall->health();
    petrol->IDamage(petrol->maxHealth * 2, {});
    EXPECT_TRUE(petrol->isDead());
    EXPECT_LT(wall->health(), wall->maxHealth);
    EXPECT_TRUE(wall->isBurning);
    // Its own share of the blast may already have burst it; otherwise it burns.
    EXPECT_TRUE(second->isBurning || second->isDead());
    Seconds(4.0f);
    EXPECT_TRUE(second->isDead()) << "the burning canister bursts at its first fire tick";
    EXPECT_LT(farWall->health(), farHealth) << "the second burst reaches past the first";
}

}  // namespace
