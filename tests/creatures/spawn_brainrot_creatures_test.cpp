// The spawner: two creatures on every map start, reset and map change, never more; a death
// brings one replacement; the boss once a play run; home stops the waiting loops.
#include "creatures_fixture.hpp"
#include "frame/event_names.hpp"

namespace {

void MapLoaded() { EventDispatcher<EventData>::DispatchEvent(EventNames::MAP_LOADED, EventData()); }

TEST_F(CreaturesFixture, AMapLoadOnTheBusBringsTwoCreaturesAboveTheCity) {
    MapLoaded();
    Seconds(0.15f);
    EXPECT_EQ(OnMap().size(), 0u);  // each comes 0.2 to 2 s later
    Seconds(2.0f);
    const auto on = OnMap();
    ASSERT_EQ(on.size(), 2u);
    EXPECT_EQ(CreatureStats::alive(), 2);
    for (BrainrotCreatureControllerBase* c : on)
        EXPECT_EQ(c->direction, c->transform()->localScale().x > 0 ? 1 : -1);
}

// Resets and map changes (a pool reset, then the loader's announcement) while replacements
// are still waiting: the spawner never holds more than two.
TEST_F(CreaturesFixture, ResetsAndMapChangesWithAPendingReplacementNeverLeaveMoreThanTwo) {
    MapLoaded();
    Seconds(2.1f);
    ASSERT_EQ(OnMap().size(), 2u);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        // Kill one: its replacement is now waiting.
        BrainrotCreatureControllerBase* victim = OnMap().front();
        Kill(victim);
        Seconds(0.1f);
        pools->DespawnAllPool();
        MapLoaded();
        if (round % 2) MapLoaded();  // a double tap on reset
        Seconds(2.5f);
        EXPECT_EQ(OnMap().size(), 2u);
    }
    // And deaths keep it at two.
    for (int i = 0; i < 3; ++i) {
        Kill(OnMap().back());
        Seconds(2.1f);
        EXPECT_EQ(OnMap().size(), 2u);
    }
    EXPECT_EQ(CreatureStats::alive(), 2);
}

TEST_F(CreaturesFixture, TheBossComesAtMostOnceARunAndMayComeAgainAfterHome) {
    auto bossesSpawned = [] { return CreatureStats::spawnedOf("TrulimeroTankinoBrainrotController"); };
    MapLoaded();
    for (int i = 0; i < 30; ++i) {
        Seconds(2.1f);
        for (BrainrotCreatureControllerBase* c : OnMap()) Kill(c);
    }
    EXPECT_EQ(bossesSpawned(), 1);  // 60 draws at 20 %: it came, and only once
    EXPECT_TRUE(spawner->hasSpawnBossTrulimeroTankino);

    pools->DespawnAllPool();
    spawner->StopSpawn();
    EXPECT_FALSE(spawner->hasSpawnBossTrulimeroTankino);
    const int attempts = spawner->spawnAttempts();
    Seconds(3);
    EXPECT_EQ(spawner->spawnAttempts(), attempts);  // no waiting loop was left
    EXPECT_EQ(OnMap().size(), 0u);
    MapLoaded();
    for (int i = 0; i < 30 && bossesSpawned() < 2; ++i) {
        Seconds(2.1f);
        for (BrainrotCreatureControllerBase* c : OnMap()) Kill(c);
    }
    EXPECT_EQ(bossesSpawned(), 2);
}

}  // namespace
