// The summoned creatures on their own, in a bare scene at a fixed 1/60 s: the mothership's
// timeline and beams, the kamikaze entry and blast, the fire dragon's count and breath, the
// plant's act and bite, the worm's chain and its swallowing, the dancing dragon's reuse.
#include <cmath>

#include "creatures/dragon_dance.hpp"
#include "creatures/fire_dragon.hpp"
#include "creatures/kamikaze_skibidi.hpp"
#include "creatures/monster_plant.hpp"
#include "creatures/summoned_kit.hpp"
#include "creatures/toilet_mother_ship.hpp"
#include "creatures/worm.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "frame/pool_member.hpp"
#include "skills/managers/creature_managers.hpp"
#include "summoned_fixture.hpp"
#include "weapons/field/teleport_gate.hpp"

using namespace eng;

namespace {
std::vector<std::string> Names(const std::vector<const char*>& v) { return {v.begin(), v.end()}; }
}  // namespace

// ---------------- mothership ----------------

TEST_F(SummonedFixture, MotherShipRunsItsActInOrderBurnsTheCityAndGoesBackToItsPool) {
    MakeGround(-22);
    std::vector<Dummy*> city;
    for (int i = 0; i < 8; ++i) city.push_back(MakeDummy({-4.0f + i * 1.1f, -20.0f}, {1, 4}, 200000));
    auto* ship = Take<ToiletMotherShip>(PrefabsSkillName::ToiletMotherShip);
    ASSERT_NE(ship, nullptr);
    ship->AttackThisPos({0, -20});
    EXPECT_EQ(CreatureStats::aliveOf("ToiletMotherShip"), 1);
    const bool fromLeft = ship->moveFromLeft;
    // Entered on its side, mirrored when it comes from the right, level all the way in.
    const float startY = ship->transform()->position().y;
    EXPECT_EQ(ship->transform()->localScale().x, fromLeft ? 1.0f : -1.0f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(ship->transform()->position().y, startY);
    for (int f = 0; f < 60 * 40 && ship->gameObject()->activeSelf(); ++f) Frames(1);
    // Each burn-through ray starts where the last one struck: the beam advances from one
    // object to the next along its line, and the sweep drags across them.
    int struck = 0;
    for (Dummy* d : city) struck += d->health() < 200000 ? 1 : 0;
    EXPECT_EQ(Names(ship->timeline), (std::vector<std::string>{}));  // cleared when it went back
    EXPECT_FALSE(ship->gameObject()->activeSelf());
    EXPECT_EQ(ActiveCopies(PrefabsSkillName::ToiletMotherShip), 0);
    EXPECT_GE(struck, 2) << "the beams burned through the row";
    EXPECT_EQ(CreatureStats::aliveOf("ToiletMotherShip"), 0);
}

TEST_F(SummonedFixture, MotherShipTimelineAndAMidAttackResetLeavesItAtRest) {
    MakeGround(-22);
    auto* ship = Take<ToiletMotherShip>(PrefabsSkillName::ToiletMotherShip);
    ship->AttackThisPos({0, -20});
    std::vector<std::string> seen;
    for (int f = 0; f < 60 * 40; ++f) {
        Frames(1);
        if (!ship->gameObject()->activeSelf()) break;
        seen = Names(ship->timeline);
        if (!seen.empty() && seen.back() == "sweep") break;
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "shake", "aim", "strike", "burn", "sweep"}));
    EXPECT_TRUE(ship->eyeLaser->gameObject()->activeSelf());
    Seconds(4);
    EXPECT_EQ(Names(ship->timeline), (std::vector<std::string>{"enter", "shake", "aim", "strike", "burn", "sweep", "fade", "rest", "leave"}));

    // Taken again and reset in the middle of its beams: everything back at rest, hidden.
    pools->DespawnAllPool();
    auto* again = Take<ToiletMotherShip>(PrefabsSkillName::ToiletMotherShip);
    ASSERT_EQ(again, ship);
    again->AttackThisPos({0, -20});
    while (again->timeline.size() < 6) Frames(1);
    pools->DespawnAllPool();
    EXPECT_FALSE(again->gunLaser->gameObject()->activeSelf());
    EXPECT_FALSE(again->eyeLaser->gameObject()->activeSelf());
    for (Transform* t : {again->headAxis, again->mainGunAxis, again->body1, again->body2, again->body3})
        EXPECT_EQ(t->localRotation(), Quat::identity());
    EXPECT_EQ(again->gunLaser->startWidth, ToiletMotherShip::laserInGunWidth);
    EXPECT_EQ(again->eyeLaser->startWidth, ToiletMotherShip::laserInEyeWidth);
}

// A gate whose exit sits inside a second gate that leads back into the first: the eye beam
// is handed to and fro. It passes a bounded number of times and never re-enters the gate it
// has just left.
TEST_F(SummonedFixture, EyeBeamThroughFacingGatesIsBounded) {
    auto gate = [&](Vec2 at) {
        GameObject* g = scene.CreateGameObject("gate");
        g->setTag(std::string(TagAndLayer::teleportGateTag));
        g->setLayer(Layer(TagAndLayer::buildingLayerMask));
        g->transform().setPosition({at.x, at.y, 0});
        auto* c = g->AddComponent<CircleCollider2D>();
        c->setRadius(1.5f);
        c->setIsTrigger(true);
        GameObject* exit = scene.CreateGameObject("portOut");
        return std::make_pair(g->AddComponent<TeleportSuck>(), exit);
    };
    auto [a, aExit] = gate({10, 0});
    auto [b, bExit] = gate({20, 0});
    // a's exit lies inside b (and just before it), b's exit inside a: facing gates.
    aExit->transform().setPosition({19, 0, 0});
    bExit->transform().setPosition({9, 0, 0});
    a->portOut = Handle<Transform>(aExit->transformPtr());
    b->portOut = Handle<Transform>(bExit->transformPtr());
    Frames(1);
    auto* ship = Take<ToiletMotherShip>(PrefabsSkillName::ToiletMotherShip, {-40, 30});
    ship->EyeLaserDame({0, 0}, {1, 0});
    EXPECT_GE(ship->lastGatePasses, 1);
    EXPECT_LE(ship->lastGatePasses, ToiletMotherShip::kMaxGatePasses);
    // A ray that starts inside the exit gate's own collider does not take that gate again.
    bExit->transform().setPosition({20, 0, 0});
    b->portOut = Handle<Transform>(b->transform());
    a->portOut = Handle<Transform>(b->transform());
    ship->EyeLaserDame({0, 0}, {1, 0});
    EXPECT_LE(ship->lastGatePasses, ToiletMotherShip::kMaxGatePasses);
}

// Damage is per frame, as the game was tuned: at a fixed 1/60 s, 30 a frame from the gun.
TEST_F(SummonedFixture, GunBeamDamagesEveryFrameAtAFixedStep) {
    Dummy* d = MakeDummy({10, 0}, {2, 2}, 100000);
    Frames(1);
    auto* ship = Take<ToiletMotherShip>(PrefabsSkillName::ToiletMotherShip, {-40, 30});
    ship->lastGunHitPos = {0, 0};
    for (int i = 0; i < 5; ++i) ship->GunLaserDame({1, 0});
    ASSERT_EQ(d->damages.size(), 5u);
    EXPECT_EQ(std::count(d->damages.begin(), d->damages.end(), ToiletMotherShip::gunLaserDame), 5);
    // Past 0.6 s of game time the next hit also blasts (the blast hurts the dummy too).
    Seconds(0.7f);
    ship->lastGunHitPos = {0, 0};
    ship->GunLaserDame({1, 0});
    EXPECT_EQ(d->damages.size(), 7u);
}

// ---------------- kamikaze toilets ----------------

TEST_F(SummonedFixture, KamikazeEntersOnTheViewEdgeAndAlwaysAtAFinitePoint) {
    // No camera rig: the view is 60 by 34 round the origin (left -30, right 30, top 17).
    struct Case {
        Vec2 a, b;
        const char* edge;
    } cases[] = {
        {{0, 10}, {5, -10}, "top"},       // a dive
        {{0, 10}, {-40, 9}, "right"},     // downward but crossing the top far past a side
        {{0, -10}, {10, 0}, "left"},      // a climb to the right
        {{0, -10}, {-10, 0}, "right"},    // a climb to the left
        {{5, 10}, {5, -10}, "top"},       // straight down
        {{5, -10}, {5, 10}, "side"},      // straight up: no side crossing without the nudge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        Vec2 a = c.a;
        const Vec2 s = KamikazeSkibidi::GetSpawnPosAtEdgeOfScreen(a, c.b);
        ASSERT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
        if (std::string(c.edge) == "top") EXPECT_NEAR(s.y, 17, 1e-3f);
        if (std::string(c.edge) == "left") EXPECT_NEAR(s.x, -30, 1e-3f);
        if (std::string(c.edge) == "right") EXPECT_NEAR(s.x, 30, 1e-3f);
        if (std::string(c.edge) == "side") EXPECT_NEAR(std::fabs(s.x), 30, 1e-3f);
    }
}

TEST_F(SummonedFixture, KamikazeDivesToItsPointBlowsUpAndSonsFlyParallelLines) {
    std::vector<Dummy*> near;
    for (int i = 0; i < 25; ++i) near.push_back(MakeDummy({-6.0f + (i % 5) * 3, -6.0f + (i / 5) * 3}, {1, 1}));
    Frames(1);
    auto* k = Take<KamikazeSkibidi>(PrefabsSkillName::KamikazeSkibidi);
    k->StartAttack({-5, 10}, {0, 0});
    EXPECT_FALSE(k->isShakeHead);
    Seconds(0.5f);
    EXPECT_TRUE(k->isShakeHead) << "the head shakes after the first third";
    Seconds(1.5f);
    EXPECT_TRUE(k->exploded);
    EXPECT_EQ(k->lastDamaged, KamikazeSkibidi::kMaxDamaged);
    EXPECT_EQ(k->lastPushed, 25) << "past the first 20, pushed but not hurt";
    Seconds(2);
    EXPECT_EQ(ActiveCopies(PrefabsSkillName::KamikazeSkibidi), 0);

    for (int i = 0; i < 4; ++i) {
        auto* son = Take<KamikazeSkibidiSon>(PrefabsSkillName::KamikazeSkibidiSon);
        son->StartAttack({-5, 10}, {0, 0});
        const Vec2 off = son->pointB;
        EXPECT_GE(std::fabs(off.x), 4);
        EXPECT_LE(std::fabs(off.x), 15);
        EXPECT_GE(std::fabs(off.y), 4);
        EXPECT_LE(std::fabs(off.y), 15);
        EXPECT_NEAR((son->pointA - son->pointB).x, -5, 0.25f) << "the same line, shifted";
    }
    // A flight cut short by a reset leaves no blast behind.
    const int booms = Explosions("KamikazeSkibidiSon");
    pools->DespawnAllPool();
    Seconds(3);
    EXPECT_EQ(Explosions("KamikazeSkibidiSon"), booms);
}

// A template without a trail particle: the trail is not waited for, and nothing fails.
TEST_F(SummonedFixture, KamikazeWithoutATrailEffectIsGuarded) {
    GameObject* bare = scene.CreateGameObject("bare");
    GameObject::Create("tailEffect", bare->transformPtr());
    Log::Clear();
    EXPECT_EQ(KamikazeSkibidi::MeasureTail(bare->transformPtr()), 0);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
    EXPECT_EQ(KamikazeSkibidi::MeasureTail(nullptr), 0);
}

// ---------------- fire dragon ----------------

TEST_F(SummonedFixture, FireDragonCountIsCappedAndItsBreathComesBackToRestAtEveryUse) {
    GameObject* mgrGo = scene.CreateGameObject("FireDragonManager");
    auto* mgr = mgrGo->AddComponent<FireDragonManager>();
    FireDragonManager::lastTimeSpawnDragon = -3.4e38f;
    FireDragon::dragonActive = 0;
    for (int i = 0; i < 7; ++i) {
        mgr->CallDragon();
        Seconds(0.25f);
    }
    // Refused while more than four fly: the fifth still comes, the sixth does not.
    EXPECT_EQ(FireDragon::dragonActive, 5);
    EXPECT_EQ(ActiveCopies(PrefabsSkillName::Dragon), 5);
    pools->DespawnAllPool();
    EXPECT_EQ(FireDragon::dragonActive, 0);

    // The same pooled dragon, three times: its breath points the same way each time.
    Quat rest{};
    for (int use = 0; use < 3; ++use) {
        auto* d = Take<FireDragon>(PrefabsSkillName::Dragon);
        ASSERT_NE(d, nullptr);
        if (use == 0) rest = d->fireBreathRestRotation;
        EXPECT_EQ(d->fireBreath->transform()->localRotation(), rest) << use;
        EXPECT_EQ(d->fireBreath->transform()->parent(), d->fireSpawn);
        Seconds(0.2f);
        PoolMgr::Despawn(d->gameObject());
    }
    mgrGo->SetActive(true);
    Destroy(mgrGo);
    Frames(1);
    EXPECT_EQ(FireDragon::dragonActive, 0);
}

TEST_F(SummonedFixture, FireDragonBurnsTheGroundPatchWithoutTouchingItself) {
    MakeGround(-22);
    std::vector<Dummy*> city;
    for (int i = 0; i < 30; ++i) city.push_back(MakeDummy({-20.0f + i * 2.0f, -21}, {1.5f, 1.5f}));
    auto* d = Take<FireDragon>(PrefabsSkillName::Dragon);
    ASSERT_NE(d, nullptr);
    // The start is at least 70 before the breath and 45 left of the view.
    EXPECT_LE(d->transform()->position().x, std::min(-30.0f - 45, d->startFiring - 70) + 1e-3f);
    const float hp = d->health();
    while (d->gameObject()->activeSelf() && d->transform()->position().x < d->endBurnGround + 5) Frames(1);
    EXPECT_GT(d->burnPasses, 2);
    int pushed = 0;
    for (Dummy* x : city) pushed += x->isBurning ? 1 : 0;
    EXPECT_GT(pushed, 0) << "the patch set the ground's objects alight";
    EXPECT_EQ(d->health(), hp) << "its own breath never hit it";
    EXPECT_FALSE(d->isBurning);
}

// ---------------- monster plant ----------------

TEST_F(SummonedFixture, MonsterPlantLivesSeventeenPointThreeSecondsBitingBothWays) {
    MakeGround(-22.15f);
    auto* plant = Take<MonsterPlant>(PrefabsSkillName::MonsterPlant, {0, -62.15f});
    plant->StartAttack();
    const float facing = plant->transform()->localScale().x;
    Seconds(4.1f);
    EXPECT_NEAR(plant->transform()->position().y, -22.15f, 0.05f);
    EXPECT_FALSE(plant->headOfMonsterPlant->cl2->enabled()) << "the mouth is shut until the first bite";
    Seconds(2);
    EXPECT_TRUE(plant->headOfMonsterPlant->cl2->enabled());
    Seconds(3.2f);
    EXPECT_EQ(plant->transform()->localScale().x, -facing) << "turned to bite the other side";
    Seconds(17.2f - 9.3f);
    EXPECT_TRUE(plant->gameObject()->activeSelf());
    EXPECT_EQ(plant->biteCount, 6);
    // Each of its ten waits ends on a frame: at 1/60 s the act is 17.3 s and a few frames.
    Seconds(0.4f);
    EXPECT_FALSE(plant->gameObject()->activeSelf());
    EXPECT_EQ(Names(plant->timeline), (std::vector<std::string>{"rise", "idle", "bite", "turn", "rest", "sink", "gone"}));
}

TEST_F(SummonedFixture, PlantMouthHurtsFortyPercentOfWhatEntersAndLimitsItsDirt) {
    auto* plant = Take<MonsterPlant>(PrefabsSkillName::MonsterPlant, {100, 0});
    HeadOfMonsterPlant* mouth = plant->headOfMonsterPlant;
    std::vector<Dummy*> food;
    for (int i = 0; i < 400; ++i) food.push_back(MakeDummy({-50.0f + (i % 40) * 2, 40.0f + (i / 40) * 2.0f}, {1, 1}, 100000));
    Frames(1);
    for (Dummy* d : food) mouth->OnTriggerEnter2D(d->GetComponent<Collider2D>());
    int bitten = 0;
    for (Dummy* d : food) bitten += d->damages.size() == 1 && d->damages[0] == 500 ? 1 : 0;
    EXPECT_EQ(bitten, mouth->bites);
    EXPECT_NEAR(bitten / 400.0, 0.40, 0.07);
    EXPECT_LE(ActiveCopies(PrefabsEffectName::DirtFromBuildingBreak3), 1) << "dirt at most every 0.3 s";
}

// ---------------- worm ----------------

TEST_F(SummonedFixture, WormTweenChainRunsInOrderAndItIsDestroyedAtTheEnd) {
    MakeGround(-22.15f);
    GameObject* go = Instantiate(*Resources::LoadPrefab("Object/Worm"));
    auto* worm = go->GetComponent<Worm>();
    Handle<Worm> h(worm);
    worm->AttackThis({0, -10});
    EXPECT_EQ(CreatureStats::aliveOf("Worm"), 1);
    float t = 0;
    std::vector<std::string> seen;
    while (h && t < 20) {
        Frames(1);
        t += 1.0f / 60;
        if (h) seen = Names(h->timeline);
    }
    EXPECT_FALSE(h) << "destroyed after its dive";
    EXPECT_EQ(seen, (std::vector<std::string>{"rise", "dig", "swing", "strike", "dive"}));
    EXPECT_GT(t, 15.0f);
    EXPECT_LT(t, 16.2f);
    EXPECT_EQ(CreatureStats::aliveOf("Worm"), 0);
}

TEST_F(SummonedFixture, WormSwallowsAPooledBombWholeEvenByAChildCollider) {
    GameObject* go = Instantiate(*Resources::LoadPrefab("Object/Worm"));
    auto* worm = go->GetComponent<Worm>();
    worm->AttackThis({0, -10});
    Frames(1);
    auto* body = go->GetComponentInChildren<CreateWormBody>();
    ASSERT_NE(body->head, nullptr);
    auto* head = body->head->gameObject()->GetComponent<HeadOfWormEating>();
    ASSERT_EQ(body->neckSegments.size(), 10u);
    GameObject* bomb = pools->SpawnObject(PrefabsSkillName::GBU_57Bomb, {50, 50});
    ASSERT_NE(bomb, nullptr);
    Transform* child = bomb->transform().Find("groundCollider");
    ASSERT_NE(child, nullptr);
    Handle<GameObject> childH(child->gameObject());
    head->OnTriggerEnter2D(child->gameObject()->GetComponent<Collider2D>());
    Frames(2);
    EXPECT_TRUE(childH) << "the bomb's own piece is not destroyed";
    EXPECT_TRUE(PoolMember::Of(bomb)->inPool) << "the bomb went back to its pool whole";
    EXPECT_EQ(Explosions("GBU_57Bomb"), 0);
    EXPECT_EQ(head->swallowed, 1);
    // Taken again, it is whole.
    GameObject* again = pools->SpawnObject(PrefabsSkillName::GBU_57Bomb, {50, 50});
    EXPECT_EQ(again, bomb);
    EXPECT_NE(again->transform().Find("groundCollider"), nullptr);
}

TEST_F(SummonedFixture, WormWithoutItsSegmentTemplatesLogsAndStillMoves) {
    GameObject* go = Instantiate(*Resources::LoadPrefab("Object/Worm"));
    auto* body = go->GetComponentInChildren<CreateWormBody>();
    body->SegmentModel = nullptr;
    auto* worm = go->GetComponent<Worm>();
    worm->AttackThis({0, -10});
    EXPECT_TRUE(Log::Contains("No Tail Segment Prefab"));
    Seconds(3.2f);
    EXPECT_EQ(Names(worm->timeline).back(), "dig");
    Log::Clear();
}

// ---------------- dancing dragon ----------------

TEST_F(SummonedFixture, DancingDragonGoesBackToItsPoolAndComesBackWhole) {
    const std::vector<Vec2> path{{0, 0}, {10, 5}, {20, 0}};
    auto* d = Take<DragonDance>(PrefabsSkillName::DragonDance);
    d->LoadPath(path);
    Seconds(1.2f);
    EXPECT_TRUE(d->pathEnded) << "a short path ends before the fade";
    EXPECT_FALSE(d->GetComponent<Collider2D>()->enabled());
    Seconds(4.5f);
    EXPECT_FALSE(d->gameObject()->activeSelf());
    EXPECT_EQ(ActiveCopies(PrefabsSkillName::DragonDance), 0);
    EXPECT_EQ(ActiveCopies(PrefabsEffectName::DragonDancePortal), 0);

    auto* again = Take<DragonDance>(PrefabsSkillName::DragonDance);
    ASSERT_EQ(again, d);
    again->LoadPath(path);
    EXPECT_TRUE(again->GetComponent<Collider2D>()->enabled());
    for (SpriteRenderer* sr : again->dragonSprite) EXPECT_EQ(sr->color().a, 1.0f);
    // One stroke of a single point summons nothing.
    auto* lone = Take<DragonDance>(PrefabsSkillName::DragonDance);
    lone->LoadPath({{0, 0}});
    EXPECT_FALSE(lone->pathEnded);
}

// ---------------- shared ----------------

TEST_F(SummonedFixture, RaysNeverSeeTheCasterItself) {
    GameObject* self = scene.CreateGameObject("self");
    self->setLayer(Layer(TagAndLayer::vehicleLayerMask));
    self->AddComponent<BoxCollider2D>()->setSize({4, 4});
    Dummy* target = MakeDummy({10, 0});
    Frames(1);
    const int mask = TagAndLayer::GetBulletHitLayer();
    const RaycastHit2D plain = Physics2D::Raycast({0, 0}, {1, 0}, 20, mask);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain.collider->gameObject(), self);
    const RaycastHit2D h = SummonedKit::RaycastExcluding({0, 0}, {1, 0}, 20, mask, self->transformPtr());
    ASSERT_TRUE(h);
    EXPECT_EQ(h.collider->gameObject(), target->gameObject());
}
