// The three placed guns and their shots in a bare scene: firing pace, the click gun's fan and
// its darts' landings, the light ball's growth and burst, the aim arrow's layout, and reuse.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/circle_collider2d.hpp"
#include "skills/managers/gun_managers.hpp"
#include "weapons/guns/click_gun.hpp"
#include "weapons/guns/light_gun.hpp"
#include "weapons/guns/rpg_gun.hpp"
#include "weapons/placed_weapon_templates.hpp"
#include "weapons_fixture.hpp"

using namespace eng;

namespace {

// Guns and bullets come from the pools, so many cases spawn a second copy, assert that it is the
// same object and then look for state left from its first use.
struct GunFixture : WeaponsFixture {
    void SetUp() override {
        WeaponsFixture::SetUp();
        PlacedWeaponTemplates::Register();
    }
    // Gives a gun already released and facing the given way. The rotation has to follow the first
    // frame, which would overwrite it, and shooting is switched on last so that the first shot
    // leaves in that direction.
    template <class G>
    G* Gun(PrefabsSkillName id, Vec2 at, float facingDeg) {
        G* g = Spawn<G>(id, at);
        Frames(1);  // its start step turns it to the middle first, as in the game
        g->transform()->setRotation(Quat::Euler(0, 0, facingDeg));
        g->setActiveShooting(true);
        return g;
    }
};

TEST_F(GunFixture, RocketGunFiresEveryThreeSecondsAndItsVolleysAreQuick) {
    RpgGun* gun = Gun<RpgGun>(PrefabsSkillName::RpgGun, {0, 50}, 90);  // up into empty sky
    std::vector<int> shots;
    for (int f = 0; f < 60 * 10; ++f) {
        // The countdown falls between shots and jumps up when one is fired, so a rise across a
        // frame marks a shot.
        const float before = gun->timeToNextAttack;
        Frames(1);
        if (gun->timeToNextAttack > before) shots.push_back(f);
        // The second shot is a lucky one: it starts a volley.
        if (shots.size() == 2 && shots[1] == f && gun->increaseAttackSpeedRemain == 0)
            gun->increaseAttackSpeedRemain = RpgGun::kVolleyShots;
    }
    // With the volley, shots are due at frames 0, 180, 192, 204, 216, 396 and 576, seven within
    // the 600. Six are needed for the differences below.
    ASSERT_GE(shots.size(), 6u);
    EXPECT_EQ(shots[0], 0);                      // at once on release
    EXPECT_NEAR(shots[1] - shots[0], 180, 3);    // then every 3 s
    // The volley: three quick shots 0.2 s (12 frames) apart, then the 3 s pace again.
    EXPECT_NEAR(shots[2] - shots[1], 12, 1);
    EXPECT_NEAR(shots[3] - shots[2], 12, 1);
    EXPECT_NEAR(shots[4] - shots[3], 12, 1);
    EXPECT_NEAR(shots[5] - shots[4], 180, 3);
    EXPECT_EQ(gun->increaseAttackSpeedRemain, 0);
}

TEST_F(GunFixture, RocketEndsQuietlyAfterItsLifeAndStartsCleanWhenReused) {
    RpgBullet* rocket = Spawn<RpgBullet>(PrefabsSkillName::RpgBullet, {0, 50});
    rocket->transform()->setRotation(Quat::Euler(0, 0, 90));
    // The push follows the rocket's facing, so the rotation is set before the launch.
    rocket->SpawnBullet();
    // About 3.7 s in, the flight is over and the sprite hidden, but the copy stays active until
    // its smoke has cleared; going back at once would cut the trail off.
    Frames(60 * 3 + 40);
    EXPECT_TRUE(rocket->wailForSmokeClears);
    EXPECT_FALSE(rocket->mainSpriteNode->gameObject()->activeSelf());
    Frames(60 * 3);
    EXPECT_EQ(ActiveCopies(PrefabsSkillName::RpgBullet), 0);
    EXPECT_EQ(Explosions("RpgBullet"), 0);
    // The same copy again: shown, collider on, one push's speed (not two).
    RpgBullet* again = Spawn<RpgBullet>(PrefabsSkillName::RpgBullet, {0, 50});
    ASSERT_EQ(again, rocket);
    again->transform()->setRotation(Quat::Euler(0, 0, 90));
    again->SpawnBullet();
    Frames(1);
    EXPECT_FALSE(again->wailForSmokeClears);
    EXPECT_TRUE(again->mainSpriteNode->gameObject()->activeSelf());
    EXPECT_TRUE(again->bombInfo.cl2->enabled());
    const float speed = again->bombInfo.rb2->velocity().magnitude();
    // Speed after a push from rest is impulse over mass. Velocity left from the first flight would
    // add to it and show here.
    EXPECT_NEAR(speed, RpgBullet::kLaunchImpulse / again->bombInfo.rb2->mass(), 2.0f);
}

TEST_F(GunFixture, RocketExplodesOnceOnContactWithABlock) {
    Dummy* wall = MakeDummy({6, 50}, {1, 6});
    RpgBullet* rocket = Spawn<RpgBullet>(PrefabsSkillName::RpgBullet, {0, 50});
    rocket->SpawnBullet();  // facing +x, toward the wall
    // A second is ample to cross the 6 units to the wall, and leaves time for a repeated contact
    // to show as a second burst or damage.
    Frames(60);
    EXPECT_EQ(Explosions("RpgBullet"), 1);
    EXPECT_EQ(wall->damages.size(), 1u);
}

// The darts are 7.5 degrees apart around the middle one, number 2: number 0 is at (0 - 2) * 7.5 =
// -15.
TEST_F(GunFixture, ClickGunFansFiveDartsSymmetricallyAboutItsFacing) {
    const float expected[] = {-15, -7.5f, 0, 7.5f, 15};
    for (int k = 0; k < ClickGun::kDartsPerShot; ++k) EXPECT_FLOAT_EQ(ClickGun::FanAngle(k), expected[k]);
    // Facing 30 degrees, so a fan that did not turn with the gun would be noticed.
    Gun<ClickGun>(PrefabsSkillName::ClickGun, {0, 50}, 30);
    Frames(8);  // the darts leave 0.1 s after the shot
    std::vector<float> angles;
    for (Transform* t : pools->skillObjHolder->children())
        if (auto* d = t->GetComponent<ClickGunBullet>(); d && t->gameObject()->activeSelf()) {
            const Vec2 v = d->rb2->velocity();
            // Taken relative to the gun: a dart flying at 45 degrees counts as 15.
            angles.push_back(std::atan2(v.y, v.x) * kRad2Deg - 30);
            EXPECT_NEAR(v.magnitude(), ClickGunBullet::kSpeed, 0.01f);
        }
    ASSERT_EQ(angles.size(), 5u);
    // The holder's children need not be in fan order, so the angles are sorted before they are
    // matched with the expected ones. The tolerance allows for each bullet's own random spread.
    std::sort(angles.begin(), angles.end());
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(angles[static_cast<size_t>(k)], expected[k], BulletBase::kSpreadDegrees + 0.01f);
}

TEST_F(GunFixture, DartLandings) {
    enum class Target { Block, Scaled, Ground, Water, Gate };
    // One row for each kind of target. stuck means the dart has hit and is still out; poppedOut
    // means it left and the contact effect appeared in its place; inWater means it flies on,
    // slowed. The gate row expects none of these.
    struct Case {
        const char* name;
        Target target;
        bool damaged, stuck, poppedOut, inWater;
    };
    const Case cases[] = {
        {"unscaled block", Target::Block, true, true, false, false},
        {"scaled object", Target::Scaled, true, false, true, false},
        {"ground", Target::Ground, false, true, false, false},
        {"water", Target::Water, false, false, false, true},
        {"teleport gate", Target::Gate, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        PlacedWeaponTemplates::Register();
        Dummy* dummy = nullptr;
        GameObject* target = nullptr;
        // Blocks and scaled objects are dummies, which record damage. The others are plain
        // colliders told apart by their tag.
        if (c.target == Target::Block || c.target == Target::Scaled) {
            dummy = MakeDummy({5, 0}, {1, 4});
            if (c.target == Target::Scaled) dummy->transform()->setLocalScale({1.5f, 1, 1});
            target = dummy->gameObject();
        } else {
            target = scene.CreateGameObject("target");
            target->transform().setPosition({5, 0, 0});
            auto* box = target->AddComponent<BoxCollider2D>();
            box->setSize({1, 4});
            // Water and gate are triggers, so physics lets the dart through and its own code
            // decides what happens; the ground is solid.
            if (c.target != Target::Ground) box->setIsTrigger(true);
            target->setTag(std::string(c.target == Target::Ground  ? TagAndLayer::groundTag
                                       : c.target == Target::Water ? TagAndLayer::waterTag
                                                                   : TagAndLayer::teleportGateTag));
        }
        ClickGunBullet* dart = Spawn<ClickGunBullet>(PrefabsSkillName::ClickGunBullet, {});
        dart->SetStart({0, 0}, {1, 0}, 0.2f);  // slow enough to meet a thin target within a step
        Frames(50);
        if (dummy) {
            EXPECT_EQ(dummy->damages.size(), c.damaged ? 1u : 0u);
        }
        // The hit flag alone is not enough, as a dart may have hit and already gone back to the
        // pool.
        EXPECT_EQ(dart->isHit && dart->gameObject()->activeSelf(), c.stuck);
        EXPECT_EQ(ActiveCopies(PrefabsSkillName::ClickGunBulletContactWater), c.poppedOut ? 1 : 0);
        EXPECT_EQ(dart->isHitWater, c.inWater);
        if (c.stuck) {
            // A stuck dart must neither be moved by physics nor hit anything more, so its body is
            // kinematic and its collider off.
            EXPECT_TRUE(dart->rb2->isKinematic());
            EXPECT_FALSE(dart->cl2[0]->enabled());
            // An unscaled object that is no block takes the dart under its own parent.
            if (c.target == Target::Block) {
                EXPECT_EQ(dart->transform()->parent(), target->transform().parent());
            }
            Frames(60 * 3 + 10);  // 2 s stuck, 1 s fading, then back
            EXPECT_FALSE(dart->gameObject()->activeSelf());
            // It must also leave the object it was stuck to, not merely be hidden there.
            EXPECT_EQ(dart->transform()->parent(), pools->skillObjHolder.get());
        }
        if (c.inWater) {
            EXPECT_FLOAT_EQ(dart->rb2->gravityScale(), ClickGunBullet::kWaterGravity);
            // The dart started at a fifth of its full speed, and water leaves it less than a
            // quarter of that.
            EXPECT_LT(dart->rb2->velocity().x, ClickGunBullet::kSpeed * 0.2f / 4);
        }
        if (c.target == Target::Gate) {
            // The gate is 1 wide around x = 5, so past 6 the dart is clear of its far side.
            EXPECT_GT(dart->transform()->position().x, 6);  // straight through
        }
    }
}

TEST_F(GunFixture, DartReusedAfterWaterOrStickingFliesLikeANewOne) {
    ClickGunBullet* dart = Spawn<ClickGunBullet>(PrefabsSkillName::ClickGunBullet, {});
    dart->SetStart({0, 0}, {1, 0}, 1);
    // These three lines set by hand what water and sticking would leave behind, without flying the
    // dart into either.
    dart->isHitWater = true;
    dart->rb2->setGravityScale(3);
    dart->rb2->setBodyType(RigidbodyType2D::Kinematic);
    dart->DisableBullet();
    ClickGunBullet* again = Spawn<ClickGunBullet>(PrefabsSkillName::ClickGunBullet, {});
    ASSERT_EQ(again, dart);
    again->SetStart({0, 10}, {0, 1}, 1);
    EXPECT_FALSE(again->isHitWater);
    EXPECT_FALSE(again->isHit);
    EXPECT_FLOAT_EQ(again->rb2->gravityScale(), 0);
    EXPECT_FALSE(again->rb2->isKinematic());
    EXPECT_TRUE(again->cl2[0]->enabled());
    // Fading out lowers the sprite's alpha, so a reused dart would be invisible if its start did
    // not restore it.
    EXPECT_FLOAT_EQ(again->mainSprite->color().a, 1);
}

TEST_F(GunFixture, DartTeleportKeepsItsFlightFromTheGivenPoint) {
    ClickGunBullet* dart = Spawn<ClickGunBullet>(PrefabsSkillName::ClickGunBullet, {});
    dart->SetStart({0, 0}, {1, 0}, 1);
    Frames(1);
    const Vec2 v = dart->rb2->velocity();
    // Guards the comparison below, which a dart standing still would pass without proving
    // anything.
    ASSERT_GT(v.magnitude(), 50);
    dart->ITeleport({30, 40});
    EXPECT_NEAR(dart->transform()->position().x, 30, 1e-4f);
    EXPECT_NEAR(dart->transform()->position().y, 40, 1e-4f);
    // The length of the difference catches a change of direction as well as of speed.
    EXPECT_NEAR((dart->rb2->velocity() - v).magnitude(), 0, 1e-4f);
    Frames(1);
    EXPECT_GT(dart->transform()->position().x, 30);
}

TEST_F(GunFixture, LightBallGrowsEvenlyAndBurstsAtItsSize) {
    LightGunBullet* ball = Spawn<LightGunBullet>(PrefabsSkillName::LightGunBullet, {0, 50});
    ball->SetStart();
    int grows = 0;
    // The limit of ten ends the loop if the ball does not burst. The growth that passes the limit
    // switches the ball off, so the size is checked just while it is still active.
    while (ball->gameObject()->activeSelf() && grows < 10) {
        ball->IncreaseSize();
        ++grows;
        const Vec3 s = ball->transform()->localScale();
        if (ball->gameObject()->activeSelf()) {
            EXPECT_FLOAT_EQ(s.x, s.y);  // one draw for both axes: the ball stays round
            EXPECT_LT(s.x, LightGunBullet::maxSizeBeforeExplode);
        }
    }
    // 1 + 0.25..0.5 a step reaches 2.65 in four to seven steps.
    EXPECT_GE(grows, 4);
    // There is 1.65 to gain: at 0.5 a step that takes 3.3 steps, so four, and at 0.25 it takes
    // 6.6, so seven.
    EXPECT_LE(grows, 7);
    EXPECT_EQ(Explosions("LightGunBullet"), 1);
    // Taken again it starts small.
    LightGunBullet* again = Spawn<LightGunBullet>(PrefabsSkillName::LightGunBullet, {0, 50});
    ASSERT_EQ(again, ball);
    again->SetStart();
    EXPECT_FLOAT_EQ(again->transform()->localScale().x, 1);
    EXPECT_FALSE(again->bombInfo.isExplode);
}

// The dummies stand 3 and 6 units away and must get the same push, so the force does not weaken
// with distance. The burst also puts out the fire on the near one.
TEST_F(GunFixture, LightBallBurstThrowsEverythingAndHurtsNothing) {
    Dummy* near = MakeDummy({3, 50});
    Dummy* far = MakeDummy({0, 56});
    near->IStartBurn();
    LightGunBullet* ball = Spawn<LightGunBullet>(PrefabsSkillName::LightGunBullet, {0, 50});
    ball->bombInfo.rb2->setGravityScale(0);
    ball->Explode();
    for (Dummy* d : {near, far}) {
        EXPECT_TRUE(d->damages.empty());
        ASSERT_EQ(d->pushes.size(), 1u);
        EXPECT_NEAR(d->pushes[0].magnitude(), LightGunBullet::forceExplode, 0.01f);
    }
    EXPECT_FALSE(near->isBurning);
    EXPECT_FALSE(ball->gameObject()->activeSelf());
}

TEST_F(GunFixture, LightGunFirstShotAtReleaseThenEveryOnePointEightSeconds) {
    LightGun* gun = Gun<LightGun>(PrefabsSkillName::LightGun, {0, 80}, 90);
    std::vector<int> shots;
    for (int f = 0; f < 240; ++f) {
        // This gun keeps the time of its last shot, not a countdown, so any change across a frame
        // marks a shot.
        const float before = gun->lastTimeAttack;
        Frames(1);
        if (gun->lastTimeAttack != before) shots.push_back(f);
    }
    // 1.8 s are 108 frames, so shots fall at about 0, 108 and 216, three within the 240.
    ASSERT_GE(shots.size(), 3u);
    EXPECT_EQ(shots[0], 0);
    EXPECT_NEAR(shots[1] - shots[0], 108, 1);
    // Back to the pool and out again: waits for its release, then fires at once again.
    PoolMgr::Despawn(gun->gameObject());
    LightGun* again = Spawn<LightGun>(PrefabsSkillName::LightGun, {0, 80});
    ASSERT_EQ(again, gun);
    EXPECT_FALSE(again->activeShooting());
    Frames(5);
    // The lowest float stands for no shot yet. Any time is far enough from it for the pace to be
    // satisfied, which is why a fresh gun fires at once on release.
    EXPECT_EQ(again->lastTimeAttack, std::numeric_limits<float>::lowest());
    again->setActiveShooting(true);
    Frames(1);
    // The tolerance is a little over one frame of 1/60 s.
    EXPECT_NEAR(again->lastTimeAttack, Time::time(), 0.02f);
}

TEST_F(GunFixture, GunsTakenAgainWaitForTheirReleaseWithCleanCountdowns) {
    RpgGun* rpg = Gun<RpgGun>(PrefabsSkillName::RpgGun, {0, 80}, 90);
    ClickGun* click = Gun<ClickGun>(PrefabsSkillName::ClickGun, {5, 80}, 90);
    // Both guns have fired by now, so their countdowns are running and would be seen if they were
    // carried over.
    Frames(3);
    rpg->increaseAttackSpeedRemain = 2;  // mid-volley
    PoolMgr::Despawn(rpg->gameObject());
    PoolMgr::Despawn(click->gameObject());  // mid-squash of its barrel
    RpgGun* rpg2 = Spawn<RpgGun>(PrefabsSkillName::RpgGun, {0, 80});
    ClickGun* click2 = Spawn<ClickGun>(PrefabsSkillName::ClickGun, {5, 80});
    ASSERT_EQ(rpg2, rpg);
    ASSERT_EQ(click2, click);
    EXPECT_FALSE(rpg2->activeShooting());
    EXPECT_FALSE(click2->activeShooting());
    EXPECT_EQ(rpg2->timeToNextAttack, 0);
    EXPECT_EQ(rpg2->increaseAttackSpeedRemain, 0);
    EXPECT_EQ(click2->timeToNextAttack, 0);
    // The shot squashes the barrel by scale, and a gun put away halfway through must come back at
    // full length.
    EXPECT_FLOAT_EQ(click2->axis->localScale().x, 1);
}

TEST_F(GunFixture, TurretFacesTheMiddleWhenPlaced) {
    RpgGun* gun = Spawn<RpgGun>(PrefabsSkillName::RpgGun, {10, 10});
    const Vec2 r = gun->Right();
    // From (10, 10) the middle is down and to the left, so the unit direction has both parts at
    // about -0.707.
    EXPECT_NEAR(r.x, -std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(r.y, -std::sqrt(0.5f), 1e-4f);
    EXPECT_FALSE(gun->activeShooting());
    // The point is straight above the gun, so its right side points along +y.
    gun->LookAt({10, 20});
    EXPECT_NEAR(gun->Right().y, 1, 1e-4f);
}

TEST(DirectionArrowLayout, PiecesSitAtTheirSharesOfAnAimOfAtMostTwentyUnits) {
    struct Case {
        float drag, at[3];
    };
    const Case cases[] = {{50, {6, 13, 20}}, {10, {3, 6.5f, 10}}, {20, {6, 13, 20}}};
    for (const Case& c : cases)
        for (int i = 0; i < 3; ++i) {
            // The steps 0.6 and 0.8 make a direction of length 1, so the end lies exactly drag
            // units from the start. The start is off the origin, so a point measured from zero
            // would fail.
            const Vec2 p = DirectionArrow::PiecePoint({1, 2}, {1 + c.drag * 0.6f, 2 + c.drag * 0.8f}, i);
            EXPECT_NEAR(Vec2::Distance(p, {1, 2}), c.at[i], 1e-3f) << c.drag << " piece " << i;
        }
}

}  // namespace
