// The first-generation titans' common ground in the game scene: the drop and its hand-over, the
// landing wait, the walking cycle, turning, the feet, flying, water, leaving, and the removal
// with the map; each fault of the base that is mended here is shown by one case.
#include "titans_fixture.hpp"

#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "frame/audio.hpp"
#include "frame/camera_shake.hpp"
#include "titans/short_circuit_with_water.hpp"
#include "titans/titan_part_base.hpp"
#include "titans/titan_templates.hpp"

using namespace eng;

namespace {

// A flier with a weapon routine of its own, to see what stopping the weapon stops.
struct ProbeTitan : TitanFlyBase {
    int weaponTicks = 0;
    void Fire() { StartWeaponRoutine(Loop()); }
    void StopWeapon() { StopWeaponRoutines(); }
    void Turn() { Flip(); }
    Routine Loop() {
        while (true) {
            ++weaponTicks;
            co_await Wait(0.1f);
        }
    }
};

constexpr const char* kProbe = "Object/ProbeTitan";

struct TitanBase_ : TitansFixture {
    void SetUp() override {
        TitansFixture::SetUp();
        TitanBodyRow row = TitanTemplates::Rows().front();
        row.path = kProbe;
        row.objectName = "ProbeTitan";
        row.finish = [](TitanBuildContext& ctx) { ctx.root.AddComponent<ProbeTitan>(); };
        TitanBuilder::Register(row);
    }
    // A probe titan made where it is put and given the panel, as a drop would.
    ProbeTitan* Pilot(Vec2 at) {
        auto* t = static_cast<ProbeTitan*>(Make(kProbe, at));
        t->SetUI();
        t->SetUpInAppeart();
        return t;
    }
    int Active(PrefabsEffectName id) const {
        auto stats = PoolMgr::instance()->PoolStats();
        auto it = stats.find(std::string(PoolIdName(id)));
        return it == stats.end() ? 0 : it->second.active;
    }
    ProbeTitan* Standing(float x = 130) {
        ProbeTitan* t = Pilot({x, kGroundY + 13});
        Seconds(2.5f);
        return t;
    }
};

TEST_F(TitanBase_, ATapDropsTheTitanAboveTheViewAndHandsOverOnLanding) {
    const float top = CameraShake::instance()->GetTopPosInOriginalSize().y;
    TitanBase* t = Drop(SkillID::TitanRadio, {25, -5});
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(Pos(t).x, 25, 0.6f);
    EXPECT_NEAR(Pos(t).y, top + TitanDropBase::kDropAboveView, 1.0f);
    // Handed over at once: the display and the palette are gone, the manager is off, both
    // sticks and the close button are on; the panel itself waits for the landing.
    EXPECT_FALSE(InGamePanelShown());
    EXPECT_EQ(SkillsToggle::instance()->skillID, SkillID::none);
    EXPECT_FALSE(TitanRadioManager::instance()->gameObject()->activeSelf());
    EXPECT_FALSE(Panel()->isPanelShown());
    EXPECT_TRUE(Panel()->moveJoystick->gameObject()->activeSelf());
    EXPECT_TRUE(Panel()->CloseControlTitanButton->gameObject()->activeSelf());
    EXPECT_FALSE(Panel()->ChangerFormButton->gameObject()->activeSelf());
    EXPECT_EQ(TitanStats::dropped(), 1);
    // The first foot contact hands over within one poll.
    int touched = -1, shown = -1;
    for (int f = 0; f < 300 && shown < 0; ++f) {
        Seconds(1.0f / 60);
        if (touched < 0 && t->totalFootCollision() > 0) touched = f;
        if (Panel()->isPanelShown()) shown = f;
    }
    ASSERT_GE(touched, 0);
    EXPECT_LE(shown - touched, 7);
    EXPECT_TRUE(CameraFollows(t));
    EXPECT_EQ(TitanStats::landed(), 1);
}

TEST_F(TitanBase_, ATitanThatTouchesNothingTakesThePanelAfterFortyPolls) {
    ProbeTitan* t = Pilot({20, 3000});
    Seconds(3.95f);
    EXPECT_FALSE(Panel()->isPanelShown());
    EXPECT_EQ(t->footForce(1)->force.y, TitanBase::footForceOnFalling);
    Seconds(0.1f);
    EXPECT_TRUE(Panel()->isPanelShown());
    EXPECT_TRUE(CameraFollows(t));
}

TEST_F(TitanBase_, TheWalkingCycleAlternatesItsPhasesAndReleaseStopsOnlyThePush) {
    ProbeTitan* t = Standing();
    ASSERT_GT(t->totalFootCollision(), 0);
    EXPECT_EQ(t->footForce(1)->force.y, TitanBase::footForceOnGround);
    Hold({1, 0});
    Seconds(1.0f / 60);
    EXPECT_EQ(t->walkPhase(), 1);
    EXPECT_EQ(t->headForce()->relativeForce.x, TitanBase::moveForce);
    EXPECT_EQ(t->upLegForce(1)->torque, 145000);
    EXPECT_EQ(t->upLegForce(2)->torque, -145000);
    EXPECT_EQ(t->midLegForce(1)->torque, -8000);
    EXPECT_EQ(t->midLegForce(2)->torque, -8000);
    EXPECT_EQ(t->footForce(1)->force.y, TitanBase::footForce2);
    EXPECT_FLOAT_EQ(t->footForce(2)->force.y, -1066);
    Seconds(0.5f);
    EXPECT_EQ(t->walkPhase(), 2);
    EXPECT_EQ(t->upLegForce(1)->torque, -145000);
    EXPECT_FLOAT_EQ(t->footForce(1)->force.y, -1066);
    Seconds(0.75f);
    EXPECT_EQ(t->walkPhase(), 1);
    const float x0 = Pos(t).x;
    Seconds(2);
    EXPECT_GT(Pos(t).x, x0 + 1) << "it walks the way it faces";
    Hold({});
    Seconds(1.0f / 60);
    EXPECT_FALSE(t->isMove());
    EXPECT_EQ(t->headForce()->relativeForce.x, 0);
    EXPECT_NE(t->upLegForce(1)->torque, 0) << "the last phase's torques stay";
    EXPECT_GE(TitanStats::walking(), 1);
}

TEST_F(TitanBase_, AStickBackTurnsTheTitanInTheAirWithoutWalking) {
    ProbeTitan* t = Pilot({20, 3000});
    Seconds(0.5f);
    Hold({-1, 0});
    Seconds(0.2f);
    EXPECT_EQ(t->direction(), -1);
    EXPECT_LT(t->transform()->localScale().x, 0);
    EXPECT_FALSE(t->isMove());
}

// Broken joints and vanished parts are left alone by a turn; the rest go back to their pose.
TEST_F(TitanBase_, TurningSkipsBrokenJointsAndVanishedParts) {
    ProbeTitan* t = Standing();
    GameObject* arm = TolveFunction::FindFirstChildWithName(t->transform(), "Low_Arm1")->gameObject();
    GameObject* hand = TolveFunction::FindFirstChildWithName(t->transform(), "Low_Arm2")->gameObject();
    // The near forearm's joint breaks (its component goes); the far one vanishes.
    Destroy(arm->GetComponent<HingeJoint2D>());
    auto* vanishing = hand->GetComponent<TitanPartBase>();
    for (int i = 0; i < 200 && !vanishing->vanished(); ++i) vanishing->OnJointBreak2D(nullptr);
    ASSERT_TRUE(vanishing->vanished());
    Seconds(0.5f);
    const Vec3 armAt = arm->transform().localPosition();
    t->Turn();
    Seconds(1.0f / 60);
    EXPECT_FALSE(hand->activeSelf()) << "a vanished part does not come back";
    EXPECT_EQ(arm->transform().localPosition(), armAt) << "a loose part is not put back";
    t->Turn();
    EXPECT_EQ(t->direction(), 1);
}

// A contact whose other side is destroyed never ends: the per-pair count drops it anyway.
TEST_F(TitanBase_, TheFootCountForgetsWhatIsNoLongerThere) {
    ProbeTitan* t = Pilot({20, 40});
    GameObject* shelf = scene->CreateGameObject("shelf");
    shelf->transform().setPosition({20, 22, 0});
    shelf->AddComponent<BoxCollider2D>()->setSize({30, 1});
    Seconds(2);
    ASSERT_GT(t->totalFootCollision(), 0);
    ASSERT_GT(Pos(t).y, 25);
    scene->DestroyImmediate(shelf);
    Seconds(2.0f / 60);
    EXPECT_EQ(t->totalFootCollision(), 0);
    EXPECT_EQ(t->footForce(2)->force.y, TitanBase::footForceOnFalling);
}

TEST_F(TitanBase_, StoppingTheWeaponLeavesWalkingAndHoverRunning) {
    ProbeTitan* t = Standing();
    Hold({1, 0.2f});
    Seconds(0.2f);
    t->Fire();
    Seconds(0.3f);
    t->StopWeapon();
    const int ticks = t->weaponTicks;
    const int phase = t->walkPhase();
    Seconds(0.6f);
    EXPECT_EQ(t->weaponTicks, ticks);
    EXPECT_TRUE(t->isMove());
    EXPECT_NE(t->walkPhase(), phase) << "the cycle goes on";
    Hold({0, 1});
    Seconds(0.2f);
    ASSERT_TRUE(t->isHovering());
    t->Fire();
    t->StopWeapon();
    Seconds(0.2f);
    EXPECT_TRUE(t->isHovering());
}

// A part has no life of its own: hits bleed (at most once per random 0-1 s), fire counts double,
// burning and melting are refused, a broken joint lets a part other than the head vanish about
// one time in ten, and a teleport moves the whole titan at most once per 0.05 s.
TEST_F(TitanBase_, PartsBleedTakeFireDoubleNeverBurnAndMoveTheirTitan) {
    ProbeTitan* t = Standing();
    TitanPartBase* arm = TolveFunction::FindFirstChildWithName(t->transform(), "Up_Arm1")->gameObject()->GetComponent<TitanPartBase>();
    const float full = arm->health();
    arm->IDamageByFire(40);
    EXPECT_FLOAT_EQ(arm->health(), full - 80);
    arm->IStartBurn();
    arm->IStartMelt(1, 0);
    EXPECT_FALSE(arm->isBurning);
    EXPECT_FALSE(arm->isMelting);
    const int bloodBefore = Active(PrefabsEffectName::SpeakerManBlood);
    arm->IDamage(100000, {});
    EXPECT_EQ(arm->health(), 0);
    EXPECT_FALSE(arm->isDead()) << "a part is never marked dead";
    arm->IDamage(10, {});  // within the same frame: at most one blood
    EXPECT_EQ(Active(PrefabsEffectName::SpeakerManBlood), bloodBefore + 1);
    Seconds(1.05f);
    const int bloodLater = Active(PrefabsEffectName::SpeakerManBlood);
    arm->IDamage(10, {});
    EXPECT_EQ(Active(PrefabsEffectName::SpeakerManBlood), bloodLater + 1) << "a part at 0 health still bleeds";

    // Breaks, counted on fresh parts: the head never goes, the rest about one in ten.
    int vanished = 0;
    auto* head = t->GetComponent<TitanPartBase>();
    for (int i = 0; i < 300; ++i) head->OnJointBreak2D(nullptr);
    EXPECT_FALSE(head->vanished());
    for (int i = 0; i < 1000; ++i) {
        GameObject* go = scene->CreateGameObject("loose");
        auto* part = go->AddComponent<TitanPartBase>();
        part->bodyType = TitanPartBase::BodyType::lowArm;
        part->OnJointBreak2D(nullptr);
        vanished += part->vanished() ? 1 : 0;
        scene->DestroyImmediate(go);
    }
    EXPECT_GT(vanished, 70);
    EXPECT_LT(vanished, 130);

    const Vec2 at = Pos(t);
    arm->ITeleport(at + Vec2{30, 10});
    EXPECT_NEAR(Pos(t).x, at.x + 30, 0.01f);
    Seconds(2.0f / 60);  // 0.033 s later: refused
    arm->ITeleport(at + Vec2{60, 10});
    EXPECT_NEAR(Pos(t).x, at.x + 30, 0.01f);
    Seconds(2.0f / 60);
    arm->ITeleport(at + Vec2{60, 10});
    EXPECT_NEAR(Pos(t).x, at.x + 60, 0.01f);
}

TEST(TitanHover, ThrustWeakensNearTheCeilingWhereASpringHolds) {
    struct Case {
        float y, vy, force;
    };
    const float H = TitanFlyBase::serviceCeiling;
    for (Case c : {Case{-22, 0, 400000}, Case{0, 0, 400000}, Case{H / 2, 0, 200000}, Case{H * 0.85f, 0, 0.15f * 400000},
                   Case{H * 0.95f, 0, H * 0.05f * 880000}, Case{H * 0.95f, -5, H * 0.05f * 880000 + 40000},
                   Case{H, 0, 0}, Case{H + 2, 3, -2 * 880000 - 24000}})
        EXPECT_NEAR(TitanFlyBase::HoverForce(c.y, c.vy), c.force, 1.5f) << c.y << " " << c.vy;
}

TEST_F(TitanBase_, TakeOffAboveThreeAndAHalfTenthsLandingBelowNothingAtIt) {
    ProbeTitan* t = Standing();
    struct Step {
        float y;
        bool flying;
    };
    for (Step s : {Step{0.35f, false}, Step{0.36f, true}, Step{0.35f, true}, Step{0.34f, false}}) {
        Hold({0, s.y});
        Seconds(0.1f);
        EXPECT_EQ(t->flyStatus(), s.flying) << s.y;
    }
    Hold({0, 1});
    Seconds(8);
    EXPECT_GT(Pos(t).y, kGroundY + 30) << "it climbs toward the ceiling";
    EXPECT_GE(TitanStats::flying(), 1);
}

// Water used to hide the whole panel: nothing could give the display back.
TEST_F(TitanBase_, AShortedTitanKeepsItsCloseButtonAndAFlierGoesAtOnce) {
    ProbeTitan* t = Standing();
    const int crackles = Audio::instance()->Info(audioEnum::AstroToiletShortCircuit)->timesPlayed;
    auto waters = t->gameObject()->GetComponentsInChildren<ShortCircuitWithWater>(true);
    ASSERT_GE(waters.size(), 1u);
    // Each wet part crackles once (apart, past the sound's cool-down); the titan reacts once.
    for (auto* w : waters) {
        w->IEnterWater({});
        Seconds(0.2f);
    }
    waters.front()->IEnterWater({});
    EXPECT_EQ(Audio::instance()->Info(audioEnum::AstroToiletShortCircuit)->timesPlayed - crackles,
              static_cast<int>(waters.size()));
    EXPECT_TRUE(t->isHitByWater());
    EXPECT_EQ(TitanStats::shortCircuited(), 1);
    EXPECT_EQ(t->headForce()->force, Vec2{});
    EXPECT_TRUE(Panel()->isPanelShown());
    EXPECT_TRUE(Panel()->CloseControlTitanButton->gameObject()->activeInHierarchy());
    EXPECT_FALSE(Panel()->moveJoystick->gameObject()->activeSelf());
    Hold({0, 1});
    Seconds(0.2f);
    EXPECT_FALSE(t->flyStatus()) << "dead in the water";
    Handle<TitanBase> h(t);
    Panel()->CloseControlTitanButton->onClick.Invoke();
    EXPECT_TRUE(InGamePanelShown());
    Seconds(1.0f / 60);
    EXPECT_FALSE(h);
}

// The harbour's water does it for real: a radio titan dropped into the basin shorts out and
// can still be sent away.
TEST_F(TitanBase_, DroppedIntoTheHarbourATitanShortsOutAndCanBeSentAway) {
    MainGame::instance()->LoadMap(2);  // the third map, counted from 0
    Seconds(3);
    Handle<TitanBase> t(Drop(SkillID::TitanRadio, {4, 0}));
    ASSERT_TRUE(t);
    Seconds(5);
    EXPECT_TRUE(t->isHitByWater());
    EXPECT_EQ(TitanStats::shortCircuited(), 1);
    EXPECT_TRUE(Panel()->CloseControlTitanButton->gameObject()->activeInHierarchy());
    Panel()->CloseControlTitanButton->onClick.Invoke();
    Seconds(1.0f / 30);
    EXPECT_FALSE(t);
    EXPECT_TRUE(InGamePanelShown());
}

// Close-button listeners used to pile up and call titans already gone.
TEST_F(TitanBase_, TheCloseButtonCallsOnlyTheTitanSteeredNow) {
    Handle<TitanBase> first(Drop(SkillID::TitanRadio, {10, -5}));
    Seconds(4);
    Panel()->CloseControlTitanButton->onClick.Invoke();
    EXPECT_EQ(Panel()->BindingCount(ControlTitanUI::PanelButton::Close), 0);
    EXPECT_TRUE(InGamePanelShown());
    // A second one dropped while the first is still leaving: only it is steered.
    Handle<TitanBase> second(Drop(SkillID::TitanRadio, {40, -5}));
    ASSERT_TRUE(first);
    EXPECT_EQ(Panel()->BindingCount(ControlTitanUI::PanelButton::Close), 1);
    Hold({1, 0});
    Seconds(0.1f);
    EXPECT_EQ(first->MoveDirection(), Vec2{});
    EXPECT_EQ(second->MoveDirection().x, 1);
    Seconds(3.5f);
    EXPECT_FALSE(first) << "the departure ends";
    Panel()->CloseControlTitanButton->onClick.Invoke();
    Seconds(3.5f);
    EXPECT_FALSE(second);
    EXPECT_EQ(TitanStats::left(), 2);
    EXPECT_EQ(TitanStats::alive(), 0);
}

// A titan's projectiles share its collision group: they pass through titan parts and nothing else.
TEST_F(TitanBase_, TitanShotsNeverTouchATitan) {
    // Up on a shelf in the sky, clear of the city.
    GameObject* shelf = scene->CreateGameObject("shelf");
    shelf->transform().setPosition({20, 480, 0});
    shelf->AddComponent<BoxCollider2D>()->setSize({30, 1});
    ProbeTitan* t = Pilot({20, 495});
    Seconds(2);
    const Vec2 head = Pos(t);
    auto drop = [&](bool titanShot) {
        GameObject* go = scene->CreateGameObject("shot");
        go->transform().setPosition({head.x, head.y + 6, 0});
        go->AddComponent<Rigidbody2D>();
        go->AddComponent<BoxCollider2D>()->setSize({0.6f, 0.6f});
        if (titanShot) TitanShots::JoinTitanGroup(go);
        Seconds(1.5f);
        const float y = go->transform().position().y;
        scene->DestroyImmediate(go);
        return y;
    };
    EXPECT_GT(drop(false), head.y) << "a plain box lands on the head";
    EXPECT_LT(drop(true), head.y - 3) << "a titan's shot falls through it";
}

TEST_F(TitanBase_, AResetTakesTheTitanAwayAndGivesTheDisplayBack) {
    Handle<TitanBase> t(Drop(SkillID::ClockMan, {20, -5}));
    Seconds(3);
    ASSERT_TRUE(t);
    EXPECT_FALSE(InGamePanelShown());
    MainGame::instance()->LoadMap(MainGame::currenMap);  // the reset button
    Seconds(1.0f / 30);
    EXPECT_FALSE(t);
    EXPECT_FALSE(Panel()->isPanelShown());
    EXPECT_TRUE(InGamePanelShown());
    EXPECT_TRUE(SkillsToggle::instance()->gameObject()->activeSelf());
    EXPECT_EQ(TitanStats::alive(), 0);
}

// The whole use by a script through the palette: drop past the city's last tower (the blasts of
// its own bullets in the city do not fling it there), walk, fly, close. The
// script's times run from the start of the run (the scene has run 3 s when it is loaded).
TEST_F(TitanBase_, AScriptDropsWalksFliesAndClosesATitan) {
    const int before = Wrecked();
    Play(R"([{"t": 3.1, "skill": "TitanRadio"},
             {"t": 3.4, "tap": {"world": [120, -5]}},
             {"t": 8, "stick": {"name": "moveJoystick", "dir": [1, 0], "duration": 5}},
             {"t": 13.5, "stick": {"name": "moveJoystick", "dir": [0.2, 1], "duration": 6}},
             {"t": 20, "press": "CloseControlTitanUI"}])");
    Seconds(4.9f);
    Handle<TitanBase> t(TitanDropBase::lastDropped());
    ASSERT_TRUE(t);
    EXPECT_TRUE(Panel()->isPanelShown());
    const float x0 = Pos(t.get()).x;
    Seconds(5.2f);
    EXPECT_GT(Pos(t.get()).x, x0 + 3) << "it walks off to the right";
    Seconds(6.5f);
    EXPECT_GT(Pos(t.get()).y, kGroundY + 15) << "it flies";
    Seconds(0.7f);
    EXPECT_TRUE(InGamePanelShown());
    EXPECT_FALSE(Panel()->isPanelShown());
    Seconds(3.1f);
    EXPECT_FALSE(t) << "gone 3 s after the close";
    EXPECT_GT(Wrecked(), before + 3);
    EXPECT_EQ(TitanStats::left(), 1);
    EXPECT_GE(TitanStats::walking(), 1);
    EXPECT_GE(TitanStats::flying(), 2);
}

}  // namespace
