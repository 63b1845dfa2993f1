// The radio and clock titans' weapons in the game scene: the radio tower's aim, volley and
// bullets, the clock's shell pairs and shells; what each breaks when dropped through the palette.
#include "titans_fixture.hpp"

#include <cmath>
#include <vector>

#include "engine/core/layers.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "frame/tag_and_layer.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "titans/titan_part_base.hpp"
#include "titans/v1/clock_man.hpp"
#include "titans/v1/titan_radio.hpp"
#include "titans/v1/titan_radio_bullet.hpp"
#include "world/obj_base.hpp"

using namespace eng;

namespace {

struct Target : ObjBase {
    std::vector<float> damages;
    std::vector<Vec2> pushes;
    void IDamage(float d, Vec2 p) override {
        damages.push_back(d);
        ObjBase::IDamage(d, p);
    }
    void ISetVelocity(Vec2 v) override {
        pushes.push_back(v);
        ObjBase::ISetVelocity(v);
    }
};

struct TitanWeapons : TitansFixture {
    // Standing on open ground right of the city, steered.
    template <class T>
    T* Standing(const char* path, float x = 130) {
        TitanBase* t = Make(path, {x, kGroundY + 13});
        t->SetUI();
        t->SetUpInAppeart();
        Seconds(2.5f);
        return static_cast<T*>(t);
    }
    Target* MakeTarget(Vec2 at, bool solid = false) {
        GameObject* go = scene->CreateGameObject("target");
        go->setLayer(Layers::NameToLayer(TagAndLayer::buildingLayerMask));
        go->transform().setPosition({at.x, at.y, 0});
        if (!solid) go->AddComponent<Rigidbody2D>()->setGravityScale(0);
        go->AddComponent<BoxCollider2D>()->setSize({0.8f, 0.8f});
        auto* t = go->AddComponent<Target>();
        t->maxHealth = 10000;
        t->setHealth(10000);
        return t;
    }
    template <class B>
    B* Shot(PrefabsSkillName id, Vec2 at, float flightDeg, float downAxisOffset) {
        GameObject* go = PoolMgr::instance()->SpawnObject(id, at, Quat::Euler({0, 0, flightDeg + downAxisOffset}));
        TitanShots::Fired(go);
        return go->GetComponent<B>();
    }
    int Active(PrefabsSkillName id) const {
        auto stats = PoolMgr::instance()->PoolStats();
        auto it = stats.find(std::string(PoolIdName(id)));
        return it == stats.end() ? 0 : it->second.active;
    }
};

TEST(RadioAim, TheTowerKeepsWithinFortyDegreesOfTheWayItFaces) {
    struct Case {
        float stick;
        int facing;
        float tower;
    };
    for (Case c : {Case{0, 1, 0}, Case{25, 1, 25}, Case{90, 1, 40}, Case{-90, 1, -40}, Case{180, 1, 40}, Case{-100, 1, -40},
                   Case{180, -1, 180}, Case{-170, -1, -170}, Case{-90, -1, -140}, Case{90, -1, 140}, Case{-30, -1, -140},
                   Case{30, -1, 140}, Case{150, -1, 150}, Case{0, -1, 0}})
        EXPECT_FLOAT_EQ(TitanRadio::ClampAim(c.stick, c.facing), c.tower) << c.stick << " facing " << c.facing;
}

TEST_F(TitanWeapons, TheMoveStickFiresOutsideItsSquareOneVolleyAtATime) {
    auto* t = Standing<TitanRadio>("Object/TitanRadio");
    Hold({0.2f, 0.2f});
    Seconds(1.5f);
    EXPECT_FALSE(t->firing());
    EXPECT_EQ(TitanStats::shots(), 0);
    Hold({0.3f, 0});
    Seconds(0.8f);
    EXPECT_TRUE(t->firing());
    EXPECT_EQ(TitanStats::shots(), 0);
    Seconds(0.1f);
    EXPECT_EQ(TitanStats::shots(), 1) << "the first bullet 0.85 s after the attack starts";
    // 8 s in: shots at 0.85, 3.05, 5.25, 7.45 s; every 3.5 s of attack used to add a loop.
    Seconds(7.1f);
    EXPECT_EQ(TitanStats::shots(), 4);
    EXPECT_TRUE(t->tower()->showLaser);
    const Vec2 d = t->tower()->LaserDirection();
    EXPECT_GT(d.x, 0.99f) << "aimed straight ahead";
    Hold({});
    Seconds(0.1f);
    EXPECT_FALSE(t->tower()->isShooting);
    EXPECT_TRUE(Log::Contains("stop shotting"));
}

// Quiet for 2.2 s after a volley, the tower marks up to two targets near the laser's end; each
// marker pulses once and goes back to its pool.
TEST_F(TitanWeapons, AQuietTowerMarksAtMostTwoTargetsNearItsLaser) {
    struct Case {
        int targets, marked;
    };
    for (Case c : {Case{0, 0}, Case{5, 2}}) {
        auto* t = Standing<TitanRadio>("Object/TitanRadio", c.targets ? 130 : 160);
        Hold({1, 0});
        Seconds(0.3f);
        Hold({});
        const Vec2 o = t->tower()->LaserOrigin();
        std::vector<Target*> targets;
        for (int i = 0; i < c.targets; ++i) targets.push_back(MakeTarget(o + Vec2{12.0f + i * 1.2f, 0}));
        int most = 0;
        for (int f = 0; f < 60 * 5; ++f) {  // the pulses come every 2.2 s: at 0.1, 2.3 (too soon), 4.5 s
            Seconds(1.0f / 60);
            most = std::max(most, Active(PrefabsSkillName::TitanRadioAim));
        }
        EXPECT_EQ(most, c.marked) << c.targets;
        Seconds(2);
        EXPECT_EQ(Active(PrefabsSkillName::TitanRadioAim), 0) << "each pulses once and goes back";
        for (Target* x : targets) Destroy(x->gameObject());
        Destroy(t->gameObject());
        Seconds(0.1f);
    }
}

// The departure used to leave the fire routine calling a tower already destroyed.
TEST_F(TitanWeapons, LeavingWhileFiringStopsTheTowerAndRemovesIt) {
    auto* t = Standing<TitanRadio>("Object/TitanRadio");
    Hold({1, 0});
    Seconds(2);
    ASSERT_GE(TitanStats::shots(), 1);
    Handle<GameObject> tower(t->tower()->gameObject());
    Panel()->CloseControlTitanButton->onClick.Invoke();
    Seconds(1.0f / 30);
    EXPECT_FALSE(tower);
    const int shots = TitanStats::shots();
    Seconds(4);
    EXPECT_EQ(TitanStats::shots(), shots);
    EXPECT_EQ(TitanStats::alive(), 0);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

// Armed only 14 units out: a wall at 10 passes through it, a wall at 20 stops it.
TEST_F(TitanWeapons, ARadioBulletArmsFourteenUnitsOut) {
    struct Case {
        float wall;
        bool explodes;
    };
    for (Case c : {Case{10, false}, Case{20, true}}) {
        const Vec2 from{150, 300};
        Target* wall = MakeTarget(from + Vec2{c.wall, 0}, true);
        auto* b = Shot<TitanRadioBullet>(PrefabsSkillName::TitanRadioBullet, from, 0, 90);
        ASSERT_NE(b, nullptr);
        Handle<GameObject> h(b->gameObject());
        // Box2D moves a body at most 2 units a step: the bullet flies at 100 units a second.
        Seconds(c.wall / 100 + 0.1f);
        EXPECT_EQ(!h->activeSelf(), c.explodes) << c.wall;
        Destroy(wall->gameObject());
        PoolMgr::Despawn(h.get(), true);
        Seconds(0.1f);
    }
}

TEST_F(TitanWeapons, ARadioBulletBurstsInTheAirFourSecondsAfterArming) {
    auto* b = Shot<TitanRadioBullet>(PrefabsSkillName::TitanRadioBullet, {150, 100}, 90, 90);
    Handle<GameObject> h(b->gameObject());
    Seconds(4.05f);
    EXPECT_TRUE(h->activeSelf());
    Seconds(0.25f);
    EXPECT_FALSE(h->activeSelf()) << "14 units take 0.14 s, then 4 s";
}

// Of twelve objects in reach, nine are hurt and all twelve thrown; a titan there is untouched.
TEST_F(TitanWeapons, ARadioBlastHurtsNineThrowsTwelveAndSparesTitans) {
    auto* t = Standing<TitanBase>("Object/ClockMan");
    const Vec2 c = Pos(t) + Vec2{0, -3};
    std::vector<Target*> targets;
    for (int i = 0; i < 12; ++i) targets.push_back(MakeTarget(c + Vec2{std::cos(i * 0.52f) * 4, std::sin(i * 0.52f) * 4}));
    std::vector<float> health;
    for (auto& p : t->parts()) health.push_back(p->health());
    auto* b = Shot<TitanRadioBullet>(PrefabsSkillName::TitanRadioBullet, c, 0, 90);
    b->Explode();
    int hurt = 0, thrown = 0;
    for (Target* x : targets) {
        hurt += static_cast<int>(x->damages.size());
        thrown += static_cast<int>(x->pushes.size());
        for (float d : x->damages) EXPECT_TRUE(d >= 40 && d <= 120) << d;
        for (Vec2 v : x->pushes) EXPECT_NEAR(v.magnitude(), 140, 0.01f);
    }
    EXPECT_EQ(hurt, 9);
    EXPECT_EQ(thrown, 12);
    for (size_t i = 0; i < health.size(); ++i) EXPECT_EQ(t->parts()[i]->health(), health[i]);
}

TEST_F(TitanWeapons, TheClockFiresPairsEveryTwoPointFourSecondsAndKeepsWalking) {
    auto* t = Standing<ClockMan>("Object/ClockMan");
    Hold({1, 0}, {1, 0.2f});
    std::vector<int> frames;
    int shots = TitanStats::shots();
    for (int f = 1; f <= 340; ++f) {
        Seconds(1.0f / 60);
        if (TitanStats::shots() != shots) {
            shots = TitanStats::shots();
            frames.push_back(f);
        }
    }
    // 0.5, 0.7, 2.9, 3.1, 5.3, 5.5 s after the push.
    const std::vector<int> want = {30, 42, 174, 186, 318, 330};
    ASSERT_EQ(frames.size(), want.size());
    // Each wait ends on the first frame past its time: a frame late at most, per wait.
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(frames[i], want[i], static_cast<int>(i) + 1) << i;
    for (size_t i = 1; i < want.size(); i += 2) EXPECT_NEAR(frames[i] - frames[i - 1], 12, 1) << "a pair";
    EXPECT_TRUE(t->isMove()) << "firing leaves the walk running";
    EXPECT_NE(t->walkPhase(), 0);
    Hold({1, 0}, {});
    Seconds(3);
    EXPECT_EQ(TitanStats::shots(), shots) << "release stops the fire";
    EXPECT_TRUE(t->isMove());
}

TEST_F(TitanWeapons, AClockShellBlastsEightAndWaitsForItsSmokeBeforeThePool) {
    // In view (particles off screen are not simulated), over the city.
    const Vec2 c{30, 12};
    std::vector<Target*> targets;
    for (int i = 0; i < 12; ++i) targets.push_back(MakeTarget(c + Vec2{std::cos(i * 0.52f) * 4, std::sin(i * 0.52f) * 4}));
    // A trail of smoke behind it in the empty sky, then it goes off in the ring.
    auto* shell = Shot<ClockManBullet>(PrefabsSkillName::clockManBullet, c + Vec2{0, 40}, 0, 90);
    Seconds(0.3f);
    shell->transform()->setPosition({c.x, c.y, 0});
    shell->Explode();
    int hurt = 0;
    for (Target* x : targets) {
        hurt += static_cast<int>(x->damages.size());
        for (Vec2 v : x->pushes) EXPECT_NEAR(v.magnitude(), 160, 0.01f);
    }
    EXPECT_EQ(hurt, 8);
    EXPECT_TRUE(shell->waitingForTrail());
    EXPECT_EQ(Active(PrefabsSkillName::clockManBullet), 1) << "its smoke still hangs";
    Seconds(2);
    EXPECT_EQ(Active(PrefabsSkillName::clockManBullet), 0);
    // Taken again, it flies and arms as new.
    auto* again = Shot<ClockManBullet>(PrefabsSkillName::clockManBullet, {150, 200}, 0, 90);
    EXPECT_FALSE(again->waitingForTrail());
    Seconds(0.1f);
    EXPECT_NEAR(again->transform()->position().x, 150 + 0.1f * 100, 2);
}

struct PaletteCase {
    SkillID skill;
    Vec2 move, attack;
};

// Each titan picked through the switch and tapped over the city: it lands, walks and fires into
// the buildings, then leaves on the close button; what it fired is back in the pools after a reset.
TEST_F(TitanWeapons, EachTitanDroppedOnTheCityBreaksIt) {
    for (PaletteCase c : {PaletteCase{SkillID::TitanRadio, {-1, -0.3f}, {}}, PaletteCase{SkillID::ClockMan, {-1, 0}, {-1, -0.2f}}}) {
        const int before = Wrecked();
        const int shots = TitanStats::shots();
        Handle<TitanBase> t(Drop(c.skill, {60, -5}));
        ASSERT_TRUE(t) << SkillIDs::Name(c.skill);
        Seconds(4.5f);
        Hold(c.move, c.attack);
        Seconds(8);
        Hold({});
        EXPECT_GT(TitanStats::shots(), shots + 2) << SkillIDs::Name(c.skill);
        EXPECT_GT(Wrecked(), before + 5) << SkillIDs::Name(c.skill);
        Panel()->CloseControlTitanButton->onClick.Invoke();
        EXPECT_TRUE(InGamePanelShown());
        Seconds(3.5f);
        EXPECT_FALSE(t);
        MainGame::instance()->LoadMap(MainGame::currenMap);  // the reset button
        Seconds(3);
        EXPECT_EQ(TitanShots::activeCount(), 0);
    }
    EXPECT_EQ(TitanStats::left(), 2);
}

}  // namespace
