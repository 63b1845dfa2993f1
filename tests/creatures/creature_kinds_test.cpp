// Each kind on its own: its gait, its attack and the faults the plain reading would keep, and
// one scene per kind that hits it until it dies and a new one comes.
#include "creatures/brainrot_legged_gait.hpp"
#include "creatures/camelcino_gusini_brainrot_controller.hpp"
#include "creatures/dinomoto_propellino_brainrot_controller.hpp"
#include "creatures/elephactus_sandalino_brainrot_controller.hpp"
#include "creatures/trulimero_tankino_brainrot_controller.hpp"
#include "creatures_fixture.hpp"
#include "engine/resources/resources.hpp"
#include "frame/event_names.hpp"
#include "frame/tolve_function.hpp"
#include "world/block_base.hpp"

namespace {

TEST_F(CreaturesFixture, MirroredHingeLimitsKeepLowerBelowUpperAndFollowTheFacingAcrossLives) {
    const eng::JointAngleLimits2D m = BrainrotLeggedGait::MirroredLimits({-30, 45});
    EXPECT_FLOAT_EQ(m.min, -45);
    EXPECT_FLOAT_EQ(m.max, 30);

    auto* camel = Spawn<CamelcinoGusiniBrainrotController>(PrefabsSkillName::CamelcinoGusini, {0, kGroundTop + 4}, 1);
    ASSERT_GE(camel->legHj2.size(), 4u);
    ASSERT_GE(camel->footHj2.size(), 4u);
    eng::HingeJoint2D* knee = camel->legHj2[0];
    knee->setLimits({-30, 45});  // an uneven range shows which way it was turned
    camel->Flip();
    EXPECT_EQ(camel->direction, -1);
    EXPECT_LT(camel->transform()->localScale().x, 0);
    EXPECT_FLOAT_EQ(knee->limits().min, -45);
    EXPECT_FLOAT_EQ(knee->limits().max, 30);
    for (eng::HingeJoint2D* h : camel->footHj2) EXPECT_LE(h->limits().min, h->limits().max);

    // Put away facing left, taken out facing right: mirrored once, back to the template's range.
    PoolMgr::Despawn(camel->gameObject());
    auto* again = Spawn<CamelcinoGusiniBrainrotController>(PrefabsSkillName::CamelcinoGusini, {0, kGroundTop + 4}, 1);
    ASSERT_EQ(again, camel);
    EXPECT_EQ(again->direction, 1);
    EXPECT_FLOAT_EQ(knee->limits().min, -30);
    EXPECT_FLOAT_EQ(knee->limits().max, 45);
    // Taken out facing the same way again: untouched.
    PoolMgr::Despawn(again->gameObject());
    Spawn<CamelcinoGusiniBrainrotController>(PrefabsSkillName::CamelcinoGusini, {0, kGroundTop + 4}, 1);
    EXPECT_FLOAT_EQ(knee->limits().min, -30);
}

TEST_F(CreaturesFixture, AReusedFlyerFallsAgainAndItsFlameNeverBurnsItself) {
    auto* dino = Spawn<DinomotoPropellinoBrainrotController>(PrefabsSkillName::DinomotoPropellino, {0, kGroundTop + 30});
    ASSERT_NE(dino, nullptr);
    const float gravity = dino->templateGravityScale;
    ASSERT_GT(gravity, 0);
    // The flame starts behind the tail, so its ray crosses the flyer's whole body; past the
    // first breath (12 to 75 s after the start) the flyer must still be whole.
    ASSERT_NE(dino->breathFire, nullptr);
    const eng::Vec3 mouth = dino->breathFire->transform()->localPosition();
    dino->breathFire->transform()->setLocalPosition({-4, 0, 0});
    Seconds(80);
    dino->breathFire->transform()->setLocalPosition(mouth);
    EXPECT_FLOAT_EQ(dino->mainRb2->gravityScale(), 0);  // flying
    EXPECT_GT(dino->flameRays, 0);
    EXPECT_FLOAT_EQ(dino->heal, DinomotoPropellinoBrainrotController::kHealth);
    PoolMgr::Despawn(dino->gameObject());
    auto* again = Spawn<DinomotoPropellinoBrainrotController>(PrefabsSkillName::DinomotoPropellino, {0, kGroundTop + 30});
    ASSERT_EQ(again, dino);
    EXPECT_FLOAT_EQ(again->mainRb2->gravityScale(), gravity);
    const float y0 = again->transform()->position().y;
    Seconds(1);
    EXPECT_LT(again->transform()->position().y, y0 - 0.5f);  // it falls until its flight starts
}

TEST_F(CreaturesFixture, BothBossBeamsCastRaysAndTheyPassThroughCreatures) {
    const int creature = eng::Layers::NameToLayer(TagAndLayer::brainrotCreature);
    const int bit = eng::Layers::Bit(creature);
    using Boss = TrulimeroTankinoBrainrotController;
    EXPECT_EQ(Boss::LaserMaskWithoutCreatures(0b1011 | bit, creature), 0b1011);
    EXPECT_EQ(Boss::LaserMaskWithoutCreatures(0b1011, creature), 0b1011);  // no bit to take away

    auto* boss = Spawn<Boss>(PrefabsSkillName::TrulimeroTankino);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->laserHitLayer & bit, 0);
    ASSERT_EQ(boss->laserLine.size(), 2u);
    // The first firing ends by 3.65 + 9 x 1.245 + 1.65 + 3.35 s.
    Seconds(20);
    EXPECT_GE(boss->raysCast[0], 8);
    EXPECT_GE(boss->raysCast[1], 8);
    EXPECT_EQ(boss->raysCast[0], boss->raysCast[1]);
}

TEST_F(CreaturesFixture, ABossTemplateMissingAnEyeAndABeamStillLivesAndFires) {
    const eng::Prefab* tmpl = eng::Resources::LoadPrefab(PoolIdPath(PrefabsSkillName::TrulimeroTankino));
    ASSERT_NE(tmpl, nullptr);
    eng::GameObject* go = scene.Instantiate(*tmpl, nullptr, false);
    for (const char* n : {"eyeBlink", "laserLine"})
        if (eng::Transform* t = TolveFunction::FindFirstChildWithName(go->transformPtr(), n)) t->gameObject()->setName("missing");
    go->transform().setPosition({0, kGroundTop + 4, 0});
    go->SetActive(true);
    auto* boss = go->GetComponent<TrulimeroTankinoBrainrotController>();
    ASSERT_EQ(boss->eyeBlink.size(), 1u);
    ASSERT_EQ(boss->laserLine.size(), 1u);
    boss->SetStart();
    Seconds(25);  // blinks and one firing
    EXPECT_GT(boss->raysCast[0], 0);
    EXPECT_TRUE(go->activeSelf());
}

TEST_F(CreaturesFixture, TheHopperThrowsUpTheBlocksAroundItWhetherOrNotASpikeRose) {
    auto* hopper = Spawn<ElephactusSandalinoBrainrotController>(PrefabsSkillName::ElephactusSandalino);
    auto makeBlock = [&](float x, float y) {
        eng::GameObject* b = scene.CreateGameObject("block");
        b->setLayer(eng::Layers::NameToLayer(TagAndLayer::buildingLayerMask));
        b->transform().setPosition({x, y, 0});
        auto* rb = b->AddComponent<eng::Rigidbody2D>();
        rb->setGravityScale(0);
        b->AddComponent<eng::BoxCollider2D>()->setSize({1, 1});
        auto* block = b->AddComponent<BlockBase>();
        block->maxHealth = 500;
        block->setHealth(500);
        return block;
    };
    const float x = hopper->transform()->position().x;
    BlockBase* near = makeBlock(x + 12, kGroundTop + 1);
    BlockBase* far = makeBlock(x + 18, kGroundTop + 1);
    BlockBase* high = makeBlock(x, kGroundTop + 5);
    Frames(1);
    hopper->SummonSpikeAttack();
    EXPECT_FLOAT_EQ(near->health(), 450);
    EXPECT_FLOAT_EQ(near->GetComponent<eng::Rigidbody2D>()->velocity().y, 32);
    EXPECT_FLOAT_EQ(far->health(), 500);
    EXPECT_FLOAT_EQ(high->health(), 500);
}

// A black hole takes single parts (a leg is no pooled object, so it is destroyed): the creature
// lets go of it and keeps walking, taking hits and turning; a reused one starts in its rest pose.
TEST_F(CreaturesFixture, ACreatureThatLostALegStillWalksTakesHitsAndTurns) {
    auto* camel = Spawn<CamelcinoGusiniBrainrotController>(PrefabsSkillName::CamelcinoGusini);
    eng::Transform* foot = camel->footHj2[0]->transform();
    const eng::Vec3 rest = foot->localPosition();
    Seconds(4);
    eng::GameObject* leg = camel->legHj2[0]->gameObject();
    const size_t renderers = camel->spriteRenderers.size();
    scene.Destroy(leg);
    Frames(2);
    EXPECT_EQ(camel->spriteRenderers.size(), renderers - 1);
    EXPECT_EQ(camel->spritesClone.size(), renderers - 1);
    EXPECT_EQ(camel->legHj2[0], nullptr);
    EXPECT_EQ(camel->legCf2[0], nullptr);
    camel->Flip();
    for (int i = 0; i < 3; ++i) {
        PartOf(camel)->IDamage(30, {0, 0});
        Seconds(0.3f);
    }
    Seconds(4);  // strides set torques on the legs that are left
    EXPECT_LT(camel->heal, CamelcinoGusiniBrainrotController::kHealth);

    // The foot below the lost leg came loose; put away and taken again, it is back in place.
    EXPECT_GT((foot->localPosition() - rest).magnitude(), 0.5f);
    PoolMgr::Despawn(camel->gameObject());
    auto* again = Spawn<CamelcinoGusiniBrainrotController>(PrefabsSkillName::CamelcinoGusini);
    ASSERT_EQ(again, camel);
    EXPECT_LT((foot->localPosition() - rest).magnitude(), 0.01f);
}

// One scene per kind: two of it on the map, hit until one dies, and a new one comes.
TEST_F(CreaturesFixture, EveryKindTakesHitsUntilItDiesWithItsEffectAndIsReplaced) {
    const struct {
        PrefabsSkillName id;
        PrefabsEffectName death;
        const char* kind;
    } kinds[] = {
        {PrefabsSkillName::CamelcinoGusini, PrefabsEffectName::CamelcinoGusiniDead, "CamelcinoGusiniBrainrotController"},
        {PrefabsSkillName::ElephactusSandalino, PrefabsEffectName::ElephactusSandalinoDead, "ElephactusSandalinoBrainrotController"},
        {PrefabsSkillName::DinomotoPropellino, PrefabsEffectName::DinomotoPropellinoDead, "DinomotoPropellinoBrainrotController"},
        {PrefabsSkillName::TralaleroVitrallino, PrefabsEffectName::TralaleroVitrallinoDead, "TralaleroVitrallinoBrainrotController"},
        {PrefabsSkillName::TrulimeroTankino, PrefabsEffectName::TrulimeroTankinoDead, "TrulimeroTankinoBrainrotController"},
        {PrefabsSkillName::TungmurinoSahulombre, PrefabsEffectName::TungmurinoSahulombreDead, "TungmurinoSahulombreBrainrotController"},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        pools->DespawnAllPool();
        CreatureStats::Reset();
        spawner->brainrotCreaturesPrefabs = {k.id};
        spawner->hasSpawnBossTrulimeroTankino = true;  // only this kind
        EventDispatcher<EventData>::DispatchEvent(EventNames::MAP_LOADED, EventData());
        Seconds(4);  // landed and walking
        auto on = OnMap();
        ASSERT_EQ(on.size(), 2u);
        BrainrotCreatureControllerBase* target = on.front();
        BrainrotPartBase* part = PartOf(target);
        int hits = 0;
        while (target->gameObject()->activeInHierarchy() && hits < 400) {
            target->possessTungTungTungForceField = false;  // a giver may have protected it
            part->IDamage(40, {0, 0});
            ++hits;
            Frames(16);  // just past the spacing
        }
        EXPECT_FALSE(target->gameObject()->activeInHierarchy());
        EXPECT_EQ(CreatureStats::dead(), 1);
        EXPECT_EQ(CreatureStats::aliveOf(k.kind), 1);
        EXPECT_GE(pools->PoolStats()[std::string(PoolIdName(k.death))].created, 1);
        Seconds(2.1f);
        EXPECT_EQ(OnMap().size(), 2u);
        EXPECT_EQ(CreatureStats::spawnedOf(k.kind), 3);
    }
}

}  // namespace
