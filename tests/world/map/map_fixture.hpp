#pragma once
// The block fixture with the world's map side: terrain templates, the map holder and the fire
// loop, plus helpers to run a load to its end.
#include "../blocks/blocks_fixture.hpp"

#include <fstream>
#include <string>

#include "engine/physics/rigidbody2d.hpp"
#include "world/dig_in_ground.hpp"
#include "world/fire/burning_object_loop_main.hpp"
#include "world/ground/ground_layer.hpp"
#include "world/ground/terrain_templates.hpp"
#include "world/main_map.hpp"
#include "world/map/map_report.hpp"
#include "world/save_data.hpp"

struct MapFixture : BlocksFixture {
    MainMap* map = nullptr;

    void SetUp() override {
        BlocksFixture::SetUp();
        TerrainTemplates::Register();
        MainMap::customMapFile.clear();
        map = scene.CreateGameObject("MainMap")->AddComponent<MainMap>();
        scene.CreateGameObject("BurningObjectLoopMain")->AddComponent<BurningObjectLoopMain>();
    }
    void TearDown() override {
        MainMap::customMapFile.clear();
        BlocksFixture::TearDown();
    }
    // Starts map number k (1-based) and runs past the block creation.
    void LoadMap(int k) {
        map->StartLoadMapAuto(k - 1);
        Seconds(MainMap::delayLoadMap + 0.1f);
    }
    int LiveBlocks() { return MapReport::CountLiveMapBlocks(); }
    int AwakeBlocks() {
        int n = 0;
        for (BlockBase* b : pools->buildingBlockHolder->gameObject()->GetComponentsInChildren<BlockBase>(false))
            if (auto* rb = b->GetComponent<eng::Rigidbody2D>(); rb && rb->IsAwake()) ++n;
        return n;
    }
    static std::string WriteTemp(const std::string& name, const std::string& text) {
        std::string path = ::testing::TempDir() + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};
