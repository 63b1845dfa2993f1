/*
 * Hands out copies of templates and takes them back, keeping one pool per template pointer in a
 * map shared by the whole process. A spawn turns an id into a template, takes a copy from that
 * template's pool, hangs it under a holder, places it and then activates it; a return finds the
 * pool through the copy's PoolMember. Awake has to run before any spawn by id, because it makes
 * the holders and fills the id tables. The bulk return walks the holders and the recorded skill
 * templates, then trims some pools a frame later.
 */
#include "frame/pool_mgr.hpp"

#include <cmath>

#include "engine/resources/resources.hpp"
#include "frame/pool_member.hpp"

using namespace eng;

namespace {
template <class T>
void FillTable(std::unordered_map<int, PoolMgr::PrefabInfo>& table) {
    // The key is the row's index, while InfoFor looks up the id's integer value, so the rows must
    // stand in the same order as the ids.
    for (size_t i = 0; i < PoolIdCount<T>(); ++i) {
        const PoolIdRow& r = PoolIdTraits<T>::rows[i];
        if (r.path.empty()) continue;  // `none` and `randomExplode` have no template
        table[static_cast<int>(i)] = PoolMgr::PrefabInfo{std::string(r.path)};
    }
}

// Turns the "no rotation" default into identity. The length is tested squared, so 1e-12 means a
// length below 1e-6; NaN compares false with any limit and needs the separate finite test. (0, 0,
// 0, 0) gives n = 0 and identity; (0, 0, 0, 2) gives n = 4 and is scaled to (0, 0, 0, 1).
Quat PlacementRotation(Quat q) {
    float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    if (!std::isfinite(n) || n < 1e-12f) return Quat::identity();
    return q.normalized();
}
}  // namespace

// A failed load leaves cached null, so the next call tries the path again. An empty path gives
// null without a load.
const Prefab* PoolMgr::PrefabInfo::ObjectPrefab() {
    if (!cached && !resoucePath.empty()) cached = Resources::LoadPrefab(resoucePath);
    return cached;
}

std::unordered_map<const Prefab*, std::unique_ptr<PoolTemplate>>& PoolMgr::poolParten() {
    static std::unordered_map<const Prefab*, std::unique_ptr<PoolTemplate>> pools;
    return pools;
}

// Makes the pool on first use, so callers rule out a null template first. Copies keep a raw
// pointer to their pool; the unique_ptr keeps that address fixed while the map grows.
PoolTemplate& PoolMgr::PoolOf(const Prefab* tmpl) {
    auto& slot = poolParten()[tmpl];
    if (!slot) slot = std::make_unique<PoolTemplate>(tmpl);
    return *slot;
}

Transform* PoolMgr::MakeHolder(const char* name) {
    GameObject* go = Scene::Current().CreateGameObject(name);
    return &go->transform();
}

void PoolMgr::Awake() {
    PoolMgr* existing = instance();
    // A second manager leaves before it registers itself or makes holders, so the first one's
    // state stays untouched.
    if (existing && existing != this) {
        Scene::Current().Destroy(gameObject());
        return;
    }
    Singleton<PoolMgr>::Awake();
    gameObject()->DontDestroyOnLoad();

    if (!skillObjHolder) skillObjHolder = MakeHolder("skillObjHolder");
    if (!effectHolder) effectHolder = MakeHolder("effectHolder");
    if (!breakPartHolder) breakPartHolder = MakeHolder("breakPartHolder");
    if (!buildingBlockHolder) buildingBlockHolder = MakeHolder("buildingBlockHolder");
    // Under this object the holders, and the copies in them, outlive a scene change along with it.
    for (Transform* h : {skillObjHolder.get(), effectHolder.get(), breakPartHolder.get(),
                         buildingBlockHolder.get()})
        h->SetParent(transform(), true);

    FillTable<PrefabsSkillName>(prefabsSkill);
    FillTable<PrefabsBreakPartName>(prefabsBuildingBreak);
    FillTable<PrefabsEffectName>(prefabsEffect);
    // The block rows are read once, here, so the function must be set before this runs; otherwise
    // the block table stays empty.
    if (buildingBlockPathTable)
        for (auto& [id, path] : buildingBlockPathTable()) prefabsBuildingBlock[id] = PrefabInfo{path};

    const std::pair<PrefabsEffectName, int> prewarm[] = {
        {PrefabsEffectName::DirtFromBuildingBreak1, kPrewarmDirt1},
        {PrefabsEffectName::DirtFromBuildingBreak2, kPrewarmDirt2},
        {PrefabsEffectName::DirtFromBuildingBreak3, kPrewarmDirt3},
    };
    // Must follow the table fill above: the lookup by id finds nothing in an empty table, and the
    // prewarm would be skipped silently.
    for (auto [id, count] : prewarm)
        if (const Prefab* p = GetEffectPrefabs(id)) CreateReadyPool(p, count, effectHolder.get());
}

Transform* PoolMgr::HolderFor(PoolHolderKind k) const {
    switch (k) {
        case PoolHolderKind::SkillObj: return skillObjHolder.get();
        case PoolHolderKind::Effect: return effectHolder.get();
        case PoolHolderKind::BreakPart: return breakPartHolder.get();
        case PoolHolderKind::BuildingBlock: return buildingBlockHolder.get();
    }
    return nullptr;
}

GameObject* PoolMgr::SpawnFrom(const Prefab* tmpl, Transform* holder, Vec2 pos, Quat rot, bool activate) {
    GameObject* go = PoolOf(tmpl).GetPool(holder);
    if (!go) return nullptr;
    // Remembered so that DespawnAllPool can find copies that have since left the holder. The null
    // test keeps an unset holder from matching a null argument.
    if (holder && holder == skillObjHolder.get()) skillTemplates_.insert(tmpl);
    // Parent, place, then activate: the copy's enable step must see its final parent and position.
    go->transform().SetParent(holder, false);
    go->transform().SetPositionAndRotation(Vec3{pos.x, pos.y, 0}, PlacementRotation(rot));
    if (activate) go->SetActive(true);
    return go;
}

GameObject* PoolMgr::zzSpawnBlock(const Prefab* tmpl, Vec2 pos, Quat rot, bool activateOnSpawn) {
    if (!tmpl) {
        Log::Error("SpawnObject failed: Prefab is null.");
        return nullptr;
    }
    return SpawnFrom(tmpl, buildingBlockHolder.get(), pos, rot, activateOnSpawn);
}

void PoolMgr::Despawn(GameObject* obj, bool forceDespawn) {
    if (!obj) return;
    auto* m = PoolMember::Of(obj);
    if (!m || !m->myPool) {
        Scene::Current().Destroy(obj);
        return;
    }
    if (m->inPool) {
        // Already waiting: a second (forced) return must not put it on the stack twice.
        if (obj->activeSelf()) obj->SetActive(false);
        return;
    }
    // A copy that is out but inactive, such as one spawned with activation off, goes back only
    // when forced.
    if (obj->activeSelf() || forceDespawn) m->myPool->Despawn(obj);
}

void PoolMgr::DespawnAllPool() {
    // Snapshots: disable steps re-parent and return attached objects while we walk.
    auto children = [](Transform* holder) {
        // Handles are kept and tested again before use, since returning one object may take away
        // another later in the list.
        std::vector<Handle<GameObject>> v;
        if (holder)
            for (Transform* c : holder->children()) v.emplace_back(c->gameObject());
        return v;
    };
    // The active test spares inactive children that no pool made: Despawn destroys such objects
    // whatever their state, as happens in the two loops below.
    for (auto& h : children(effectHolder.get()))
        if (h && h->activeSelf()) Despawn(h.get());
    for (auto& h : children(breakPartHolder.get()))
        if (h) Despawn(h.get());
    for (auto& h : children(skillObjHolder.get()))
        if (h) Despawn(h.get());
    // A skill object can hang elsewhere by now (a dart stuck in a person, a charge on a
    // block): every copy of a skill pool still out goes back too.
    for (const Prefab* tmpl : skillTemplates_)
        for (auto& h : PoolOf(tmpl).OutCopies()) {
            if (h) Despawn(h.get());
            // Back under its holder, so it does not go down with what it was stuck to.
            if (h) ReturnToSkillHolder(h->transformPtr());
        }
    ReleaseSomething();
}

void PoolMgr::ReleaseSomething() { StartRoutine(DelayedRelease()); }

// Reads cached directly instead of calling ObjectPrefab(), so trimming does not load a template
// just to empty its pool.
Routine PoolMgr::DelayedRelease() {
    co_await NextFrame();
    for (PrefabsSkillName id : {PrefabsSkillName::AcidTexture, PrefabsSkillName::Vines,
                                PrefabsSkillName::FrozenTexture})
        if (PrefabInfo* info = InfoFor(id); info && info->cached) ReleasePool(info->cached, 100.0f);
    // The limit itself is still allowed: a count of 300 is left alone, 301 triggers the cut by 35
    // percent.
    if (PrefabInfo* fire = InfoFor(PrefabsEffectName::FireBurnBuilding); fire && fire->cached)
        if (GetPoolCount(fire->cached) > kFirePoolKeepLimit) ReleasePool(fire->cached, kFirePoolCutPercent);
}

// Uses find, not PoolOf, so an unknown template does not gain an empty pool. The pool object stays
// in the map after clearing, which keeps the copies' pointers to it valid.
void PoolMgr::ReleasePool(const Prefab* tmpl, float percent) {
    auto it = poolParten().find(tmpl);
    if (it != poolParten().end()) it->second->ClearAndDestroy(percent);
}

void PoolMgr::CreateReadyPool(const Prefab* tmpl, int count, Transform* parent) {
    if (tmpl) PoolOf(tmpl).CreateReadyPool(count, parent);
}

int PoolMgr::GetPoolCount(const Prefab* tmpl) const {
    auto it = poolParten().find(tmpl);
    return it == poolParten().end() ? 0 : it->second->Count();
}

const Prefab* PoolMgr::GetSkillPrefabs(PrefabsSkillName id) {
    PrefabInfo* i = InfoFor(id);
    return i ? i->ObjectPrefab() : nullptr;
}
const Prefab* PoolMgr::GetEffectPrefabs(PrefabsEffectName id) {
    PrefabInfo* i = InfoFor(id);
    return i ? i->ObjectPrefab() : nullptr;
}
const Prefab* PoolMgr::GetBuildingBreakPartPrefabs(PrefabsBreakPartName id) {
    PrefabInfo* i = InfoFor(id);
    return i ? i->ObjectPrefab() : nullptr;
}
// Blocks are keyed by plain numbers outside InfoFor's tables, so spawning one takes two steps:
// this lookup, then zzSpawnBlock with the result.
const Prefab* PoolMgr::GetBuildingBlockPrefabs(int nodeId) {
    Log::Debug(Log::Format("{0}", nodeId));
    auto it = prefabsBuildingBlock.find(nodeId);
    return it == prefabsBuildingBlock.end() ? nullptr : it->second.ObjectPrefab();
}

// Only changes the parent; the copy is not returned to its pool, and its inPool flag stays as it
// was. The three methods below work the same way.
void PoolMgr::ReturnToSkillHolder(Transform* t) {
    if (t && skillObjHolder) t->SetParent(skillObjHolder.get(), false);
}
void PoolMgr::ReturnToEffectHolder(Transform* t) {
    if (t && effectHolder) t->SetParent(effectHolder.get(), false);
}
void PoolMgr::ReturnToBreakPartHolder(Transform* t) {
    if (t && breakPartHolder) t->SetParent(breakPartHolder.get(), false);
}
void PoolMgr::ReturnToBuildingBlockHolder(Transform* t) {
    if (t && buildingBlockHolder) t->SetParent(buildingBlockHolder.get(), false);
}

void PoolMgr::DespawnBuildingBlockHolderChild() {
    if (!buildingBlockHolder) return;
    // Listed first because returning a block can change the holder's children during the walk.
    std::vector<Handle<GameObject>> v;
    for (Transform* c : buildingBlockHolder->children()) v.emplace_back(c->gameObject());
    // "Active" is the object's own flag: while a map loads the holder is hidden, and its
    // blocks are active themselves without being active in the hierarchy.
    for (auto& h : v)
        if (h && h->activeSelf()) Despawn(h.get());
}

void PoolMgr::SetActiveBuildingBlockHolder(bool active) {
    if (buildingBlockHolder) buildingBlockHolder->gameObject()->SetActive(active);
}

std::vector<Transform*> PoolMgr::GetBuildingBlockHolderChild() const {
    if (!buildingBlockHolder) return {};
    return buildingBlockHolder->gameObject()->GetComponentsInChildren<Transform>(false);
}

void PoolMgr::PrintLargestPool() const {
    if (poolParten().empty()) {
        Log::Debug("Không có pool nào trong hệ thống.");
        return;
    }
    // Starting from 0 with a strict comparison, empty pools cannot win: counts 0 and 0 leave best
    // null, and 5 and 5 keep whichever the unordered map yields first.
    const PoolTemplate* best = nullptr;
    int bestCount = 0;
    for (auto& [tmpl, pool] : poolParten()) {
        int c = pool->Count();
        if (c > bestCount) {
            bestCount = c;
            best = pool.get();
        }
    }
    if (!best) {
        Log::Debug("here is not exit any pool is bigger 0.");
        return;
    }
    Log::Debug(Log::Format("Curren bigest pool is: {0} with {1} object.",
                           best->poolPattern ? best->poolPattern->name : std::string("?"), bestCount));
}

std::map<std::string, PoolTemplate::Stats> PoolMgr::PoolStats() const {
    // Reverse lookup from template to id name. Only loaded templates enter it, and if two ids
    // share a template the one visited last gives the name. Block templates are left out and fall
    // back to their path below.
    std::unordered_map<const Prefab*, std::string> names;
    // The second argument is passed for its type alone: the tables are keyed by int, and the cast
    // back to that type picks the right PoolIdName.
    auto nameTable = [&names](const auto& table, auto idType) {
        using Id = decltype(idType);
        for (auto& [id, info] : table)
            if (info.cached) names[info.cached] = std::string(PoolIdName(static_cast<Id>(id)));
    };
    nameTable(prefabsSkill, PrefabsSkillName{});
    nameTable(prefabsEffect, PrefabsEffectName{});
    nameTable(prefabsBuildingBreak, PrefabsBreakPartName{});
    std::map<std::string, PoolTemplate::Stats> out;
    for (auto& [tmpl, pool] : poolParten()) {
        auto it = names.find(tmpl);
        std::string key = it != names.end() ? it->second : (tmpl ? tmpl->path : std::string("?"));
        out[key] = pool->GetStats();
    }
    return out;
}
