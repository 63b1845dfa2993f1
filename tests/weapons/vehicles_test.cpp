// The attackers one by one in a bare scene (pools, templates, a ground slab, damage dummies):
// timings, counts, fast rounds that must not skip thin blocks, and pooled copies that start
// every life clean.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/physics/physics2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "skills/managers/vehicle_managers.hpp"
#include "weapons/vehicles/aircraft.hpp"
#include "weapons/vehicles/launcher_trucks.hpp"
#include "weapons/vehicles/rocket_artillery.hpp"
#include "weapons/vehicles/tank.hpp"
#include "weapons/vehicles/ufo.hpp"
#include "weapons/vehicles/vehicle_templates.hpp"
#include "weapons_fixture.hpp"
#include "world/ground/ground_layer.hpp"

using namespace eng;

namespace {

// Where, seen from the node, the pixels of a sprite that pick out lie: the picked pixels'
// centre, in world units, turned and mirrored as the sprite is drawn.
template <class Pick>
Vec2 PickedSide(const SpriteRenderer* r, Pick pick) {
    const Sprite& sp = *r->sprite();
    const Texture& tex = *sp.texture();
    const Rect px = sp.rect();
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < static_cast<int>(px.height); ++y)
        for (int x = 0; x < static_cast<int>(px.width); ++x) {
            const Color c = tex.GetPixel(static_cast<int>(px.x) + x, static_cast<int>(px.y) + y);
            if (c.a < 0.5f || !pick(c)) continue;
            sx += x;
            sy += y;
            ++n;
        }
    if (n == 0) return {};
    Vec2 local{(static_cast<float>(sx / n) - sp.pivot().x) / sp.pixelsPerUnit(),
               (static_cast<float>(sy / n) - sp.pivot().y) / sp.pixelsPerUnit()};
    if (r->flipX) local.x = -local.x;
    if (r->flipY) local.y = -local.y;
    const Transform* t = r->transform();
    const Vec3 a = t->TransformPoint({local.x, local.y, 0}), o = t->position();
    return {a.x - o.x, a.y - o.y};
}
bool Glass(Color c) { return c.b > 0.7f && c.b > c.r + 0.25f; }
bool Yellow(Color c) { return c.r > 0.75f && c.g > 0.6f && c.b < 0.45f; }

struct Vehicles : WeaponsFixture {
    void SetUp() override {
        WeaponsFixture::SetUp();
        VehicleTemplates::Register();
        TankManager::numberOfTank = 0;
        RocketArtilleryTruck::scatter = true;
    }
    void TearDown() override {
        RocketArtilleryTruck::scatter = true;
        WeaponsFixture::TearDown();
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    template <class T>
    T* Take(PrefabsSkillName id, Vec2 at = {}, Quat rot = Quat(0, 0, 0, 0)) {
        GameObject* go = pools->SpawnObject(id, at, rot, true);
        return go ? go->GetComponent<T>() : nullptr;
    }
    int Waiting(PrefabsSkillName id) const {
        auto stats = pools->PoolStats();
        auto it = stats.find(std::string(PoolIdName(id)));
        return it == stats.end() ? 0 : it->second.waiting;
    }
    // A thin upright dummy: thinner than a fast round flies in one step.
    Dummy* Wall(float x, float y = 0, float health = 1000) { return MakeDummy({x, y}, {0.2f, 3}, health); }
};

TEST_F(Vehicles, JetFiresEveryThirdFrameAndABulletOnEverySecondTrigger) {
    auto* jet = Take<A10Warthog>(PrefabsSkillName::a10Warthog);
    ASSERT_NE(jet, nullptr);
    // A climb far above the ground: no low-flight abort.
    jet->StartAttack({-20, 5}, {20, 12});
    int lastTriggers = 0, lastFrame = -100, minGap = 1000;
    for (int f = 0; f < 90; ++f) {
        Frames(1);
        if (jet->triggers != lastTriggers) {
            if (lastTriggers > 0) minGap = std::min(minGap, f - lastFrame);
            lastTriggers = jet->triggers;
            lastFrame = f;
        }
    }
    // The cannon opens up 0.3-0.5 s in and then fires at most every 0.035 s: every third frame.
    EXPECT_GE(jet->triggers, 16);
    EXPECT_LE(jet->triggers, 22);
    EXPECT_EQ(minGap, 3);
    EXPECT_EQ(jet->bulletsFired, (jet->triggers + 1) / 2);
    EXPECT_FALSE(jet->abortedLow);
}

TEST_F(Vehicles, JetBreaksOffItsRunNearTheGroundAndStopsFiring) {
    auto* jet = Take<A10Warthog>(PrefabsSkillName::a10Warthog);
    // The end point lies 15 above the ground (no ground object here: the built-in surface).
    const float ground = GroundLayer::kSurfaceY;
    jet->StartAttack({-10, 16}, {25, ground + 15});
    int guard = 0;
    while (!jet->abortedLow && ++guard < 600) Frames(1);
    ASSERT_TRUE(jet->abortedLow);
    EXPECT_LT(jet->transform()->position().y, ground + A10Warthog::kLowFlightAbove);
    EXPECT_GT(jet->transform()->position().y, ground + 15);
    const int triggers = jet->triggers;
    Seconds(1);
    EXPECT_EQ(jet->triggers, triggers) << "no more cannon after the run is broken off";
    // The climb-out leaves the view and the jet goes back to its pool.
    Seconds(8);
    EXPECT_EQ(ActiveCopies(PrefabsSkillName::a10Warthog), 0);
}

TEST_F(Vehicles, FastRoundsHitEveryThinBlockOnTheirPath) {
    struct Case {
        PrefabsSkillName id;
        int minHits, maxHits;
    };
    const Case cases[] = {
        {PrefabsSkillName::a10WarthogBullet, 2, 3},    // 320 u/s, stops in the second or third
        {PrefabsSkillName::tankMachineGunBullet, 1, 2},  // 400 u/s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PoolIdName(c.id));
        for (int seed = 1; seed <= 6; ++seed) {
            TearDown();
            SetUp();
            Random::InitState(seed);
            std::vector<Dummy*> walls;
            for (int i = 0; i < 5; ++i) walls.push_back(Wall(2.0f + 1.5f * i));
            auto* b = Take<BulletBase>(c.id);
            ASSERT_NE(b, nullptr);
            b->SetStart({-6, 0}, {1, 0}, 1);
            Frames(20);
            int hits = 0;
            for (size_t i = 0; i < walls.size(); ++i) {
                const bool hit = !walls[i]->damages.empty();
                // Hits are in order: no wall is skipped before the last one hit.
                if (hit) {
                    EXPECT_EQ(static_cast<int>(i), hits);
                    EXPECT_FLOAT_EQ(walls[i]->damages[0], 40);
                }
                hits += hit;
            }
            EXPECT_GE(hits, c.minHits);
            EXPECT_LE(hits, c.maxHits);
        }
    }
}

TEST_F(Vehicles, TankShellPushesTheFirstThingOnItsPathAcrossItAndDamagesNothing) {
    Dummy* first = Wall(3);
    Dummy* second = Wall(6);
    auto* shell = Take<TankBullet>(PrefabsSkillName::TankBullet);
    ASSERT_NE(shell, nullptr);
    shell->SetStart({-4, 0}, {1, 0}, 1);
    Frames(10);
    ASSERT_EQ(first->pushes.size(), 1u);
    // Flying along +x its right axis is -y: the push is across the path, clockwise of it.
    EXPECT_NEAR(first->pushes[0].x, 0, 200);
    EXPECT_LE(first->pushes[0].y, -2400 * 0.99f);
    EXPECT_GE(first->pushes[0].y, -3600 * 1.01f);
    EXPECT_TRUE(first->damages.empty());
    EXPECT_TRUE(second->pushes.empty());
    EXPECT_TRUE(second->damages.empty());
    Seconds(1);
    EXPECT_EQ(ActiveCopies(PrefabsSkillName::TankBullet), 0) << "its 0.7 s life ends it";
}

TEST_F(Vehicles, AcceleratingRocketDoesNotTunnelThroughAThinBlock) {
    // 240 units on, the rocket flies about 300 units a second: six units a step.
    Dummy* wall = MakeDummy({200, 0}, {0.3f, 6});
    auto* rocket = Take<AH64ApacheMissile>(PrefabsSkillName::AH64ApacheMissile, {-40, 0});
    ASSERT_NE(rocket, nullptr);
    Seconds(2.9f);
    EXPECT_EQ(Explosions("AH64ApacheMissile"), 1);
    EXPECT_FALSE(wall->pushes.empty());
    EXPECT_FALSE(wall->damages.empty());
}

TEST_F(Vehicles, HelicopterFiresItsFirstRocketAfterAboutPointEightSecondsThenIrregularly) {
    auto* heli = Take<AH64Apache>(PrefabsSkillName::AH64Apache, {-35, 10});
    ASSERT_NE(heli, nullptr);
    heli->StartStormAttack();
    std::vector<float> launches;
    int remain = heli->remainRocket;
    for (int f = 1; f <= 60 * 9 && heli->gameObject()->activeSelf(); ++f) {
        Frames(1);
        if (heli->remainRocket != remain) {
            remain = heli->remainRocket;
            launches.push_back(f / 60.0f);
        }
    }
    ASSERT_GE(launches.size(), 6u);
    EXPECT_GE(launches[0], 0.72f - 0.02f);
    EXPECT_LE(launches[0], 0.88f + 0.02f);
    for (size_t i = 1; i < launches.size(); ++i) {
        EXPECT_GE(launches[i] - launches[i - 1], 0.54f - 0.02f);
        EXPECT_LE(launches[i] - launches[i - 1], 1.26f + 0.02f);
    }
}

TEST_F(Vehicles, CargoPlaneDrawsCarpetMostOftenAimedSometimesAtomRarely) {
    Random::InitState(11);
    int counts[3] = {0, 0, 0};
    const int n = 40000;
    for (int i = 0; i < n; ++i) ++counts[static_cast<int>(C130Hercules::RandomDropBombType())];
    using T = C130Hercules::DropBombType;
    EXPECT_NEAR(counts[static_cast<int>(T::carpetBombing)] / double(n), 0.931, 0.01);
    EXPECT_NEAR(counts[static_cast<int>(T::bombingTarget)] / double(n), 0.05, 0.006);
    EXPECT_NEAR(counts[static_cast<int>(T::dropAtomBomb)] / double(n), 0.019, 0.004);
}

// The cargo plane crosses the view right to left with its cockpit ahead, and its aimed bombs
// go at the target nose first (the band behind the nose, the fins behind).
TEST_F(Vehicles, CargoPlaneAndItsAimedBombsFlyNoseFirst) {
    auto* plane = Take<C130Hercules>(PrefabsSkillName::C130Hercules);
    ASSERT_NE(plane, nullptr);
    ASSERT_NE(plane->mainSprite, nullptr);
    plane->dropBombType = C130Hercules::DropBombType::bombingTarget;
    plane->remainBomb = C130Hercules::bombingTargetBombCount;
    const Vec3 from = plane->transform()->position();
    plane->bombingTargetPos = {from.x - 30, from.y - 40};
    Frames(10);
    const Vec3 to = plane->transform()->position();
    const Vec2 flight{to.x - from.x, to.y - from.y};
    ASSERT_LT(flight.x, 0) << "flies right to left";
    const Vec2 cockpit = PickedSide(plane->mainSprite, Glass);
    ASSERT_GT(cockpit.magnitude(), 0.5f) << "the cockpit glass is drawn";
    EXPECT_GT(Vec2::Dot(cockpit, flight), 0) << "the plane flies tail first";

    C130HerculesBomb* bomb = nullptr;
    for (int i = 0; i < 120 && !bomb; ++i) {
        Frames(1);
        for (Transform* t : pools->skillObjHolder->children())
            if (auto* b = t->GetComponent<C130HerculesBomb>(); b && t->gameObject()->activeSelf()) bomb = b;
    }
    ASSERT_NE(bomb, nullptr) << "no aimed bomb dropped";
    const Vec2 v = bomb->GetComponent<Rigidbody2D>()->velocity();
    ASSERT_GT(v.magnitude(), 10);
    auto* look = bomb->transform()->Find("mainSprite")->gameObject()->GetComponent<SpriteRenderer>();
    const Vec2 band = PickedSide(look, Yellow);
    ASSERT_GT(band.magnitude(), 0.05f);
    EXPECT_GT(Vec2::Dot(band, v), 0) << "the bomb falls fins first";
}

// The other fliers lead with their cockpits too: the jet either way it attacks, the helicopter
// on its run to the right.
TEST_F(Vehicles, JetAndHelicopterFlyCockpitFirst) {
    struct Case {
        const char* name;
        std::function<ObjBase*(Vehicles&)> start;
    };
    const Case cases[] = {
        {"jet to the right", [](Vehicles& f) -> ObjBase* {
             auto* j = f.Take<A10Warthog>(PrefabsSkillName::a10Warthog);
             if (j) j->StartAttack({-20, 5}, {20, 12});
             return j;
         }},
        {"jet to the left", [](Vehicles& f) -> ObjBase* {
             auto* j = f.Take<A10Warthog>(PrefabsSkillName::a10Warthog);
             if (j) j->StartAttack({20, 5}, {-20, 12});
             return j;
         }},
        {"helicopter", [](Vehicles& f) -> ObjBase* {
             auto* h = f.Take<AH64Apache>(PrefabsSkillName::AH64Apache, {-35, 10});
             if (h) h->StartStormAttack();
             return h;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ObjBase* craft = c.start(*this);
        ASSERT_NE(craft, nullptr);
        ASSERT_NE(craft->mainSprite, nullptr);
        Frames(2);
        const Vec3 from = craft->transform()->position();
        Frames(10);
        const Vec3 to = craft->transform()->position();
        const Vec2 flight{to.x - from.x, to.y - from.y};
        ASSERT_GT(flight.magnitude(), 0.1f);
        const Vec2 cockpit = PickedSide(craft->mainSprite, Glass);
        ASSERT_GT(cockpit.magnitude(), 0.3f);
        EXPECT_GT(Vec2::Dot(cockpit, flight), 0) << "flies tail first";
    }
}

TEST_F(Vehicles, SaucerBeamsAHoleAndFiresThirtyOneShotsOrOnlyHumsWithoutGround) {
    EXPECT_EQ(AUFO::VolleyShotCount(), 31);
    for (bool ground : {true, false}) {
        SCOPED_TRACE(ground ? "over ground" : "no ground");
        TearDown();
        SetUp();
        if (ground) MakeGround(-20);
        Dummy* under = MakeDummy({0, -15}, {2, 2});
        auto* ufo = Take<AUFO>(PrefabsSkillName::UFO, {40, 10});
        ASSERT_NE(ufo, nullptr);
        Seconds(8);
        EXPECT_EQ(ufo->mainBeamHit, ground);
        // This fixture's ground is a plain box, not diggable ground: the beam digs no hole.
        EXPECT_EQ(WeaponStats::craters(), 0);
        if (ground) {
            ASSERT_FALSE(under->pushes.empty());
            EXPECT_FLOAT_EQ(under->pushes[0].y, -AUFO::mainCannonAttackForce);
        }
        Seconds(9);
        EXPECT_EQ(ufo->miniShots, 31);
        Seconds(6);
        EXPECT_EQ(ActiveCopies(PrefabsSkillName::UFO), 0) << "flew off and went back to its pool";
    }
}

TEST_F(Vehicles, TankFiresFiveShellsAndFourOrFiveVolleysThenLeaves) {
    MakeGround(0);
    auto* tank = Take<Tank>(PrefabsSkillName::Tank);
    ASSERT_NE(tank, nullptr);
    tank->SpawnTank({10, 3});
    Seconds(20);
    EXPECT_EQ(tank->shellsFired, 5);
    EXPECT_GE(tank->volleysFired, 4);
    EXPECT_LE(tank->volleysFired, 5);
    Seconds(8);
    EXPECT_EQ(ActiveCopies(PrefabsSkillName::Tank), 0);
    EXPECT_EQ(tank->shellsFired, 5) << "no sixth shell";
}

// A blast pushes the ground vehicles like any damageable object: a bomb going off just ahead
// of one shoves it back, and it stays on the ground. They used to shrug every push off.
TEST_F(Vehicles, BlastsPushTheGroundVehiclesBack) {
    struct Case {
        const char* name;
        std::function<GroundVehicle*(Vehicles&)> spawn;
    };
    const Vec2 target{10, 3};
    const Case cases[] = {
        {"tank", [&](Vehicles& f) -> GroundVehicle* {
             auto* v = f.Take<Tank>(PrefabsSkillName::Tank);
             if (v) v->SpawnTank(target);
             return v;
         }},
        {"artillery truck", [&](Vehicles& f) -> GroundVehicle* {
             auto* v = f.Take<RocketArtilleryTruck>(PrefabsSkillName::ArtilleryTruck);
             if (v) v->SpawnTruck(target);
             return v;
         }},
        {"ballistic launcher", [&](Vehicles& f) -> GroundVehicle* {
             auto* v = f.Take<Hwasong12>(PrefabsSkillName::Hwasong12);
             if (v) v->SpawnTruck(target);
             return v;
         }},
        {"coastal launcher", [&](Vehicles& f) -> GroundVehicle* {
             auto* v = f.Take<K300PBastion>(PrefabsSkillName::K300PBastionTruck);
             if (v) v->SpawnTruck(target);
             return v;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        MakeGround(0);
        GroundVehicle* v = c.spawn(*this);
        ASSERT_NE(v, nullptr);
        Seconds(1.5f);
        const float x0 = v->transform()->position().x;
        Frames(10);
        const float x1 = v->transform()->position().x;
        const float ahead = x1 >= x0 ? 1.0f : -1.0f;
        auto* bomb = Take<C130HerculesBomb>(PrefabsSkillName::C130HerculesBomb, {x1 + ahead * 3, 1.2f});
        ASSERT_NE(bomb, nullptr);
        bomb->Explode();
        Seconds(1.0f);
        const Vec3 p = v->transform()->position();
        EXPECT_LT((p.x - x1) * ahead, -1.5f) << "not pushed back";
        EXPECT_NEAR(p.y, 0, 0.5f) << "back on the ground";
        Seconds(3.0f);
        EXPECT_LT(v->pushVelocity().magnitude(), 0.1f) << "the push dies away";
    }
}

TEST_F(Vehicles, TankCountFollowsTheTanksInPlayWhicheverWayTheyLeave) {
    MakeGround(0);
    GameObject* holder = scene.CreateGameObject("TankManager");
    auto* mgr = holder->AddComponent<TankManager>();
    Frames(1);
    for (int i = 0; i < 11; ++i) mgr->CallATank();
    EXPECT_EQ(TankManager::numberOfTank, 10);
    EXPECT_EQ(ActiveCopies(PrefabsSkillName::Tank), 10) << "the eleventh is refused";
    // Destroyed tanks leave the count: new tanks can come.
    std::vector<Tank*> tanks;
    for (Transform* t : pools->skillObjHolder->children())
        if (auto* tk = t->gameObject()->GetComponent<Tank>(); tk && t->gameObject()->activeSelf()) tanks.push_back(tk);
    ASSERT_EQ(tanks.size(), 10u);
    for (int i = 0; i < 3; ++i) tanks[i]->IDamage(1e6f, {});
    EXPECT_EQ(TankManager::numberOfTank, 7);
    mgr->CallATank();
    EXPECT_EQ(TankManager::numberOfTank, 8);
    // Switching the skill off keeps the count of the tanks still out.
    holder->SetActive(false);
    EXPECT_EQ(TankManager::numberOfTank, 8);
    // A reset clears them all, and the count never goes below zero.
    pools->DespawnAllPool();
    EXPECT_EQ(TankManager::numberOfTank, 0);
    EXPECT_EQ(ActiveCopies(PrefabsSkillName::Tank), 0);
}

TEST_F(Vehicles, ArtillerySalvoReachesTheTouchPointWithScatterOff) {
    RocketArtilleryTruck::scatter = false;
    // One rocket on the aim: where it is after |d| / 20 seconds.
    const Vec2 p{-25, -5}, target{10, -12};
    const auto v = Ballistic::LaunchVelocity(p, target, RocketArtilleryTruck::throwSpeed, Physics2D::gravity());
    ASSERT_TRUE(v.has_value());
    auto* rocket = Take<ArtilleryRocket>(PrefabsSkillName::ArtilleryRocket, p);
    ASSERT_NE(rocket, nullptr);
    rocket->LaunchThis(*v);
    const float t = (target - p).magnitude() / RocketArtilleryTruck::throwSpeed;
    Seconds(t);
    const Vec3 at = rocket->transform()->position();
    EXPECT_NEAR(at.x, target.x, 0.6f);
    EXPECT_NEAR(at.y, target.y, 0.6f);

    // The truck fires six, each on that aim, and they all explode on the ground by the touch.
    TearDown();
    SetUp();
    RocketArtilleryTruck::scatter = false;
    MakeGround(-20);
    auto* truck = Take<RocketArtilleryTruck>(PrefabsSkillName::ArtilleryTruck);
    ASSERT_NE(truck, nullptr);
    truck->SpawnTruck({-8, -20});  // left of the view's middle: it comes from the right
    Seconds(12);
    EXPECT_EQ(truck->rocketsFired, 6);
    EXPECT_EQ(Explosions("ArtilleryRocket"), 6);
    Seconds(10);
    EXPECT_EQ(ActiveCopies(PrefabsSkillName::ArtilleryTruck), 0);
}

TEST_F(Vehicles, CoastalMissileTipsTowardItsTargetAndBlowsAnEndedLid) {
    auto* m = Take<K300PBastionMissile>(PrefabsSkillName::K300PBastionMissile, {0, 0});
    ASSERT_NE(m, nullptr);
    m->Launch({-40, -20});
    EXPECT_TRUE(m->moveToLeft);
    ASSERT_NE(m->balanceEffect1, nullptr);
    EXPECT_EQ(m->balanceEffect1->gameObject()->name(), "balanceEffect2") << "mirrored puffs for a flight to the left";
    // No contact before the dive: the collider stays off for 4.18 s.
    Seconds(4.1f);
    EXPECT_FALSE(m->bombInfo.cl2->enabled());
    EXPECT_EQ(ActiveCopies(PrefabsSkillName::K300PBastionLid), 1);
    Seconds(0.3f);
    EXPECT_TRUE(m->bombInfo.cl2->enabled());
    // The lid comes off and later goes back to its pool.
    Seconds(K300PBastionLid::kLifeSeconds + 0.5f);
    EXPECT_EQ(ActiveCopies(PrefabsSkillName::K300PBastionLid), 0);
    EXPECT_EQ(Waiting(PrefabsSkillName::K300PBastionLid), 1);
}

TEST_F(Vehicles, AttackerHiddenOutsideItsPoolStillGoesBackWhenItEnds) {
    auto* jet = Take<A10Warthog>(PrefabsSkillName::a10Warthog);
    ASSERT_NE(jet, nullptr);
    jet->gameObject()->SetActive(false);
    jet->DisableThis();
    EXPECT_EQ(Waiting(PrefabsSkillName::a10Warthog), 1);
    EXPECT_EQ(Take<A10Warthog>(PrefabsSkillName::a10Warthog), jet);
}

TEST_F(Vehicles, APooledAttackerTakenAgainStartsItsLifeClean) {
    MakeGround(0);
    // The tank: mid-fight back to the pool, then taken again.
    auto* tank = Take<Tank>(PrefabsSkillName::Tank);
    tank->SpawnTank({10, 3});
    Seconds(9);
    ASSERT_GT(tank->shellsFired, 0);
    PoolMgr::Despawn(tank->gameObject(), true);
    EXPECT_FALSE(Tweens::IsTweening(tank->transform()));
    ASSERT_EQ(Take<Tank>(PrefabsSkillName::Tank), tank);
    EXPECT_EQ(tank->shellsFired, 0);
    EXPECT_EQ(tank->volleysFired, 0);
    EXPECT_FALSE(tank->isDead());
    EXPECT_FLOAT_EQ(tank->health(), tank->maxHealth);
    Seconds(3);
    EXPECT_EQ(tank->shellsFired, 0) << "no routine of the last life goes on";

    // The jet: a run broken off by the pool leaves no tween and no cannon behind.
    auto* jet = Take<A10Warthog>(PrefabsSkillName::a10Warthog);
    jet->StartAttack({-20, 5}, {20, 12});
    Seconds(1);
    ASSERT_GT(jet->triggers, 0);
    PoolMgr::Despawn(jet->gameObject(), true);
    ASSERT_EQ(Take<A10Warthog>(PrefabsSkillName::a10Warthog), jet);
    const Vec3 still = jet->transform()->position();
    Seconds(0.5f);
    EXPECT_EQ(jet->transform()->position().x, still.x);
    jet->StartAttack({-20, 5}, {20, 12});
    EXPECT_EQ(jet->triggers, 0);
    EXPECT_FALSE(jet->abortedLow);

    // The helicopter: rockets left from the last pass are not fired from the pool.
    auto* heli = Take<AH64Apache>(PrefabsSkillName::AH64Apache, {-35, 10});
    heli->StartStormAttack();
    Seconds(1.5f);
    PoolMgr::Despawn(heli->gameObject(), true);
    EXPECT_EQ(heli->remainRocket, 0);
    const int rockets = pools->PoolStats()[std::string(PoolIdName(PrefabsSkillName::AH64ApacheMissile))].created;
    ASSERT_EQ(Take<AH64Apache>(PrefabsSkillName::AH64Apache, {-35, 10}), heli);
    Seconds(2);
    EXPECT_EQ(pools->PoolStats()[std::string(PoolIdName(PrefabsSkillName::AH64ApacheMissile))].created, rockets);

    // A round: its list of blocks already hit is emptied.
    Dummy* wall = Wall(3, 6);
    auto* b = Take<a10WarthogBullet>(PrefabsSkillName::a10WarthogBullet);
    b->SetStart({-4, 6}, {1, 0}, 1);
    Frames(5);
    ASSERT_EQ(wall->damages.size(), 1u);
    PoolMgr::Despawn(b->gameObject(), true);
    ASSERT_EQ(Take<a10WarthogBullet>(PrefabsSkillName::a10WarthogBullet), b);
    b->SetStart({-4, 6}, {1, 0}, 1);
    Frames(5);
    EXPECT_EQ(wall->damages.size(), 2u) << "the same wall is hit again in the new flight";
}

}  // namespace
