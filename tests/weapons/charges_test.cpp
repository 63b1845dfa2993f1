// The charges, the cruise missile, the drone, the meteorite and the pizza grenade on a bare
// fixture: their timers and blasts, their flights, and a second life from the pool.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/collision2d.hpp"
#include "engine/render/particle_system.hpp"
#include "weapons/bombs/drone_bomb.hpp"
#include "weapons/bombs/meteorite.hpp"
#include "weapons/bombs/pizza_grenade_block.hpp"
#include "weapons/charges/c4.hpp"
#include "weapons/missiles/cruise_missile.hpp"
#include "weapons_fixture.hpp"

using namespace eng;

namespace {

using Charges = WeaponsFixture;

Vec2 Pos(const Component* c) {
    const Vec3 p = c->transform()->position();
    return {p.x, p.y};
}

// The missile keeps 30 u/s along both legs of its course and leaves it at the end.
TEST_F(Charges, CruiseMissileFollowsATwoSegmentPathAtItsSpeed) {
    auto* m = Spawn<CruiseMissile>(PrefabsSkillName::CruiseMissile, {0, 0});
    ASSERT_NE(m, nullptr);
    m->LoadPath({{0, 0}, {30, 0}, {30, 30}});
    Frames(30);  // 0.5 s: 15 along the first leg
    EXPECT_NEAR(Pos(m).x, 15, 0.6f);
    EXPECT_NEAR(Pos(m).y, 0, 0.01f);
    Frames(60);  // 1.5 s: 15 up the second leg
    EXPECT_NEAR(Pos(m).x, 30, 0.01f);
    EXPECT_NEAR(Pos(m).y, 15, 0.6f);
    EXPECT_TRUE(m->onPath());
    EXPECT_TRUE(m->fireTrail->isPlaying());
    Frames(40);
    EXPECT_FALSE(m->onPath());
    EXPECT_TRUE(m->lostControl());
    EXPECT_GT(Pos(m).y, 30.5f) << "flies on past the end";
}

TEST_F(Charges, CruiseMissileExplodesOnTheFirstBlockInItsWay) {
    Dummy* wall = MakeDummy({10, 0}, {1, 4});
    Frames(1);
    auto* m = Spawn<CruiseMissile>(PrefabsSkillName::CruiseMissile, {0, 0});
    m->LoadPath({{0, 0}, {20, 0}});
    Frames(40);
    EXPECT_EQ(Explosions("CruiseMissile"), 1);
    EXPECT_FALSE(wall->damages.empty());
}

}  // namespace
