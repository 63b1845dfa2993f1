// The firework box and the loudspeaker in a bare scene: launches, duds, death rounds, the
// break-up into eight, and reuse from the pools.
#include <gtest/gtest.h>

#include "engine/physics/collision2d.hpp"
#include "weapons/party/fire_work_box.hpp"
#include "weapons/party/loudspeaker_bomb.hpp"
#include "weapons/placed_weapon_templates.hpp"
#include "weapons_fixture.hpp"

using namespace eng;

namespace {

// Time runs in frames here, 60 to the second, so a wait such as 60 * 3 is three seconds.
struct PartyFixture : WeaponsFixture {
    void SetUp() override {
        WeaponsFixture::SetUp();
        PlacedWeaponTemplates::Register();
    }
    // A box that is not a dud: seeds are tried until one launches.
    FireWorkBox* LaunchingBox(Vec2 at) {
        // Tries up to 49 seeds and gives null if all of them yield duds, so callers assert on the
        // result.
        for (int seed = 1; seed < 50; ++seed) {
            Random::InitState(seed);
            FireWorkBox* box = Spawn<FireWorkBox>(PrefabsSkillName::FireWorkBox, at);
            Frames(1);
            if (!box->isDud()) return box;
            // The dud goes back to the pool, so the box returned is the one active copy and the
            // later count of 1 holds.
            PoolMgr::Despawn(box->gameObject());
        }
        return nullptr;
    }
};

TEST_F(PartyFixture, BoxLaunchesFiftyRocketsThatNeverHitIt) {
    MakeGround(-1);
    FireWorkBox* box = LaunchingBox({0, 0});
    ASSERT_NE(box, nullptr);
    Frames(60 * 14);
    EXPECT_EQ(box->launched(), FireWorkBox::fireWorkInATurn);
    // A spent box is told by zero or less, not by exactly zero.
    EXPECT_LE(box->remainFireWork, 0);
    for (auto& f : box->fireWorksFake) EXPECT_FALSE(f->activeSelf());
    // Its own rockets leave through it: not one burst at the box or set it alight.
    EXPECT_FALSE(box->isDead());
    EXPECT_FLOAT_EQ(box->health(), box->maxHealth);
    // A few of the fifty may not have burst by the end of the 14 s, hence 45.
    EXPECT_GE(Explosions("FireWork"), 45);
    EXPECT_EQ(ActiveCopies(PrefabsSkillName::FireWorkBox), 1);  // spent, it stays
}

// A destroyed box blows up once for each rocket still in it, up to eight. With 47 launched 3 are
// left and give 3 rounds, a full 50 are cut to 8, and a spent box gives none.
TEST_F(PartyFixture, BoxDestroyedBlowsUpInUpToEightRounds) {
    struct Case {
        const char* when;
        int launchedBefore, rounds;
    };
    const Case cases[] = {{"before launching", 0, 8}, {"after its 47th launch", 47, 3}, {"spent", 50, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        TearDown();
        SetUp();
        FireWorkBox* box = Spawn<FireWorkBox>(PrefabsSkillName::FireWorkBox, {0, 0});
        // There is no ground in this scene; without gravity the box stays beside the dummy through
        // all its rounds.
        box->rb2->setGravityScale(0);
        Dummy* near = MakeDummy({3, 0});
        near->rb2->setBodyType(RigidbodyType2D::Static);  // stays in reach of every round
        // Setting the remaining load by hand stands for the earlier launches without waiting for
        // them.
        box->remainFireWork = FireWorkBox::fireWorkInATurn - c.launchedBefore;
        box->IDamageByFire(1);  // fire ignores the amount: one or two ticks destroy it
        if (!box->isDead()) box->IDamageByFire(1);
        ASSERT_TRUE(box->isDead());
        Frames(60 * 3);
        EXPECT_EQ(box->deathRounds(), c.rounds);
        // The dummy records one damage for each round, so the counter is checked against blasts
        // that really reached something.
        EXPECT_EQ(near->damages.size(), static_cast<size_t>(c.rounds));
        EXPECT_EQ(ActiveCopies(PrefabsSkillName::FireWorkBox), 0);
        EXPECT_EQ(ActiveCopies(PrefabsEffectName::BlackSmokeRemain), 1);
    }
}

TEST_F(PartyFixture, BoxTakenAgainStartsAFullLoad) {
    FireWorkBox* box = Spawn<FireWorkBox>(PrefabsSkillName::FireWorkBox, {0, 0});
    box->rb2->setGravityScale(0);
    Frames(60 * 4);
    box->IDamage(1e6f, {});
    Frames(60 * 3);
    // The box must be back in the pool before the next spawn, or a second copy would be made and
    // the checks on reuse would prove nothing.
    ASSERT_FALSE(box->gameObject()->activeSelf());
    FireWorkBox* again = Spawn<FireWorkBox>(PrefabsSkillName::FireWorkBox, {0, 0});
    ASSERT_EQ(again, box);
    EXPECT_EQ(again->remainFireWork, FireWorkBox::fireWorkInATurn);
    EXPECT_EQ(again->launched(), 0);
    EXPECT_EQ(again->deathRounds(), 0);
    EXPECT_FALSE(again->isDead());
    EXPECT_FALSE(again->triggerFireWork);
    for (auto& f : again->fireWorksFake) EXPECT_TRUE(f->activeSelf());
}

// The timer and the damage both end in the same break-up, and whichever comes first must use it
// up.
TEST_F(PartyFixture, LoudspeakerReleasesEightOnceWhetherTimedOutOrDestroyed) {
    for (bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "timed out");
        TearDown();
        SetUp();
        PlacedWeaponTemplates::Register();
        MakeGround(-2);
        LoudspeakerBomb* speaker = Spawn<LoudspeakerBomb>(PrefabsSkillName::LoudSpeakerBomb, {0, 0});
        speaker->SetStart();
        if (destroyed) {
            // Half a second in, long before the 5 s timer could break the speaker up by itself.
            Frames(30);
            speaker->IDamageByFire(1);
            if (!speaker->isDead()) speaker->IDamageByFire(1);
        } else {
            // Two frames past the 5 s, to allow for rounding in the timer.
            Frames(60 * 5 + 2);
        }
        EXPECT_EQ(ActiveCopies(PrefabsSkillName::MiniLoudSpeakerBomb), LoudspeakerBomb::musicalNoteSll);
        EXPECT_EQ(ActiveCopies(PrefabsSkillName::LoudSpeakerBomb), 0);
        // A late tick on the spent speaker: nothing more comes out of it.
        speaker->Explode();
        speaker->Dead();
        EXPECT_EQ(ActiveCopies(PrefabsSkillName::MiniLoudSpeakerBomb), LoudspeakerBomb::musicalNoteSll);
        Frames(60 * 5 + 10);
        // Eight bursts and not sixteen: the extra Explode and Dead calls released nothing. The
        // pieces are gone by now, so the count at the end is of new ones.
        EXPECT_EQ(Explosions("MiniLoudSpeakerBomb"), LoudspeakerBomb::musicalNoteSll);
        // Taken again, it throbs and breaks up again.
        LoudspeakerBomb* again = Spawn<LoudspeakerBomb>(PrefabsSkillName::LoudSpeakerBomb, {0, 0});
        ASSERT_EQ(again, speaker);
        again->SetStart();
        EXPECT_FALSE(again->hasExploded());
        EXPECT_FALSE(again->isDead());
        Frames(60 * 5 + 2);
        EXPECT_EQ(ActiveCopies(PrefabsSkillName::MiniLoudSpeakerBomb), LoudspeakerBomb::musicalNoteSll);
    }
}

TEST_F(PartyFixture, MiniSpeakerHurtsOncePerTenthAndWobblesOnlyWhenFast) {
    Dummy* block = MakeDummy({0, 0});
    MiniLoudSpeakerBomb* mini = Spawn<MiniLoudSpeakerBomb>(PrefabsSkillName::MiniLoudSpeakerBomb, {0, 5});
    mini->SetStart();
    // The collision is built by hand with just the object that was hit, and passed straight to the
    // handler, so the timing of the hits is exact.
    Collision2D hit;
    hit.gameObject = block->gameObject();
    mini->bombInfo.rb2->setVelocity({0, 10});
    mini->OnCollisionEnter2D(hit);
    // Same frame as the first hit, so within its tenth of a second: no second damage and no second
    // wobble.
    mini->OnCollisionEnter2D(hit);
    EXPECT_EQ(block->damages.size(), 1u);
    EXPECT_EQ(mini->wobbles(), 1);
    // 40 frames are about 0.67 s, well past the tenth. The velocity is then set again, as the fall
    // has changed it meanwhile.
    Frames(40);
    mini->bombInfo.rb2->setVelocity({0, 1});  // slow: no wobble, still a hit
    mini->OnCollisionEnter2D(hit);
    EXPECT_EQ(block->damages.size(), 2u);
    EXPECT_EQ(mini->wobbles(), 1);
}

}  // namespace
