#pragma once
// The pool registry and the table of pooled templates. Weapons, effects, break parts and map
// blocks are taken from here and given back instead of being created and destroyed.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/scene.hpp"
#include "frame/pool_ids.hpp"
#include "frame/pool_template.hpp"
#include "frame/singleton.hpp"

class PoolMgr : public Singleton<PoolMgr> {
public:
    using PrefabsSkillName = ::PrefabsSkillName;
    using PrefabsEffectName = ::PrefabsEffectName;
    using PrefabsBreakPartName = ::PrefabsBreakPartName;

    // Dust of breaking blocks is spawned in bursts, so its copies are made in advance.
    static constexpr int kPrewarmDirt1 = 20;
    static constexpr int kPrewarmDirt2 = 20;
    static constexpr int kPrewarmDirt3 = 10;
    // After a reset the fire effect's pool is cut back when it holds more than this many.
    static constexpr int kFirePoolKeepLimit = 300;
    static constexpr float kFirePoolCutPercent = 35.0f;

    // A template path with its template loaded on first use (and again if the cache empties).
    struct PrefabInfo {
        std::string resoucePath;
        const eng::Prefab* cached = nullptr;
        bool missReported = false;
        const eng::Prefab* ObjectPrefab();
    };

    // Scene data; made (with exactly these names) when left unset.
    eng::Handle<eng::Transform> skillObjHolder;
    eng::Handle<eng::Transform> effectHolder;
    eng::Handle<eng::Transform> breakPartHolder;
    eng::Handle<eng::Transform> buildingBlockHolder;

    // The block catalogue lives in the world subsystem; it hands its (id, path) rows here.
    static inline std::function<std::vector<std::pair<int, std::string>>()> buildingBlockPathTable;

    void Awake() override;

    // A copy of the id's template under its holder, placed at pos with rot; a zero (or
    // non-finite) rotation means none. Nothing when the id has no template.
    template <class T>
    eng::GameObject* SpawnObject(T id, eng::Vec2 pos = {}, eng::Quat rot = eng::Quat(0, 0, 0, 0),
                                 bool activateOnSpawn = true);
    // A pooled copy of a map block's template under the block holder.
    eng::GameObject* zzSpawnBlock(const eng::Prefab* tmpl, eng::Vec2 pos, eng::Quat rot,
                                  bool activateOnSpawn = true);
    // Returns an object to its pool; an object no pool made is destroyed.
    static void Despawn(eng::GameObject* obj, bool forceDespawn = false);
    void DespawnAllPool();
    static void ReleasePool(const eng::Prefab* tmpl, float percent = 100.0f);
    static void CreateReadyPool(const eng::Prefab* tmpl, int count, eng::Transform* parent);
    int GetPoolCount(const eng::Prefab* tmpl) const;

    const eng::Prefab* GetSkillPrefabs(PrefabsSkillName id);
    const eng::Prefab* GetEffectPrefabs(PrefabsEffectName id);
    const eng::Prefab* GetBuildingBreakPartPrefabs(PrefabsBreakPartName id);
    const eng::Prefab* GetBuildingBlockPrefabs(int nodeId);

    void ReturnToSkillHolder(eng::Transform* t);
    void ReturnToEffectHolder(eng::Transform* t);
    void ReturnToBreakPartHolder(eng::Transform* t);
    void ReturnToBuildingBlockHolder(eng::Transform* t);
    void DespawnBuildingBlockHolderChild();
    void SetActiveBuildingBlockHolder(bool active);
    std::vector<eng::Transform*> GetBuildingBlockHolderChild() const;
    void ReleaseSomething();
    void PrintLargestPool() const;
    // Every pool by its id name (a block pool by its template path): copies made, out in the
    // world and waiting.
    std::map<std::string, PoolTemplate::Stats> PoolStats() const;

private:
    template <class T> PrefabInfo* InfoFor(T id);
    eng::Transform* HolderFor(PoolHolderKind k) const;
    eng::GameObject* SpawnFrom(const eng::Prefab* tmpl, eng::Transform* holder, eng::Vec2 pos,
                               eng::Quat rot, bool activate);
    static PoolTemplate& PoolOf(const eng::Prefab* tmpl);
    eng::Transform* MakeHolder(const char* name);
    eng::Routine DelayedRelease();
    std::set<const eng::Prefab*> skillTemplates_;  // pools whose copies start under the skill holder

    std::unordered_map<int, PrefabInfo> prefabsSkill;
    std::unordered_map<int, PrefabInfo> prefabsEffect;
    std::unordered_map<int, PrefabInfo> prefabsBuildingBreak;
    std::map<int, PrefabInfo> prefabsBuildingBlock;

    // One pool per template ever spawned; lives for the whole process like the templates.
    static std::unordered_map<const eng::Prefab*, std::unique_ptr<PoolTemplate>>& poolParten();
};

template <class T>
PoolMgr::PrefabInfo* PoolMgr::InfoFor(T id) {
    std::unordered_map<int, PrefabInfo>* table = nullptr;
    if constexpr (std::is_same_v<T, PrefabsSkillName>) table = &prefabsSkill;
    else if constexpr (std::is_same_v<T, PrefabsEffectName>) table = &prefabsEffect;
    else if constexpr (std::is_same_v<T, PrefabsBreakPartName>) table = &prefabsBuildingBreak;
    if (!table) return nullptr;
    auto it = table->find(static_cast<int>(id));
    return it == table->end() ? nullptr : &it->second;
}

template <class T>
eng::GameObject* PoolMgr::SpawnObject(T id, eng::Vec2 pos, eng::Quat rot, bool activateOnSpawn) {
    eng::Transform* holder = nullptr;
    if constexpr (PoolIdTraits<T>::valid) holder = HolderFor(PoolIdTraits<T>::holder);
    PrefabInfo* info = InfoFor(id);
    if (!info || !holder) {
        eng::Log::Error("Invalid object type or prefab");
        return nullptr;
    }
    const eng::Prefab* tmpl = info->ObjectPrefab();
    if (!tmpl) {
        // Reported once per id: a template still missing would otherwise flood the log.
        if (!info->missReported) {
            info->missReported = true;
            eng::Log::Error("Invalid object type or prefab: " + info->resoucePath);
        }
        return nullptr;
    }
    return SpawnFrom(tmpl, holder, pos, rot, activateOnSpawn);
}
