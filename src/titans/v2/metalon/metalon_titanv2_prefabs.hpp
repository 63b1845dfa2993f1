#pragma once
// The four templates of the transforming titan, shared by both forms and the rigs. The skill's
// drop manager loads them at its creation; a form that finds one still empty loads it by path.
#include "engine/core/scene.hpp"

struct MetalonTitanv2Prefabs {
    static constexpr const char* kRobotPath = "Object/MetalonTitanv2";
    static constexpr const char* kRoboRigPath = "Object/MetalonTitanRoboAssemblyPrefabs";
    static constexpr const char* kVehicleRigPath = "Object/MetalonTitanVehicleAssemblyPrefabs";
    static constexpr const char* kCarPath = "Object/MetalonTitanv2CarForm";

    static inline const eng::Prefab* MetalonTitanv2TitanPrefabs = nullptr;
    static inline const eng::Prefab* MetalonTitanRoboAssemblyPrefabs = nullptr;
    static inline const eng::Prefab* MetalonTitanVehicleAssemblyPrefabs = nullptr;
    static inline const eng::Prefab* MetalonTitanv2TitanCarFormPrefabs = nullptr;

    // The robot template again; the other three only while still empty.
    static void Load();
    // A new object of the template at (pos, 0), unrotated; null (with a log line) without one.
    static eng::GameObject* Create(const eng::Prefab*& slot, const char* path, eng::Vec2 pos);
};
