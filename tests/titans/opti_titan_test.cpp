// The hammer titan: the hammer's strikes (titans' own parts left alone, one strike per 0.05 s,
// one sound per 0.75 s), the cyber gun's charge and rhythm, the energy ball that passes through
// everything until the ground, and the whole drop from the palette on the first map.
#include <vector>

#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "skills/skills_toggle.hpp"
#include "titans/v2/opti/opti_templates.hpp"
#include "titans/v2/opti/opti_titanv2.hpp"
#include "titans_fixture.hpp"
#include "titans_v2_fixture.hpp"
#include "world/obj_base.hpp"

using namespace eng;

namespace {

struct OptiTarget : ObjBase {
    std::vector<float> damage;
    std::vector<Vec2> pushes;
    void IDamage(float d, Vec2 p) override {
        damage.push_back(d);
        ObjBase::IDamage(d, p);
    }
    void ISetVelocity(Vec2 v) override { pushes.push_back(v); }
};

struct OptiFixture : TitansV2Fixture {
    void SetUp() override {
        TitansV2Fixture::SetUp();
        OptiTemplates::Register();
    }
    OptiTitanv2* Landed(Vec2 at) {
        MakeGround(-20);
        GameObject* go = Make(OptiTitanv2::kTemplatePath, at);
        auto* t = go ? go->GetComponent<OptiTitanv2>() : nullptr;
        if (!t) return nullptr;
        t->SetUI();
        t->SetUpInAppeart();
        for (int i = 0; !t->landed() && i < 600; ++i) Frames(1);
        return t;
    }
    template <class W>
    W* On(OptiTitanv2* t, const char* name) {
        Transform* g = TolveFunction::FindFirstChildWithName(t->transform(), name);
        return g ? g->gameObject()->GetComponent<W>() : nullptr;
    }
    OptiTarget* MakeTarget(Vec2 at, Vec2 size, bool titan = false) {
        GameObject* go = scene.CreateGameObject("target");
        go->setLayer(Layer(TagAndLayer::buildingLayerMask));
        if (titan) go->setTag(std::string(TagAndLayer::titanTag));
        go->transform().setPosition({at.x, at.y, 0});
        // A body of its own, as the city's blocks have: a kinematic ball never meets a static one.
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->setGravityScale(0);
        go->AddComponent<BoxCollider2D>()->setSize(size);
        auto* t = go->AddComponent<OptiTarget>();
        t->maxHealth = 1e6f;
        t->setHealth(1e6f);
        return t;
    }
    OptiTitanv2Bullet* Ball() {
        GameObject* go = pools->SpawnObject(PrefabsSkillName::OptiTitanv2Bullet, {}, Quat(0, 0, 0, 0), false);
        return go ? go->GetComponent<OptiTitanv2Bullet>() : nullptr;
    }
};

// ---- the hammer ----

TEST_F(OptiFixture, TheHammerStrikesWhatItTouchesOnlyWhileHeldAndNeverATitansPart) {
    OptiTitanv2* t = Landed({0, 0});
    ASSERT_TRUE(t && t->landed());
    auto* hammer = On<OptiTitanv2Hammer>(t, "hammer");
    ASSERT_NE(hammer, nullptr);
    Seconds(1);  // past the landing's own hammer sound
    OptiTarget* block = MakeTarget({-60, 0}, {2, 2});
    OptiTarget* part = MakeTarget({-64, 0}, {2, 2}, /*titan*/ true);
    auto* blockCol = block->GetComponent<Collider2D>();
    auto* partCol = part->GetComponent<Collider2D>();
    hammer->OnTriggerEnter2D(blockCol);
    EXPECT_TRUE(block->damage.empty()) << "an idle hammer strikes nothing";

    const int hitSounds = Played(audioEnum::OptiTitanv2HammerHit);
    hammer->StartAttack();
    EXPECT_EQ(Played(audioEnum::OptiTitanv2HammerHit), hitSounds + 1) << "a swing starts with its sound";
    // Its own titan's parts (and any other titan's) are passed over: a hammer flinging its own
    // legs about would topple the titan that swings it.
    hammer->OnTriggerEnter2D(partCol);
    EXPECT_TRUE(part->damage.empty());
    EXPECT_TRUE(part->pushes.empty());
    Seconds(0.1f);
    hammer->OnTriggerEnter2D(blockCol);
    ASSERT_EQ(block->damage.size(), 1u);
    EXPECT_GE(block->damage[0], 50);
    EXPECT_LE(block->damage[0], 90);
    ASSERT_EQ(block->pushes.size(), 1u);
    EXPECT_NEAR(block->pushes[0].magnitude(), 700, 1);
    EXPECT_LT(block->pushes[0].x, 0) << "thrown away from the hammer";
    // A second object within 0.05 s is left alone; after the gap it is struck, but the strike
    // sound waits out its 0.75 s.
    const int afterFirst = Played(audioEnum::OptiTitanv2HammerHit);
    OptiTarget* other = MakeTarget({-56, 0}, {2, 2});
    hammer->OnTriggerEnter2D(other->GetComponent<Collider2D>());
    EXPECT_TRUE(other->damage.empty());
    Seconds(0.1f);
    hammer->OnTriggerEnter2D(other->GetComponent<Collider2D>());
    EXPECT_EQ(other->damage.size(), 1u);
    EXPECT_EQ(Played(audioEnum::OptiTitanv2HammerHit), afterFirst) << "one strike sound per 0.75 s";
    Seconds(0.8f);
    hammer->OnTriggerEnter2D(blockCol);
    EXPECT_EQ(Played(audioEnum::OptiTitanv2HammerHit), afterFirst + 1);
    hammer->StopAttack();
    hammer->OnTriggerEnter2D(blockCol);
    EXPECT_EQ(block->damage.size(), 2u);
}

// ---- the cyber gun ----

TEST_F(OptiFixture, TheCyberGunChargesForOnePointFourSecondsAndAnInterruptedChargeFiresNothing) {
    OptiTitanv2* t = Landed({0, 0});
    ASSERT_TRUE(t && t->landed());
    auto* gun = On<OptiTitanv2Cybergun>(t, "cyberGun");
    ASSERT_NE(gun, nullptr);
    EXPECT_FLOAT_EQ(gun->glow(), 0);
    // Gun 2 answers the stick pointing right; released after a second: no ball, the glow goes.
    Titanv2Controls::HoldSticks({}, {1, -0.2f});
    Seconds(1.0f);
    EXPECT_GT(gun->glow(), 0.3f);
    EXPECT_EQ(gun->shotsFired(), 0);
    Titanv2Controls::HoldSticks({}, {});
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(gun->glow(), 0);
    Seconds(1.0f);
    EXPECT_EQ(gun->shotsFired(), 0) << "an interrupted charge fires nothing";
    // A new press charges a full 1.4 s, then one ball every 2.72 s while held.
    Titanv2Controls::HoldSticks({}, {1, -0.2f});
    Seconds(1.3f);
    EXPECT_EQ(gun->shotsFired(), 0);
    Seconds(0.2f);
    EXPECT_EQ(gun->shotsFired(), 1);
    Seconds(2.5f);
    EXPECT_EQ(gun->shotsFired(), 1);
    Seconds(0.3f);
    EXPECT_EQ(gun->shotsFired(), 2);
    Titanv2Controls::HoldSticks({}, {});
    EXPECT_GT(Played(audioEnum::OptiTitanv2GunFire), 0);
    EXPECT_GT(Played(audioEnum::OptiTitanv2CyberGunPower), 0);
    // The other arm is the hammer's: gun 2 stays quiet while the stick points left.
    Titanv2Controls::HoldSticks({}, {-1, -0.2f});
    Seconds(2);
    EXPECT_EQ(gun->shotsFired(), 2);
}

// ---- the energy ball ----

TEST_F(OptiFixture, TheBallPassesThroughEverythingButTitansAndEndsOnTheGroundAfterItsWake) {
    MakeGround(-20);
    OptiTarget* first = MakeTarget({-12, 0}, {2, 6});
    OptiTarget* second = MakeTarget({-20, 0}, {2, 6});
    OptiTarget* titan = MakeTarget({-6, 0}, {2, 6}, /*titan*/ true);
    OptiTitanv2Bullet* b = Ball();
    ASSERT_NE(b, nullptr);
    b->SetStart({0, 0}, {-1, 0}, 1);
    Seconds(0.6f);
    EXPECT_TRUE(titan->damage.empty() && titan->pushes.empty()) << "no titan part is hurt or pushed";
    ASSERT_EQ(first->damage.size(), 1u);
    ASSERT_EQ(second->damage.size(), 1u) << "the ball flies on through what it hits";
    EXPECT_FLOAT_EQ(first->damage[0], 60);
    ASSERT_EQ(first->pushes.size(), 1u);
    EXPECT_NEAR(first->pushes[0].magnitude(), 400, 1);
    EXPECT_TRUE(b->bodyShown());

    // Sent down into the ground: it stops, vanishes, and waits for its wake before its pool.
    const int blasts = Played(audioEnum::AtomBombExplode);
    b->SetStart({40, -10}, {0, -1}, 1);
    Seconds(0.3f);
    EXPECT_TRUE(b->waitingForWake());
    EXPECT_FALSE(b->bodyShown());
    EXPECT_FALSE(b->collider()->enabled());
    EXPECT_NEAR(b->rb2->velocity().magnitude(), 0, 0.01f);
    EXPECT_EQ(Played(audioEnum::AtomBombExplode), blasts + 1);
    EXPECT_TRUE(b->gameObject()->activeSelf()) << "the wake is still fading";
    Seconds(1.5f);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    // Taken again it starts clean.
    OptiTitanv2Bullet* again = Ball();
    ASSERT_EQ(again, b);
    b->SetStart({100, 10}, {1, 0}, 1);
    EXPECT_FALSE(b->waitingForWake());
    EXPECT_TRUE(b->bodyShown());
    EXPECT_TRUE(b->collider()->enabled());
    EXPECT_FLOAT_EQ(b->remainLifeTime, 2);
    Frames(2);
    // Asked 18000 times the step (360 units/s); the physics caps a step's travel at 2 units.
    EXPECT_GE(b->rb2->velocity().x, 99);
    EXPECT_NEAR(b->rb2->velocity().y, 0, 4) << "straight on, but for the base's small spread";
}

// ---- the whole drop from the palette ----

struct OptiScene : TitansFixture {};

TEST_F(OptiScene, PickedAndTappedItFallsLandsAndHammersAndShootsTheCityApart) {
    const int before = Wrecked();
    SkillsToggle::instance()->ActiveSkill(SkillID::OptiTitanv2);
    Seconds(0.1f);
    const Vec2 at = TitansFixture::ToScreen({115, -5});
    Input::QueuePointer(0, PointerAction::Down, at);
    Seconds(1.0f / 60);
    Input::QueuePointer(0, PointerAction::Up, at);
    Seconds(1.0f / 60);
    auto all = scene->FindObjectsOfType<OptiTitanv2>();
    ASSERT_EQ(all.size(), 1u);
    OptiTitanv2* t = all[0];
    Seconds(5);
    EXPECT_TRUE(t->landed());
    EXPECT_TRUE(Panel()->isPanelShown());
    Titanv2Controls::HoldSticks({}, {-1, -0.2f});
    Seconds(2.5f);
    Titanv2Controls::HoldSticks({}, {1, -0.3f});
    Seconds(3.2f);
    Titanv2Controls::ReleaseSticks();
    EXPECT_GT(Wrecked(), before + 3);
    EXPECT_GE(TitanStats::shots(), 1);
    t->GoAway();
    Seconds(0.5f);
    EXPECT_FALSE(Panel()->isPanelShown());
    EXPECT_TRUE(InGamePanelShown());
}

}  // namespace
