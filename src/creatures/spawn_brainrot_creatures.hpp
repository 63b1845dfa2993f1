#pragma once
// STAND-IN: the creature subsystem completes this spawner (the pooled ambient creatures and
// the boss). The two spawn routines run as they will, but the creature list is still empty,
// so no creature appears.
#include <vector>

#include "engine/core/routine.hpp"
#include "frame/singleton.hpp"

class SpawnBrainrotCreatures : public Singleton<SpawnBrainrotCreatures> {
public:
    static constexpr int kSpawnLines = 2;
    static constexpr float kMinWait = 0.2f, kMaxWait = 2.0f;
    static constexpr float kEdgeInset = 20.0f;
    static constexpr float kMinY = -2.15f, kMaxY = 37.85f;

    void StartSpawnBrainrotCreatures();
    void StopSpawn();

    // The creature kinds that may appear (pool ids of the creature subsystem); none yet.
    std::vector<int> creatureIds;
    bool hasSpawnBoss = false;
    int spawnAttempts() const { return attempts_; }

private:
    eng::Routine SpawnOne();
    int attempts_ = 0;
};
