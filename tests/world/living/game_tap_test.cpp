// A scripted tap in the whole game, as `--script` plays it, switches a device of a built-in map.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/script_timeline.hpp"
#include "engine/render/camera.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/ui/ui_system.hpp"
#include "frame/main_game.hpp"
#include "frame/pool_mgr.hpp"
#include "frontend/ui_menu.hpp"
#include "game/game_scene.hpp"
#include "skills/tags_skill.hpp"
#include "world/devices/screen_nodes.hpp"
#include "world/human/human_control.hpp"
#include "world/main_map.hpp"

using namespace eng;

// Input, time, log and preferences are global, so they are reset first and nothing carries over
// from an earlier test. The scene is made current before the game is built in it.
TEST(GameTapTest, AScriptedTapOnADeviceTogglesIt) {
    PlayerPrefs::OpenInMemory();
    Input::Reset();
    Time::Reset();
    Log::Clear();
    Camera::SetScreenSize(1280, 720);
    auto scene = std::make_unique<Scene>();
    Scene::SetCurrent(scene.get());
    InputSystem& input = scene->AddSystem<InputSystem>();
    UISystem::Ensure(*scene);
    GameScene::Build(2);
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) scene->Tick(1.0f / 60);
    };
    // 150 ticks of 1/60 s give the map 2.5 s to finish loading.
    frames(150);
    ASSERT_TRUE(MainMap::instance()->lastLoad().finished);
    EXPECT_TRUE(TagsSkill::isCloseAllTag) << "no palette category is open at the start of a map";
    EXPECT_GT(MainMap::instance()->humanInMapHolder->gameObject()->GetComponentsInChildren<HumanControl>().size(), 0u);

    // A screen in the middle of the view, clear of the palette.
    Camera* cam = Camera::main();
    TechnocomComputeNode* pc = nullptr;
    for (auto* d : PoolMgr::instance()->buildingBlockHolder->gameObject()->GetComponentsInChildren<TechnocomComputeNode>()) {
        const Vec3 s = cam->WorldToScreenPoint(d->transform()->position());
        // Pixels of the 1280 by 720 screen set above. The screen must be lit already, so that a
        // single tap turns it dark.
        if (s.x > 500 && s.x < 1100 && s.y > 150 && s.y < 550 && d->screenShown()) {
            pc = d;
            break;
        }
    }
    ASSERT_NE(pc, nullptr);
    const Vec3 p = pc->transform()->position();
    auto timeline = std::make_unique<ScriptTimeline>();
    std::string error;
    // The tap is due 0.2 s ahead, about 12 frames, and the 30 frames run below cover 0.5 s.
    const float t = Time::unscaledTime() + 0.2f;
    ASSERT_TRUE(timeline->Load("[{\"t\": " + std::to_string(t) + ", \"tap\": {\"world\": [" + std::to_string(p.x) + ", " +
                                   std::to_string(p.y) + "]}}]",
                               error))
        << error;
    input.SetTimeline(std::move(timeline));
    frames(30);
    // Exactly one click: a tap delivered twice would switch the screen off and on again.
    EXPECT_EQ(pc->clicks(), 1);
    EXPECT_FALSE(pc->screenShown());
    // The objects are cleared while their scene is still the current one, and only then is the
    // global pointer dropped.
    scene->Clear();
    Scene::SetCurrent(nullptr);
}
