/*
 * Keeps the map stocked with creatures through short routines that each wait, try one spawn and
 * end. The map event starts a fresh set of them, and a creature's death starts one more, so the
 * chain continues through the onDead listener and not through a loop. The handles in spawned_ are
 * the record the limit is checked against, and hasSpawnBossTrulimeroTankino lasts across maps
 * until StopSpawn.
 */
#include "creatures/spawn_brainrot_creatures.hpp"

#include <algorithm>

#include "creatures/brainrot_creature_controller_base.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "frame/camera_shake.hpp"
#include "frame/event_dispatcher.hpp"
#include "frame/event_names.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tolve_function.hpp"

void SpawnBrainrotCreatures::InitOnAwakeFuction() {
    brainrotCreaturesPrefabs = {PrefabsSkillName::CamelcinoGusini, PrefabsSkillName::ElephactusSandalino,
                                PrefabsSkillName::DinomotoPropellino, PrefabsSkillName::TralaleroVitrallino,
                                PrefabsSkillName::TungmurinoSahulombre};
    EventDispatcher<EventData>::AddListener(EventNames::MAP_LOADED, this, &SpawnBrainrotCreatures::OnMapLoaded);
}

void SpawnBrainrotCreatures::OnDestroy() {
    EventDispatcher<EventData>::RemoveListener(EventNames::MAP_LOADED, this, &SpawnBrainrotCreatures::OnMapLoaded);
}

void SpawnBrainrotCreatures::OnMapLoaded(const EventData& e) {
    (void)e;
    StartSpawnBrainrotCreatures();
}

void SpawnBrainrotCreatures::StartSpawnBrainrotCreatures() {
    StopAllRoutines();
    for (int i = 0; i < kSpawnLines; ++i) StartRoutine(SpawnAuto());
}

void SpawnBrainrotCreatures::StopSpawn() {
    hasSpawnBossTrulimeroTankino = false;
    StopAllRoutines();
}

void SpawnBrainrotCreatures::SpawnABrainrotCreatures() { StartRoutine(SpawnAuto()); }

int SpawnBrainrotCreatures::aliveCount() const {
    int n = 0;
    // A handle can outlive its creature, so an empty one is skipped as well as a dead creature.
    for (const auto& h : spawned_)
        if (BrainrotCreatureControllerBase* c = h.get(); c && c->isAlive()) ++n;
    return n;
}

eng::Routine SpawnBrainrotCreatures::SpawnAuto() {
    co_await eng::Wait(eng::Random::Range(kMinWait, kMaxWait));
    ++attempts_;
    std::erase_if(spawned_, [](const auto& h) {
        BrainrotCreatureControllerBase* c = h.get();
        return !c || !c->isAlive();
    });
    // Checked after the wait, since other routines may have filled the map meanwhile. The
    // empty-list test also guards the division below.
    if (aliveCount() >= maxBrainrotCreature || brainrotCreaturesPrefabs.empty()) co_return;
    PrefabsSkillName id;
    // The boss gets the share of one kind: five kinds give 100 / 5 = 20 percent. Once it has come,
    // no draw is made.
    const int percent = 100 / static_cast<int>(brainrotCreaturesPrefabs.size());
    if (!hasSpawnBossTrulimeroTankino && TolveFunction::GetRandom(percent)) {
        id = PrefabsSkillName::TrulimeroTankino;
        hasSpawnBossTrulimeroTankino = true;
    } else {
        id = brainrotCreaturesPrefabs[eng::Random::Range(0, static_cast<int>(brainrotCreaturesPrefabs.size()))];
    }
    // Without a camera the spawn range is -40 to 40, which the inset of 20 on both sides narrows
    // to -20 to 20.
    float left = -40, right = 40;
    if (CameraShake* cam = CameraShake::instance()) {
        left = cam->GetCameraLeftEdgePos().x;
        right = cam->GetCameraRightEdgePos().x;
    }
    const float x = eng::Random::Range(left + kEdgeInset, right - kEdgeInset);
    const float y = eng::Random::Range(kMinY, kMaxY);
    PoolMgr* pools = PoolMgr::instance();
    eng::GameObject* go = pools ? pools->SpawnObject(id, {x, y}) : nullptr;
    BrainrotCreatureControllerBase* creature = go ? go->GetComponent<BrainrotCreatureControllerBase>() : nullptr;
    if (!creature) {
        eng::Log::Warning("The creature template has no controller: nothing spawned");
        if (go) PoolMgr::Despawn(go);
        co_return;
    }
    eng::Vec3 s = go->transform().localScale();
    s.x *= static_cast<float>(TolveFunction::RandomNegativeOrPositiveNumber());
    go->transform().setLocalScale(s);
    // Pooled creatures come back with their old listeners; kept, they would start an extra spawn
    // for each earlier life.
    creature->onDead.RemoveAllListeners();
    creature->onDead.AddListener(this, [this] { SpawnABrainrotCreatures(); });
    creature->SetStart();
    spawned_.emplace_back(creature);
}
