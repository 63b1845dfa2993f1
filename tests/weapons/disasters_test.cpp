// The disasters on a bare scene: pools, their templates, a ground slab and dummies.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/collision2d.hpp"
#include "skills/managers/nature_managers.hpp"
#include "weapons/disasters/acid_rain.hpp"
#include "weapons/disasters/disaster_templates.hpp"
#include "weapons/disasters/geysers.hpp"
#include "weapons/disasters/ice_column.hpp"
#include "weapons/disasters/lighting_ball.hpp"
#include "weapons/disasters/lightning_strike.hpp"
#include "weapons/disasters/tornado.hpp"
#include "weapons/disasters/volcano.hpp"
#include "weapons/disasters/volcano_lava.hpp"
#include "weapons_fixture.hpp"
#include "world/main_map.hpp"

using namespace eng;

namespace {

// Writes down every acid start it receives.
struct AcidProbe : Dummy {
    int erosions = 0;
    void IStartErosive(bool spread) override {
        ++erosions;
        ObjBase::IStartErosive(spread);
    }
};

struct Disasters : WeaponsFixture {
    void SetUp() override {
        WeaponsFixture::SetUp();
        DisasterTemplates::Register();
    }
    float Seconds(float s) {
        Frames(static_cast<int>(s * 60.0f + 0.5f));
        return Time::time();
    }
    GameObject* Magnet(Vec2 at) {
        GameObject* go = scene.CreateGameObject("magnet");
        go->setLayer(Layer(TagAndLayer::magneticLayerMask));
        go->transform().setPosition({at.x, at.y, 0});
        auto* c = go->AddComponent<CircleCollider2D>();
        c->setRadius(0.5f);
        // A trigger, so a dummy laid over it is not shoved aside.
        c->setIsTrigger(true);
        return go;
    }
};

// Rise, wait, blow-up, seven seconds of lava, sink, back in its pool about 20.5 s after the
// start; lava taken 15 to 22 times.
TEST_F(Disasters, VolcanoTimeline) {
    MakeGround(-22.15f);
    auto* v = Spawn<Volcano>(PrefabsSkillName::Volcano, {0, 0});
    ASSERT_NE(v, nullptr);
    v->CallAEruptions();
    EXPECT_EQ(v->phase(), Volcano::Phase::Rising);
    EXPECT_NEAR(v->rb2->position().y, -30, 0.01f);
    Seconds(2.1f);
    const float risen = v->rb2->position().y;
    EXPECT_GE(risen, Volcano::kRiseMinY - 0.01f);
    EXPECT_LE(risen, Volcano::kRiseMaxY + 0.01f);
    EXPECT_EQ(v->lavaThisEruption(), 0);
    Seconds(4.6f);  // 1.5 s wait and 3 s of build-up
    EXPECT_EQ(v->phase(), Volcano::Phase::Erupting);
    EXPECT_GE(v->lavaThisEruption(), 1);
    Seconds(7.6f);
    EXPECT_EQ(v->phase(), Volcano::Phase::Sinking);
    EXPECT_GE(v->lavaThisEruption(), 15);
    EXPECT_LE(v->lavaThisEruption(), 22);
    EXPECT_TRUE(v->gameObject()->activeSelf());
    Seconds(7);
    EXPECT_FALSE(v->gameObject()->activeSelf()) << "returned after sinking";
    EXPECT_NEAR(v->rb2->position().y, -44, 0.05f);
    EXPECT_EQ(ActiveCopies(PrefabsSkillName::Volcano), 0);
}

// Returned mid-eruption (a map reset): no more lava, the mountain stops; taken again, it
// starts from the beginning.
TEST_F(Disasters, VolcanoResetMidEruptionStopsSpawningAndRestartsClean) {
    auto* v = Spawn<Volcano>(PrefabsSkillName::Volcano, {0, 0});
    v->CallAEruptions();
    Seconds(9);
    ASSERT_EQ(v->phase(), Volcano::Phase::Erupting);
    const int spawned = v->lavaThisEruption();
    ASSERT_GT(spawned, 0);
    pools->DespawnAllPool();
    const auto created = pools->PoolStats()["VolcanoLava"].created;
    Seconds(5);
    EXPECT_EQ(pools->PoolStats()["VolcanoLava"].created, created);
    EXPECT_EQ(v->phase(), Volcano::Phase::Idle);

    auto* again = Spawn<Volcano>(PrefabsSkillName::Volcano, {10, 0});
    ASSERT_EQ(again, v) << "the pooled copy is reused";
    again->CallAEruptions();
    EXPECT_EQ(again->lavaThisEruption(), 0);
    EXPECT_NEAR(again->rb2->position().y, -30, 0.01f);
    EXPECT_NEAR(again->rb2->position().x, 10, 0.01f);
}

// No collider for its first 0.3 s, so it cannot burst in the crater; then its first contact
// bursts it once, and the reused block flies armed and whole again.
TEST_F(Disasters, LavaArmsAfterItsGraceAndStartsCleanWhenReused) {
    Dummy* wall = MakeDummy({0, 0}, {4, 4});
    wall->rb2->setBodyType(RigidbodyType2D::Static);
    auto* lava = Spawn<VolcanoLava>(PrefabsSkillName::VolcanoLava, {0, 0});
    ASSERT_NE(lava, nullptr);
    lava->bombInfo.rb2->setGravityScale(0);
    Seconds(0.25f);
    EXPECT_FALSE(lava->bombInfo.isExplode);
    EXPECT_FALSE(lava->bombInfo.cl2->enabled());
    Seconds(0.2f);
    EXPECT_TRUE(lava->bombInfo.isExplode);
    EXPECT_EQ(Explosions("VolcanoLava"), 1);
    EXPECT_TRUE(wall->isBurning) << "burnt next to the blast";
    lava->OnCollisionEnter2D(Collision2D{});
    EXPECT_EQ(Explosions("VolcanoLava"), 1) << "exploded blocks ignore contacts";
    Seconds(2);
    ASSERT_FALSE(lava->gameObject()->activeSelf());

    auto* again = Spawn<VolcanoLava>(PrefabsSkillName::VolcanoLava, {50, 50});
    ASSERT_EQ(again, lava);
    EXPECT_FALSE(again->bombInfo.isExplode);
    EXPECT_EQ(again->bombInfo.rb2->bodyType(), RigidbodyType2D::Dynamic);
    EXPECT_TRUE(again->mainSprite->gameObject()->activeSelf());
    EXPECT_FALSE(again->bombInfo.cl2->enabled()) << "a fresh grace period";
}

// Drops stop at the first thing below: the roof takes every one, the floor under it none.
TEST_F(Disasters, AcidDropsCorrodeOnlyTheFirstThingHit) {
    MakeGround(-10);
    auto make = [&](Vec2 at) {
        GameObject* go = scene.CreateGameObject("slab");
        go->setLayer(Layer(TagAndLayer::buildingLayerMask));
        go->transform().setPosition({at.x, at.y, 0});
        go->AddComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Static);
        go->AddComponent<BoxCollider2D>()->setSize({20, 1});
        return go->AddComponent<AcidProbe>();
    };
    AcidProbe* roof = make({0, 0});
    AcidProbe* floor = make({0, -5});
    auto* rain = Spawn<AcidRain>(PrefabsSkillName::AcidRain, {0, 20});
    ASSERT_NE(rain, nullptr);
    Seconds(17);
    EXPECT_GE(rain->drops(), 20);
    EXPECT_EQ(roof->erosions, rain->drops());
    EXPECT_EQ(floor->erosions, 0);
    Seconds(4);
    EXPECT_FALSE(rain->gameObject()->activeSelf()) << "the cloud leaves";
}

// Every bolt near a magnet lands within 4 of it on the diagonal, whatever else is closer.
TEST_F(Disasters, BoltsGoToAMagnetNearby) {
    MakeGround(-10);
    MakeDummy({1, 0});
    const Vec2 m{12, 5};
    Magnet(m);
    for (int i = 0; i < 40; ++i) {
        auto t = LightningStrike::FindTarget({0, 0}, 30);
        ASSERT_TRUE(t.has_value());
        EXPECT_NEAR(t->x - m.x, t->y - m.y, 1e-4f);
        EXPECT_LE(std::fabs(t->x - m.x), LightningStrike::kMagnetScatter + 1e-4f);
    }
    // Beyond reach the magnet does not count.
    EXPECT_EQ(LightningStrike::GetMagnetic({40, 5}), nullptr);
}

// A ball by a magnet strikes the magnet's spot: the dummy sitting there takes its arrival
// blast and then each bolt. (The borders keep the ball on a line within 10 of the magnet.)
TEST_F(Disasters, LightingBallStrikesByTheMagnet) {
    const Vec2 m{5, -12.15f};
    MainMap::leftBorderPos = {m.x - 20, 0};
    MainMap::rightBorderPos = {m.x + 20, 0};
    MainMap::topBorderPos = {0, m.y + 10};
    MakeGround(-22.15f);
    Magnet(m);
    Dummy* byMagnet = MakeDummy(m, {9, 9});
    Dummy* aside = MakeDummy({m.x, m.y + 8}, {2, 2});
    auto* ball = Spawn<LightingBall>(PrefabsSkillName::LightingBall, m);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(byMagnet->damages.size(), 1u);
    Seconds(3.9f);
    ASSERT_TRUE(ball->gameObject()->activeSelf());
    EXPECT_EQ(ball->bolts(), 1);
    EXPECT_EQ(byMagnet->damages.size(), 2u);
    EXPECT_TRUE(aside->damages.empty());
}

// The drifting path keeps 10 from the side borders and the ground and 10 under the top.
TEST_F(Disasters, LightingBallPathStaysInsideTheMargins) {
    MainMap::leftBorderPos = {-30, 0};
    MainMap::rightBorderPos = {40, 0};
    MainMap::topBorderPos = {0, 20};
    auto* ball = Spawn<LightingBall>(PrefabsSkillName::LightingBall, {35, 15});
    for (int run = 0; run < 30; ++run)
        for (const Vec3& p : ball->GetCurvedPath()) {
            EXPECT_GE(p.x, -20 - 1e-4f);
            EXPECT_LE(p.x, 30 + 1e-4f);
            EXPECT_GE(p.y, -22.15f + 10 - 1e-4f);
            EXPECT_LE(p.y, 10 + 1e-4f);
            EXPECT_EQ(p.z, 0);
        }
}

// A ball's arrival blast happens where it was placed, never where its template stood.
TEST_F(Disasters, PooledBallBlastsOnlyWhereItIsPlaced) {
    MainMap::leftBorderPos = {-200, 0};
    MainMap::rightBorderPos = {200, 0};
    MainMap::topBorderPos = {0, 100};
    Dummy* atOrigin = MakeDummy({0, 0});
    Dummy* atSpot = MakeDummy({60, 40});
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(life);
        auto* ball = Spawn<LightingBall>(PrefabsSkillName::LightingBall, {60, 40});
        ASSERT_NE(ball, nullptr);
        EXPECT_EQ(atSpot->damages.size(), static_cast<size_t>(life + 1));
        EXPECT_EQ(ball->bolts(), 0) << "a fresh life";
        EXPECT_FALSE(ball->megaLightingExplode->activeSelf());
        PoolMgr::Despawn(ball->gameObject());
    }
    EXPECT_TRUE(atOrigin->damages.empty());
    EXPECT_TRUE(atOrigin->pushes.empty());
}

// With nothing to hit and no ground below, a bolt strikes nowhere: nothing at the origin is
// hurt or thrown.
TEST_F(Disasters, LightningThatFindsNothingDoesNotStrike) {
    Dummy* atOrigin = MakeDummy({0, 0});
    EXPECT_FALSE(ThunderManager::GetTarget({300, 300}, ThunderManager::kProbeDistance).has_value());
    GameObject* go = scene.CreateGameObject("ThunderManager");
    auto* thunder = go->AddComponent<ThunderManager>();
    EXPECT_FALSE(thunder->Strike({300, 300}));
    EXPECT_EQ(thunder->strikes(), 0);
    EXPECT_TRUE(atOrigin->damages.empty());
    EXPECT_TRUE(atOrigin->pushes.empty());
    EXPECT_EQ(ActiveCopies(PrefabsSkillName::ThunderEffect), 0);
    // With ground below, the bolt lands on it.
    MakeGround(-10);
    auto t = ThunderManager::GetTarget({100, 30}, ThunderManager::kProbeDistance);
    ASSERT_TRUE(t.has_value());
    EXPECT_NEAR(t->y, -10, 1e-3f);
}

TEST_F(Disasters, EarthquakeFlingLimit) {
    struct Case {
        int n, lo, hi;  // the limit lies in [lo, hi]
    };
    for (const Case& c : {Case{0, 0, 0}, Case{6, 0, 0}, Case{7, 1, 1}, Case{8, 1, 1}, Case{13, 1, 2},
                          Case{28, 4, 6}, Case{700, 100, 174}})
        for (int i = 0; i < 50; ++i) {
            const int limit = QuakeManager::DrawFlingLimit(c.n);
            EXPECT_GE(limit, c.lo) << c.n;
            EXPECT_LE(limit, c.hi) << c.n;
        }
}

// One spike of its own column; returned while rising, the column takes no second return and
// its next life shows only the spike it raises.
TEST_F(Disasters, IceColumnReturnsOnceAndRisesCleanAgain) {
    auto* col = Spawn<IceColumn>(PrefabsSkillName::IceColumn, {5, 0});
    ASSERT_NE(col, nullptr);
    ASSERT_GE(col->fewIceRb2.size(), 2u);
    EXPECT_EQ(col->shownSpikes(), 0);
    col->RiseUp();
    EXPECT_EQ(col->shownSpikes(), 1);
    Seconds(0.06f);
    PoolMgr::Despawn(col->gameObject());
    EXPECT_EQ(pools->PoolStats()["IceColumn"].waiting, 1);
    PoolMgr::Despawn(col->gameObject(), true);
    EXPECT_EQ(pools->PoolStats()["IceColumn"].waiting, 1) << "never on the stack twice";
    EXPECT_EQ(col->shownSpikes(), 0);

    auto* again = Spawn<IceColumn>(PrefabsSkillName::IceColumn, {-5, 0});
    ASSERT_EQ(again, col);
    EXPECT_EQ(again->shownSpikes(), 0);
    again->RiseUp();
    EXPECT_EQ(again->shownSpikes(), 1);
    Seconds(0.2f);
    const Vec2 top = again->iceActive->position();
    EXPECT_NEAR(top.x, -5, 0.05f);
    EXPECT_NEAR(top.y, 0, 0.05f);
    Seconds(3.5f);
    EXPECT_FALSE(again->gameObject()->activeSelf()) << "shattered and returned";
    EXPECT_EQ(pools->PoolStats()["IceColumn"].waiting, 1);
}

// A cloud, a geyser and a tornado returned part-way and taken again start their lives over.
TEST_F(Disasters, RainGeyserAndTornadoTakenTwiceStartClean) {
    MakeGround(-10);
    auto* rain = Spawn<AcidRain>(PrefabsSkillName::AcidRain, {0, 20});
    Seconds(4);
    ASSERT_GT(rain->drops(), 0);
    PoolMgr::Despawn(rain->gameObject());
    EXPECT_FALSE(rain->RainEffect->IsAlive()) << "its rain stops with it";
    ASSERT_EQ(Spawn<AcidRain>(PrefabsSkillName::AcidRain, {30, 20}), rain);
    EXPECT_EQ(rain->drops(), 0);
    Seconds(1.5f);
    EXPECT_GE(rain->drops(), 1) << "raining again";

    auto* geyser = Spawn<Geysers>(PrefabsSkillName::Geysers, {0, -10});
    ASSERT_NE(geyser, nullptr);
    EXPECT_TRUE(geyser->forceOn());
    Seconds(Geysers::mainTainEffectLifeTime - 1.5f);
    EXPECT_FALSE(geyser->forceOn()) << "the force ends before the water";
    PoolMgr::Despawn(geyser->gameObject());
    ASSERT_EQ(Spawn<Geysers>(PrefabsSkillName::Geysers, {20, -10}), geyser);
    EXPECT_TRUE(geyser->forceOn());
    EXPECT_TRUE(geyser->mainTainEffect->isPlaying());
    Seconds(Geysers::mainTainEffectLifeTime - 2 + Geysers::kLeaveSeconds + 0.5f);
    EXPECT_FALSE(geyser->gameObject()->activeSelf()) << "back in its pool once the water is down";

    auto* tornado = Spawn<Tornado>(PrefabsSkillName::Tornado, {0, -10});
    const int route = tornado->NewRoute();
    tornado->moveToYPos = 7;
    Seconds(0.5f);
    PoolMgr::Despawn(tornado->gameObject());
    EXPECT_NE(tornado->routeId(), route) << "its old route is over";
    ASSERT_EQ(Spawn<Tornado>(PrefabsSkillName::Tornado, {40, -3}), tornado);
    EXPECT_EQ(tornado->moveToYPos, -3);
    EXPECT_EQ(tornado->lastTimeUpdatePos, std::numeric_limits<float>::lowest());
}

}  // namespace
