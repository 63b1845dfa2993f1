// The charges, the cruise missile, the drone, the meteorite and the pizza grenade on a bare
// fixture: their timers and blasts, their flights, and a second life from the pool.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/collision2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "frame/camera_shake.hpp"
#include "skills/managers/charge_and_path_managers.hpp"
#include "weapons/bombs/cluster_bomb.hpp"
#include "weapons/bombs/drone_bomb.hpp"
#include "weapons/bombs/meteorite.hpp"
#include "weapons/bombs/pizza_grenade.hpp"
#include "weapons/bombs/pizza_grenade_block.hpp"
#include "weapons/charges/c4.hpp"
#include "weapons/missiles/cruise_missile.hpp"
#include "weapons/vehicles/vehicle_kit.hpp"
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


// The fuses and lifetimes of the five weapons, and the numbers of their blasts.
TEST_F(Charges, TimersAndBlastRows) {
    struct Case {
        PrefabsSkillName id;
        const char* cls;
        float quietUntil, goneBy;  // still in play at the first time, back in its pool by the second
        bool explodes;
        float radius, force;
        int count;
        Vec2 dame;
    };
    const Case cases[] = {
        {PrefabsSkillName::C4Drop, "C4Drop", 4.95f, 5.1f, true, 2.5f, 50, 4, {40, 70}},
        {PrefabsSkillName::PizzaGrenadeBlock, "PizzaGrenadeBlock", 4.95f, 5.1f, true, 3.4f, 70, 6, {30, 70}},
        {PrefabsSkillName::MeteoriteBlock, "MeteoriteBlock", 9.9f, 12, false, 6, 115, 4, {78, 90}},
        {PrefabsSkillName::MeteoriteBlockChildren, "MeteoriteBlockChildren", 5.9f, 8, false, 1, 300, 2, {20, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        // High above everything, flying up: nothing to meet.
        GameObject* go = pools->SpawnObject(c.id, {0, 500});
        ASSERT_NE(go, nullptr);
        auto* bomb = go->GetComponent<BombBase>();
        if (auto* rock = go->GetComponent<MeteoriteBlock>()) rock->SpawnMeteorite({0, 500}, {0, 600});
        if (auto* shard = go->GetComponent<MeteoriteBlockChildren>()) shard->SpawnChildrenMeteorite({0, 500}, {0, 1}, 1);
        if (auto* rb = go->GetComponent<Rigidbody2D>()) rb->setGravityScale(0);
        EXPECT_FLOAT_EQ(bomb->explodeInfo.radius, c.radius);
        EXPECT_FLOAT_EQ(bomb->explodeInfo.force, c.force);
        EXPECT_EQ(bomb->explodeInfo.maxBlocksGetDame, c.count);
        EXPECT_FLOAT_EQ(bomb->explodeInfo.dameRandom.x, c.dame.x);
        EXPECT_FLOAT_EQ(bomb->explodeInfo.dameRandom.y, c.dame.y);
        Frames(static_cast<int>(c.quietUntil * 60));
        EXPECT_EQ(Explosions(c.cls), 0);
        EXPECT_TRUE(go->activeSelf());
        Frames(static_cast<int>((c.goneBy - c.quietUntil) * 60) + 1);
        EXPECT_EQ(Explosions(c.cls), c.explodes ? 1 : 0);
        EXPECT_FALSE(go->activeSelf()) << "back in its pool";
    }
    // The charge and the missile carry their rows too.
    auto* c4 = Spawn<C4>(PrefabsSkillName::C4, {0, 500});
    EXPECT_FLOAT_EQ(c4->explodeInfo.radius, 2.5f);
    auto* m = Spawn<CruiseMissile>(PrefabsSkillName::CruiseMissile, {0, 500});
    EXPECT_FLOAT_EQ(m->explodeInfo.radius, 2);
    EXPECT_EQ(m->explodeInfo.maxBlocksGetDame, 6);
    auto* d = Spawn<DroneBomb>(PrefabsSkillName::DroneBomb, {0, 500});
    EXPECT_FLOAT_EQ(d->explodeInfo.force, 20);
    EXPECT_EQ(d->explodeInfo.maxBlocksGetDame, 3);
}

struct C4Chain : WeaponsFixture {
    C4Manager* mgr = nullptr;
    void SetUp() override {
        WeaponsFixture::SetUp();
        GameObject* go = scene.CreateGameObject("C4Manager");
        mgr = go->AddComponent<C4Manager>();
        mgr->disableOnStart = false;
        Frames(1);
    }
};

// Three charges on three blocks go off in placing order, 0.1 s after the trigger and then one
// every 0.2 s and a frame; pressing again meanwhile, or with nothing placed, does nothing.
TEST_F(C4Chain, ThreeChargesGoOffInOrder) {
    mgr->TriggerAll();
    EXPECT_FALSE(mgr->inExplodeChain) << "nothing placed";
    std::vector<Dummy*> hosts;
    for (int i = 0; i < 3; ++i) hosts.push_back(MakeDummy({static_cast<float>(i) * 20, 0}));
    Frames(1);
    for (int i = 0; i < 3; ++i) mgr->SetTimeBomb({static_cast<float>(i) * 20, 0});
    ASSERT_EQ(mgr->listedCount(), 3);
    for (int i = 0; i < 3; ++i) {
        C4* c = mgr->listed()[static_cast<size_t>(i)].get();
        EXPECT_EQ(c->transform()->parent(), hosts[static_cast<size_t>(i)]->transform()) << "rides its block";
    }
    mgr->TriggerAll();
    EXPECT_TRUE(mgr->inExplodeChain);
    mgr->TriggerAll();  // ignored during the chain
    mgr->SetTimeBomb({100, 100});  // a loose charge over nothing: not in the chain
    Dummy* late = MakeDummy({200, 0});
    std::vector<int> firstHitFrame(3, -1);
    for (int f = 0; f < 60; ++f) {
        // Placed while the chain runs (as the tutorial does): kept for the next chain.
        if (f == 10) mgr->SetTimeBomb({200, 0});
        Frames(1);
        for (int i = 0; i < 3; ++i)
            if (firstHitFrame[static_cast<size_t>(i)] < 0 && !hosts[static_cast<size_t>(i)]->damages.empty())
                firstHitFrame[static_cast<size_t>(i)] = f + 1;
    }
    EXPECT_EQ(Explosions("C4"), 3);
    EXPECT_EQ(Explosions("C4Drop"), 0);
    EXPECT_NEAR(firstHitFrame[0], 7, 1);       // 0.1 s
    EXPECT_NEAR(firstHitFrame[1], 7 + 13, 1);  // + 0.2 s and a frame
    EXPECT_NEAR(firstHitFrame[2], 7 + 26, 1);
    EXPECT_FALSE(mgr->inExplodeChain);
    ASSERT_EQ(mgr->listedCount(), 1);
    EXPECT_TRUE(late->damages.empty());
    mgr->TriggerAll();
    Frames(20);
    EXPECT_EQ(Explosions("C4"), 4);
    EXPECT_EQ(mgr->listedCount(), 0);
}

// A charge whose host left play leaves the list at once; a copy taken again from the pool for
// a new charge is not set off as the old one.
TEST_F(C4Chain, ChargeGoneWithItsHostIsNotSetOffInItsNextLife) {
    Dummy* a = MakeDummy({0, 0});
    MakeDummy({20, 0});
    Frames(1);
    mgr->SetTimeBomb({0, 0});
    C4* first = mgr->listed()[0].get();
    a->gameObject()->SetActive(false);  // the block went away with its charge
    first->disableThis();
    EXPECT_EQ(mgr->listedCount(), 0);
    mgr->SetTimeBomb({20, 0});
    ASSERT_EQ(mgr->listedCount(), 1);
    EXPECT_EQ(mgr->listed()[0].get(), first) << "the same copy, in a new life";
    EXPECT_EQ(first->blinkCount(), 1) << "its blink starts afresh";
    mgr->TriggerAll();
    Frames(30);
    EXPECT_EQ(Explosions("C4"), 1);
}

// Ten drones sent at one point each end within their scatter of it, arcing both ways.
TEST_F(Charges, DronesEndWithinTheirScatterOfTheTarget) {
    const Vec2 target{0, 0};
    std::vector<DroneBomb*> drones;
    for (int i = 0; i < 10; ++i) {
        auto* d = Spawn<DroneBomb>(PrefabsSkillName::DroneBomb, {-40.0f + i * 8, 30});
        ASSERT_NE(d, nullptr);
        d->StartAttack({-40.0f + i * 8, 30}, target);
        drones.push_back(d);
    }
    std::vector<Vec2> last(10);
    for (int f = 0; f < 400; ++f) {
        for (size_t i = 0; i < drones.size(); ++i)
            if (!drones[i]->bombInfo.isExplode) last[i] = Pos(drones[i]);
        Frames(1);
    }
    EXPECT_EQ(Explosions("DroneBomb"), 10);
    for (size_t i = 0; i < drones.size(); ++i) {
        EXPECT_LE(Vec2::Distance(drones[i]->courseEnd, target), DroneBomb::kScatter + 1e-3f);
        EXPECT_LE(Vec2::Distance(last[i], drones[i]->courseEnd), 0.8f) << i;
        EXPECT_FALSE(drones[i]->gameObject()->activeSelf());
    }
}

// Where a dragged meteorite enters the view, as the jets do: the top for a drag downward, the
// side it comes from for one upward or level, a finite point for one straight up, and never far
// above or below the view however steep the line.
TEST_F(Charges, MeteoriteEdgeEntry) {
    scene.BeginBuild();
    GameObject* holder = GameObject::Create("CameraHolder");
    GameObject::Create("Main Camera", holder->transformPtr())->AddComponent<Camera>()->orthographicSize = 30;
    holder->AddComponent<CameraShake>();
    scene.EndBuild();
    Frames(1);
    const ViewEdges e = ViewEdges::Current();
    ASSERT_GT(e.right.x - e.left.x, 1.0f) << "the rig reports a view";
    const Vec2 mid{(e.left.x + e.right.x) / 2, e.left.y};
    struct Case {
        const char* what;
        Vec2 a, b;  // from the view's middle
        int edge;   // 0 top, -1 left, 1 right
    };
    const Case cases[] = {
        {"high to low", {-10, 10}, {0, 0}, 0},
        {"upward, rightward", {0, 0}, {10, 5}, -1},
        {"upward, leftward", {0, 0}, {-10, 5}, 1},
        {"level", {0, 0}, {10, 0}, -1},
        {"exactly vertical, upward", {0, 0}, {0, 10}, 1},
        {"exactly vertical, downward", {0, 10}, {0, 0}, 0},
        {"near vertical, upward, rightward", {0, -10}, {0.001f, 10}, -1},
        {"near vertical, upward, leftward", {0, -10}, {-0.001f, 10}, 1},
        {"steep upward", {0, 0}, {0.5f, 20}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Random::InitState(3);
        Vec2 a = mid + c.a;
        const Vec2 p = MeteoriteBlock::GetSpawnPosAtEdgeOfScreen(a, mid + c.b);
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << p.x << ", " << p.y;
        if (c.edge == 0) {
            EXPECT_FLOAT_EQ(p.y, e.top.y);
        } else {
            EXPECT_FLOAT_EQ(p.x, c.edge < 0 ? e.left.x : e.right.x);
        }
        EXPECT_GE(p.x, e.left.x - EdgeEntry::kSideSlack);
        EXPECT_LE(p.x, e.right.x + EdgeEntry::kSideSlack);
        EXPECT_GE(p.y, e.bottomY() - EdgeEntry::kBandMargin) << "not far below the view";
        EXPECT_LE(p.y, e.top.y + EdgeEntry::kBandMargin) << "not far above the view";
    }
    // The rock launched nearly straight up starts near the view and flies.
    auto* rock = Spawn<MeteoriteBlock>(PrefabsSkillName::MeteoriteBlock, {});
    rock->SpawnMeteorite(mid + Vec2{0, -10}, mid + Vec2{0.001f, 10});
    const Vec2 at = Pos(rock);
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
    EXPECT_GE(at.y, e.bottomY() - EdgeEntry::kBandMargin);
    EXPECT_LE(at.y, e.top.y + EdgeEntry::kBandMargin);
    EXPECT_NEAR(rock->flyDirection.magnitude(), MeteoriteBlock::kSpeed, 1e-3f);
}

// Out of a gate the missile flies on along its heading and ends like any other.
TEST_F(Charges, TeleportedCruiseMissileFliesOnAndEnds) {
    auto* m = Spawn<CruiseMissile>(PrefabsSkillName::CruiseMissile, {0, 0});
    m->LoadPath({{0, 0}, {100, 0}});
    Frames(10);
    m->ITeleport({0, 300});
    CruiseMissile* out = nullptr;
    for (CruiseMissile* c : scene.FindObjectsOfType<CruiseMissile>())
        if (c != m && c->gameObject()->activeSelf()) out = c;
    ASSERT_NE(out, nullptr);
    const Vec2 start = Pos(out);
    EXPECT_NEAR(start.x, 3.5f, 0.1f);
    Frames(60);
    EXPECT_NEAR(Pos(out).x - start.x, CruiseMissile::speed, 1.5f);
    EXPECT_TRUE(out->lostControl());
    Frames(5 * 60);
    EXPECT_EQ(Explosions("CruiseMissile"), 1) << "ends after its straight flight; the first never exploded";
    Frames(60);
    EXPECT_FALSE(m->gameObject()->activeSelf());
    EXPECT_FALSE(out->gameObject()->activeSelf());
}

// Every weapon taken again from its pool starts its life afresh.
TEST_F(Charges, SecondLifeFromThePoolStartsClean) {
    // Missile: exploded while lost, scanning; the second copy is whole and on no course.
    Dummy* wall = MakeDummy({6, 0}, {1, 6});
    Frames(1);
    auto* m = Spawn<CruiseMissile>(PrefabsSkillName::CruiseMissile, {0, 0});
    m->LoadPath({{0, 0}, {1, 0}});
    Frames(30);
    ASSERT_EQ(Explosions("CruiseMissile"), 1);
    Frames(60);
    ASSERT_FALSE(m->gameObject()->activeSelf());
    wall->gameObject()->SetActive(false);
    auto* again = Spawn<CruiseMissile>(PrefabsSkillName::CruiseMissile, {0, 50});
    ASSERT_EQ(again, m);
    EXPECT_FALSE(again->bombInfo.isExplode);
    EXPECT_FALSE(again->lostControl());
    EXPECT_TRUE(again->objScaning.empty());
    EXPECT_TRUE(again->bombInfo.mainSprite->gameObject()->activeSelf());
    EXPECT_EQ(again->bombInfo.rb2->bodyType(), RigidbodyType2D::Dynamic);
    for (Collider2D* c : again->gameObject()->GetComponents<Collider2D>()) EXPECT_TRUE(c->enabled());
    Frames(60);
    EXPECT_NEAR(Pos(again).y, 50, 1e-3f) << "no course: it waits for one";

    // Pizza: the second one's fuse starts from zero.
    auto* pizza = Spawn<PizzaGrenadeBlock>(PrefabsSkillName::PizzaGrenadeBlock, {0, 500});
    pizza->bombInfo.rb2->setGravityScale(0);
    Frames(5 * 60 + 10);
    ASSERT_FALSE(pizza->gameObject()->activeSelf());
    auto* pizza2 = Spawn<PizzaGrenadeBlock>(PrefabsSkillName::PizzaGrenadeBlock, {0, 500});
    ASSERT_EQ(pizza2, pizza);
    EXPECT_FLOAT_EQ(pizza2->lifeTime, 0);
    Frames(4 * 60);
    EXPECT_EQ(Explosions("PizzaGrenadeBlock"), 1);

    // Drone: no target or gate time left from its last flight.
    auto* d = Spawn<DroneBomb>(PrefabsSkillName::DroneBomb, {0, 400});
    d->StartAttack({0, 400}, {0, 380});
    d->ITeleport({50, 400});
    Frames(200);
    ASSERT_FALSE(d->gameObject()->activeSelf());
    auto* d2 = Spawn<DroneBomb>(PrefabsSkillName::DroneBomb, {0, 400});
    ASSERT_EQ(d2, d);
    EXPECT_FLOAT_EQ(d2->lastTimeTeleport, 0);
    EXPECT_TRUE(d2->targetPos == Vec2{});

    // Meteorite fragment: hidden and kinematic at its end, whole at its next launch.
    auto* shard = Spawn<MeteoriteBlockChildren>(PrefabsSkillName::MeteoriteBlockChildren, {0, 600});
    shard->SpawnChildrenMeteorite({0, 600}, {0, 1}, 1);
    Frames(7 * 60);
    ASSERT_FALSE(shard->gameObject()->activeSelf());
    auto* shard2 = Spawn<MeteoriteBlockChildren>(PrefabsSkillName::MeteoriteBlockChildren, {0, 600});
    ASSERT_EQ(shard2, shard);
    shard2->SpawnChildrenMeteorite({0, 600}, {1, 0}, 84);
    EXPECT_TRUE(shard2->living());
    EXPECT_TRUE(shard2->bombInfo.mainSprite->gameObject()->activeSelf());
    EXPECT_EQ(shard2->bombInfo.rb2->bodyType(), RigidbodyType2D::Dynamic);
    EXPECT_NEAR(shard2->bombInfo.rb2->velocity().x, 84, 1e-2f);
}

// A reused bomb starts still: the last life's fall and spin are gone.
TEST_F(Charges, ReusedBombStartsWithoutItsLastVelocity) {
    auto* bomb = Spawn<ClusterBomb>(PrefabsSkillName::ClusterBomb, {0, 400});
    bomb->bombInfo.rb2->setAngularVelocity(90);
    Frames(60);
    ASSERT_LT(bomb->bombInfo.rb2->velocity().y, -5);
    bomb->disableThis();
    auto* again = Spawn<ClusterBomb>(PrefabsSkillName::ClusterBomb, {0, 400});
    ASSERT_EQ(again, bomb);
    EXPECT_TRUE(again->bombInfo.rb2->velocity() == Vec2{});
    EXPECT_FLOAT_EQ(again->bombInfo.rb2->angularVelocity(), 0);
}

// A blast record left at its defaults for the layers still hits the bomb layers.
TEST_F(Charges, DefaultBuiltStaticBlastHitsTheBombLayers) {
    Dummy* d = MakeDummy({1, 0});
    Frames(1);
    BombBase::ExplodeStaticInfor info;
    info.pos = {0, 0};
    info.radius = 3;
    info.dameRandom = {10, 10};
    info.force = 5;
    info.maxObjGetDame = 1;
    BombBase::ExplodeHandler::CreateExplodePhysic(info);
    ASSERT_EQ(d->damages.size(), 1u);
    EXPECT_EQ(d->pushes.size(), 1u);
}

// The big pizza's lasers start inside its own collider: they cut what lies along them, two
// deep, and never the pizza itself.
TEST_F(Charges, PizzaGrenadeLasersCutAlongTheirLineButNeverThePizza) {
    GameObject* go = pools->SpawnObject(PrefabsSkillName::PizzaGrenade, {0, 0});
    ASSERT_NE(go, nullptr);
    auto* pizza = go->GetComponent<PizzaGrenade>();
    ASSERT_GE(pizza->spawnLaser.size(), 1u);
    pizza->rb2->setGravityScale(0);
    const Vec3 up = pizza->spawnLaser[0]->up();
    Dummy* near = MakeDummy({up.x * 6, up.y * 6});
    Dummy* far = MakeDummy({up.x * 20, up.y * 20});
    Dummy* beyond = MakeDummy({up.x * 45, up.y * 45});
    Frames(1);
    pizza->SetStart();
    const float health = pizza->health();
    Frames(4 * 60 + 30);
    EXPECT_TRUE(near->damages.empty()) << "aiming, not cutting yet";
    Frames(45);
    EXPECT_TRUE(pizza->exploded());
    EXPECT_EQ(near->damages.size(), 1u);
    EXPECT_EQ(far->damages.size(), 1u);
    EXPECT_TRUE(beyond->damages.empty()) << "40 units and no further";
    EXPECT_FLOAT_EQ(pizza->health(), health);
    EXPECT_FALSE(pizza->isDead());
    Frames(60);
    EXPECT_FALSE(go->activeSelf()) << "back in its pool once its lines faded";
    // A hop on contact only when slow.
    const Vec2 hop = PizzaGrenade::HopVelocity({-1, 0});
    EXPECT_LE(hop.x, -30);
    EXPECT_GE(hop.y, 42);
}

}  // namespace
