// The map authoring scene: welds made by taps in a chain, and the slot's map file written only
// when asked, read back to the same records and welds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics/fixed_joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/storage/data_dir.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/game_scene.hpp"
#include "world/build/linking_block_manager.hpp"
#include "world/build/save_map_manager.hpp"
#include "world/build/set_block_mode.hpp"
#include "world/save_data.hpp"
#include "world/vehicle/vehicle_control.hpp"

using namespace eng;
namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream os;
    os << in.rdbuf();
    return os.str();
}

struct Authoring : ::testing::Test {
    std::unique_ptr<Scene> scene;
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("demolish_authoring_" + std::to_string(::getpid()) + "_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        DataDir::SetOverride(dir.string());
        PlayerPrefs::OpenInMemory();
        Input::Reset();
        Camera::SetScreenSize(1280, 720);
        Time::Reset();
        Log::Clear();
        // Slot 4 starts as the first built-in map.
        fs::copy_file(fs::path(DEMOLISH_CONTENT_DIR) / "Data/MapJson/map1.json", dir / "map4.json");
    }
    void Start() {
        scene = std::make_unique<Scene>();
        Scene::SetCurrent(scene.get());
        scene->AddSystem<InputSystem>();
        UISystem::Ensure(*scene);
        GameScene::BuildAuthoring(4);
        Frames(3);
    }
    void TearDown() override {
        if (scene) scene->Clear();
        Scene::SetCurrent(nullptr);
        scene.reset();
        Input::Reset();
        DataDir::SetOverride("");
        fs::remove_all(dir);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene->Tick(1.0f / 60);
    }
    static GameObject* Block(const std::string& name) {
        Transform* holder = SaveMapManager::instance()->transform();
        for (Transform* c : holder->children())
            if (c->gameObject()->name() == name) return c->gameObject();
        return nullptr;
    }
    static Rigidbody2D* Partner(GameObject* go) { return go->GetComponent<FixedJoint2D>()->connectedBody(); }
};

}  // namespace

TEST_F(Authoring, OpeningTheSceneWritesNothingAndLoadsTheSlotStill) {
    const std::string before = ReadFile(dir / "map4.json");
    Start();
    // Every body holds still where the map put it, the cars' parts too (a car's own set-up
    // makes them dynamic, and the scene has no ground to stand them on).
    std::vector<std::pair<Rigidbody2D*, Vec3>> bodies;
    int carBodies = 0;
    for (Rigidbody2D* rb : SaveMapManager::instance()->GetComponentsInChildren<Rigidbody2D>(true)) {
        bodies.emplace_back(rb, rb->transform()->position());
        if (rb->GetComponentInParent<VehicleControl>()) ++carBodies;
    }
    ASSERT_GT(carBodies, 0) << "the map has cars";
    Frames(97);
    for (auto& [rb, at] : bodies) {
        SCOPED_TRACE(rb->gameObject()->name());
        EXPECT_TRUE(rb->isKinematic());
        EXPECT_LT(Vec3::Distance(rb->transform()->position(), at), 1e-4f);
    }
    EXPECT_EQ(ReadFile(dir / "map4.json"), before);
    EXPECT_FALSE(fs::exists(dir / "mapmap.json"));
    GameObject* wall = Block("BrickWall_1");
    ASSERT_NE(wall, nullptr);
    EXPECT_TRUE(wall->GetComponent<Rigidbody2D>()->isKinematic());
    // A weld of the file holds its partner; a ground weld holds nothing here.
    GameObject* stone = Block("StoneWall_5");
    ASSERT_NE(stone, nullptr);
    ASSERT_NE(Partner(stone), nullptr);
    EXPECT_EQ(Partner(stone)->gameObject()->name(), "BrickWall_1");
    EXPECT_EQ(Partner(wall), nullptr);
}

TEST_F(Authoring, TapsChainBlocksAndSpaceEmptiesTheChain) {
    Start();
    LinkingBlockManager& link = *LinkingBlockManager::instance();
    link.Toggle();
    ASSERT_TRUE(link.activeLinkingMode);
    GameObject* a = Block("BrickWall_1");
    GameObject* b = Block("BrickWall_2");
    GameObject* c = Block("StoneWall_5");
    ASSERT_TRUE(a && b && c);
    ASSERT_TRUE(link.TapAt(a->transform().position()));
    EXPECT_EQ(Partner(a), nullptr);  // the first tap clears its weld
    ASSERT_TRUE(link.TapAt(b->transform().position()));
    ASSERT_TRUE(link.TapAt(c->transform().position()));
    EXPECT_EQ(Partner(a), b->GetComponent<Rigidbody2D>());
    EXPECT_EQ(Partner(b), c->GetComponent<Rigidbody2D>());
    // The anchor is the point of the partner nearest the block, in the block's own space.
    EXPECT_LT(Vec2::Distance(a->GetComponent<FixedJoint2D>()->anchor(), {0, 0}), 4.5f);
    EXPECT_EQ(link.selectingBlocks.size(), 3u);
    EXPECT_EQ(link.BlockCount->text(), "3");
    // Tapping one already in the chain moves it to the end.
    ASSERT_TRUE(link.TapAt(b->transform().position()));
    EXPECT_EQ(link.selectingBlocks.size(), 3u);
    EXPECT_EQ(link.selectingBlocks.back()->gameObject(), b);
    // A chained block destroyed meanwhile is skipped by Space.
    Scene::Current().DestroyImmediate(c);
    Input::QueueKey(KeyCode::Space, true);
    Frames(1);
    Input::QueueKey(KeyCode::Space, false);
    Frames(1);
    EXPECT_TRUE(link.selectingBlocks.empty());
    EXPECT_EQ(link.BlockCount->text(), "0");
    EXPECT_FALSE(link.TapAt({500, 500}));  // nothing there
}

TEST_F(Authoring, SaveAndLoadGiveBackTheSameRecordsAndWelds) {
    Start();
    SaveMapManager& save = *SaveMapManager::instance();
    const SaveData first = save.Collect();
    ASSERT_GT(first.jsonBlocks.size(), 100u);
    // Nothing was changed: the records are the ones read, the cars' anchors among them.
    const SaveData read = SaveData::FromJson(ReadFile(dir / "map4.json"));
    ASSERT_EQ(read.jsonBlocks.size(), first.jsonBlocks.size());
    for (size_t i = 0; i < read.jsonBlocks.size(); ++i) {
        const JsonBlock &x = read.jsonBlocks[i], &y = first.jsonBlocks[i];
        SCOPED_TRACE(x.objName);
        EXPECT_EQ(x.iD, y.iD);
        EXPECT_EQ(x.connectedRbName, y.connectedRbName);
        EXPECT_LT(Vec2::Distance(x.pos, y.pos), 1e-4f);
        EXPECT_LT(Vec2::Distance(x.connectedAnchor, y.connectedAnchor), 1e-4f);
    }
    // Ctrl+S saves, as the button does.
    Input::QueueKey(KeyCode::LeftControl, true);
    Frames(1);
    Input::QueueKey(KeyCode::S, true);
    Frames(1);
    Input::QueueKey(KeyCode::S, false);
    Input::QueueKey(KeyCode::LeftControl, false);
    Frames(1);
    EXPECT_EQ(save.saves(), 1);
    const std::string written = ReadFile(dir / "map4.json");
    EXPECT_EQ(written, ReadFile(fs::path(DEMOLISH_CONTENT_DIR) / "Data/MapJson/map1.json"))
        << "a map loaded and saved untouched is the file it was read from";
    save.LoadMap(4);
    Frames(1);
    const SaveData again = save.Collect();
    ASSERT_EQ(again.jsonBlocks.size(), first.jsonBlocks.size());
    for (size_t i = 0; i < first.jsonBlocks.size(); ++i) {
        const JsonBlock &x = first.jsonBlocks[i], &y = again.jsonBlocks[i];
        EXPECT_EQ(x.objName, y.objName);
        EXPECT_EQ(x.iD, y.iD);
        EXPECT_EQ(x.connectedRbName, y.connectedRbName) << x.objName;
        EXPECT_LT(Vec2::Distance(x.pos, y.pos), 1e-4f);
        EXPECT_LT(Vec2::Distance(x.connectedAnchor, y.connectedAnchor), 1e-4f);
    }
    ASSERT_TRUE(save.SaveMap());
    EXPECT_EQ(ReadFile(dir / "map4.json"), written);  // a second round changes nothing
    EXPECT_EQ(SaveMapManager::GetBlocksSll(dir, 4), static_cast<int>(first.jsonBlocks.size()));
    EXPECT_EQ(SaveMapManager::GetBlocksSll(dir, 9), 0);
}

TEST_F(Authoring, PaintedBlocksGetNamesOfTheirOwnAndAFailedSaveKeepsTheOldFile) {
    Start();
    SetBlockMode& mode = *SetBlockMode::instance();
    mode.StartMode();
    EXPECT_EQ(Time::timeScale(), 1);  // the authoring scene does not freeze
    mode.OnButtonSelectBlock(0);
    Camera* cam = Camera::main();
    auto screen = [&](Vec2 w) { return static_cast<Vec2>(cam->WorldToScreenPoint({w.x, w.y, 0})); };
    const Vec2 at = static_cast<Vec2>(cam->transform()->position()) + Vec2{0, 25};
    Input::QueuePointer(0, PointerAction::Down, screen(at));
    Frames(1);
    Input::QueuePointer(0, PointerAction::Move, screen(at + Vec2{3, 0}));
    Frames(1);
    Input::QueuePointer(0, PointerAction::Up, screen(at + Vec2{3, 0}));
    Frames(1);
    ASSERT_EQ(SetBlockMode::stats().painted >= 2, true);
    const SaveData data = SaveMapManager::instance()->Collect();
    std::set<std::string> names;
    for (const JsonBlock& r : data.jsonBlocks) EXPECT_TRUE(names.insert(r.objName).second) << r.objName;

    const std::string before = ReadFile(dir / "map4.json");
    fs::create_directories(dir / "map4.json.tmp");  // the temporary file cannot be made
    EXPECT_FALSE(SaveMapManager::instance()->SaveMap());
    EXPECT_EQ(ReadFile(dir / "map4.json"), before);
    EXPECT_GE(Log::Count(LogLevel::Error), 1);
}
