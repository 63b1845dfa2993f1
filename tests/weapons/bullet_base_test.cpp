/*
 * Launches a minimal bullet and checks its flight, its single hit and its end. The prefab is
 * instantiated straight from the scene and not from a pool, so a finished bullet is destroyed, and
 * the tests watch for that through a Handle. SetStart begins each flight, and its velocity can be
 * read at once.
 */
#include <gtest/gtest.h>

#include "engine/physics/circle_collider2d.hpp"
#include "weapons/bullet_base.hpp"
#include "weapons_fixture.hpp"

using namespace eng;

namespace {

struct TestBullet : BulletBase {
    // Shared by all bullets, because a bullet's own count is gone once its hit has destroyed it. A
    // test must zero it first.
    static inline int totalHits = 0;
    int hits = 0;
    void InitData() override {
        dame = 10;
        speed = 20;
    }
    void OnHit(Collider2D* c) override {
        // Counted before the base class runs, since that call may end the bullet.
        ++hits;
        ++totalHits;
        BulletBase::OnHit(c);
    }
};

const Prefab kBullet{"Test/Bullet", "bullet", [](GameObject& g) {
                         g.setLayer(WeaponsFixture::Layer(TagAndLayer::bulletLayerMask));
                         g.AddComponent<Rigidbody2D>()->setGravityScale(0);
                         auto* c = g.AddComponent<CircleCollider2D>();
                         c->setRadius(0.1f);
                         c->setIsTrigger(true);
                         g.AddComponent<TestBullet>();
                     }};

using Bullets = WeaponsFixture;

TEST_F(Bullets, FliesAlongItsUpAxisAtSpeedTimesDirectionLength) {
    for (float len : {1.0f, 2.0f}) {
        auto* b = scene.Instantiate(kBullet)->GetComponent<TestBullet>();
        // The direction is not normalised: length 1 gives 20 * 1.5 = 30, length 2 gives 60.
        b->SetStart({0, 0}, Vec2{1, 0} * len, 1.5f);
        const Vec2 v = b->rb2->velocity();
        EXPECT_NEAR(v.magnitude(), 20 * 1.5f * len, 1e-3f);
        // Turned by at most 1.7 degrees, and the nose (local up) points along the flight.
        EXPECT_LE(std::abs(std::atan2(v.y, v.x)) * kRad2Deg, 1.7f + 1e-3f);
        const Vec3 up = b->transform()->up();
        // A cross product near zero only shows that the two are parallel; the dot product below
        // rules out flying tail first.
        EXPECT_NEAR(up.x * v.y - up.y * v.x, 0, 1e-2f * v.magnitude());
        EXPECT_GT(up.x * v.x + up.y * v.y, 0);
    }
}

TEST_F(Bullets, TwoTriggersInOneStepMakeOneHit) {
    // Two blocks edge to edge across the path: the bullet enters both in the same step.
    MakeDummy({2, 0.3f}, {0.5f, 0.6f});
    MakeDummy({2, -0.3f}, {0.5f, 0.6f});
    Frames(1);
    TestBullet::totalHits = 0;
    auto* b = scene.Instantiate(kBullet)->GetComponent<TestBullet>();
    // Far longer than the 20 frames run below, so the bullet's end can only come from the hit.
    b->lifeTime = 5;
    b->SetStart({0, 0}, {1, 0}, 1);
    Handle<GameObject> go(b->gameObject());
    Frames(20);
    EXPECT_EQ(TestBullet::totalHits, 1);
    EXPECT_FALSE(go) << "a bullet no pool made is destroyed at its end";
}

TEST_F(Bullets, EndsWhenItsLifeRunsOutEvenStandingStill) {
    auto* b = scene.Instantiate(kBullet)->GetComponent<TestBullet>();
    b->SetStart({0, 0}, {1, 0}, 0);
    Handle<GameObject> go(b->gameObject());
    // About 1.83 s; the 15 frames below bring it to about 2.08 s, so the default life ends in
    // between.
    Frames(110);
    EXPECT_TRUE(go);
    EXPECT_EQ(b->hits, 0);
    Frames(15);
    EXPECT_FALSE(go);
}

}  // namespace
