// The building mode on the first built-in map, driven as a player would: the Build button, a
// palette entry, strokes of the finger and drags, then Done.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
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
#include "game/game_scene.hpp"
#include "skills/skill_script_actions.hpp"
#include "skills/skills_toggle.hpp"
#include "world/block_base.hpp"
#include "world/build/set_block_mode.hpp"

using namespace eng;

namespace {

struct BuildingMode : ::testing::Test {
    std::unique_ptr<Scene> scene;
    void SetUp() override {
        PlayerPrefs::OpenInMemory();
        Input::Reset();
        Camera::SetScreenSize(1280, 720);
        Time::Reset();
        Random::InitState(1);
        Log::Clear();
        MainGame::currenMap = 0;
        SetBlockMode::stats() = {};
        scene = std::make_unique<Scene>();
        Scene::SetCurrent(scene.get());
        scene->AddSystem<InputSystem>();
        UISystem::Ensure(*scene);
        SkillScriptActions::Register();
        GameScene::Build(1);
        Seconds(3);  // start-up, map load, blocks settled
    }
    void TearDown() override {
        scene->Clear();
        Scene::SetCurrent(nullptr);
        scene.reset();
        Input::Reset();
        Time::setTimeScale(1);
    }
    void Seconds(float s) {
        for (int n = static_cast<int>(s * 60.0f + 0.5f); n > 0; --n) scene->Tick(1.0f / 60.0f);
    }
    // Runs a script whose times count from now.
    void Play(const std::string& events, float seconds) {
        nlohmann::json list = nlohmann::json::parse(events);
        const double now = Time::unscaledTime();
        for (auto& e : list) e["t"] = e["t"].get<double>() + now;
        auto t = std::make_unique<ScriptTimeline>();
        std::string err;
        ASSERT_TRUE(t->Load(list.dump(), err)) << err;
        scene->GetSystem<InputSystem>()->SetTimeline(std::move(t));
        Seconds(seconds);
    }
    static SetBlockMode& Mode() { return *SetBlockMode::instance(); }
    using Blocks = std::set<Transform*>;
    static Blocks ActiveBlocks() {
        Blocks out;
        for (Transform* t : PoolMgr::instance()->buildingBlockHolder->children())
            if (t->gameObject()->activeInHierarchy()) out.insert(t);
        return out;
    }
    // The blocks out in the world now that were not before.
    static std::vector<Transform*> Painted(const Blocks& before) {
        std::vector<Transform*> out;
        for (Transform* t : ActiveBlocks())
            if (!before.count(t)) out.push_back(t);
        return out;
    }
};

}  // namespace

TEST_F(BuildingMode, OpenPaintAStrokeThenCloseAndTheBlocksFall) {
    const Blocks before = ActiveBlocks();
    Play(R"([{"t": 0.1, "press": "setUpBlockButton"}])", 0.3f);
    ASSERT_TRUE(Mode().isOpen());
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_FALSE(GameObject::Find("InGamePanel"));
    EXPECT_FALSE(SkillsToggle::instance()->gameObject()->activeSelf());
    // Every damageable block kind has its entry, and only those.
    ASSERT_GT(Mode().paletteSize(), 10);
    for (const std::string& kind : Mode().blocksKind) EXPECT_TRUE(GameObject::Find("Block_" + kind)) << kind;
    EXPECT_NE(std::find(Mode().blocksKind.begin(), Mode().blocksKind.end(), "BrickBlock"), Mode().blocksKind.end());

    // A straight stroke of 5.5 units, then a second stroke starting where the first ended.
    Play(R"([{"t": 0.1, "press": "Block_BrickBlock"},
             {"t": 0.3, "path": {"world": [[18, 30], [23.5, 30]], "duration": 0.6}},
             {"t": 1.2, "path": {"world": [[23.5, 26], [23.5, 25.5]], "duration": 0.2}}])",
         1.8f);
    std::vector<Transform*> painted = Painted(before);
    ASSERT_GE(painted.size(), 6u);
    ASSERT_LE(painted.size(), 7u);  // at most five more after the first, then one of the new stroke
    Transform* second = nullptr;
    std::vector<Transform*> first;
    for (Transform* t : painted) {
        if (t->position().y < 28) second = t;
        else first.push_back(t);
    }
    for (size_t i = 0; i < first.size(); ++i)
        for (size_t k = i + 1; k < first.size(); ++k)
            EXPECT_GT(Vec2::Distance(first[i]->position(), first[k]->position()), 1.0f) << i << "," << k;
    // The new stroke starts within a unit of the old one's end and still paints where it lands.
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(second->position().y, 26, 0.3f);
    EXPECT_EQ(SetBlockMode::stats().painted, static_cast<int>(painted.size()));
    const float y0 = first.front()->position().y;
    Seconds(1);
    EXPECT_FLOAT_EQ(first.front()->position().y, y0);  // time stands still while open

    Play(R"([{"t": 0.1, "press": "closeSetBlockButton"}])", 2.0f);
    EXPECT_FALSE(Mode().isOpen());
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(GameObject::Find("InGamePanel"));
    EXPECT_TRUE(SkillsToggle::instance()->gameObject()->activeSelf());
    EXPECT_TRUE(Mode().TheNewlyPlacedStructuresWailForAwake.empty());
    EXPECT_LT(first.front()->position().y, y0 - 3);  // woken, fallen
    EXPECT_EQ(Mode().blockButtonParent->children().size(), 0u);
}

TEST_F(BuildingMode, TouchesThatBeginOnThePaletteNeitherPaintNorDrag) {
    const Blocks before = ActiveBlocks();
    Play(R"([{"t": 0.1, "press": "setUpBlockButton"}, {"t": 0.3, "press": "Block_BrickBlock"}])", 0.5f);
    // From the palette column out over the city.
    Play(R"([{"t": 0.1, "drag": {"from": [1150, 300], "to": [400, 600], "duration": 0.5}}])", 0.8f);
    EXPECT_TRUE(Painted(before).empty());
    // Tapping the selected entry again returns to dragging; a drag from the palette grabs nothing.
    Play(R"([{"t": 0.1, "press": "Block_BrickBlock"},
             {"t": 0.3, "drag": {"from": [1150, 300], "to": [400, 300], "duration": 0.5}}])", 0.9f);
    EXPECT_EQ(Mode().currenBlockSelect, -1);
    EXPECT_EQ(SetBlockMode::stats().dragged, 0);
}

TEST_F(BuildingMode, DragMovesABlockAndItsBody) {
    Play(R"([{"t": 0.1, "press": "setUpBlockButton"}])", 0.3f);
    // The block of the map nearest to a point in the city.
    BlockBase* target = nullptr;
    float best = 1e9f;
    for (Transform* t : PoolMgr::instance()->buildingBlockHolder->children()) {
        auto* b = t->gameObject()->GetComponent<BlockBase>();
        if (!b || !t->gameObject()->activeInHierarchy()) continue;
        const float d = Vec2::Distance(t->position(), {28, 5});
        if (d < best) best = d, target = b;
    }
    ASSERT_NE(target, nullptr);
    ASSERT_EQ(Mode().GetObjectInClick(target->transform()->position()), target);
    const Vec2 from = target->transform()->position();
    const Vec2 to = from + Vec2{0, 12};
    nlohmann::json drag = {{"t", 0.1}, {"drag", {{"from", {{"world", {from.x, from.y}}}}, {"to", {{"world", {to.x, to.y}}}}, {"duration", 0.5}}}};
    Play(nlohmann::json::array({drag}).dump(), 0.9f);
    EXPECT_EQ(SetBlockMode::stats().dragged, 1);
    EXPECT_NEAR(Vec2::Distance(target->transform()->position(), to), 0, 0.2f);
    Rigidbody2D* body = target->gameObject()->GetComponent<Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(Vec2::Distance(body->position(), to), 0, 0.2f);
}

TEST_F(BuildingMode, PaintedBlocksTakenBackByThePoolAreNotWoken) {
    const Blocks before = ActiveBlocks();
    Play(R"([{"t": 0.1, "press": "setUpBlockButton"}, {"t": 0.3, "press": "Block_BrickBlock"},
             {"t": 0.5, "path": {"world": [[18, 30], [21, 30]], "duration": 0.3}}])",
         1.0f);
    std::vector<Transform*> painted = Painted(before);
    ASSERT_GE(painted.size(), 2u);
    PoolMgr::Despawn(painted.front()->gameObject());
    Play(R"([{"t": 0.1, "press": "closeSetBlockButton"}])", 0.5f);
    EXPECT_TRUE(Mode().TheNewlyPlacedStructuresWailForAwake.empty());
    EXPECT_FALSE(painted.front()->gameObject()->activeInHierarchy());
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}
