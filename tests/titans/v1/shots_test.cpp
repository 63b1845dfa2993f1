// What the titans of this folder fire, on a small fixture: the salvo, the rocket's flight, the
// drill, the bomber and its bombs, the speaker shell, the sky shell's crater.
#include <gtest/gtest.h>

#include "titans/v1/titan_v1a_shots.hpp"
#include "titans/v1/titans_v1a.hpp"
#include "weapons/weapons_fixture.hpp"

using namespace eng;

struct TitanShotsTest : WeaponsFixture {
    void SetUp() override {
        WeaponsFixture::SetUp();
        TitanV1aShotTemplates::Register();
    }
    AstroGToiletGun* Pod(Vec2 at) {
        GameObject* go = scene.CreateGameObject("rocket1");
        go->transform().setPosition({at.x, at.y, 0});
        GameObject::Create("spawn", go->transformPtr());
        return go->AddComponent<AstroGToiletGun>();
    }
};

TEST_F(TitanShotsTest, TwoPodsFireFortyEightRocketsASalvoSpacedByTheirDelay) {
    AstroGToiletGun* a = Pod({0, 40});
    AstroGToiletGun* b = Pod({0, 44});
    a->StartGun();
    b->StartGun();
    Frames(20);  // 0.33 s: still in the 0.45 s wait
    EXPECT_EQ(a->fired() + b->fired(), 0);
    Frames(5 + 24 * 6 + 6);  // the first salvo and a little more, short of the reload
    EXPECT_EQ(a->fired(), AstroGToiletGun::bulletInARound);
    EXPECT_EQ(a->fired() + b->fired(), 48);
    ASSERT_GE(a->fireTimes.size(), 2u);
    EXPECT_NEAR(a->fireTimes.front(), 0.45f, 1.0f / 60 + 1e-3f);
    for (size_t i = 1; i < a->fireTimes.size(); ++i) {
        const float gap = a->fireTimes[i] - a->fireTimes[i - 1];
        EXPECT_GE(gap, AstroGToiletGun::delay - 1e-3f);
        EXPECT_LE(gap, AstroGToiletGun::delay + 1.0f / 60 + 1e-3f);
    }
    // The reload: 1.8..2 s with no rocket, then the next salvo.
    Frames(100);
    EXPECT_EQ(a->fired(), 24);
    Frames(30);
    EXPECT_GT(a->fired(), 24);
    a->StopGun();
    const int n = a->fired();
    Frames(30);
    EXPECT_EQ(a->fired(), n);
}

// The rocket covered the same distance per second at any frame rate (it was per frame).
TEST_F(TitanShotsTest, RocketSpeedIsPerSecondAtAnyFrameRate) {
    float travelled[2];
    const float dts[2] = {1.0f / 30, 1.0f / 120};
    for (int k = 0; k < 2; ++k) {
        Random::InitState(3);
        auto* r = Spawn<AstroGToiletRocket>(PrefabsSkillName::AstroGToiletRocket, {0, 50});
        ASSERT_NE(r, nullptr);
        r->noise = 0;
        r->SetStart(true);
        const float speed = r->actualySpeed;
        EXPECT_NEAR(r->FlightVelocity().magnitude(), speed / 60, 1e-2f);
        const int frames = static_cast<int>(0.5f / dts[k] + 0.5f);
        for (int i = 0; i < frames; ++i) scene.Tick(dts[k]);
        travelled[k] = r->transform()->position().x / speed * AstroGToiletRocket::speed;
        PoolMgr::Despawn(r->gameObject(), true);
    }
    EXPECT_NEAR(travelled[0], travelled[1], 0.05f * travelled[1]);
    EXPECT_GT(travelled[1], 40);
}

TEST_F(TitanShotsTest, RocketExplodesOnceThenWaitsForItsTrailThenGoesBack) {
    MakeGround(0);
    auto* r = Spawn<AstroGToiletRocket>(PrefabsSkillName::AstroGToiletRocket, {0, 3});
    ASSERT_NE(r, nullptr);
    r->gameObject()->transform().setRotation(Quat::Euler(0, 0, -90));
    r->SetStart(true);
    Frames(30);
    EXPECT_EQ(r->explosions(), 1);
    EXPECT_TRUE(r->wailForTrailClear);
    Frames(60 * 6);  // past the 5 s fuse: no second blast
    EXPECT_EQ(r->explosions(), 1);
    EXPECT_EQ(ActiveCopies(PrefabsSkillName::AstroGToiletRocket), 0);
    // Taken again, it starts clean.
    auto* again = Spawn<AstroGToiletRocket>(PrefabsSkillName::AstroGToiletRocket, {0, 30});
    EXPECT_FALSE(again->wailForTrailClear);
    EXPECT_FALSE(again->bombInfo.isExplode);
}

struct DrillFixture : TitanShotsTest {
    DrillOfTitan* drill = nullptr;
    void MakeDrill() {
        GameObject* go = scene.CreateGameObject("DrillHand");
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->setBodyType(RigidbodyType2D::Kinematic);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->setSize({3, 3});
        box->setIsTrigger(true);
        GameObject::Create("drillAxis", go->transformPtr());
        drill = go->AddComponent<DrillOfTitan>();
    }
};

TEST_F(DrillFixture, RunningDrillDamagesEveryEntryWithoutCooldownButThrottlesItsEffect) {
    MakeDrill();
    Dummy* inside = MakeDummy({0, 0});
    Frames(2);
    drill->ActiveDrill(true);
    Frames(2);
    EXPECT_TRUE(inside->damages.empty());  // was there before it started: only new entries count

    std::vector<Dummy*> entering;
    for (int i = 0; i < 4; ++i) entering.push_back(MakeDummy({0.3f * i - 0.5f, 0.9f}, {0.3f, 0.3f}));
    Dummy* titanPart = MakeDummy({0.5f, -0.9f}, {0.3f, 0.3f});
    titanPart->gameObject()->setTag(std::string(TagAndLayer::titanTag));
    Frames(2);
    for (Dummy* d : entering) {
        ASSERT_EQ(d->damages.size(), 1u);
        EXPECT_TRUE(d->damages[0] >= 50 && d->damages[0] <= 99) << d->damages[0];
    }
    EXPECT_TRUE(titanPart->damages.empty());
    EXPECT_EQ(drill->effects(), 1);  // four hits in one frame, one effect

    drill->StopDrill();
    EXPECT_FALSE(drill->isActiving);
    EXPECT_EQ(drill->drillAxis->localPosition(), (Vec3{0, 0, 0}));
}

TEST_F(TitanShotsTest, BomberDropsSixtyEightBombsAndGoesBackToItsPool) {
    MakeGround(0);
    GameObject* go = pools->SpawnObject(PrefabsSkillName::MostlySirenTitanSpawnBomb, Vec2{0, 30}, Quat(0, 0, 0, 0), true);
    auto* bomber = go->GetComponent<MostlySirenTitanSpawnBomb>();
    ASSERT_NE(bomber, nullptr);
    bomber->StartAttack();  // the titan's second start: two runs at once
    EXPECT_EQ(bomber->runsGoing(), 2);
    Frames(60 * 3);
    EXPECT_EQ(ActiveCopies(PrefabsSkillName::MostlySirenTitanSpawnBomb), 1);
    Frames(60 * 4);
    EXPECT_EQ(bomber->dropped(), 0);  // reset by its return
    EXPECT_EQ(ActiveCopies(PrefabsSkillName::MostlySirenTitanSpawnBomb), 0);
    EXPECT_EQ(Explosions("MostlySirenTitanFallingBomb") + ActiveCopies(PrefabsSkillName::MostlySirenTitanFallingBomb), 68);

    // Taken again it runs afresh.
    GameObject* again = pools->SpawnObject(PrefabsSkillName::MostlySirenTitanSpawnBomb, Vec2{0, 30}, Quat(0, 0, 0, 0), true);
    EXPECT_EQ(again->GetComponent<MostlySirenTitanSpawnBomb>()->runsGoing(), 1);
}

TEST_F(TitanShotsTest, FallingBombPushesWhatIsBelowItDown) {
    MakeGround(0);
    Dummy* below = MakeDummy({0, 0.6f}, {4, 1});
    auto* bomb = Spawn<MostlySirenTitanFallingBomb>(PrefabsSkillName::MostlySirenTitanFallingBomb, {0, 4});
    ASSERT_NE(bomb, nullptr);
    bomb->SetStartForMiniClusterBombs();
    Frames(30);
    ASSERT_FALSE(below->pushes.empty());
    EXPECT_EQ(below->pushes.back(), (Vec2{0, -MostlySirenTitanFallingBomb::forceToBlockDown}));
    EXPECT_EQ(ActiveCopies(PrefabsSkillName::MostlySirenTitanFallingBomb), 0);
}

TEST_F(TitanShotsTest, SpeakerShellFliesThroughTitanPartsAndBlowsOnAnythingElse) {
    Dummy* titanPart = MakeDummy({0, -4}, {2, 2});
    titanPart->gameObject()->setTag(std::string(TagAndLayer::titanTag));
    Dummy* block = MakeDummy({0, -12}, {2, 2});
    auto* shell = Spawn<SpeakerManBullet>(PrefabsSkillName::speakerManBullet, {0, 0});
    ASSERT_NE(shell, nullptr);
    Frames(3);
    // Asked for 360 units/s; the physics moves a body at most 2 units a step.
    EXPECT_LE(shell->GetComponent<Rigidbody2D>()->velocity().y, -99);
    Frames(60);
    EXPECT_EQ(Explosions("SpeakerManBullet"), 1);
    EXPECT_FALSE(block->damages.empty());
    EXPECT_TRUE(titanPart->damages.empty());
    EXPECT_EQ(ActiveCopies(PrefabsSkillName::speakerManBullet), 0);
}

TEST(SpeakerManAim, NoDeadSquareAndBehindAimsStraightUpOrDown) {
    struct Row {
        Vec2 stick;
        int direction;
        float deg;
    };
    const Row rows[] = {
        {{1, 0}, 1, 90},       {{0.1f, 0.0f}, 1, 90},  // a tiny push still aims: no dead square
        {{-1, 1}, 1, 180},     // behind and up, facing right: straight up (the shell leaves along -up)
        {{-1, -1}, 1, 0},      // behind and down: straight down
        {{-1, 0}, -1, 270},    {{1, 1}, -1, 180},  {{0.7f, 0.7f}, 1, 135},
    };
    for (const Row& r : rows) {
        float a = SpeakerMan::GunAngle(r.stick, r.direction);
        while (a < 0) a += 360;
        while (a >= 360) a -= 360;
        EXPECT_NEAR(a, r.deg, 0.01f) << r.stick.x << "," << r.stick.y << " dir " << r.direction;
    }
}

TEST_F(TitanShotsTest, SkyShellCraterSizeAndDig) {
    for (int i = 0; i < 20; ++i) {
        const float s = DestroyedTitansDuoBullet::CraterSize(20);
        EXPECT_TRUE(s >= 65.8f - 1e-3f && s <= 69.2f + 1e-3f) << s;
    }
}
