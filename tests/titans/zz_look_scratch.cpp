/*
 * Drives the transforming titan by hand and records what it does, as numbered pictures and printed
 * figures, with few assertions. The first test builds the whole game on map 2 with a headless
 * renderer, then takes one robot through landing, laser, change to car, driving with a rocket, and
 * change back, saving a picture at each stage and timing the frames. The second leaves out game
 * and renderer and prints the robot's flight over a flat block. In both, the scene must be made
 * current before anything is built in it, and is cleared before it stops being current.
 */
#include <chrono>
#include <cstdio>
// SCRATCH (not committed): pictures of the transforming titan on map 2.
#include <gtest/gtest.h>
#include <filesystem>
#include "engine/app/app.hpp"
#include "engine/app/engine_systems.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/resources/resources.hpp"
#include "frame/camera_touch_event.hpp"
#include "game/game_scene.hpp"
#include "engine/core/layers.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "frame/tag_and_layer.hpp"
#include "titans/v2/metalon/metalon_templates.hpp"
#include "titans/v2/titanv2_controls.hpp"
#include <vector>
#include <string>
#include <map>
#include <functional>
#include <memory>
// Opens the protected members declared in the next header to these tests. The standard headers
// come before it so that they are read unchanged, and the macro is dropped before the following
// include.
#define protected public
#include "titans/v2/metalon/metalon_titanv2.hpp"
#undef protected
#include "titans/v2/metalon/metalon_titanv2_car_form.hpp"
#include "titans/v2/metalon/metalon_titanv2_gun.hpp"
#include "titans/v2/metalon/metalon_titanv2_prefabs.hpp"
#include "titans/v2/metalon/metal_titan_v2_biological_launcher.hpp"
using namespace eng;
TEST(Look, Metalon) {
    Log::SetEcho(false, false);
    Random::InitState(1);
    Time::Reset();
    PlayerPrefs::OpenInMemory();
    Scene scene;
    Scene::SetCurrent(&scene);
    RenderSystem& render = scene.AddSystem<RenderSystem>(RenderBackend::CreateHeadless(1280, 720));
    Camera::SetScreenSize(1280, 720);
    AppOptions o;
    o.headless = true;
    o.map = 2;
    std::string err;
    ASSERT_TRUE(EngineSystems::Install(scene, o, err)) << err;
    GameScene::Build(2);
    double worst = 0, sum = 0; int count = 0;
    // Runs n whole frames of 1/60 s, stage by stage, so that drawing is included in the time
    // measured. Only frames past 3.5 s of game time are counted: 180 frames run before the robot
    // exists, so its first half second is left out along with the start-up. Saving a picture
    // happens outside this function and doesn't disturb the figures.
    auto frame = [&](int n) {
        for (int i = 0; i < n; ++i) {
            auto t0 = std::chrono::steady_clock::now();
            EngineSystems::BeforeFrame(scene);
            scene.BeginFrame(1.0f / 60);
            scene.RunFixedSteps();
            scene.RunUpdate();
            scene.RunLateUpdate();
            scene.EndFrame();
            render.Render();
            render.Present();
            double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            if (Time::time() > 3.5) { worst = std::max(worst, ms); sum += ms; ++count; }
        }
    };
    frame(180);
    const Prefab* p = Resources::LoadPrefab(MetalonTitanv2Prefabs::kRobotPath);
    GameObject* go = scene.Instantiate(*p, Vec3{-20, 10, 0}, Quat::identity());
    auto* robot = go->GetComponent<MetalonTitanv2>();
    robot->SetUI();
    robot->SetUpInAppeart();
    // Numbers the pictures in the order taken, from 0_robot_landed to 11_robot_back.
    int shot = 0;
    auto save = [&](const char* tag) {
        render.SavePNG("/tmp/tv2look/" + std::to_string(shot++) + "_" + tag + ".png");
    };
    frame(60); save("robot_landed");
    if (auto* g = dynamic_cast<MetalonTitanv2Gun*>(robot->gun2())) g->StartAttack();
    frame(30); save("robot_laser");
    robot->TransfomationToCar();
    frame(15); save("apart");
    frame(45); save("carbuild");
    frame(60); save("car");
    // The car is a separate component, looked up only now, 120 frames after the change began; the
    // test stops here if the change hasn't produced it.
    MetalonTitanv2CarForm* car = scene.FindObjectOfType<MetalonTitanv2CarForm>();
    ASSERT_NE(car, nullptr);
    car->launcher()->LaunchARocket();
    // The stick is passed on again before each frame, for one second. The rocket is pictured 60,
    // 120 and 180 frames after its launch.
    for (int i = 0; i < 60; ++i) { car->MoveByJoystick({1, 0}); frame(1); }
    save("car_drive_rocket");
    frame(60); save("rocket_lob");
    frame(60); save("rocket_hit");
    for (int i = 0; i < 60; ++i) { car->MoveByJoystick({-1, 0}); frame(1); }
    save("car_left");
    car->ChangerForm();
    frame(40); save("car_apart");
    frame(50); save("robot_build");
    frame(60); save("robot_back");
    printf("frames %d mean %.2f worst %.2f\n", count, sum / count, worst);
    scene.Clear();
    Scene::SetCurrent(nullptr);
    EngineSystems::Shutdown();
}
TEST(Look, Hover) {
    Log::SetEcho(false, false);
    Scene scene;
    Scene::SetCurrent(&scene);
    Time::Reset();
    TagAndLayer::RegisterLayersAndSortingLayers();
    MetalonTemplates::Register();
    GameObject* ground = scene.CreateGameObject("ground");
    ground->setLayer(Layers::NameToLayer(TagAndLayer::groundLayerMask));
    ground->transform().setPosition({0, -27.15f, 0});
    // The box is centred at -27.15 and 10 high, so its top lies at -22.15; it reaches from -200 to
    // 200 in x.
    ground->AddComponent<BoxCollider2D>()->setSize({400, 10});
    const Prefab* p = Resources::LoadPrefab(MetalonTitanv2Prefabs::kRobotPath);
    GameObject* go = scene.Instantiate(*p, Vec3{0, 0, 0}, Quat::identity());
    auto* robot = go->GetComponent<MetalonTitanv2>();
    Titanv2FlyBase* fly = robot;
    // Two seconds to drop onto the block before the sticks are touched.
    for (int i = 0; i < 120; ++i) scene.Tick(1.0f / 60);
    printf("ground y %.2f\n", robot->headRb2()->position().y);
    for (int i = 0; i < 60 * 12; ++i) {
        // Straight up for the first five seconds, then up and to the right for the remaining
        // seven, with one printed line per second.
        Titanv2Controls::HoldSticks({i > 300 ? 1.0f : 0.0f, 1}, {});
        scene.Tick(1.0f / 60);
        if (i % 60 == 0) printf("t %d rot %.1f y %.2f vy %.2f x %.2f hover %d\n", i / 60, robot->headRb2()->rotation(), robot->headRb2()->position().y, robot->headRb2()->velocity().y, robot->headRb2()->position().x, fly->hovering());
    }
    // Sticks at zero for five seconds: the printed height and gravity scale show how it comes
    // down.
    for (int i = 0; i < 60 * 5; ++i) {
        Titanv2Controls::HoldSticks({0, 0}, {});
        scene.Tick(1.0f / 60);
        if (i % 60 == 0) printf("down t %d y %.2f g %.1f\n", i / 60, robot->headRb2()->position().y, robot->headRb2()->gravityScale());
    }
    scene.Clear();
    Scene::SetCurrent(nullptr);
}
