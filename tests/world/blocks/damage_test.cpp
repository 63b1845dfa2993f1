#include <algorithm>
#include <cmath>
#include <limits>

#include "blocks_fixture.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/physics/collision2d.hpp"
#include "frame/audio.hpp"
#include "world/blocks/steel_node.hpp"

using namespace eng;

namespace {
struct DamageTest : BlocksFixture {};

struct CrackCase {
    NodeID kind;
    std::vector<float> hits;
    float health;
    bool cracked;
    bool crackLook;  // false: the intact icon
};
}  // namespace

TEST_F(DamageTest, CrackAndBreakThresholds) {
    const CrackCase cases[] = {
        {NodeID::BrickWall, {30}, 70, true, true},        // exactly 70 % cracks
        {NodeID::BrickWall, {29}, 71, false, false},
        {NodeID::BrickWall, {29, 1}, 70, true, true},
        {NodeID::BrickWall, {90}, 10, true, true},
        {NodeID::Glass, {10}, 20, true, false},           // glass keeps its look
        {NodeID::WoodenBox, {40}, 30, true, true},        // its own cracked picture, never a blank
        {NodeID::WoodenStairShort, {70}, 0.f, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(NodeIDName(c.kind)));
        BlockBase* b = Spawn(c.kind, {0, 10});
        Frame();
        for (float d : c.hits) b->IDamage(d, {});
        if (c.health == 0) {
            EXPECT_FALSE(b->gameObject()->activeSelf());  // broke and went back to its pool
            continue;
        }
        EXPECT_FLOAT_EQ(b->health(), c.health);
        EXPECT_EQ(b->isCracked(), c.cracked);
        ASSERT_NE(b->mainSprite->sprite(), nullptr);
        EXPECT_EQ(b->mainSprite->sprite(), c.crackLook ? Crack(c.kind) : Icon(c.kind));
        PoolMgr::Despawn(b->gameObject());
    }
    // From 71 % to 0 in one hit: broken without ever showing the crack; the same block comes
    // back from the pool whole.
    BlockBase* b = Spawn(NodeID::BrickWall, {0, 10});
    Frame();
    b->IDamage(29, {});
    b->IDamage(500, {});
    EXPECT_TRUE(b->isDead());
    EXPECT_FALSE(b->gameObject()->activeSelf());
    b->IDamage(10, {});  // at 0: ignored
    EXPECT_FLOAT_EQ(b->health(), 0);
    BlockBase* again = Spawn(NodeID::BrickWall, {0, 10});
    EXPECT_EQ(again, b);
    EXPECT_FLOAT_EQ(again->health(), 100);
    EXPECT_FALSE(again->isCracked());
    EXPECT_EQ(again->mainSprite->sprite(), Icon(NodeID::BrickWall));
}

TEST_F(DamageTest, BreakSpawnsDebrisThatGoesBackToItsPool) {
    BlockBase* b = Spawn(NodeID::BrickWall, {0, 10});
    Frame();
    const int positions = static_cast<int>(b->breakPartsPos().size());
    ASSERT_EQ(positions, BlockTemplates::BreakPositionCount(NodeID::BrickWall));
    const int waitingBefore = pools->GetPoolCount(pools->GetBuildingBlockPrefabs(static_cast<int>(NodeID::BrickWall)));
    b->IDamage(1000, {});
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(pools->GetPoolCount(pools->GetBuildingBlockPrefabs(static_cast<int>(NodeID::BrickWall))), waitingBefore + 1);
    // Kinds are used in order and repeated: part 1, part 2, part 1...
    EXPECT_EQ(ActiveUnderBlockHolder("BrickPart1"), (positions + 1) / 2);
    EXPECT_EQ(ActiveUnderBlockHolder("BrickPart2"), positions / 2);
    Seconds(4.4f);
    EXPECT_EQ(ActiveUnderBlockHolder("BrickPart1") + ActiveUnderBlockHolder("BrickPart2"), positions);
    Seconds(1.7f);
    EXPECT_EQ(ActiveUnderBlockHolder("BrickPart1") + ActiveUnderBlockHolder("BrickPart2"), 0);
    EXPECT_EQ(pools->GetPoolCount(pools->GetBuildingBreakPartPrefabs(PrefabsBreakPartName::BrickPart1)), (positions + 1) / 2);
}

TEST_F(DamageTest, DebrisThrottleAfterABurstOfBreaks) {
    const int full = BlockTemplates::BreakPositionCount(NodeID::BrickBlock);
    auto pieces = [&] { return ActiveUnderBlockHolder("BrickBlockPart1") + ActiveUnderBlockHolder("BrickBlockPart2"); };
    std::vector<BlockBase*> blocks;
    for (int i = 0; i < 34; ++i) blocks.push_back(Spawn(NodeID::BrickBlock, {i * 3.0f, 10}));
    Frame();
    // 32 breaks in one frame: every one but the first counts as too fast, all still whole.
    for (int i = 0; i < 32; ++i) blocks[i]->IDamage(1000, {});
    EXPECT_EQ(pieces(), 32 * full);
    EXPECT_EQ(BlockBase::createBreakPartsTooFastCount, 31);
    // The next break opens the 0.35 s window: at most one piece per break.
    blocks[32]->IDamage(1000, {});
    EXPECT_LE(pieces(), 32 * full + 1);
    EXPECT_NEAR(BlockBase::limitBreakPartByOneTill, Time::time() + BlockBase::kThrottleSeconds, 1e-5f);
    Seconds(0.4f);
    const int before = pieces();
    blocks[33]->IDamage(1000, {});
    EXPECT_EQ(pieces(), before + full);
}

TEST_F(DamageTest, ImpactDamageFromFastContactsOnly) {
    // The threshold: relative speed / 2, counted from 3.
    const std::pair<float, float> speeds[] = {{6, 3}, {5.9f, 0}, {20, 10}};
    for (auto [speed, damage] : speeds) {
        BlockBase* b = SpawnFree(NodeID::StoneWall, {0, 50});
        Frame();
        Collision2D c;
        c.relativeVelocity = {0, -speed};
        b->OnCollisionEnter2D(c);
        EXPECT_FLOAT_EQ(b->maxHealth - b->health(), damage) << speed;
        PoolMgr::Despawn(b->gameObject());
    }
    // In the physics: a block thrown at the floor is hurt, one resting on it is not.
    Ground();
    BlockBase* resting = SpawnFree(NodeID::StoneWall, {-10, 2.0f});
    BlockBase* thrown = SpawnFree(NodeID::StoneWall, {10, 6});
    Frame();
    thrown->rb2->WakeUp();
    resting->rb2->WakeUp();
    thrown->ISetVelocity({0, -30});
    Seconds(2);
    EXPECT_LT(thrown->health(), thrown->maxHealth);
    EXPECT_FLOAT_EQ(resting->health(), resting->maxHealth);
}

TEST_F(DamageTest, AcidCorrodesOnceWithOverlayRepeatedlyWithout) {
    // A kind with an overlay: one hit of half its health, the overlay, halfway to green.
    BlockBase* wall = Spawn(NodeID::BrickWall, {0, 10});
    Frame();
    wall->IStartErosive(false);
    EXPECT_FLOAT_EQ(wall->health(), 50);
    ASSERT_NE(wall->acid(), nullptr);
    EXPECT_EQ(wall->acid()->parent()->gameObject()->name(), "acidHolderPos");
    EXPECT_FLOAT_EQ(wall->mainSprite->color().r, 0.5f);
    EXPECT_FLOAT_EQ(wall->mainSprite->color().g, 1.0f);
    Seconds(1.5f);
    wall->IStartErosive(false);
    EXPECT_FLOAT_EQ(wall->health(), 50);

    // Without an overlay: half its health at most once a second for as long as acid comes.
    BlockBase* tv = Spawn(NodeID::TV, {10, 10});
    Frame();
    tv->IStartErosive(false);
    tv->IStartErosive(false);
    EXPECT_FLOAT_EQ(tv->health(), tv->maxHealth / 2);
    EXPECT_EQ(tv->acid(), nullptr);
    Seconds(1.1f);
    tv->IStartErosive(false);
    EXPECT_TRUE(tv->isDead());
    EXPECT_TRUE(tv->gameObject()->activeSelf());  // a dead TV stays in the map

    // Glass is immune; a burning block is only put out.
    BlockBase* glass = Spawn(NodeID::Glass, {20, 10});
    BlockBase* box = Spawn(NodeID::WoodenBox, {30, 10});
    Frame();
    glass->IStartErosive(true);
    EXPECT_FLOAT_EQ(glass->health(), glass->maxHealth);
    box->IStartBurn();
    ASSERT_TRUE(box->isBurning);
    box->IStartErosive(false);
    EXPECT_FALSE(box->isBurning);
    EXPECT_FLOAT_EQ(box->health(), box->maxHealth);

    // Back in the pool the overlay goes with it.
    Transform* overlay = wall->acid();
    PoolMgr::Despawn(wall->gameObject());
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    EXPECT_EQ(wall->acid(), nullptr);
}

TEST_F(DamageTest, MeltFadesThenReturnsToPool) {
    BlockBase* b = Spawn(NodeID::WoodenBox, {0, 10});
    Frame();
    b->IStartBurn();
    b->IStartMelt(1.0f, 0.5f);
    EXPECT_FALSE(b->isBurning);
    EXPECT_TRUE(b->isMelting);
    b->IStartBurn();  // refused while melting
    EXPECT_FALSE(b->isBurning);
    Seconds(1.0f);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_GT(b->mainSprite->color().a, 0.0f);
    EXPECT_LT(b->mainSprite->color().a, 1.0f);
    Seconds(0.6f);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(Spawn(NodeID::WoodenBox, {0, 10}), b);
    EXPECT_FLOAT_EQ(b->mainSprite->color().a, 1.0f);
    EXPECT_FALSE(b->isMelting);
}

TEST_F(DamageTest, FireRegistersSpreadsAndRefusesWater) {
    auto* loop = scene.CreateGameObject("fire")->AddComponent<FireLoopProbe>();
    ObjBase::SetFireLoop(loop);
    BlockBase* source = Spawn(NodeID::WoodenBox, {0, 10});
    BlockBase* n1 = Spawn(NodeID::WoodenBox, {2, 10});
    BlockBase* n2 = Spawn(NodeID::WoodenBox, {-2, 10});
    BlockBase* wet = Spawn(NodeID::WoodenBox, {0, 12});
    Frame();
    wet->IEnterWater({});
    source->IStartBurn();
    EXPECT_EQ(loop->burning, std::vector<ObjBase*>{source});
    EXPECT_EQ(loop->spreading, std::vector<ObjBase*>{source});
    ASSERT_NE(source->burnEffect(), nullptr);
    EXPECT_TRUE(source->burnEffect()->isPlaying());
    // Each try ignites at most one neighbour and spends a spread even on a refusal.
    int left = 2;
    int calls = 0;
    while (left > 0 && calls < 10) {
        left = source->ITryFireSpear();
        ++calls;
    }
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(source->ITryFireSpear(), 0);
    EXPECT_FALSE(wet->isBurning);
    EXPECT_GE(int(n1->isBurning) + int(n2->isBurning), 1);
    // The burn tint reaches the burn colour after 7.5 s and tells its listeners once.
    int told = 0;
    source->onActionBlackByBurn.push_back([&] { ++told; });
    Seconds(7.6f);
    EXPECT_NEAR(source->mainSprite->color().r, GameConfig2::spriteBurnColor.r, 0.01f);
    EXPECT_EQ(told, 1);
    // Going back to the pool while burning leaves the fire loop and returns the fire effect.
    ParticleSystem* fx = source->burnEffect();
    PoolMgr::Despawn(source->gameObject());
    EXPECT_TRUE(std::find(loop->burning.begin(), loop->burning.end(), source) == loop->burning.end());
    EXPECT_FALSE(fx->gameObject()->activeSelf());
    ObjBase::SetFireLoop(nullptr);
}

namespace {
struct SteelTest : BlocksFixture {
    Audio* audio = nullptr;
    void SetUp() override {
        BlocksFixture::SetUp();
        scene.AddSystem<AudioSystem>();
        for (const SoundRow& r : kSoundRows)
            Resources::RegisterClip(std::string(r.clipPath), [p = std::string(r.clipPath)] {
                return AudioClip::Create(p, std::vector<float>(AudioClip::kFrequency, 0.0f));
            });
        audio = scene.CreateGameObject("Audio")->AddComponent<Audio>();
        audio->InitAudioClip();
        SteelNode::lastTimePlaySoundDamager = std::numeric_limits<float>::lowest();
    }
    bool Clanging() {
        for (audioEnum id : {audioEnum::SteelHit1, audioEnum::SteelHit2})
            for (auto& s : audio->Info(id)->audioSource)
                if (s && s->isPlaying()) return true;
        return false;
    }
};
}  // namespace

TEST_F(SteelTest, SteelIsUnbreakableClangsOncePerWindowAndBurnsWithoutHarm) {
    auto* loop = scene.CreateGameObject("fire")->AddComponent<FireLoopProbe>();
    ObjBase::SetFireLoop(loop);
    BlockBase* steel = Spawn(NodeID::SteelBlock, {0, 10});
    Frame();
    steel->IDamage(100, {});
    EXPECT_FLOAT_EQ(steel->health(), steel->maxHealth);
    EXPECT_FALSE(steel->isCracked());
    EXPECT_TRUE(Clanging());
    Seconds(2.0f);
    ASSERT_FALSE(Clanging());
    steel->IDamage(100, {});  // inside the 5 s window: silent
    EXPECT_FALSE(Clanging());
    // Steel burns (tint, effect, fire loop) but fire never lowers its health.
    steel->IStartBurn();
    EXPECT_TRUE(steel->isBurning);
    EXPECT_EQ(loop->burning.size(), 1u);
    steel->IDamageByFire(40);
    EXPECT_FLOAT_EQ(steel->health(), steel->maxHealth);
    EXPECT_TRUE(steel->IsCantBrokenSteel());
    ObjBase::SetFireLoop(nullptr);
}

TEST_F(DamageTest, FrostOverlayOnFreezeOffOnThaw) {
    BlockBase* b = Spawn(NodeID::BrickWall, {0, 10});
    Frame();
    b->IStartBurn();
    b->IStartFrozen();
    EXPECT_FALSE(b->isBurning);  // frost puts fire out
    EXPECT_TRUE(b->HasFrozen());
    EXPECT_FLOAT_EQ(b->health(), b->maxHealth - BlockBase::kFrostDamage);
    Transform* frost = b->frozen();
    ASSERT_NE(frost, nullptr);
    EXPECT_EQ(frost->parent()->gameObject()->name(), "frozenHolder");
    auto* sr = frost->gameObject()->GetComponent<SpriteRenderer>();
    EXPECT_LT(sr->color().a, 0.1f);
    Seconds(1.1f);
    EXPECT_NEAR(sr->color().a, 1.0f, 0.01f);
    b->IStartFrozen();  // already frozen: no second hit
    EXPECT_FLOAT_EQ(b->health(), b->maxHealth - BlockBase::kFrostDamage);
    // Fire thaws it: the overlay goes back to its pool.
    b->IStartBurn();
    EXPECT_FALSE(b->HasFrozen());
    EXPECT_EQ(b->frozen(), nullptr);
    EXPECT_FALSE(frost->gameObject()->activeSelf());
    // Reused from the pool, the overlay fades in from transparent again.
    b->IStopBurning();
    b->IStartFrozen();
    EXPECT_LT(b->frozen()->gameObject()->GetComponent<SpriteRenderer>()->color().a, 0.1f);
}
