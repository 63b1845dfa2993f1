// The second-generation titan base on a small hand-made titan: the arms' easing and dead zone,
// the gun state machine, the parts' damage rules, the hover and the gun timing.
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/constant_force2d.hpp"
#include "engine/physics/fixed_joint2d.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "titans/v2/titanv2_fly_base.hpp"
#include "titans/v2/titanv2_foot_part_base.hpp"
#include "titans/v2/titanv2_gun_base.hpp"
#include "titans/v2/titanv2_part_base.hpp"
#include "titans_v2_fixture.hpp"

using namespace eng;

namespace {

struct TestTitan : Titanv2FlyBase {
    std::vector<std::string> calls;
    using Titanv2Base::AttackByJoystick;
    using Titanv2Base::UpdateGunStatus;
    void Move(Vec2 d) { MoveByJoystick(d); }
    void StartGun1() override { calls.push_back("Start1"); }
    void EndGun1() override { calls.push_back("End1"); }
    void StartGun2() override { calls.push_back("Start2"); }
    void EndGun2() override { calls.push_back("End2"); }
    void Update() override {}  // the tests drive the sticks
};

struct CountingGun : Titanv2GunBase {
    std::vector<float> shots;
    void SpawnBullet() override { shots.push_back(Time::time()); }
};

struct Titanv2BaseFixture : TitansV2Fixture {
    TestTitan* titan = nullptr;
    Titanv2PartBase* torso = nullptr;
    Titanv2FootPartBase* foot1 = nullptr;

    // A head body with two arm pivots, a torso on a hinge and two feet.
    TestTitan* MakeTitan(Vec2 at) {
        GameObject* root = scene.CreateGameObject("titan");
        root->setLayer(Layer(TagAndLayer::vehicleLayerMask));
        root->transform().setPosition({at.x, at.y, 0});
        auto* rb = root->AddComponent<Rigidbody2D>();
        rb->setMass(5);
        root->AddComponent<BoxCollider2D>()->setSize({2, 2});
        root->AddComponent<ConstantForce2D>();
        for (const char* n : {"Up_Arm1_Axis", "Up_Arm2_Axis"}) GameObject::Create(n, root->transformPtr());
        GameObject* t = GameObject::Create("Up_Body", root->transformPtr());
        t->transform().setLocalPosition({0, -2, 0});
        t->AddComponent<Rigidbody2D>()->setMass(5);
        t->AddComponent<BoxCollider2D>()->setSize({1, 1});
        auto* h = t->AddComponent<HingeJoint2D>();
        h->setConnectedBody(rb);
        h->setUseLimits(true);
        h->setLimits({-30, 45});
        torso = t->AddComponent<Titanv2PartBase>();
        torso->maxHealth = 100;
        torso->setHealth(100);
        for (const char* n : {"Foot1", "Foot2"}) {
            GameObject* f = GameObject::Create(n, root->transformPtr());
            f->transform().setLocalPosition({std::string(n) == "Foot1" ? -1.0f : 1.0f, -3.5f, 0});
            f->AddComponent<Rigidbody2D>()->setMass(1);
            f->AddComponent<BoxCollider2D>()->setSize({0.8f, 0.5f});
            f->AddComponent<FixedJoint2D>()->setConnectedBody(t->GetComponent<Rigidbody2D>());
            f->AddComponent<ConstantForce2D>();
            auto* foot = f->AddComponent<Titanv2FootPartBase>();
            if (!foot1) foot1 = foot;
        }
        titan = root->AddComponent<TestTitan>();
        return titan;
    }
    ConstantForce2D* FootForce() { return foot1->GetComponent<ConstantForce2D>(); }
};

float ZOf(Transform* t) {
    float z = t->localEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

TEST_F(Titanv2BaseFixture, ArmsEaseTowardTheStickAndHoldAboveTheDeadZone) {
    MakeTitan({0, 0});
    const float dt = 1.0f / 60;
    // Stick left: arm 1 turns toward atan2(0, -1) + 90 = 270 (-90), a normalized blend of
    // dt x 6.4 between the two rotations.
    titan->AttackByJoystick({-1, 0}, dt);
    const float t = dt * Titanv2Base::armRotateSpeed, h = std::sqrt(0.5f);
    const float expected = 2 * std::atan2(-t * h, (1 - t) + t * h) * kRad2Deg;
    EXPECT_NEAR(ZOf(titan->arm1()), expected, 0.05f);
    EXPECT_EQ(titan->gunState(), 1);
    for (int i = 0; i < 120; ++i) titan->AttackByJoystick({-1, 0}, dt);
    EXPECT_NEAR(ZOf(titan->arm1()), -90, 0.5f);
    EXPECT_NEAR(ZOf(titan->arm2()), 0, 0.01f);

    // Almost straight up: nothing moves and gun 1 keeps firing.
    const Quat held = titan->arm1()->localRotation();
    titan->calls.clear();
    for (int i = 0; i < 30; ++i) titan->AttackByJoystick({0.2f, 0.96f}, dt);
    EXPECT_NEAR(Quat::Angle(held, titan->arm1()->localRotation()), 0, 0.01f);
    EXPECT_EQ(titan->gunState(), 1);
    EXPECT_TRUE(titan->calls.empty());
    // At 0.95 exactly the arm follows again (now toward the right: arm 2, gun 2).
    titan->AttackByJoystick({0.3f, 0.95f}, dt);
    EXPECT_EQ(titan->gunState(), 2);

    // Released: both arms ease back over the next frames and the gun stops.
    titan->calls.clear();
    for (int i = 0; i < 120; ++i) titan->AttackByJoystick({0, 0}, dt);
    EXPECT_NEAR(ZOf(titan->arm1()), 0, 0.5f);
    EXPECT_NEAR(ZOf(titan->arm2()), 0, 0.5f);
    EXPECT_EQ(titan->calls, std::vector<std::string>{"End2"});
}

TEST_F(Titanv2BaseFixture, GunStateMachineCallsTheHooksOfEveryTransition) {
    struct Case {
        float from, to;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {0, -1, {"Start1"}},          {0, 1, {"Start2"}},  {-1, 0, {"End1"}}, {-1, 1, {"End1", "Start2"}},
        {1, 0, {"End2"}},             {1, -1, {"End2", "Start1"}}, {0, 0, {}}, {-1, -0.5f, {}}, {1, 0.2f, {}},
    };
    MakeTitan({0, 0});
    for (const Case& c : cases) {
        titan->UpdateGunStatus(0);
        titan->UpdateGunStatus(c.from);
        titan->calls.clear();
        titan->UpdateGunStatus(c.to);
        EXPECT_EQ(titan->calls, c.calls) << c.from << " -> " << c.to;
    }
    // Swept from left to right through x = 0 within one frame's stick reading: end 1, start 2.
    titan->UpdateGunStatus(0);
    titan->AttackByJoystick({-0.8f, 0.1f}, 1.0f / 60);
    titan->calls.clear();
    titan->AttackByJoystick({0.8f, 0.1f}, 1.0f / 60);
    EXPECT_EQ(titan->calls, (std::vector<std::string>{"End1", "Start2"}));
}

TEST_F(Titanv2BaseFixture, PartsTakeThreeTenthsOfAPushDoubleFireAndOnlyBleed) {
    MakeTitan({0, 0});
    Frames(1);
    Rigidbody2D* rb = torso->GetComponent<Rigidbody2D>();
    torso->ISetVelocity({40, 0});
    EXPECT_NEAR(rb->velocity().x, 12, 1e-3f);
    torso->ISetAngularForce(100);
    EXPECT_NEAR(rb->angularVelocity(), 30, 1e-2f);
    torso->IDamageByFire(20);
    EXPECT_FLOAT_EQ(torso->health(), 60);
    torso->IStartBurn();
    EXPECT_FALSE(torso->isBurning);
    // Down to 0 and beyond: no death, and each hit may still bleed.
    torso->IDamage(500, {});
    EXPECT_FLOAT_EQ(torso->health(), 0);
    EXPECT_FALSE(torso->isDead());
    const int before = ActiveCopies(PrefabsEffectName::SpeakerManBlood);
    Seconds(1.1f);
    torso->IDamage(5, {});
    EXPECT_EQ(ActiveCopies(PrefabsEffectName::SpeakerManBlood), before + 1);
}

TEST_F(Titanv2BaseFixture, MirroredHingeKeepsItsLowerLimitBelowItsUpper) {
    MakeTitan({0, 0});
    Frames(1);
    auto* h = torso->GetComponent<HingeJoint2D>();
    torso->FlipHingeJoint();
    EXPECT_FLOAT_EQ(h->limits().min, -45);
    EXPECT_FLOAT_EQ(h->limits().max, 30);
    torso->FlipHingeJoint();
    EXPECT_FLOAT_EQ(h->limits().min, -30);
    EXPECT_FLOAT_EQ(h->limits().max, 45);
}

TEST_F(Titanv2BaseFixture, FeetCountContactsAndSetTheLandingForces) {
    MakeGround(-10);
    MakeTitan({0, 0});
    titan->SetUpInAppeart();
    Frames(1);
    EXPECT_FLOAT_EQ(FootForce()->force.y, Titanv2Base::footForceOnFalling);
    Seconds(1.5f);
    EXPECT_GE(titan->totalFootCollision(), 1);
    EXPECT_FLOAT_EQ(FootForce()->force.y, Titanv2Base::footForceOnGround);
    EXPECT_TRUE(titan->landed());
    // A foot switched off takes back what it counted.
    const int before = titan->totalFootCollision();
    const int mine = foot1->contacts();
    foot1->gameObject()->SetActive(false);
    EXPECT_EQ(titan->totalFootCollision(), before - mine);
}

TEST_F(Titanv2BaseFixture, LandingWaitGivesUpAfterFourSecondsInTheAir) {
    MakeTitan({0, 0});
    titan->headRb2()->setGravityScale(0);
    for (Rigidbody2D* rb : titan->GetComponentsInChildren<Rigidbody2D>()) rb->setGravityScale(0);
    titan->SetUpInAppeart();
    Seconds(3.8f);
    EXPECT_FALSE(titan->landed());
    Seconds(0.4f);
    EXPECT_TRUE(titan->landed());
    EXPECT_EQ(TitanStats::landed(), 1);
}

TEST_F(Titanv2BaseFixture, TeleportsCloserThanFiveHundredthsMoveTheTitanOnce) {
    MakeTitan({0, 0});
    Frames(1);
    torso->ITeleport({30, 5});
    EXPECT_NEAR(titan->transform()->position().x, 30, 1e-4f);
    torso->ITeleport({60, 5});
    EXPECT_NEAR(titan->transform()->position().x, 30, 1e-4f);
    Seconds(0.1f);
    torso->ITeleport({60, 5});
    EXPECT_NEAR(titan->transform()->position().x, 60, 1e-4f);
}

TEST_F(Titanv2BaseFixture, MoveStickPushesTheHeadSidewaysInItsOwnAxes) {
    MakeTitan({0, 0});
    auto* cf = titan->GetComponent<ConstantForce2D>();
    titan->Move({0.1f, 0});
    EXPECT_FLOAT_EQ(cf->relativeForce.x, Titanv2Base::moveForce);
    titan->Move({-0.9f, 0.2f});
    EXPECT_FLOAT_EQ(cf->relativeForce.x, -Titanv2Base::moveForce);
    titan->Move({0, 0});
    EXPECT_FLOAT_EQ(cf->relativeForce.x, 0);
}

TEST_F(Titanv2BaseFixture, HoverClimbsWithGravityThenHoldsWithoutAndGivesGravityBack) {
    MakeTitan({0, 0});
    Frames(1);
    Rigidbody2D* head = titan->headRb2();
    titan->Move({0, 0.36f});
    ASSERT_TRUE(titan->flyStatus());
    EXPECT_EQ(Played(audioEnum::TvmanAction), 1);
    Frames(2);
    EXPECT_FALSE(titan->hovering());
    EXPECT_FLOAT_EQ(head->gravityScale(), 1);
    // Within 10 % of the ceiling: gravity off, the velocity damped by a tenth each step.
    head->setPosition({0, 75});
    head->setVelocity({20, 0});
    Frames(1);
    EXPECT_TRUE(titan->hovering());
    EXPECT_FLOAT_EQ(head->gravityScale(), 0);
    EXPECT_LT(std::fabs(head->velocity().x), 20);
    // Falling fast is capped at 10 a second while the routine runs.
    head->setVelocity({0, -40});
    Frames(1);
    EXPECT_GE(head->velocity().y, -10.01f);
    // The stick let down: flight over and the head falls by its own weight again.
    titan->Move({0, 0.34f});
    EXPECT_FALSE(titan->flyStatus());
    EXPECT_FLOAT_EQ(head->gravityScale(), 1);
    // At exactly 0.35 nothing changes either way.
    titan->Move({0, 0.35f});
    EXPECT_FALSE(titan->flyStatus());
}

TEST_F(Titanv2BaseFixture, HoverLiftIsTheClimbForceScaledByTheRemainingHeight) {
    MakeTitan({0, 0});
    Frames(1);
    Rigidbody2D* head = titan->headRb2();
    for (Rigidbody2D* rb : titan->GetComponentsInChildren<Rigidbody2D>()) rb->setGravityScale(0);
    head->setGravityScale(0);
    titan->Move({0, 1});
    // Half way up: one step adds n x 600000 x dt of force to the head, n = 0.5.
    head->setPosition({0, Titanv2FlyBase::kServiceCeiling / 2});
    head->setVelocity({});
    for (Rigidbody2D* rb : titan->GetComponentsInChildren<Rigidbody2D>()) rb->setVelocity({});
    Frames(1);
    EXPECT_GT(head->velocity().y, 0);
    EXPECT_FLOAT_EQ(head->gravityScale(), 1);
}

TEST_F(Titanv2BaseFixture, ClimbAndHoverForcesOfOneStepOnABareHead) {
    // A head alone, weightless: one physics step's change of speed is the step's force x dt / m.
    GameObject* root = scene.CreateGameObject("flier");
    root->transform().setPosition({0, Titanv2FlyBase::kServiceCeiling / 2, 0});
    auto* rb = root->AddComponent<Rigidbody2D>();
    rb->setMass(5);
    rb->setGravityScale(0);
    root->AddComponent<BoxCollider2D>()->setSize({1, 1});
    root->AddComponent<ConstantForce2D>();
    auto* flier = root->AddComponent<TestTitan>();
    Frames(1);
    const float dt = Time::fixedDeltaTime();
    flier->Move({0, 1});
    scene.Tick(dt);  // one step: n = 0.5
    EXPECT_NEAR(rb->velocity().y, 0.5f * Titanv2FlyBase::flyForce * dt * dt / 5, 0.05f);
    // Near the ceiling: the velocity is damped to 0.9, then the lift of sin(t x 80) x 200000 plus
    // mass x g x 800 is added (t = the routine's clock, two steps in).
    rb->setPosition({0, 76});
    rb->setVelocity({10, 0});
    scene.Tick(dt);
    const float t = 2 * dt;
    const float lift = std::sin(t * Titanv2FlyBase::kHoverWobbleRate) * Titanv2FlyBase::kHoverWobble +
                       5 * 9.81f * Titanv2FlyBase::kHoverGravityFactor;
    EXPECT_TRUE(flier->hovering());
    EXPECT_NEAR(rb->velocity().x, 9, 0.05f);
    EXPECT_NEAR(rb->velocity().y, lift * dt * dt / 5, 0.1f);
}

TEST_F(Titanv2BaseFixture, GunFiresAfterItsWindUpThenAtItsRateUntilStopped) {
    GameObject* g = scene.CreateGameObject("gun");
    auto* gun = g->AddComponent<CountingGun>();
    gun->StartAttack();
    Seconds(0.9f);
    gun->StopAttack();
    Seconds(1.0f);
    EXPECT_TRUE(gun->shots.empty());
    const float t0 = Time::time();
    gun->StartAttack();
    Seconds(1.5f);
    ASSERT_GE(gun->shots.size(), 3u);
    EXPECT_NEAR(gun->shots[0] - t0, 1.0f, 0.02f);
    EXPECT_NEAR(gun->shots[1] - gun->shots[0], 0.15f, 0.02f);
    EXPECT_EQ(gun->shots.size(), 4u);  // 1.0, 1.15, 1.3, 1.45
}

}  // namespace
