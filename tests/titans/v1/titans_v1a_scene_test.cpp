// Each titan of this folder on map 1, dropped through the palette with a tap, landed, steered
// with the panel's sticks and sent away with the close button.
#include <gtest/gtest.h>

#include "titans/titans_fixture.hpp"
#include "titans/v1/titans_v1a.hpp"
#include "world/main_map.hpp"
#include "world/obj_base.hpp"

using namespace eng;

namespace {
int Active(PrefabsSkillName id) {
    auto stats = PoolMgr::instance()->PoolStats();
    auto it = stats.find(std::string(PoolIdName(id)));
    return it == stats.end() ? 0 : it->second.active;
}
}  // namespace

struct TitansV1a : TitansFixture {
    template <class T>
    T* DropAs(SkillID skill, Vec2 at = {20, -5}) {
        TitanBase* t = Drop(skill, at);
        EXPECT_NE(t, nullptr);
        T* typed = dynamic_cast<T*>(t);
        EXPECT_NE(typed, nullptr);
        Seconds(4);  // falls and lands
        if (typed) EXPECT_TRUE(typed->hasLanded());
        return typed;
    }
    void Leave(TitanBase* t) {
        Handle<TitanBase> h(t);
        Hold({}, {});
        Panel()->CloseControlTitanButton->onClick.Invoke();
        Seconds(4);
        EXPECT_FALSE(h) << "still there after the close button";
    }
};

TEST_F(TitansV1a, ToiletFiresFortyEightRocketSalvosThatWreckTheCity) {
    auto* t = DropAs<AstroGToilet>(SkillID::AstroGToilet);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->footIncrease(), 15);
    const int before = Wrecked();
    Hold({}, {1, 0.2f});
    Seconds(1.0f / 60);
    Hold({}, {1, 0.25f});  // it fires once the stick has moved
    Seconds(0.45f + 24 * 0.1f + 0.1f);
    EXPECT_EQ(t->rocket1->fired() + t->rocket2->fired(), 48);
    Seconds(3);
    EXPECT_GT(Wrecked(), before);
    // Released: the pods stop and the rockets all go back.
    Hold({}, {});
    Seconds(1.0f / 60);
    const int fired = t->rocket1->fired() + t->rocket2->fired();
    Seconds(6);
    EXPECT_EQ(t->rocket1->fired() + t->rocket2->fired(), fired);
    EXPECT_EQ(Active(PrefabsSkillName::AstroGToiletRocket), 0);
    Leave(t);
}

TEST_F(TitansV1a, ToiletStickHeldStillDoesNotStartFiring) {
    auto* t = DropAs<AstroGToilet>(SkillID::AstroGToilet);
    ASSERT_NE(t, nullptr);
    t->attackJoyStickLastFrame = {0.6f, 0.2f};
    Hold({}, {0.6f, 0.2f});
    Seconds(1);
    EXPECT_FALSE(t->isAttack);
    EXPECT_EQ(t->rocket1->fired(), 0);
}

TEST_F(TitansV1a, CameraManSwingsItsHammerWithTheMoveStickAndLeaves) {
    auto* t = DropAs<CameraMan>(SkillID::TitanCameraMan, {4, -5});
    ASSERT_NE(t, nullptr);
    const Vec3 hand0 = t->handMove->position();
    const int before = Wrecked();
    for (int i = 0; i < 6; ++i) {
        Hold({1, -0.5f});
        Seconds(1);
        Hold({-1, 0.9f});
        Seconds(1);
    }
    EXPECT_NE(t->handMove->position(), hand0);
    auto* hammer = t->gameObject()->GetComponentInChildren<CameraManHammer>();
    ASSERT_NE(hammer, nullptr);
    EXPECT_GT(hammer->strikes() + (Wrecked() - before), 0);
    Leave(t);
}

TEST_F(TitansV1a, SkyCannonCallsShellsDownOnlyInsideTheView) {
    auto* t = DropAs<DestroyedTitansDuo>(SkillID::DestroyedTitansDuo, {-20, -5});
    ASSERT_NE(t, nullptr);
    const int before = Wrecked();
    Hold({0.5f, 0});
    Seconds(0.5f + 0.05f);
    EXPECT_EQ(t->shots, 1);
    Hold({});
    Seconds(1.0f / 60);
    Seconds(2.5f);
    EXPECT_EQ(t->called, 1);  // released after the shot: its shell still comes
    Seconds(4);
    EXPECT_GT(Wrecked(), before);
    // Far past the view's edge nothing is called.
    EXPECT_FALSE(DestroyedTitansDuo::TargetInView(1000));
    EXPECT_FALSE(DestroyedTitansDuo::TargetInView(-1000));
    EXPECT_TRUE(DestroyedTitansDuo::TargetInView(0));
    Leave(t);
    Seconds(3);
    EXPECT_EQ(Active(PrefabsSkillName::DestroyedTitansDuoBullet), 0);
}

TEST_F(TitansV1a, DrillManChewsBlocksWhileTheMoveStickIsOut) {
    auto* t = DropAs<DrillMan>(SkillID::TitanDrillMan, {-8, -5});
    ASSERT_NE(t, nullptr);
    const int before = Wrecked();
    Hold({1, -0.4f});
    Seconds(6);
    EXPECT_TRUE(t->drillIsActiving);
    EXPECT_TRUE(t->drillHand->isActiving);
    EXPECT_GT(Wrecked(), before);
    Hold({});
    Seconds(1.0f / 60 * 2);
    EXPECT_FALSE(t->drillHand->isActiving);
    EXPECT_EQ(t->drillHand->drillAxis->localPosition(), (Vec3{0, 0, 0}));
    Leave(t);
}

TEST_F(TitansV1a, ThreeEyedLasersPulseAndStoppingKeepsTheWalkAndHover) {
    auto* t = DropAs<ErlangShen>(SkillID::ErlangShen, {-10, -5});
    ASSERT_NE(t, nullptr);
    const int before = Wrecked();
    Hold({0, 1}, {1, -0.3f});
    Seconds(3);
    EXPECT_TRUE(t->isHovering());
    EXPECT_GE(t->pulses, 3);
    EXPECT_TRUE(t->elangShenHalberd->isAttack);
    Seconds(3);
    EXPECT_GT(Wrecked(), before);
    Hold({0, 1}, {});
    Seconds(0.2f);
    EXPECT_FALSE(t->elangShenHalberd->isAttack);
    EXPECT_TRUE(t->isHovering());  // the lasers' stop left the hover alone
    Leave(t);
}

TEST_F(TitansV1a, SirenTitanCallsBombersThatReturnToTheirPool) {
    auto* t = DropAs<MostlySirenTitan>(SkillID::MostlySirenTitan, {-15, -5});
    ASSERT_NE(t, nullptr);
    const int before = Wrecked();
    Hold({1, -0.4f});
    Seconds(2.9f);
    EXPECT_EQ(t->bombers, 0);
    Seconds(0.2f);
    EXPECT_EQ(t->bombers, 1);
    Seconds(7.1f);
    EXPECT_EQ(t->bombers, 2);  // at 3 s and 10 s
    Seconds(1);
    EXPECT_GT(Wrecked(), before);
    Hold({});
    // The last drops leave about 6 s after the second bomber; a bomb that meets nothing goes
    // back after 8 s.
    Seconds(14);
    EXPECT_EQ(Active(PrefabsSkillName::MostlySirenTitanSpawnBomb), 0);
    EXPECT_EQ(Active(PrefabsSkillName::MostlySirenTitanFallingBomb), 0);
    Leave(t);
}

TEST_F(TitansV1a, SonarChargesThenItsChestBeamSetsOffAnAtomBlastSparingTitans) {
    auto* t = DropAs<SonaMan>(SkillID::TitanSonar, {-10, -5});
    ASSERT_NE(t, nullptr);
    t->delayTriggerAtomBomb = 0;
    const int before = Wrecked();
    Hold({}, {1, -0.35f});
    Seconds(1.2f);
    EXPECT_EQ(t->atomBombs, 0);  // still charging
    EXPECT_EQ(t->chest.ticks, 0);
    Seconds(0.3f);
    EXPECT_GT(t->chest.ticks, 0);
    EXPECT_EQ(t->atomBombs, 1);  // the first tick that hits, with the countdown at 0
    EXPECT_GE(t->delayTriggerAtomBomb, 2.45f - 0.2f);
    Seconds(2);
    EXPECT_GT(Wrecked(), before);
    EXPECT_TRUE(t->hasLanded());
    Leave(t);
}

TEST_F(TitansV1a, SpeakerGunFiresRecoilingShellsFromPointThreeSeconds) {
    auto* t = DropAs<SpeakerMan>(SkillID::TitanSpeakerMan, {-10, -5});
    ASSERT_NE(t, nullptr);
    Hold({1, -0.2f});
    Seconds(0.25f);
    Hold({});
    Seconds(1);
    EXPECT_EQ(t->shells, 0);  // released inside 0.3 s: nothing
    const int before = Wrecked();
    Hold({1, -0.2f});
    Seconds(0.35f);
    EXPECT_EQ(t->shells, 1);
    Seconds(4.1f);
    EXPECT_EQ(t->shells, 3);
    Seconds(1);
    EXPECT_GT(Wrecked(), before);
    Leave(t);
}

TEST_F(TitansV1a, AlienBreathesFireThatSetsTheCityAlight) {
    auto* t = DropAs<TitanAlien>(SkillID::TitanAlien, {-10, -5});
    ASSERT_NE(t, nullptr);
    Hold({}, {1, -0.2f});
    Seconds(1.0f / 60);
    Hold({}, {1, -0.25f});
    Seconds(1.05f);
    EXPECT_EQ(t->burns, 0);  // the wind-up: first fire at 1.1 s
    Seconds(0.1f);
    EXPECT_EQ(t->burns, 1);
    Seconds(3);
    int burning = 0;
    for (ObjBase* o : scene->FindObjectsOfType<ObjBase>(false))
        if (o->isBurning) ++burning;
    EXPECT_GT(burning, 0);
    Leave(t);
}

// A reset (or another map) takes the titan and everything it has out with it.
TEST_F(TitansV1a, AMapClearReturnsEveryShotStillOut) {
    auto* t = DropAs<MostlySirenTitan>(SkillID::MostlySirenTitan, {-15, -5});
    ASSERT_NE(t, nullptr);
    Handle<TitanBase> h(t);
    Hold({1, -0.4f});
    Seconds(4.5f);
    ASSERT_EQ(Active(PrefabsSkillName::MostlySirenTitanSpawnBomb), 1);
    EXPECT_GT(Active(PrefabsSkillName::MostlySirenTitanFallingBomb), 0);
    Hold({});
    MainMap::instance()->onClearMapAction.Invoke();
    Seconds(0.1f);
    EXPECT_FALSE(h);
    EXPECT_EQ(Active(PrefabsSkillName::MostlySirenTitanSpawnBomb), 0);
    EXPECT_EQ(Active(PrefabsSkillName::MostlySirenTitanFallingBomb), 0);
}
