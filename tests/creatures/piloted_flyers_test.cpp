// The two piloted flyers on scripted sticks in a bare scene: flight and hit pause, the toilet's
// beam search, latch and hold, the duchess's chaos hole and its throw, water and leaving.
#include <cmath>

#include "creatures/astro_duchess.hpp"
#include "creatures/astro_toilet.hpp"
#include "creatures/pilot_panel.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/resources/resources.hpp"
#include "summoned_fixture.hpp"
#include "weapons/field/black_hole.hpp"
#include "frame/pool_member.hpp"
#include "creatures/summoned_kit.hpp"
#include "weapons/titan_stats.hpp"

using namespace eng;

namespace {
struct FlyerFixture : SummonedFixture {
    Vec2 move{}, attack{};
    int shown = 0, hidden = 0;
    std::function<void()> close;
    void SetUp() override {
        SummonedFixture::SetUp();
        TitanStats::Reset();
        PilotPanel::Clear();
        PilotPanel::moveStick = [this] { return move; };
        PilotPanel::attackStick = [this] { return attack; };
        PilotPanel::show = [this] { ++shown; };
        PilotPanel::hide = [this] { ++hidden; };
        PilotPanel::bindClose = [this](const Object*, std::function<void()> fn) { close = std::move(fn); };
    }
    void TearDown() override {
        PilotPanel::Clear();
        SummonedFixture::TearDown();
    }
    template <class F>
    F* Make(const char* path, Vec2 at) {
        GameObject* go = scene.Instantiate(*Resources::LoadPrefab(path), Vec3{at.x, at.y, 0}, Quat::identity());
        F* f = go->GetComponent<F>();
        f->SetUI();
        return f;
    }
};
}  // namespace

TEST_F(FlyerFixture, AnyDeflectionFliesAtFullSpeedAndAHitHaltsItBriefly) {
    auto* t = Make<AstroToilet>("Object/AstroToilet", {0, 0});
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(TitanStats::landed(), 1);
    move = {0.01f, 0};
    Frames(2);
    EXPECT_NEAR(t->Up_BodyRb2->velocity().magnitude(), t->moveSpeed, 1e-3f);
    move = {-0.5f, 0.2f};
    Frames(2);
    EXPECT_FALSE(t->directionIsRight);
    EXPECT_LT(t->transform()->localScale().x, 0) << "faces the way it flies";
    // A part's hit halts it for 0.2 s, stick or not.
    t->GetComponentInChildren<AstroToiletPartBase>()->IDamage(5, {});
    Frames(6);
    EXPECT_NEAR(t->Up_BodyRb2->velocity().magnitude(), 0, 1e-3f);
    Frames(10);
    EXPECT_NEAR(t->Up_BodyRb2->velocity().magnitude(), t->moveSpeed, 1e-2f);
}

TEST_F(FlyerFixture, BeamSearchTakesTheNearestForeignObjectAndLetsGoOfPooledOnes) {
    auto* t = Make<AstroToilet>("Object/AstroToilet", {0, 0});
    Frames(1);
    const Vec2 check = SummonedKit::Pos2(t->checkTarget1);
    Dummy* near = MakeDummy(check + Vec2{3, 1});
    MakeDummy(check + Vec2{9, 0});
    Frames(1);
    // Its own parts (and titans) are never the target; with nothing else round, the point.
    EXPECT_EQ(t->GetDamagerPos(check), SummonedKit::Pos2(near->transform()));
    EXPECT_EQ(t->GetDamagerPos({500, 500}), (Vec2{500, 500}));

    // A row of blocks along the beams: an empty beam's end runs out past the nearest one and
    // latches onto what lies behind it.
    for (int i = 0; i < 16; ++i) MakeDummy(check + Vec2{12.0f + i * 2, 0}, {1, 3});
    Frames(1);
    attack = {1, 0};
    Frames(40);
    ASSERT_TRUE(t->objTarget1 || t->objTarget2) << "a beam latched on";
    ObjBase* held = t->objTarget1 ? t->objTarget1.get() : t->objTarget2.get();
    EXPECT_NE(held->gameObject()->transform().root(), t->transform()) << "never its own part";
    const float hp = held->health();
    Frames(10);
    EXPECT_LT(held->health(), hp) << "1 a frame per beam";
    // The held object goes back to a pool (here: deactivated): it is not hurt any more.
    held->gameObject()->SetActive(false);
    const float frozen = held->health();
    Frames(10);
    EXPECT_EQ(held->health(), frozen);
    EXPECT_TRUE(t->objTarget1.get() != held && t->objTarget2.get() != held);
    // Let go of the stick: beams off.
    attack = {};
    Frames(1);
    EXPECT_FALSE(t->ElectricLine1->gameObject()->activeSelf());
}

TEST_F(FlyerFixture, WaterShortsTheToiletOutAndItsBeamsStop) {
    auto* t = Make<AstroToilet>("Object/AstroToilet", {0, 0});
    MakeDummy(SummonedKit::Pos2(t->transform()) + Vec2{14, 0});
    attack = {1, 0};
    Frames(5);
    ASSERT_TRUE(t->ElectricLine1->gameObject()->activeSelf());
    t->IEnterWater({0, 0});
    Frames(2);
    EXPECT_TRUE(t->brokenByWater);
    EXPECT_FALSE(t->ElectricLine1->gameObject()->activeSelf());
    EXPECT_FALSE(t->electricAttack.running());
    EXPECT_EQ(t->rb2->gravityScale(), 10);
    EXPECT_EQ(TitanStats::shortCircuited(), 1);
    // Shorted out, the close button takes it at once.
    Handle<AstroToilet> h(t);
    ASSERT_TRUE(close);
    close();
    Frames(1);
    EXPECT_FALSE(h);
    EXPECT_EQ(TitanStats::left(), 1);
    EXPECT_EQ(TitanStats::alive(), 0);
}

TEST_F(FlyerFixture, CloseButtonSendsItUpAndAway) {
    auto* t = Make<AstroToilet>("Object/AstroToilet", {0, 0});
    Handle<AstroToilet> h(t);
    Frames(2);
    close();
    EXPECT_EQ(hidden, 1);
    Seconds(2.3f);
    EXPECT_TRUE(h) << "the engine show first";
    Seconds(1.5f);
    EXPECT_FALSE(h) << "then the climb off the top";
    EXPECT_EQ(TitanStats::flying(), 1);
    EXPECT_EQ(CreatureStats::aliveOf("AstroToilet"), 0);
}

TEST_F(FlyerFixture, ChaosHoleThrowsWhatItHeldAlongTheLastAimWithinItsSpread) {
    auto* d = Make<AstroDuchess>("Object/AstroDuchess", {0, 0});
    Frames(1);
    attack = {1, 0};
    Frames(2);
    ASSERT_TRUE(d->redHole->gameObject()->activeSelf());
    EXPECT_FALSE(d->bodyCl2[0]->enabled());
    EXPECT_FALSE(d->bodyCl2[1]->enabled());
    // Its own parts do not go in: they carry the titans' tag the hole leaves alone.
    for (Collider2D* c : d->gameObject()->GetComponentsInChildren<Collider2D>()) {
        d->suck->OnTriggerEnter2D(c);
    }
    EXPECT_TRUE(d->suck->holdBackAfewItem.empty());
    EXPECT_TRUE(d->gameObject()->activeSelf());
    // Hold twenty objects by hand (the hole keeps some of what it swallows).
    std::vector<Dummy*> held;
    for (int i = 0; i < 20; ++i) {
        Dummy* x = MakeDummy({40.0f + i * 2, 40}, {1, 1});
        held.push_back(x);
        x->gameObject()->SetActive(false);
        d->suck->holdBackAfewItem.push_back({Handle<GameObject>(x->gameObject()), Handle<Rigidbody2D>(x->GetComponent<Rigidbody2D>())});
    }
    attack = {0.6f, 0.8f};
    Seconds(1.2f);
    attack = {};
    Frames(1);
    EXPECT_FALSE(d->redHole->gameObject()->activeSelf());
    EXPECT_TRUE(d->bodyCl2[0]->enabled());
    const float aim = std::atan2(0.8f, 0.6f) * kRad2Deg;
    for (Dummy* x : held) {
        ASSERT_TRUE(x->gameObject()->activeSelf());
        const Vec2 v = x->GetComponent<Rigidbody2D>()->velocity();
        const float speed = v.magnitude();
        EXPECT_GE(speed, 9.5f);
        EXPECT_LE(speed, 300.5f);
        float off = std::atan2(v.y, v.x) * kRad2Deg - aim;
        EXPECT_LE(std::fabs(off), 22.5f + 0.5f);
    }
}

TEST_F(FlyerFixture, DuchessLeavingWithAFullHoleGivesWhatItHeldBack) {
    auto* d = Make<AstroDuchess>("Object/AstroDuchess", {0, 0});
    GameObject* bomb = pools->SpawnObject(PrefabsSkillName::GBU_57Bomb, {60, 60});
    Frames(1);
    attack = {1, 0};
    Frames(2);
    bomb->SetActive(false);
    d->suck->holdBackAfewItem.push_back({Handle<GameObject>(bomb), Handle<Rigidbody2D>(bomb->GetComponent<Rigidbody2D>())});
    d->IEnterWater({0, 0});
    Frames(2);
    EXPECT_TRUE(d->redHole->gameObject()->activeSelf()) << "a hole open when water strikes stays open";
    close();
    Frames(2);
    EXPECT_TRUE(PoolMember::Of(bomb)->inPool) << "back in its pool, not lost";
    EXPECT_EQ(ActiveCopies(PrefabsSkillName::GBU_57Bomb), 0);
}
