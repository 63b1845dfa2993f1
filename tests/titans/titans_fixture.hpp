/*
 * Boots the game scene from a reset state and drives it through injected input, so a test plays a
 * titan the way a player would. Seconds is the clock: Drop and Hold only queue or set input, and
 * the scene answers it in the ticks that follow. Drop goes through the skill switch and a tap,
 * while Make instantiates a template directly and skips both. The remaining helpers read state
 * back without advancing the scene.
 */
#pragma once
// The whole game scene on a built-in map, headless, for titan tests: drop a titan through the
// palette with a tap, steer it with the panel's sticks, step whole seconds, and read what the
// panel, the display and the camera are doing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/script_timeline.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system_updater.hpp"
#include "engine/resources/resources.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/ui/joystick.hpp"
#include "engine/ui/ui_system.hpp"
#include "frame/camera_touch_event.hpp"
#include "frame/control_titan_ui.hpp"
#include "frame/main_game.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tolve_function.hpp"
#include "frontend/ui_main.hpp"
#include "game/game_scene.hpp"
#include "skills/managers/titan_managers.hpp"
#include "skills/skill_manager_core.hpp"
#include "skills/skill_script_actions.hpp"
#include "skills/skills_toggle.hpp"
#include "titans/titan_base.hpp"
#include "titans/titan_fly_base.hpp"
#include "titans/titan_shots.hpp"
#include "weapons/titan_stats.hpp"
#include "weapons/weapon_stats.hpp"
#include "world/map/map_report.hpp"

struct TitansFixture : ::testing::Test {
    static constexpr float kGroundY = -22;  // map 1's ground
    std::unique_ptr<eng::Scene> scene;

    // Preferences, input, time, random seed and counters are reset before the scene exists, so one
    // test's leftovers don't reach the next and random choices repeat from run to run.
    // GameScene::Build receives only a map number, so the scene is made current and given its
    // systems first.
    void SetUp() override {
        eng::PlayerPrefs::OpenInMemory();
        eng::Input::Reset();
        eng::Camera::SetScreenSize(1280, 720);
        eng::Time::Reset();
        eng::Random::InitState(7);
        eng::Log::Clear();
        MainGame::currenMap = 0;
        WeaponStats::Reset();
        SkillManagerCore::ClearReleaseCounts();
        scene = std::make_unique<eng::Scene>();
        eng::Scene::SetCurrent(scene.get());
        scene->AddSystem<eng::InputSystem>();
        eng::UISystem::Ensure(*scene);
        // Particles run as in the game: a shell waits for its smoke trail to fade.
        eng::ParticleSystemUpdater::Install(*scene);
        SkillScriptActions::Register();
        eng::Joystick::RegisterScriptAction({ControlTitanUI::kMoveJoystick, ControlTitanUI::kAttackJoystick});
        GameScene::Build(1);
        // 180 ticks for the new scene to settle before the test body starts.
        Seconds(3);
    }
    // The scene is cleared while it is still the current one, then the global pointer is dropped
    // before the unique_ptr frees the scene with the fixture.
    void TearDown() override {
        scene->Clear();
        eng::Scene::SetCurrent(nullptr);
        eng::Input::Reset();
    }

    void Seconds(float s) {
        // Rounds to the nearest whole tick: 0.1 s gives 6, 1/60 s gives exactly 1, and anything
        // under 1/120 s gives none.
        for (int n = static_cast<int>(s * 60.0f + 0.5f); n > 0; --n) scene->Tick(1.0f / 60.0f);
    }
    void Play(const std::string& events) {
        auto timeline = std::make_unique<eng::ScriptTimeline>();
        std::string error;
        // A failed load leaves Play at once with the parser's message and no timeline installed,
        // but the calling test carries on.
        ASSERT_TRUE(timeline->Load(events, error)) << error;
        scene->GetSystem<eng::InputSystem>()->SetTimeline(std::move(timeline));
    }
    static eng::Vec2 ToScreen(eng::Vec2 world) {
        const eng::Vec3 s = eng::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    // Picks the skill as the switch would and taps the world point; returns the new titan.
    TitanBase* Drop(SkillID skill, eng::Vec2 world = {20, -5}) {
        SkillsToggle::instance()->ActiveSkill(skill);
        // The wait comes before ToScreen, so the point is converted with the camera where it
        // stands when the tap begins.
        Seconds(0.1f);
        const eng::Vec2 at = ToScreen(world);
        eng::Input::QueuePointer(0, eng::PointerAction::Down, at);
        // One tick between down and up keeps press and release on separate frames.
        Seconds(1.0f / 60);
        eng::Input::QueuePointer(0, eng::PointerAction::Up, at);
        Seconds(1.0f / 60);
        return TitanDropBase::lastDropped();
    }
    // A titan made from its template without a manager (held where it is put).
    TitanBase* Make(const char* path, eng::Vec2 at) {
        const eng::Prefab* p = eng::Resources::LoadPrefab(path);
        if (!p) return nullptr;
        eng::GameObject* go = scene->Instantiate(*p, eng::Vec3{at.x, at.y, 0}, eng::Quat::identity());
        return go->GetComponent<TitanBase>();
    }
    static ControlTitanUI* Panel() { return ControlTitanUI::instance(); }
    static eng::Joystick* Stick(const char* name) { return eng::Joystick::Find(name); }
    // Sets both sticks on each call, so leaving out attack releases the fire stick: Hold({1, 0})
    // after Hold({1, 0}, {1, 0.2f}) keeps walking but stops firing. A zero vector clears the
    // injection instead of injecting a zero direction.
    static void Hold(eng::Vec2 move, eng::Vec2 attack = {}) {
        if (move == eng::Vec2{} ) Stick(ControlTitanUI::kMoveJoystick)->ClearInjectedDirection();
        else Stick(ControlTitanUI::kMoveJoystick)->InjectDirection(move);
        if (attack == eng::Vec2{}) Stick(ControlTitanUI::kAttackJoystick)->ClearInjectedDirection();
        else Stick(ControlTitanUI::kAttackJoystick)->InjectDirection(attack);
    }
    static bool InGamePanelShown() {
        eng::Transform* t = TolveFunction::FindFirstChildWithName(UIMain::instance()->transform(), "InGamePanel");
        return t && t->gameObject()->activeSelf();
    }
    // Both the follow flag and the target must match, so a target left over after following is
    // switched off doesn't count.
    static bool CameraFollows(const TitanBase* t) {
        CameraTouchEvent* cam = CameraTouchEvent::instance();
        return cam && cam->cameraFollowObject && cam->objectFollow.get() == t->transform();
    }
    // A running total for the whole map, so compare it with a reading taken earlier. If the report
    // lacks either count, get<int> throws on the null value.
    static int Wrecked() {
        nlohmann::json r;
        MapReport::Add(r);
        return r["blocks"]["broken"].get<int>() + r["blocks"]["cracked"].get<int>();
    }
    static eng::Vec2 Pos(const TitanBase* t) {
        const eng::Vec3 p = t->transform()->position();
        return {p.x, p.y};
    }
};
