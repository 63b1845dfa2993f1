/*
 * Renders groups of effects on a grid without a window, saves each group as a PNG and counts the
 * pixels that differ from the background in every cell. CellCentre gives both the spawn position
 * and the centre of the probed area, so the two cannot drift apart. The sheets share one scene,
 * camera and pool manager, and each sheet returns its effects before the next one spawns.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "frame/pool_mgr.hpp"
#include "effects_fixture.hpp"

using namespace eng;

namespace {
using EffectsSheetTest = EffectsFixture;

// The grid spans 4 * 16 = 64 by 3 * 12 = 36 units, which is the whole view of a 16:9 camera of
// size 18. Change these together with the camera size and the probe ranges.
constexpr int kCols = 4, kRows = 3;
constexpr float kCellW = 16, kCellH = 12;

// Cells run left to right, then top to bottom: cell 0 is at (-24, 10), cell 5 at (-8, -2) and cell
// 11 at (24, -14).
Vec2 CellCentre(int i) {
    const int c = i % kCols, r = i / kCols;
    return {(c - (kCols - 1) * 0.5f) * kCellW, ((kRows - 1) * 0.5f - r) * kCellH - 2};
}

struct Sheet {
    const char* file;
    float at;  // seconds after spawning
    std::vector<PrefabsEffectName> ids;
};
}  // namespace

// Pictures of the effects mid-play, for looking at; each cell must show something.
TEST_F(EffectsSheetTest, EffectsShowMidPlay) {
    using E = PrefabsEffectName;
    // Each sheet lists 12 ids, one per cell; a thirteenth would land in a fourth row below the
    // view.
    const std::vector<Sheet> sheets = {
        {"effects_sheet.png", 0.3f,
         {E::RandomExplode1, E::RandomExplode4, E::RandomGreateExplode2, E::FireBurnBuilding, E::BlackSmokeRemain,
          E::DirtFromBuildingBreak1, E::DirtFromBuildingBreak3, E::WaterSparkEffect, E::IceSpark, E::HumanBloodEffect,
          E::FireWorkExplode1, E::RemainLighting}},
        {"effects_sheet_2.png", 0.3f,
         {E::DragonDancePortal, E::CamelcinoGusiniDead, E::TungTungTungProtectiveRing, E::VinesEffect,
          E::DragonArrivalChinaLetter, E::ElephactusSandalinoSpike, E::GroundMelt, E::WukongStaffHit,
          E::LightingBallEnd, E::FireWorkExplode3, E::ToiletLaserBurning, E::VolcanoLavaEffect}},
        {"effects_sheet_late.png", 1.0f,
         {E::RandomExplode1, E::RandomExplode4, E::RandomGreateExplode2, E::FireBurnBuilding, E::BlackSmokeRemain,
          E::DirtFromBuildingBreak1, E::DirtFromBuildingBreak3, E::WaterSparkEffect, E::GBUHitGround,
          E::PetrolDetructionEffect, E::FireWorkExplode4, E::MetalonTitanv2BiologicalExplode}},
    };
    auto& rs = scene.AddSystem<RenderSystem>(RenderBackend::CreateHeadless(1280, 720));
    GameObject* camGo = scene.CreateGameObject("Main Camera");
    camGo->transform().setPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = 18;
    auto* pools = scene.CreateGameObject("PoolMgr")->AddComponent<PoolMgr>();
    const std::filesystem::path dir = std::filesystem::temp_directory_path();

    for (const Sheet& sheet : sheets) {
        std::vector<GameObject*> live;
        for (size_t i = 0; i < sheet.ids.size(); ++i) {
            GameObject* go = pools->SpawnObject(sheet.ids[i], CellCentre(static_cast<int>(i)));
            ASSERT_NE(go, nullptr);
            live.push_back(go);
        }
        Seconds(sheet.at);
        rs.Render();
        EXPECT_TRUE(rs.SavePNG((dir / sheet.file).string()));
        const Color32 sky = Color32::From(cam->backgroundColor);
        for (size_t i = 0; i < sheet.ids.size(); ++i) {
            const Vec3 c = cam->WorldToScreenPoint(Vec3(CellCentre(static_cast<int>(i))));
            int changed = 0;
            // At 720 / 36 = 20 pixels per unit a cell is 320 by 240 pixels, so these 300 by 220
            // windows never overlap a neighbour's. Sampling every fourth pixel gives 76 * 56 =
            // 4256 reads per cell.
            for (int y = -110; y <= 110; y += 4)
                for (int x = -150; x <= 150; x += 4) changed += !(rs.backend()->ReadPixel(int(c.x) + x, int(c.y) + y) == sky);
            EXPECT_GT(changed, 20) << PoolIdName(sheet.ids[i]) << " in " << sheet.file;
        }
        rs.Present();
        // The first check for a self-return comes at 3 s, so these effects are still out and must
        // be handed back here.
        for (GameObject* go : live) PoolMgr::Despawn(go);
        Frame();
    }
}
