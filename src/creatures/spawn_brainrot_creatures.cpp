#include "creatures/spawn_brainrot_creatures.hpp"

#include "engine/core/random.hpp"

void SpawnBrainrotCreatures::StartSpawnBrainrotCreatures() {
    for (int i = 0; i < kSpawnLines; ++i) StartRoutine(SpawnOne());
}

void SpawnBrainrotCreatures::StopSpawn() {
    hasSpawnBoss = false;
    StopAllRoutines();
}

eng::Routine SpawnBrainrotCreatures::SpawnOne() {
    co_await eng::Wait(eng::Random::Range(kMinWait, kMaxWait));
    ++attempts_;
    // With an empty list there is nothing to take from the pool, and so no death that would
    // start the next spawn: the line ends here.
    if (creatureIds.empty()) co_return;
}
