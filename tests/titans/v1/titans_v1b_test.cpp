// The sword ring, the blade monitor, the screen lights, the energy balls, the iron staff and the
// cloud: their weapons on a small fixture, then one scene per titan on map 1.
#include <gtest/gtest.h>

#include "engine/physics/physics2d.hpp"
#include "titans/titan_shots.hpp"
#include "titans/titans_fixture.hpp"
#include "titans/v1/titans_v1b.hpp"
#include "weapons/weapons_fixture.hpp"

using namespace eng;

namespace {

struct V1bWeapons : WeaponsFixture {
    void SetUp() override {
        WeaponsFixture::SetUp();
        TitanV1bTemplates::Register();
    }
    GameObject* Node(const char* name, Vec2 at) {
        GameObject* go = scene.CreateGameObject(name);
        go->transform().setPosition({at.x, at.y, 0});
        return go;
    }
};

TEST_F(V1bWeapons, RingFollowsMirrorsAndGivesBackAfterItsTitan) {
    GameObject* titan = Node("titan", {30, 0});
    auto* ring = Spawn<TitanPcSwordsGroup>(PrefabsSkillName::TitanPcSwordsGroup, {0, 0});
    ASSERT_NE(ring, nullptr);
    ring->SetStart(titan->transformPtr());
    EXPECT_EQ(ring->swordAxis.size(), ring->swordsEnable.size());
    ASSERT_GE(ring->swordAxis.size(), 4u);
    Frames(1);
    // One frame closes 2.75 x 1/60 of the gap.
    EXPECT_NEAR(ring->transform()->position().x, 30 * 2.75f / 60, 0.05f);
    titan->transform().setLocalScale({-1, 1, 1});
    Frames(1);
    EXPECT_LT(ring->transform()->localScale().x, 0);
    Frames(240);
    EXPECT_NEAR(ring->transform()->position().x, 30, 0.5f);
    eng::Destroy(titan);
    Frames(2);
    EXPECT_EQ(ActiveCopies(PrefabsSkillName::TitanPcSwordsGroup), 0);
}

TEST_F(V1bWeapons, RingShotGateAndReArm) {
    GameObject* titan = Node("titan", {0, 0});
    auto* ring = Spawn<TitanPcSwordsGroup>(PrefabsSkillName::TitanPcSwordsGroup, {0, 0});
    ring->SetStart(titan->transformPtr());
    const size_t n = ring->swordAxis.size();
    Frames(1);
    EXPECT_NE(ring->ShootSword(), nullptr);
    Frames(24);  // 0.4 s: inside the gate
    EXPECT_EQ(ring->ShootSword(), nullptr);
    Frames(7);
    EXPECT_NE(ring->ShootSword(), nullptr);
    EXPECT_EQ(ring->swordsEnable.size(), n - 2);
    Frames(160);  // the first axis is back 3 s after it fired, at the end of the order
    EXPECT_EQ(ring->swordsEnable.size(), n - 1);
    Frames(40);
    EXPECT_EQ(ring->swordsEnable.size(), n);
    // Taken again from its pool, the ring starts whole.
    PoolMgr::Despawn(ring->gameObject());
    auto* again = Spawn<TitanPcSwordsGroup>(PrefabsSkillName::TitanPcSwordsGroup, {0, 0});
    ASSERT_EQ(again, ring);
    again->SetStart(titan->transformPtr());
    EXPECT_EQ(again->swordsEnable.size(), n);
    EXPECT_NE(again->ShootSword(), nullptr);

    // Facing left, a stick pushed left sends the blades left.
    titan->transform().setLocalScale({-1, 1, 1});
    Frames(40);
    // The titan hands a mirrored ring the stick (-0.8, 0.6) mirrored about the vertical.
    for (int i = 0; i < 120; ++i) again->RotateAllSword(Vec2{0.8f, 0.6f});
    GameObject* left = again->ShootSword();
    ASSERT_NE(left, nullptr);
    const Vec2 axis = left->GetComponent<TitanPcSwords>()->Axis();
    EXPECT_NEAR(axis.x, -0.8f, 0.05f);  // up and to the left, as the stick points
    EXPECT_NEAR(axis.y, 0.6f, 0.05f);
}

TEST_F(V1bWeapons, BladeIsHarmlessForTenUnitsThenPushesWithoutDamageAndNeverTunnels) {
    // A thin block 40 units ahead: at the blade's top speed it crosses that in under a step.
    Dummy* wall = MakeDummy({40, 0}, {0.5f, 6});
    Dummy* behind = MakeDummy({44, 0});
    Dummy* near = MakeDummy({5, 0});  // within the first 10 units: flown through untouched
    Frames(1);
    auto* blade = Spawn<TitanPcSwords>(PrefabsSkillName::TitanPcSwords, {0, 0});
    ASSERT_NE(blade, nullptr);
    EXPECT_FALSE(blade->cl2->enabled());
    Frames(1);
    blade->rb2->setVelocity({8000, 0});
    for (int i = 0; i < 60 && blade->gameObject()->activeSelf(); ++i) Frames(1);
    EXPECT_FALSE(blade->gameObject()->activeSelf()) << "the blade flew through the wall";
    EXPECT_TRUE(near->pushes.empty());
    ASSERT_FALSE(wall->pushes.empty());
    EXPECT_NEAR(wall->pushes.back().x, TitanPcSwords::forceToTarget, 1);
    EXPECT_FALSE(behind->pushes.empty());  // on the line, 8 units ahead of the hit
    EXPECT_TRUE(wall->damages.empty());
    EXPECT_TRUE(behind->damages.empty());
    EXPECT_EQ(ActiveCopies(PrefabsSkillName::TitanPcSwords), 0);
    EXPECT_GE(ActiveCopies(PrefabsEffectName::TitanPcSwordHit), 1);
}

TEST_F(V1bWeapons, SlashHurtsAboutAThirdAndPushesAllWithinItsBudget) {
    std::vector<Dummy*> in;
    for (int i = 0; i < 30; ++i) in.push_back(MakeDummy({20.0f + (i % 6) * 1.5f, -4.0f + (i / 6) * 1.5f}));
    Frames(1);
    GameObject* go = pools->SpawnObject(PrefabsSkillName::TiviManSlashAttack, {0, 0});
    ASSERT_NE(go, nullptr);
    const int pushed = go->GetComponent<TiviManSlashAttack>()->Damager({22, 0});
    EXPECT_EQ(pushed, TiviManSlashAttack::kMaxColliders);
    int hurt = 0, moved = 0;
    for (Dummy* d : in) {
        hurt += d->damages.empty() ? 0 : 1;
        if (!d->pushes.empty()) {
            ++moved;
            EXPECT_GT(d->pushes[0].x, 0);  // away from the slash's own position
        }
    }
    EXPECT_EQ(moved, 22);
    EXPECT_GT(hurt, 0);
    EXPECT_LT(hurt, 15);
}

TEST_F(V1bWeapons, LightStrikesAtMostTwentyInItsConeAndUnjoints) {
    GameObject* light = Node("light", {0, 0});
    auto* l = light->AddComponent<TiviWomenScreenLight>();
    std::vector<Dummy*> in;
    for (int i = 0; i < 25; ++i) in.push_back(MakeDummy({8.0f + (i % 5) * 2.5f, -2.0f + (i / 5) * 1.0f}, {0.8f, 0.8f}));
    Dummy* outside = MakeDummy({10, 12});
    Dummy* trigger = MakeDummy({9, 0.5f}, {0.5f, 0.5f});
    trigger->GetComponent<BoxCollider2D>()->setIsTrigger(true);
    Frames(1);
    EXPECT_FALSE(l->InCone({10, 12}));
    EXPECT_EQ(l->Strike(), TiviWomenScreenLight::kMaxHits);
    int struck = 0;
    for (Dummy* d : in) struck += d->damages.empty() ? 0 : 1;
    EXPECT_EQ(struck, 20);
    EXPECT_TRUE(outside->damages.empty());
    EXPECT_TRUE(trigger->damages.empty());
}

TEST_F(V1bWeapons, ScreensTurnWithinTheirLimitsAndShineWhereTheStickPoints) {
    struct Row {
        Vec2 stick;
        bool left;
        float deg;
    };
    // Facing left the angle is what the mirrored titan needs to show the stick's own angle.
    const Row rows[] = {{{1, 0}, false, 0},     {{0, 1}, false, 40},  {{0, -1}, false, -40},     {{-1, 0}, false, 40},
                        {{-1, 0}, true, 0},     {{0, 1}, true, 40},   {{0, -1}, true, 320},      {{1, 0}, true, 180}};
    for (const Row& r : rows)
        EXPECT_NEAR(TiviWomen::ScreenAngle(r.stick, r.left), r.deg, 0.01f) << r.stick.x << "," << r.stick.y << " " << r.left;

    // A light in a mirrored titan, turned for a stick 20 degrees above the left horizontal.
    GameObject* body = Node("titan", {0, 0});
    body->transform().setLocalScale({-1, 1, 1});
    GameObject* light = GameObject::Create("screenLight", body->transformPtr());
    auto* l = light->AddComponent<TiviWomenScreenLight>();
    light->transform().setRotation(Quat::Euler(0, 0, TiviWomen::ScreenAngle({-0.94f, 0.342f}, true)));
    EXPECT_TRUE(l->InCone({-15, 5.5f}));
    EXPECT_FALSE(l->InCone({-15, -5.5f}));
    EXPECT_FALSE(l->InCone({15, 5.5f}));
}

TEST_F(V1bWeapons, BallRoamsWithinFiftyAndBlastsWhatItCrosses) {
    auto* ball = Spawn<ToiletEmperorBullet>(PrefabsSkillName::ToiletEmperorBullet, {0, 0});
    ASSERT_NE(ball, nullptr);
    ball->SetStart({0, 0}, {1, 0}, 1);
    // Past 50 units it is sent straight back at speed 70.
    ball->rb2->setPosition({60, 0});
    const Vec2 back = ball->Wander({300, 300});
    EXPECT_NEAR(back.x, -70, 0.01f);
    EXPECT_NEAR(back.y, 0, 0.01f);
    // Early kicks never go against the flight.
    ball->rb2->setPosition({0, 0});
    for (int i = 0; i < 50; ++i) EXPECT_GT(ball->Wander({70, 0}).x, 70 - 1e-3f);
    // A path that crosses a block blasts it, and the ball flies on.
    Dummy* d = MakeDummy({5, 0});
    Frames(1);
    ball->posInLastFrame = {0, 0};
    ball->transform()->setPosition({10, 0, 0});
    EXPECT_TRUE(ball->DamagerByRaycast());
    EXPECT_TRUE(d->damages.empty());
    EXPECT_TRUE(ball->gameObject()->activeSelf());
    Frames(150);  // its 2 s life
    EXPECT_EQ(ActiveCopies(PrefabsSkillName::ToiletEmperorBullet), 0);
}

TEST_F(V1bWeapons, StaffSoundsOnEveryContactButStrikesOncePerGap) {
    GameObject* go = Node("ironStaff", {0, 0});
    go->AddComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Kinematic);
    GameObject::Create("damagerPos", go->transformPtr());
    auto* staff = go->AddComponent<IronStaff>();
    Dummy* a = MakeDummy({2, 0});
    Dummy* weak = MakeDummy({-2, 0}, {1, 1}, 10);
    Frames(1);
    Collider2D* hit = a->GetComponent<Collider2D>();
    staff->OnTriggerEnter2D(hit);
    EXPECT_EQ(staff->hitSounds(), 0);  // still: nothing
    staff->StartRotate();
    staff->OnTriggerEnter2D(hit);
    staff->OnTriggerEnter2D(hit);
    EXPECT_EQ(staff->hitSounds(), 2);
    EXPECT_EQ(staff->strikes(), 1);
    EXPECT_EQ(a->pushes.size(), 1u);
    EXPECT_TRUE(weak->isDead());
    EXPECT_TRUE(weak->pushes.empty());
    Frames(4);
    staff->OnTriggerEnter2D(hit);
    EXPECT_EQ(staff->strikes(), 2);
}

TEST_F(V1bWeapons, CloudArrivesOrGoesBackWhenItsTitanIsGone) {
    GameObject* node = Node("SomersaultCloud", {40, 0});
    node->SetActive(false);
    auto* cloud = Spawn<SomersaultCloud>(PrefabsSkillName::SomersaultCloud, {0, 0});
    ASSERT_NE(cloud, nullptr);
    bool arrived = false;
    cloud->SetTarget(node->transformPtr(), [&] { arrived = true; });
    Frames(60);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(ActiveCopies(PrefabsSkillName::SomersaultCloud), 0);

    // The titan is destroyed while the cloud is still on its way.
    GameObject* titan = Node("titan", {400, 0});
    GameObject* under = GameObject::Create("SomersaultCloud", titan->transformPtr());
    auto* second = Spawn<SomersaultCloud>(PrefabsSkillName::SomersaultCloud, {0, 0});
    bool called = false;
    second->SetTarget(under->transformPtr(), [&] { called = true; });
    Frames(1);
    eng::Destroy(titan);
    Frames(3);
    EXPECT_FALSE(called);
    EXPECT_EQ(ActiveCopies(PrefabsSkillName::SomersaultCloud), 0);
}

// ---------------- scenes ----------------

struct V1bScenes : TitansFixture {
    // Drops the titan in the open next to the city, lets it land and holds the sticks.
    TitanBase* Land(SkillID id, Vec2 at = {60, -5}) {
        TitanBase* t = Drop(id, at);
        Seconds(5);
        return t;
    }
};

TEST_F(V1bScenes, EachTitanDropsLandsFightsAndLeaves) {
    struct Row {
        SkillID id;
        Vec2 move, attack;
    };
    const Row rows[] = {
        {SkillID::Wukong, {-0.6f, 0}, {-0.9f, -0.3f}},  // first: its staff needs the city standing
        {SkillID::TitanPC, {-0.9f, -0.2f}, {}},
        {SkillID::TitanTVMan, {-0.9f, -0.2f}, {}},
        {SkillID::TVWomen, {-0.5f, 0}, {-0.9f, -0.3f}},
        {SkillID::ToiletEmperor, {-0.9f, -0.2f}, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(SkillIDs::Name(r.id));
        const int before = Wrecked();
        const int shotsBefore = TitanStats::shots();
        TitanBase* t = Land(r.id);
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->hasLanded());
        Hold(r.move, r.attack);
        // The sticks change a little now and then, as a thumb does.
        for (int i = 0; i < 16; ++i) {
            Seconds(0.5f);
            Hold(r.move + Vec2{0, (i % 2) * 0.01f}, r.attack == Vec2{} ? Vec2{} : r.attack + Vec2{0, (i % 2) * 0.01f});
        }
        // The staff's strikes count for the monkey (earlier titans may have cleared its ground).
        int struck = 0;
        if (auto* w = dynamic_cast<Wukong*>(t)) {
            struck = w->ironStaff ? w->ironStaff->strikes() : 0;
            EXPECT_GT(struck, 0) << "the spinning staff met nothing";
        }
        EXPECT_GT(Wrecked() + (TitanStats::shots() - shotsBefore) + struck, before) << "it did nothing to the city";
        Hold({});
        Seconds(0.2f);
        Handle<GameObject> h(t->gameObject());
        t->GoAway();
        Seconds(6);  // a flier's departure, then the last shots' lives
        EXPECT_FALSE(h && !h->isDestroyPending());
        EXPECT_EQ(TitanShots::activeCount(), 0);
        EXPECT_TRUE(InGamePanelShown());
    }
}

TEST_F(V1bScenes, MonitorSwingsThrowASlashEachAndTheBladeCutsDuringThem) {
    auto* tv = static_cast<TiviMan*>(Land(SkillID::TitanTVMan, {130, -5}));
    ASSERT_NE(tv, nullptr);
    Hold({0.8f, -0.1f});
    Seconds(0.05f);
    ASSERT_TRUE(tv->isBladeAttacking);
    ASSERT_TRUE(tv->blade);
    EXPECT_TRUE(tv->blade->swinging);  // the blade's gate follows the move stick's loop
    Seconds(2.2f);
    // 0.55 s a swing: four by 2.25 s.
    EXPECT_EQ(tv->slashes(), 4);
    Hold({});
    Seconds(0.05f);
    EXPECT_FALSE(tv->blade->swinging);
    const int n = tv->slashes();
    Seconds(1);
    EXPECT_EQ(tv->slashes(), n);
}

TEST_F(V1bScenes, ToiletStoppingFireStopsOnlyItsWeapon) {
    auto* toilet = static_cast<ToiletEmperor*>(Land(SkillID::ToiletEmperor, {130, -5}));
    ASSERT_NE(toilet, nullptr);
    Hold({0.9f, -0.2f});
    Seconds(2.5f);
    EXPECT_EQ(toilet->shots(), 2);  // at 1.2 s and 2.4 s
    Hold({});
    Seconds(0.1f);
    ASSERT_FALSE(toilet->isAttack);
    const int shots = toilet->shots();
    const int voices = toilet->voices();
    // The voice loop speaks every 20 to 30 s: it still does after the weapon stopped.
    Seconds(31);
    EXPECT_GT(toilet->voices(), voices);
    EXPECT_EQ(toilet->shots(), shots);
    // Walking starts again under the stick.
    Hold({0.9f, 0});
    Seconds(0.5f);
    EXPECT_TRUE(toilet->isMove());
}

TEST_F(V1bScenes, MonkeyCallsItsCloudFromBehindAndLandingHidesIt) {
    auto* monkey = static_cast<Wukong*>(Land(SkillID::Wukong, {130, -5}));
    ASSERT_NE(monkey, nullptr);
    Hold({0, 0.9f});
    Seconds(0.1f);
    ASSERT_TRUE(monkey->cloudCreate);
    // Facing right: it comes in from the view's left edge.
    EXPECT_LT(monkey->cloudCreate->transform()->position().x, monkey->transform()->position().x);
    Seconds(1.5f);
    EXPECT_FALSE(monkey->cloudCreate && monkey->cloudCreate->gameObject()->activeSelf());
    EXPECT_TRUE(monkey->somersaultCloud->gameObject()->activeSelf());
    Hold({});
    Seconds(6);
    EXPECT_FALSE(monkey->somersaultCloud->gameObject()->activeSelf());
}

}  // namespace

namespace {

int ActiveIn(const char* pool) {
    auto stats = PoolMgr::instance()->PoolStats();
    auto it = stats.find(pool);
    return it == stats.end() ? 0 : it->second.active;
}

// Another map while the ring's blades fly and the monkey's cloud is on its way: all of it is
// back in its pools.
TEST_F(V1bScenes, AnotherMapTakesBackEverythingTheyFired) {
    TitanBase* pc = Land(SkillID::TitanPC, {130, -5});
    ASSERT_NE(pc, nullptr);
    Hold({0.9f, 0.1f});
    Seconds(1.2f);
    EXPECT_GE(ActiveIn("TitanPcSwords"), 1);
    EXPECT_EQ(ActiveIn("TitanPcSwordsGroup"), 1);
    MainGame::instance()->LoadMap(1);
    Seconds(0.1f);
    Hold({});
    EXPECT_EQ(ActiveIn("TitanPcSwords"), 0);
    EXPECT_EQ(ActiveIn("TitanPcSwordsGroup"), 0);

    TitanBase* monkey = Land(SkillID::Wukong, {130, -5});
    ASSERT_NE(monkey, nullptr);
    Hold({0, 0.9f});
    Seconds(1.0f / 30);
    EXPECT_EQ(ActiveIn("SomersaultCloud"), 1);
    MainGame::instance()->LoadMap(1);
    Seconds(0.1f);
    Hold({});
    EXPECT_EQ(ActiveIn("SomersaultCloud"), 0);
}

}  // namespace
