/*
 * Turns a touch into a pooled field object: the release hook runs the base release, reads the
 * touched point and usually passes it to a public method, which can also be called without a
 * touch. That method takes the object from the pool and starts it through the object's own
 * component. With no pool manager nothing is placed and no error is raised. State between touches
 * is small: the gate waiting for its exit, the time of the last gravity area, and the list of
 * planted nuts.
 */
#include "skills/managers/field_managers.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/storage/player_prefs.hpp"
#include "frame/audio.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "weapons/field/black_hole.hpp"
#include "weapons/field/gravity_weapon.hpp"
#include "weapons/field/nut_of_vines.hpp"
#include "weapons/field/shock_wave.hpp"
#include "weapons/field/teleport_gate.hpp"
#include "weapons/field/yo_yo.hpp"
#include "world/interfaces/i_can_grow_vines.hpp"
#include "world/vines/vines_spear_auto_manager.hpp"

using namespace eng;

namespace {
void Play(audioEnum id) {
    if (Audio* audio = Audio::instance()) audio->PlaySound(id, 0);
}
}  // namespace

Vec2 FieldPlace::TouchPoint() { return TolveFunction::GetMousePosInWorld(); }

// Gives null when there is no pool manager and otherwise passes on the pool's answer, so callers
// that go on to use the object test it first.
GameObject* FieldPlace::Take(PrefabsSkillName id, Vec2 at) {
    PoolMgr* pools = PoolMgr::instance();
    return pools ? pools->SpawnObject(id, at, Quat(0, 0, 0, 0), true) : nullptr;
}

// ---------------- black hole ----------------

void BlackHoleManager::ReleaseSkill() {
    SkillManagerBase::ReleaseSkill();
    CallABlackHole(FieldPlace::TouchPoint());
}

// The sound plays even when no object came, and the result may then be null.
GameObject* BlackHoleManager::CallABlackHole(Vec2 at) {
    GameObject* go = FieldPlace::Take(PrefabsSkillName::BlackHole, at);
    if (BlackHole* hole = go ? go->GetComponent<BlackHole>() : nullptr) hole->StartBlackHole();
    Play(audioEnum::BlackHole);
    return go;
}

// ---------------- teleport gate ----------------

void TeleportGateManager::ActiveSkill() {
    // Runs before the base call, so hasActive is read as it stood before this activation. Once the
    // key exists, later activations leave it alone.
    if (!hasActive && !PlayerPrefs::HasKey(kFirstTimeKey)) PlayerPrefs::SetInt(kFirstTimeKey, 1);
    SkillManagerBase::ActiveSkill();
}

void TeleportGateManager::ReleaseSkill() {
    SkillManagerBase::ReleaseSkill();
    PlaceAt(FieldPlace::TouchPoint());
}

// The pending handle decides which touch this is. A touch at (1, 0) with no pending gate takes one
// and sets its entry there; the next at (5, 0) finds it active, sets the exit and opens it. If the
// pending gate was destroyed or switched off in between, the touch counts as a first one again.
void TeleportGateManager::PlaceAt(Vec2 at) {
    if (TeleportGate* gate = currenTeleportGate.get(); gate && gate->gameObject()->activeInHierarchy()) {
        gate->SetPortOut(at);
        gate->OpenGate();
        // Forgetting the opened gate makes the third touch begin a new pair, and keeps OnDisable
        // from closing a gate that is already complete.
        currenTeleportGate.Reset(nullptr);
        return;
    }
    // Taken at the world origin; the touched point reaches the gate through SetPortIn, after
    // SetStart.
    GameObject* go = FieldPlace::Take(PrefabsSkillName::TeleportGate, Vec2{});
    TeleportGate* gate = go ? go->GetComponent<TeleportGate>() : nullptr;
    if (!gate) return;
    gate->SetStart();
    gate->SetPortIn(at);
    currenTeleportGate = gate;
}

// Only a gate still waiting for its exit is withdrawn. The handle is cleared first, so a touch
// after re-enabling cannot complete a gate that is closing.
void TeleportGateManager::OnDisable() {
    TeleportGate* gate = currenTeleportGate.get();
    currenTeleportGate.Reset(nullptr);
    if (!gate || !gate->gameObject()->activeInHierarchy()) return;
    Handle<GameObject> go(gate->gameObject());
    // The callback keeps a handle rather than the pointer, so it does nothing if the gate's object
    // is destroyed before the closing ends.
    gate->ClosePortIn([go] {
        if (go) PoolMgr::Despawn(go.get());
    });
}

void TeleportGateManager::OnDestroy() {
    SkillManagerBase::OnDestroy();
    // Finds nothing when OnDisable ran first, since that already emptied the handle.
    if (TeleportGate* gate = currenTeleportGate.get()) gate->CleanPortIn();
}

// ---------------- gravity weapon ----------------

void GravityWeaponManager::ReleaseSkill() {
    SkillManagerBase::ReleaseSkill();
    CreateGravityArea(FieldPlace::TouchPoint().x);
}

GameObject* GravityWeaponManager::CreateGravityArea(float x) {
    const float now = Time::time();
    // An area made at 10.0 s blocks another at 10.5 s (below 10.7) but not at 10.8 s. The stamp
    // starts at 0, so calls are also refused while the time is below 0.7. It is set before the
    // pool is asked, so a failed take uses up the cool-down too.
    if (now < lastTimeCreateGravity + kCooldown) return nullptr;
    lastTimeCreateGravity = now;
    const Vec2 at{x, kGroundLine};
    GameObject* go = FieldPlace::Take(PrefabsSkillName::GravityWeapon, at);
    if (GravityWeapon* w = go ? go->GetComponent<GravityWeapon>() : nullptr) w->RenovationProcess(at);
    return go;
}

// ---------------- vine nut ----------------

void NutOfVinesManager::InitInAwake() { vineGrowOnLayer = TagAndLayer::GetClingingByVinesLayer(); }

void NutOfVinesManager::ReleaseSkill() {
    SkillManagerBase::ReleaseSkill();
    SetNutOfVines(FieldPlace::TouchPoint());
}

bool NutOfVinesManager::CheckDistanceToOthersNut(Vec2 p) {
    // Handles of destroyed nuts go first, because the loop below dereferences every one that
    // remains.
    std::erase_if(nutOfVineExited, [](const Handle<GameObject>& h) { return !h; });
    bool clear = true;
    for (auto& h : nutOfVineExited) {
        // A nut that is switched off does not block planting, but stays listed because the pool
        // may hand the same object out again.
        if (!h->activeInHierarchy()) continue;
        const Vec3 n = h->transform().position();
        // The comparison is strict: a nut exactly 2 units away is allowed, one at 1.9 is not.
        // Depth is ignored.
        if (Vec2::Distance({n.x, n.y}, p) < minSpaceBetweenNuts) clear = false;
    }
    return clear;
}

GameObject* NutOfVinesManager::SetNutOfVines(Vec2 p) {
    // Covers a call that comes before InitInAwake has looked the layer up.
    if (vineGrowOnLayer == -1) vineGrowOnLayer = TagAndLayer::GetClingingByVinesLayer();
    if (!CheckDistanceToOthersNut(p)) return nullptr;
    Collider2D* under = Physics2D::OverlapCircle(p, kBlockUnderTouchRadius, vineGrowOnLayer);
    PoolMgr* pools = PoolMgr::instance();
    if (!under) {
        // Spawned inactive, so that the scale is already set when the puff is switched on.
        if (GameObject* puff = pools ? pools->SpawnObject(PrefabsEffectName::VinesEffect, p, Quat(0, 0, 0, 0), false) : nullptr) {
            puff->transform().setLocalScale({kLeafPuffScale, kLeafPuffScale, kLeafPuffScale});
            puff->SetActive(true);
        }
        return nullptr;
    }
    // Gathered before planting, so the query sees the field without the new nut. Handles let the
    // later loop skip an object destroyed in the meantime.
    std::vector<Handle<GameObject>> around;
    for (Collider2D* c : Physics2D::OverlapCircleAll(p, VinesSpearAutoManager::vinesSpearRadius, vineGrowOnLayer))
        around.emplace_back(c->gameObject());
    GameObject* nut = SetNutOfVinesImageToBlock(under, p);
    VinesSpearAutoManager* vines = VinesSpearAutoManager::instance();
    // Does not depend on the nut: neighbours that can grow vines get them even when the touched
    // block took none. With a vines manager they are handed to it, otherwise each creates its
    // vines at once.
    for (auto& h : around) {
        if (!h || !h->GetComponent<ICanGrowVines>()) continue;
        if (vines) vines->AddHolder(h.get());
        else h->GetComponent<ICanGrowVines>()->ICreateVines();
    }
    return nut;
}

GameObject* NutOfVinesManager::SetNutOfVinesImageToBlock(Collider2D* block, Vec2 p) {
    if (!block || !block->gameObject()->activeInHierarchy()) return nullptr;
    ICanGrowVines* holder = block->gameObject()->GetComponent<ICanGrowVines>();
    if (!holder) return nullptr;
    PoolMgr* pools = PoolMgr::instance();
    GameObject* go = pools ? pools->SpawnObject(PrefabsSkillName::NutOfVines, p,
                                                Quat::Euler(0, 0, Random::Range(-kNutTilt, kNutTilt)), true)
                           : nullptr;
    if (!go) return nullptr;
    // Parented so that the nut moves along with the block it grows on.
    go->transform().SetParent(block->gameObject()->transformPtr(), true);
    if (auto* nut = go->GetComponent<NutOfVines>()) nut->RootSpearAround();
    Handle<GameObject> h(go);
    bool listed = false;
    // The pool can return an object still listed from an earlier planting; a second entry for it
    // would only repeat the distance check.
    for (auto& n : nutOfVineExited) listed = listed || n.get() == go;
    if (!listed) nutOfVineExited.push_back(h);
    holder->ISetNutOfVines(&go->transform());
    return go;
}

// ---------------- shock wave ----------------

void ShockWaveManager::StartClick() { FireAt(FieldPlace::TouchPoint()); }

GameObject* ShockWaveManager::FireAt(Vec2 at) {
    GameObject* go = FieldPlace::Take(PrefabsSkillName::ShockWaveExplode, at);
    if (ShockWaveExplode* w = go ? go->GetComponent<ShockWaveExplode>() : nullptr) {
        w->BeginShockWave();
        w->ShockWavePhysic();
    }
    return go;
}

// ---------------- magnet ----------------

void MagnetManager::ReleaseSkill() {
    SkillManagerBase::ReleaseSkill();
    FieldPlace::Take(PrefabsSkillName::Magnet, FieldPlace::TouchPoint());
    Play(audioEnum::Magnet);
}

// ---------------- yo-yo ----------------

void Yo_YoManager::ReleaseSkill() {
    SkillManagerBase::ReleaseSkill();
    HangAt(FieldPlace::TouchPoint());
}

GameObject* Yo_YoManager::HangAt(Vec2 at) {
    GameObject* go = FieldPlace::Take(PrefabsSkillName::Yo_Yo, Vec2{});
    Yo_Yo* yo = go ? go->GetComponent<Yo_Yo>() : nullptr;
    if (!yo) return go;
    // Moved before SetStart, so the yo-yo starts from the touched point and not from the origin it
    // was taken at.
    go->transform().setPosition({at.x, at.y, 0});
    yo->SetStart();
    return go;
}
