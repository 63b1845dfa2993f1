#pragma once
// Keeps two wandering creatures on every loaded map. A map load (announced on the event bus)
// starts two spawn loops; each places one creature a moment later above the visible city, and
// each death starts one new loop. The boss comes at most once a play run (until home). It also
// owns the event through which the force-field giver protects every creature.
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/ui_event.hpp"
#include "frame/event_data.hpp"
#include "frame/pool_ids.hpp"
#include "frame/singleton.hpp"

class BrainrotCreatureControllerBase;

class SpawnBrainrotCreatures : public Singleton<SpawnBrainrotCreatures> {
public:
    static constexpr int kSpawnLines = 2;
    static constexpr float kMinWait = 0.2f, kMaxWait = 2.0f;
    static constexpr float kEdgeInset = 20.0f;
    static constexpr float kMinY = -2.15f, kMaxY = 37.85f;

    // The kinds that come at random; the boss is drawn apart.
    std::vector<PrefabsSkillName> brainrotCreaturesPrefabs;
    // Every enabled creature listens; the force-field giver raises it.
    eng::UIEvent<> onAddTungTungTungForceFieldAction;
    bool hasSpawnBossTrulimeroTankino = false;
    // Never more than this many on the map, whatever resets and deaths overlap.
    int maxBrainrotCreature = kSpawnLines;

    // A map's blocks stand: any loop still waiting from the last map is dropped (it would
    // otherwise put a third creature on this one) and two new loops start.
    void StartSpawnBrainrotCreatures();
    // Home: the boss may come again, and no waiting loop places a creature.
    void StopSpawn();
    // Creatures of this spawner now on the map.
    int aliveCount() const;
    int spawnAttempts() const { return attempts_; }

    void InitOnAwakeFuction() override;
    void OnDestroy() override;

private:
    void OnMapLoaded(const EventData& e);
    void SpawnABrainrotCreatures();
    eng::Routine SpawnAuto();
    std::vector<eng::Handle<BrainrotCreatureControllerBase>> spawned_;
    int attempts_ = 0;
};
