/*
 * Sets single bombs off in a small test scene and checks what they did to recording dummies, to
 * the explosion and crater counters, and to the pools. A test takes a copy from its pool, triggers
 * it by a direct call, a contact or its fuse, and then reads the results. BombBlast, ClusterSplit
 * and AtomWater are aliases of one fixture, so they group the tests without changing the setup.
 * Where dummies are used, they are placed and one frame is run before the bomb is spawned.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/physics/collision2d.hpp"
#include "weapons/bombs/atom_bomb.hpp"
#include "weapons/bombs/cluster_bomb.hpp"
#include "weapons/bombs/cluster_mini_bombs.hpp"
#include "weapons/bombs/crater.hpp"
#include "weapons/bombs/gbu_57_bomb.hpp"
#include "weapons_fixture.hpp"

using namespace eng;

namespace {

// Each axis is checked on its own, so two points that pass can still be up to eps times the square
// root of 2 apart.
void ExpectNear(Vec2 a, Vec2 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

// The count has to be set along with the point. Tests that want a contact without any point pass a
// plain Collision2D{} instead.
Collision2D ContactAt(Vec2 p) {
    Collision2D c;
    c.contactCount = 1;
    c.contacts[0].point = p;
    return c;
}

using BombBlast = WeaponsFixture;

// Budget 4 among six in reach: four damaged, all six pushed up-and-out, the one straight below
// stopped, the one out of reach untouched.
TEST_F(BombBlast, BunkerBusterBudgetAndPushDirections) {
    const Vec2 c{0, 0};
    struct Case {
        Vec2 at;
        Vec2 push;
    };
    // The fixed expectations fit the outward unit direction plus straight up, renormalised and
    // scaled by 80. For {3, 0} that is (1, 0) + (0, 1), or about 56.57 on each axis; for {0, -3}
    // the two parts cancel to zero. The diagonal cases take their expectation from PushDirection
    // itself, so they check that the blast uses it, not that it is right.
    const float k = 80.0f / std::sqrt(2.0f);
    const Case cases[] = {
        {{3, 0}, {k, k}},     {{-3, 0}, {-k, k}},           {{0, 3}, {0, 80}},
        {{0, -3}, {0, 0}},    {{2, -2}, GBU_57Bomb::PushDirection(c, {2, -2}) * 80},
        {{-2.5f, 2.5f}, GBU_57Bomb::PushDirection(c, {-2.5f, 2.5f}) * 80},
    };
    // Filled in the order of cases, because the loop below pairs dummy i with cases[i].
    std::vector<Dummy*> inReach;
    for (const Case& cs : cases) inReach.push_back(MakeDummy(cs.at, {0.5f, 0.5f}));
    Dummy* far = MakeDummy({10, 0}, {0.5f, 0.5f});
    Frames(1);

    auto* bomb = Spawn<GBU_57Bomb>(PrefabsSkillName::GBU_57Bomb, c);
    ASSERT_NE(bomb, nullptr);
    bomb->GetComponent<Rigidbody2D>()->setGravityScale(0);
    // The blast does all its work inside this call; the checks below run without another frame.
    bomb->Explode();

    int damaged = 0;
    for (size_t i = 0; i < inReach.size(); ++i) {
        Dummy* d = inReach[i];
        // Fatal on purpose: pushes[0] is read next. Exactly one push also rules out a dummy being
        // handled twice.
        ASSERT_EQ(d->pushes.size(), 1u) << i;
        ExpectNear(d->pushes[0], cases[i].push);
        // Two of the six have no damage entry, so the range is checked only for hits that
        // happened.
        for (float v : d->damages) {
            EXPECT_GE(v, 49.0f);
            EXPECT_LE(v, 59.0f);
        }
        // Adds up hits, not dummies, and leaves open which four were chosen; only the total is
        // fixed.
        damaged += static_cast<int>(d->damages.size());
    }
    EXPECT_EQ(damaged, 4);
    EXPECT_TRUE(far->pushes.empty());
    EXPECT_TRUE(far->damages.empty());
    EXPECT_FALSE(bomb->gameObject()->activeSelf()) << "back in its pool";
    // The dummy below the bomb counts as pushed although its push was zero, hence 6 and not 5.
    EXPECT_EQ(WeaponStats::maxPushed(), 6);
    EXPECT_EQ(Explosions("GBU_57Bomb"), 1);
}

TEST_F(BombBlast, AtomBombPushesEverythingInReachAndDamagesNothing) {
    std::vector<Dummy*> near;
    // The order matters to the indexed checks below: near[0] is straight to the right, near[3]
    // sits on the bomb. The dummy at 31 and the one at 33 bracket the edge of the reach.
    for (Vec2 p : {Vec2{10, 0}, Vec2{-20, 5}, Vec2{0, 31}, Vec2{0, 0}}) near.push_back(MakeDummy(p, {0.5f, 0.5f}));
    Dummy* beyond = MakeDummy({33, 0}, {0.5f, 0.5f});
    Frames(1);
    auto* bomb = Spawn<AtomBomb>(PrefabsSkillName::AtomBomb, {0, 0});
    ASSERT_NE(bomb, nullptr);
    bomb->Explode();
    for (Dummy* d : near) {
        EXPECT_TRUE(d->damages.empty());
        ASSERT_EQ(d->pushes.size(), 1u);
    }
    EXPECT_NEAR(near[0]->pushes[0].x, 400, 1e-3);
    // This one is about 20.6 away and the first is 10 away, yet both get 400: the push does not
    // weaken with distance.
    EXPECT_NEAR(near[1]->pushes[0].magnitude(), 400, 1e-2);
    ExpectNear(near[3]->pushes[0], {0, 0});  // at the centre: stopped, not flung
    EXPECT_TRUE(beyond->pushes.empty());
    EXPECT_EQ(ActiveCopies(PrefabsEffectName::AtomBombEffect), 1);
}

TEST_F(BombBlast, TitanSparingBlastLeavesTitansAlone) {
    Dummy* titan = MakeDummy({5, 0});
    titan->gameObject()->setTag(std::string(TagAndLayer::titanTag));
    // The untagged mirror image of the titan. Without it the test would also pass for a blast that
    // pushed nothing.
    Dummy* block = MakeDummy({-5, 0});
    Frames(1);
    auto* bomb = Spawn<AtomBomb>(PrefabsSkillName::AtomBomb, {0, 0});
    bomb->ExplodeIgnoreTitan();
    EXPECT_TRUE(titan->pushes.empty());
    ASSERT_EQ(block->pushes.size(), 1u);
    EXPECT_NEAR(block->pushes[0].x, -400, 1e-3);
    // The bomb can still be read here because going back to the pool deactivates the copy and does
    // not destroy it.
    EXPECT_TRUE(bomb->bombInfo.isExplode);
    EXPECT_FALSE(bomb->gameObject()->activeSelf());
}

// Every bomb: a second contact in the same step finds it exploded and does nothing.
TEST_F(BombBlast, SecondContactInOneStepNeverExplodesTwice) {
    struct Case {
        PrefabsSkillName id;
        const char* cls;
        int craters, minis;
    };
    // No ground in this fixture, so no bomb digs a crater here (the map scenes count them).
    for (const Case& c : {Case{PrefabsSkillName::GBU_57Bomb, "GBU_57Bomb", 0, 0},
                          Case{PrefabsSkillName::AtomBomb, "AtomBomb", 0, 0},
                          Case{PrefabsSkillName::ClusterBomb, "ClusterBomb", 0, 12},
                          Case{PrefabsSkillName::ClusterMiniBombs, "ClusterMiniBombs", 0, 0}}) {
        // The counters outlast a single bomb, so each case starts them from zero.
        WeaponStats::Reset();
        GameObject* go = pools->SpawnObject(c.id, {0, 50});
        ASSERT_NE(go, nullptr) << c.cls;
        const Collision2D hit = ContactAt({0, 49});
        go->GetComponent<BombBase>()->OnCollisionEnter2D(hit);
        // No frame runs between the two calls, so only the bomb's own state can stop the second
        // one.
        go->GetComponent<BombBase>()->OnCollisionEnter2D(hit);
        EXPECT_EQ(Explosions(c.cls), 1) << c.cls;
        EXPECT_EQ(WeaponStats::craters(), c.craters) << c.cls;
        // A zero here skips the check. For the cluster bomb, 12 minis mean one split; a second
        // split would have put out more.
        if (c.minis) {
            EXPECT_EQ(ActiveCopies(PrefabsSkillName::ClusterMiniBombs), c.minis);
        }
        // Takes back the minis the cluster case leaves out, before the next case spawns one
        // itself.
        pools->DespawnAllPool();
    }
}

TEST_F(BombBlast, CraterSizeIsRedrawnWithinOneOfTheRadius) {
    std::set<float> sizes;
    for (int i = 0; i < 20; ++i) {
        auto* bomb = Spawn<GBU_57Bomb>(PrefabsSkillName::GBU_57Bomb, {0, 0});
        bomb->OnCollisionEnter2D(Collision2D{});  // no contact point: digs without the hit effect
        // The size is drawn and stored even though nothing is dug here, which is why it can be
        // tested without ground.
        EXPECT_GE(Crater::lastSize, 6.0f);
        EXPECT_LE(Crater::lastSize, 8.0f);
        sizes.insert(Crater::lastSize);
    }
    // Twenty draws must give more than ten different sizes. A constant would give one, and whole
    // numbers from 6 to 8 only three.
    EXPECT_GT(sizes.size(), 10u);
    EXPECT_EQ(WeaponStats::craters(), 0) << "no ground here: no hole, no crater";
    EXPECT_EQ(ActiveCopies(PrefabsEffectName::GBUHitGround), 0);
}

// Copies wake where they are put: nothing at the origin is ever touched, whatever the bomb.
TEST_F(BombBlast, PooledCopiesNeverGoOffAtTheOrigin) {
    Dummy* atOrigin = MakeDummy({0, 0}, {4, 4});
    MakeGround(-1);
    Frames(1);
    for (auto id : {PrefabsSkillName::GBU_57Bomb, PrefabsSkillName::AtomBomb, PrefabsSkillName::ClusterBomb,
                    PrefabsSkillName::ClusterMiniBombs}) {
        // Both copies stay out together, so the second cannot simply be the first one reused.
        for (int i = 0; i < 2; ++i) {
            GameObject* go = pools->SpawnObject(id, {500, 400});
            ASSERT_NE(go, nullptr);
            // Keeps the copies hanging far from the dummy and the ground, so any explosion could
            // only come from waking in the wrong place.
            go->GetComponent<Rigidbody2D>()->setGravityScale(0);
        }
        Frames(2);
    }
    EXPECT_TRUE(atOrigin->damages.empty());
    EXPECT_TRUE(atOrigin->pushes.empty());
    EXPECT_TRUE(WeaponStats::explosions().empty());
}

using ClusterSplit = WeaponsFixture;

TEST_F(ClusterSplit, TwelveMinisStartBelowTheSplitPointMovingAway) {
    auto* bomb = Spawn<ClusterBomb>(PrefabsSkillName::ClusterBomb, {4, 30});
    ASSERT_NE(bomb, nullptr);
    bomb->Explode();
    auto minis = scene.FindObjectsOfType<ClusterMiniBombs>();
    ASSERT_EQ(minis.size(), 12u);
    for (ClusterMiniBombs* m : minis) {
        const Vec3 p = m->transform()->position();
        // Offset from the split point (4, 30). No frame has run since the split, so it is still
        // the starting offset.
        const Vec2 o{p.x - 4, p.y - 30};
        EXPECT_LE(std::abs(o.x), 0.3f + 1e-4f);
        EXPECT_GE(o.y, -0.3f - 1e-4f);
        EXPECT_LE(o.y, 1e-4f);
        // Speed grows with the offset: a mini that starts 0.3 to the side moves sideways at 15
        // units per second.
        ExpectNear(m->GetComponent<Rigidbody2D>()->velocity(), o * 50, 1e-2f);
        EXPECT_FALSE(m->dipping());
        // The dip height is drawn from 28 to 35 above -22.15, so it lies between 5.85 and 12.85,
        // well below the split at 30.
        EXPECT_GE(m->dipHeight(), -22.15f + 28 - 1e-3f);
        EXPECT_LE(m->dipHeight(), -22.15f + 35 + 1e-3f);
    }
}

TEST_F(ClusterSplit, FuseSplitsInTheAirAfterTwoSeconds) {
    auto* bomb = Spawn<ClusterBomb>(PrefabsSkillName::ClusterBomb, {0, 200});
    // At 60 frames a second this is about 1.92 s, just short of the fuse; the ten frames below
    // bring it to about 2.08 s.
    Frames(115);
    EXPECT_EQ(Explosions("ClusterBomb"), 0);
    Frames(10);
    EXPECT_EQ(Explosions("ClusterBomb"), 1);
    EXPECT_FALSE(bomb->gameObject()->activeSelf());
    EXPECT_EQ(ActiveCopies(PrefabsSkillName::ClusterMiniBombs), 12);
}

// A bomb returned mid-fall (a map reset) and taken again starts its second life still, with
// the whole fuse ahead of it.
TEST_F(ClusterSplit, BombReturnedMidFallStartsStillWithItsWholeFuse) {
    auto* bomb = Spawn<ClusterBomb>(PrefabsSkillName::ClusterBomb, {0, 200});
    ASSERT_NE(bomb, nullptr);
    auto* rb = bomb->GetComponent<Rigidbody2D>();
    // Gives the first life a spin, so that the zero checked after the respawn proves a reset.
    rb->setAngularVelocity(90);
    Frames(60);
    ASSERT_LT(rb->velocity().y, -5.0f);
    pools->DespawnAllPool();
    Frames(1);
    auto* again = Spawn<ClusterBomb>(PrefabsSkillName::ClusterBomb, {50, 200});
    // Unless the pool hands back the very same copy, the checks on rb below would say nothing
    // about a second life.
    ASSERT_EQ(again, bomb);
    EXPECT_EQ(rb->velocity(), Vec2{});
    EXPECT_EQ(rb->angularVelocity(), 0.0f);
    Frames(1);
    // One step of gravity from rest, about -0.16 at a gravity scale of 1. Speed kept from the
    // first life would be far beyond the tolerance.
    EXPECT_NEAR(rb->velocity().y, -9.81f * rb->gravityScale() / 60, 0.05f);
    EXPECT_NEAR(rb->position().x, 50, 1e-4f);
    // The second life is now 101 frames old. Had the 60 frames of the first life counted too, the
    // two-second fuse would already have run out.
    Frames(100);
    EXPECT_EQ(Explosions("ClusterBomb"), 0);
    Frames(24);
    EXPECT_EQ(Explosions("ClusterBomb"), 1);
}

TEST_F(ClusterSplit, MiniBelowItsDipHeightDivesAlongItsNoseAndBurstsOnTheGround) {
    MakeGround(-22.15f);
    auto* mini = Spawn<ClusterMiniBombs>(PrefabsSkillName::ClusterMiniBombs, {0, 0});
    // Starting at height 0 puts the mini under even the lowest dip height of 5.85, so it dives
    // whatever value is drawn.
    mini->SetStartForMiniClusterBombs({0, 0}, {0.1f, -0.1f}, false);
    Frames(2);
    EXPECT_TRUE(mini->dipping());
    ExpectNear(mini->GetComponent<Rigidbody2D>()->velocity(), {0, -150}, 0.5f);
    // At 150 units per second the 22.15 down to the ground take about 9 frames, so 30 leave plenty
    // of room.
    Frames(30);
    EXPECT_EQ(Explosions("ClusterMiniBombs"), 1);
}

using AtomWater = WeaponsFixture;

TEST_F(AtomWater, WaterEntryGoesOffOnceAfterTheFuseWithTheWaterPicture) {
    auto* bomb = Spawn<AtomBomb>(PrefabsSkillName::AtomBomb, {0, 0});
    bomb->GetComponent<Rigidbody2D>()->setGravityScale(0);
    bomb->IEnterWater({0, 0});
    // Ten frames, about 0.17 s, are still inside the fuse, and fifteen, 0.25 s, are past it.
    Frames(10);
    EXPECT_EQ(Explosions("AtomBomb"), 0);
    Frames(5);
    EXPECT_EQ(Explosions("AtomBomb"), 1);
    EXPECT_EQ(ActiveCopies(PrefabsEffectName::AtomBombEffectInWater), 1);
    EXPECT_EQ(ActiveCopies(PrefabsEffectName::AtomBombEffect), 0);
    EXPECT_EQ(ActiveCopies(PrefabsEffectName::WaterSparkEffect), 0) << "no water under it, no spray";
}

TEST_F(AtomWater, BottomContactWithinTheFuseExplodesOnceWithTheOrdinaryPicture) {
    auto* bomb = Spawn<AtomBomb>(PrefabsSkillName::AtomBomb, {0, 0});
    bomb->GetComponent<Rigidbody2D>()->setGravityScale(0);
    bomb->IEnterWater({0, 0});
    Frames(3);
    bomb->OnCollisionEnter2D(Collision2D{});
    // Runs well past the fuse, so a countdown the contact had failed to cancel would show up as a
    // second explosion or a water picture.
    Frames(30);
    EXPECT_EQ(Explosions("AtomBomb"), 1);
    EXPECT_EQ(ActiveCopies(PrefabsEffectName::AtomBombEffect), 1);
    EXPECT_EQ(ActiveCopies(PrefabsEffectName::AtomBombEffectInWater), 0);
}

TEST_F(AtomWater, SprayOnlyWhereTheRaysMeetWater) {
    GameObject* water = scene.CreateGameObject("water");
    water->setLayer(Layer(TagAndLayer::waterLayerMask));
    water->transform().setPosition({0, 0, 0});
    auto* box = water->AddComponent<BoxCollider2D>();
    // The water reaches from -10 to 10 across and from -2 to 2 in height, with the bomb in its
    // middle.
    box->setSize({20, 4});
    box->setIsTrigger(true);
    Frames(1);
    auto* bomb = Spawn<AtomBomb>(PrefabsSkillName::AtomBomb, {0, 0});
    bomb->GetComponent<Rigidbody2D>()->setGravityScale(0);
    bomb->IEnterWater({0, 0});
    Frames(15);
    EXPECT_EQ(ActiveCopies(PrefabsEffectName::WaterSparkEffect), 3);
}

}  // namespace
