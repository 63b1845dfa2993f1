/*
 * Fills the shared template slots and builds objects from them, so a template loaded once serves
 * later form changes.
 */
#include "titans/v2/metalon/metalon_titanv2_prefabs.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/resources/resources.hpp"

void MetalonTitanv2Prefabs::Load() {
    MetalonTitanv2TitanPrefabs = eng::Resources::LoadPrefab(kRobotPath);
    if (!MetalonTitanRoboAssemblyPrefabs) MetalonTitanRoboAssemblyPrefabs = eng::Resources::LoadPrefab(kRoboRigPath);
    if (!MetalonTitanVehicleAssemblyPrefabs)
        MetalonTitanVehicleAssemblyPrefabs = eng::Resources::LoadPrefab(kVehicleRigPath);
    if (!MetalonTitanv2TitanCarFormPrefabs) MetalonTitanv2TitanCarFormPrefabs = eng::Resources::LoadPrefab(kCarPath);
}

eng::GameObject* MetalonTitanv2Prefabs::Create(const eng::Prefab*& slot, const char* path, eng::Vec2 pos) {
    // The slot is a reference, so a template loaded here stays for later callers. A failed load
    // leaves it null, and the next call tries again.
    if (!slot) slot = eng::Resources::LoadPrefab(path);
    if (!slot) {
        eng::Log::Error(std::string("MetalonTitanv2: no template at ") + path + "; the form change stops here");
        return nullptr;
    }
    return eng::Scene::Current().Instantiate(*slot, eng::Vec3{pos.x, pos.y, 0}, eng::Quat::identity());
}
