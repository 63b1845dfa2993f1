/*
 * Takes ground vehicles from the object pool on a skill click and gives them the pointer's world
 * position to spawn for. Tanks count against a cap; trucks do not.
 */
#include "skills/managers/vehicle_managers.hpp"

#include "frame/pool_mgr.hpp"
#include "frame/tolve_function.hpp"
#include "weapons/vehicles/rocket_artillery.hpp"
#include "weapons/vehicles/tank.hpp"

using namespace eng;

namespace {
// Null when there is no pool, no object or no V on it, so callers test one pointer.
template <class V>
V* TakeVehicle(PrefabsSkillName id) {
    PoolMgr* pools = PoolMgr::instance();
    GameObject* go = pools ? pools->SpawnObject(id, Vec2{}, Quat(0, 0, 0, 0), true) : nullptr;
    return go ? go->GetComponent<V>() : nullptr;
}
}  // namespace

void TankManager::ReleaseSkill() {
    SkillManagerBase::ReleaseSkill();
    CallATank();
}

void TankManager::CallATank() {
    if (numberOfTank >= kMaxTanks) return;
    Tank* tank = TakeVehicle<Tank>(PrefabsSkillName::Tank);
    if (!tank) return;
    // Counted once a tank is in hand, so a failed spawn uses up no place.
    ++numberOfTank;
    tank->counted = true;
    tank->SpawnTank(TolveFunction::GetMousePosInWorld());
}

void TankManager::OnDestroy() {
    SkillManagerBase::OnDestroy();
    // The count is static and outlives the scene; left alone it would carry over into the next
    // one.
    numberOfTank = 0;
}

void RocketArtilleryManager::ReleaseSkill() {
    SkillManagerBase::ReleaseSkill();
    CallARocketArtilleryTruck();
}

void RocketArtilleryManager::CallARocketArtilleryTruck() {
    if (auto* truck = TakeVehicle<RocketArtilleryTruck>(PrefabsSkillName::ArtilleryTruck))
        truck->SpawnTruck(TolveFunction::GetMousePosInWorld());
}
