// The screen-headed lord: the sword's glow and cut (one contact per time stamp, titans' parts
// passed over, one spark per 0.25 s), the disintegration pulse (its 0.4 s wait, its 1.5 s
// rhythm, what it touches and unjoints), sparks instead of blood, and the drop from the palette.
#include <vector>

#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "frame/tag_and_layer.hpp"
#include "skills/skills_toggle.hpp"
#include "titans/v2/screenlord/screenlord_templates.hpp"
#include "titans/v2/screenlord/screenlord_titanv2.hpp"
#include "titans_fixture.hpp"
#include "titans_v2_fixture.hpp"
#include "world/obj_base.hpp"

using namespace eng;

namespace {

// Stands in for a building part and records what reaches it. Damage is logged and then passed on
// to ObjBase, while the velocity, spin and unjoint overrides only record. A push therefore never
// moves the target, and it stays where the test put it through repeated hits.
struct LordTarget : ObjBase {
    std::vector<float> damage;
    std::vector<Vec2> pushes;
    int spins = 0, unjoints = 0;
    void IDamage(float d, Vec2 p) override {
        damage.push_back(d);
        ObjBase::IDamage(d, p);
    }
    void ISetVelocity(Vec2 v) override { pushes.push_back(v); }
    void ISetAngularForce(float) override { ++spins; }
    void BreakThisFixedJoint() override { ++unjoints; }
};

struct LordFixture : TitansV2Fixture {
    void SetUp() override {
        TitansV2Fixture::SetUp();
        ScreenlordTemplates::Register();
    }
    // Builds ground and titan, then runs the arrival by hand: panel first, then the appearance,
    // then frames until it lands. It returns nullptr if the template or component is missing. The
    // wait gives up after 600 frames and still returns the titan, so callers must check landed()
    // as well as the pointer.
    ScreenlordTitanv2* Landed(Vec2 at) {
        MakeGround(-20);
        GameObject* go = Make(ScreenlordTitanv2::kTemplatePath, at);
        auto* t = go ? go->GetComponent<ScreenlordTitanv2>() : nullptr;
        if (!t) return nullptr;
        t->SetUI();
        t->SetUpInAppeart();
        for (int i = 0; !t->landed() && i < 600; ++i) Frames(1);
        return t;
    }
    template <class W>
    W* On(ScreenlordTitanv2* t, const char* name) {
        Transform* g = TolveFunction::FindFirstChildWithName(t->transform(), name);
        return g ? g->gameObject()->GetComponent<W>() : nullptr;
    }
    // Gravity is off so the target hangs where it is placed. By default it is a solid, untagged
    // object on the building layer; the flags turn it into one of the two kinds the weapons should
    // ignore.
    LordTarget* MakeTarget(Vec2 at, bool titan = false, bool trigger = false) {
        GameObject* go = scene.CreateGameObject("target");
        go->setLayer(Layer(TagAndLayer::buildingLayerMask));
        if (titan) go->setTag(std::string(TagAndLayer::titanTag));
        go->transform().setPosition({at.x, at.y, 0});
        go->AddComponent<Rigidbody2D>()->setGravityScale(0);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->setSize({2, 2});
        box->setIsTrigger(trigger);
        auto* t = go->AddComponent<LordTarget>();
        t->maxHealth = 1e6f;
        // Far more than a test takes away: ten pulses of at most 29 remove 290.
        t->setHealth(1e6f);
        return t;
    }
    // Counts sword-hit effects by part of their name, and only those active in the hierarchy, so a
    // spark that has been switched off drops out of the count.
    int Sparks() const {
        int n = 0;
        for (auto* ps : scene.FindObjectsOfType<ParticleSystem>())
            if (ps->gameObject()->name().find("ScreenlordTitanv2SwordHit") != std::string::npos &&
                ps->gameObject()->activeInHierarchy())
                ++n;
        return n;
    }
};

TEST_F(LordFixture, TheSwordGlowsWhileDrawnAndCutsOneContactPerStampPassingOverTitans) {
    ScreenlordTitanv2* t = Landed({0, 0});
    ASSERT_TRUE(t && t->landed());
    auto* sword = On<ScreenlordTitanv2Sword>(t, "sword1");
    ASSERT_NE(sword, nullptr);
    ASSERT_NE(sword->blade(), nullptr);
    EXPECT_FALSE(sword->blade()->enabled()) << "sheathed at rest";
    EXPECT_FLOAT_EQ(sword->glowAlpha(), 0);
    Seconds(1);
    LordTarget* part = MakeTarget({-70, 0}, /*titan*/ true);
    LordTarget* block = MakeTarget({-74, 0});
    // Contacts are fed in by hand, so the test, not the blade's swing, decides their order and
    // time.
    sword->OnTriggerEnter2D(block->GetComponent<Collider2D>());
    EXPECT_TRUE(block->damage.empty()) << "a sheathed blade cuts nothing";

    sword->StartAttack();
    EXPECT_TRUE(sword->blade()->enabled());
    Seconds(0.45f);
    EXPECT_NEAR(sword->glowAlpha(), 1, 0.02f);
    // A titan part first in a step uses up that step's stamp: the block after it is spared.
    sword->OnTriggerEnter2D(part->GetComponent<Collider2D>());
    sword->OnTriggerEnter2D(block->GetComponent<Collider2D>());
    EXPECT_TRUE(part->damage.empty());
    EXPECT_TRUE(block->damage.empty());
    // Moves the clock to a new stamp. The block spared a moment ago is now cut, which shows that
    // the shared stamp held it back and not the block itself.
    Seconds(0.05f);
    sword->OnTriggerEnter2D(block->GetComponent<Collider2D>());
    ASSERT_EQ(block->damage.size(), 1u);
    EXPECT_FLOAT_EQ(block->damage[0], 50);
    ASSERT_EQ(block->pushes.size(), 1u);
    EXPECT_NEAR(block->pushes[0].magnitude(), 100, 0.5f);
    EXPECT_EQ(block->spins, 1);

    sword->StopAttack();
    EXPECT_FALSE(sword->blade()->enabled());
    EXPECT_NEAR(sword->glowAlpha(), 1, 0.02f) << "the glow dies out, not at once";
    Seconds(0.7f);
    EXPECT_NEAR(sword->glowAlpha(), 0, 0.02f);
}

TEST_F(LordFixture, ThePulseWaitsThenBeatsEveryOneAndAHalfSecondsUnjointingWhatItCovers) {
    ScreenlordTitanv2* t = Landed({0, 0});
    ASSERT_TRUE(t && t->landed());
    auto* gun = On<ScreenLordTitanv2DisintegrationGun>(t, "disintegrationGun");
    ASSERT_NE(gun, nullptr);
    // Released within 0.4 s: no pulse.
    gun->StartAttack();
    // Shorter than the 0.4 s wait. The full second after release shows that the waiting pulse was
    // cancelled, not merely late.
    Seconds(0.3f);
    gun->StopAttack();
    Seconds(1);
    EXPECT_EQ(gun->pulses(), 0);
    gun->StartAttack();
    Seconds(0.45f);
    EXPECT_EQ(gun->pulses(), 1);
    // Now 1.95 s after the press: past the second beat, due at about 1.9 s, and well before a
    // third at about 3.4 s.
    Seconds(1.5f);
    EXPECT_EQ(gun->pulses(), 2);
    gun->StopAttack();
    // Longer than one 1.5 s beat, so a rhythm still running would have added a pulse.
    Seconds(2);
    EXPECT_EQ(gun->pulses(), 2);

    // What one pulse touches: solid objects in the area, never titan parts nor triggers.
    Transform* area = TolveFunction::FindFirstChildWithName(gun->transform(), "disintegrationArea");
    ASSERT_NE(area, nullptr);
    const Vec3 c = area->position();
    // The boxes are 2 units wide, so these offsets around the centre keep the four from
    // overlapping.
    LordTarget* a = MakeTarget({c.x + 2, c.y});
    LordTarget* b = MakeTarget({c.x - 2, c.y + 1});
    LordTarget* titan = MakeTarget({c.x, c.y - 2}, /*titan*/ true);
    LordTarget* trigger = MakeTarget({c.x, c.y + 3}, false, /*trigger*/ true);
    Frames(1);
    // Pulse is called directly, past the wait and the rhythm. The trigger is released, so the ten
    // calls account for exactly ten hits per target and sample the damage range several times.
    for (int i = 0; i < 10; ++i) gun->Pulse();
    for (LordTarget* hit : {a, b}) {
        ASSERT_EQ(hit->damage.size(), 10u);
        for (float d : hit->damage) {
            // The cast drops any fraction, so 24.5 would be compared with 24 and fail.
            EXPECT_EQ(d, static_cast<float>(static_cast<int>(d))) << "whole numbers";
            EXPECT_GE(d, 20);
            EXPECT_LE(d, 29);
        }
        EXPECT_EQ(hit->unjoints, 10);
        EXPECT_EQ(hit->spins, 10);
        for (Vec2 v : hit->pushes) {
            EXPECT_GE(v.magnitude(), 69.9f);
            EXPECT_LE(v.magnitude(), 200.1f);
        }
    }
    EXPECT_TRUE(titan->damage.empty() && titan->pushes.empty());
    EXPECT_TRUE(trigger->damage.empty());
}

TEST_F(LordFixture, AHitPartShowsSparksNotBloodAndTheGreetingSparksThreeTimes) {
    ScreenlordTitanv2* t = Landed({0, 0});
    ASSERT_TRUE(t && t->landed());
    Seconds(1.5f);
    EXPECT_EQ(t->greetingSparks(), 3);
    // Taken once the three greeting sparks have been counted. No frame runs before the next count,
    // so the difference is the one spark from BloodEffect.
    const int before = Sparks();
    t->BloodEffect({0, 0});
    EXPECT_EQ(Sparks(), before + 1);
    for (auto* ps : scene.FindObjectsOfType<ParticleSystem>())
        EXPECT_EQ(ps->gameObject()->name().find("SpeakerManBlood"), std::string::npos) << "no blood";
}

struct LordScene : TitansFixture {};

TEST_F(LordScene, PickedAndTappedItFallsLandsAndCutsAndPulsesTheCityApart) {
    const int before = Wrecked();
    SkillsToggle::instance()->ActiveSkill(SkillID::ScreenlordTitanv2);
    Seconds(0.1f);
    const Vec2 at = TitansFixture::ToScreen({115, -5});
    Input::QueuePointer(0, PointerAction::Down, at);
    Seconds(1.0f / 60);
    // Press and release fall in separate frames, so the game sees a tap begin and then end.
    Input::QueuePointer(0, PointerAction::Up, at);
    Seconds(1.0f / 60);
    auto all = scene->FindObjectsOfType<ScreenlordTitanv2>();
    ASSERT_EQ(all.size(), 1u);
    ScreenlordTitanv2* t = all[0];
    Seconds(5);
    EXPECT_TRUE(t->landed());
    // The first stick stays centred while the second is held to one side and then the other.
    Titanv2Controls::HoldSticks({}, {-1, -0.2f});
    Seconds(2.5f);
    Titanv2Controls::HoldSticks({}, {1, -0.3f});
    Seconds(3.5f);
    Titanv2Controls::ReleaseSticks();
    // At least four more wrecks than before the drop.
    EXPECT_GT(Wrecked(), before + 3);
    t->GoAway();
    Seconds(0.5f);
    EXPECT_FALSE(Panel()->isPanelShown());
    EXPECT_TRUE(InGamePanelShown());
}

}  // namespace
