// The map authoring scene: welds made by taps in a chain, and the slot's map file written only
// when asked, read back to the same records and welds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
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
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_system.hpp"
#include "frame/camera_touch_event.hpp"
#include "frame/tolve_function.hpp"
#include "game/game_scene.hpp"
#include "world/build/authoring_notice.hpp"
#include "world/build/linking_block_manager.hpp"
#include "world/build/map_editor_ui.hpp"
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

    // Taps again and again on one spot paint only what the reader will keep; the rest are
    // refused on screen, one line a stroke, and the saved map reads back whole.
    auto tap = [&](Vec2 w) {
        Input::QueuePointer(0, PointerAction::Down, screen(w));
        Frames(1);
        Input::QueuePointer(0, PointerAction::Up, screen(w));
        Frames(1);
    };
    const Vec2 spot = at + Vec2{8, 0};
    const int painted = SetBlockMode::stats().painted;
    Log::Clear();
    for (int i = 0; i < 8; ++i) tap(spot);
    const int more = SetBlockMode::stats().painted - painted;
    EXPECT_GE(more, 1);
    EXPECT_LE(more, SaveData::kMaxDeepOverlaps);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 8 - more);
    EXPECT_NE(AuthoringNotice::instance()->shown().find("Not painted: it would lie"), std::string::npos)
        << AuthoringNotice::instance()->shown();
    SaveDataReadReport check;
    SaveData::FromJson(SaveMapManager::instance()->Collect().ToJson(), &check, true);
    EXPECT_EQ(check.skipped, 0);

    const std::string before = ReadFile(dir / "map4.json");
    fs::create_directories(dir / "map4.json.tmp");  // the temporary file cannot be made
    EXPECT_FALSE(SaveMapManager::instance()->SaveMap());
    EXPECT_EQ(ReadFile(dir / "map4.json"), before);
    EXPECT_GE(Log::Count(LogLevel::Error), 1);
}

namespace {
int CountWelds(const SaveData& d) {
    int n = 0;
    for (const JsonBlock& b : d.jsonBlocks) n += !b.connectedRbName.empty();
    return n;
}
}  // namespace

// A weld the map reader could not hold is refused as it is made, on screen; every weld the
// linker does make comes back from a save and a reopen, and a second save writes the same text.
TEST_F(Authoring, FarWeldIsRefusedAndALinkSaveReopenSaveKeepsEveryBlockAndWeld) {
    Start();
    LinkingBlockManager& link = *LinkingBlockManager::instance();
    SaveMapManager& save = *SaveMapManager::instance();
    const size_t blocks = save.Collect().jsonBlocks.size();
    link.Toggle();
    GameObject* a = Block("BrickWall_4");
    GameObject* far = Block("Glass_48");    // 26.5 units to the right
    GameObject* near = Block("StoneWall_46");  // 18.5
    ASSERT_TRUE(a && far && near);
    ASSERT_TRUE(link.TapAt(a->transform().position()));
    Log::Clear();
    EXPECT_FALSE(link.TapAt(far->transform().position()));
    EXPECT_EQ(Partner(a), nullptr) << "the first tap cleared it, the refused one made nothing";
    EXPECT_NE(Partner(a), far->GetComponent<Rigidbody2D>());
    AuthoringNotice& notice = *AuthoringNotice::instance();
    EXPECT_TRUE(notice.visible());
    EXPECT_NE(notice.shown().find("Too far to weld"), std::string::npos) << notice.shown();
    EXPECT_EQ(notice.message->text(), notice.shown());
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
    EXPECT_EQ(link.selectingBlocks.size(), 1u);
    // The chain goes on from the same block to one within reach.
    ASSERT_TRUE(link.TapAt(near->transform().position()));
    ASSERT_EQ(Partner(a), near->GetComponent<Rigidbody2D>());
    const Vec2 anchor = a->GetComponent<FixedJoint2D>()->anchor();
    EXPECT_GT(std::fabs(anchor.x), 15.0f) << "a long weld, still within what the reader holds";

    ASSERT_TRUE(save.SaveMap());
    const SaveData saved = save.Collect();
    const std::string written = ReadFile(dir / "map4.json");
    Log::Clear();
    save.LoadMap(4);
    Frames(1);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 0) << "nothing the linker made is refused by the reader";
    EXPECT_FALSE(save.loadedWithLosses());
    const SaveData again = save.Collect();
    ASSERT_EQ(again.jsonBlocks.size(), blocks);
    EXPECT_EQ(CountWelds(again), CountWelds(saved));
    a = Block("BrickWall_4");
    ASSERT_NE(Partner(a), nullptr);
    EXPECT_EQ(Partner(a)->gameObject()->name(), "StoneWall_46");
    EXPECT_LT(Vec2::Distance(a->GetComponent<FixedJoint2D>()->anchor(), anchor), 1e-3f);
    ASSERT_TRUE(save.SaveMap());
    EXPECT_EQ(ReadFile(dir / "map4.json"), written);
    EXPECT_TRUE(save.movedAside().empty());
}

// A slot that could not be read whole opens with what could be read; the first save moves the
// old bytes aside, whole, says so on screen and in the log, and later saves write in place.
TEST_F(Authoring, DamagedSlotIsMovedAsideBeforeTheFirstSave) {
    const std::string map1 = ReadFile(fs::path(DEMOLISH_CONTENT_DIR) / "Data/MapJson/map1.json");
    std::string twoBad = map1;
    for (const char* kind : {"\"iD\":\"BrickWall\"", "\"iD\":\"StoneWall\""})
        twoBad.replace(twoBad.find(kind), std::string(kind).size(), "\"iD\":\"NoSuchKind\"");
    std::string farWeld = map1;
    const std::string anchor = "\"connectedAnchor\":{\"x\":";
    farWeld.replace(farWeld.find(anchor) + anchor.size(), 1, "-24");
    struct Case {
        const char* what;
        std::string text;
        size_t blocks;  // what opens
    };
    const size_t all = SaveData::FromJson(map1).jsonBlocks.size();
    const Case cases[] = {
        {"cut in half", map1.substr(0, map1.size() / 2), 0},
        {"two bad records", twoBad, all - 2},
        {"a weld out of reach", farWeld, all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
        { std::ofstream(dir / "map4.json", std::ios::binary) << c.text; }
        Start();
        SaveMapManager& save = *SaveMapManager::instance();
        EXPECT_TRUE(save.loadedWithLosses());
        EXPECT_EQ(save.Collect().jsonBlocks.size(), c.blocks);
        Log::Clear();
        ASSERT_TRUE(save.SaveMap());
        ASSERT_FALSE(save.movedAside().empty());
        EXPECT_EQ(save.movedAside().parent_path(), dir);
        EXPECT_EQ(save.movedAside().filename().string().rfind("map4.json.damaged-", 0), 0u);
        EXPECT_EQ(ReadFile(save.movedAside()), c.text) << "the old bytes, whole";
        EXPECT_EQ(SaveData::FromJson(ReadFile(dir / "map4.json")).jsonBlocks.size(), c.blocks);
        AuthoringNotice& notice = *AuthoringNotice::instance();
        EXPECT_TRUE(notice.visible());
        EXPECT_NE(notice.shown().find(save.movedAside().filename().string()), std::string::npos) << notice.shown();
        EXPECT_TRUE(Log::Contains("kept as map4.json.damaged-"));
        ASSERT_TRUE(save.SaveMap());
        int asides = 0;
        for (const auto& e : fs::directory_iterator(dir)) asides += e.path().filename().string().find(".damaged-") != std::string::npos;
        EXPECT_EQ(asides, 1) << "the file written since is the author's own";
        scene->Clear();
        Scene::SetCurrent(nullptr);
        scene.reset();
    }
}

// A block moved onto another is saved with the rest, and the author is told at once that the
// reader will leave it out; opening the slot again leaves it out, and the next save sets the
// file that still holds it aside.
TEST_F(Authoring, ABlockMovedOntoAnotherIsSavedNamedAndKeptAside) {
    Start();
    SaveMapManager& save = *SaveMapManager::instance();
    const size_t all = save.Collect().jsonBlocks.size();
    GameObject* a = Block("BrickWall_2");
    GameObject* b = Block("BrickWall_3");
    ASSERT_TRUE(a && b);
    b->transform().setPosition(a->transform().position());
    Log::Clear();
    ASSERT_TRUE(save.SaveMap());
    EXPECT_EQ(SaveData::FromJson(ReadFile(dir / "map4.json"), nullptr, true).jsonBlocks.size(), all - 1);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
    const std::string shown = AuthoringNotice::instance()->shown();
    EXPECT_NE(shown.find("left out"), std::string::npos) << shown;
    EXPECT_NE(shown.find("BrickWall_3"), std::string::npos) << shown;
    const std::string written = ReadFile(dir / "map4.json");
    save.LoadMap(4);
    EXPECT_TRUE(save.loadedWithLosses());
    EXPECT_EQ(save.Collect().jsonBlocks.size(), all - 1);
    ASSERT_TRUE(save.SaveMap());
    EXPECT_EQ(ReadFile(save.movedAside()), written);
}

// A save killed before its rename leaves a temporary file; opening the slot clears it, and
// what a save leaves is only the slot's file.
TEST_F(Authoring, StaleTemporaryIsClearedWhenTheSlotOpens) {
    { std::ofstream(dir / "map4.json.tmp", std::ios::binary) << "{\"jsonBlocks\":[{\"objN"; }
    const std::string before = ReadFile(dir / "map4.json");
    Start();
    EXPECT_FALSE(fs::exists(dir / "map4.json.tmp"));
    EXPECT_TRUE(Log::Contains("map4.json.tmp"));
    EXPECT_EQ(ReadFile(dir / "map4.json"), before);
    EXPECT_FALSE(SaveMapManager::instance()->loadedWithLosses());
    ASSERT_TRUE(SaveMapManager::instance()->SaveMap());
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"map4.json"});
}

// Dragging the sky pans the view, as in play, so the whole map can be reached and linked; a
// drag in linking mode welds nothing where it ends.
TEST_F(Authoring, DraggingTheSkyPansAndLinksNothing) {
    Start();
    Camera* cam = Camera::main();
    CameraTouchEvent& touch = *CameraTouchEvent::instance();
    EXPECT_FALSE(touch.blockCameraMove);
    LinkingBlockManager::instance()->Toggle();
    const float x0 = touch.transform()->position().x;
    // The view starts at the map's left edge: its first block is on screen.
    const Vec3 first = Block("BrickWall_1")->transform().position();
    const Vec3 onScreen = cam->WorldToScreenPoint(first);
    EXPECT_GT(onScreen.x, 0);
    EXPECT_LT(onScreen.x, static_cast<float>(Camera::screenWidth()));
    // Drag from right to left through the sky, ending on a block: the view moves right.
    const Vec2 sky{1100, 600};
    Input::QueuePointer(0, PointerAction::Down, sky);
    Frames(1);
    for (int i = 1; i <= 20; ++i) {
        Input::QueuePointer(0, PointerAction::Move, sky - Vec2{40.0f * i, 0});
        Frames(1);
    }
    Input::QueuePointer(0, PointerAction::Up, sky - Vec2{800, 0});
    Frames(30);
    EXPECT_GT(touch.transform()->position().x, x0 + 5);
    // A drag that ends on a block picks nothing; a tap on it does.
    LinkingBlockManager& link = *LinkingBlockManager::instance();
    GameObject* wall = Block("StoneWall_46");
    auto screenOf = [&](GameObject* go) { return static_cast<Vec2>(cam->WorldToScreenPoint(go->transform().position())); };
    Input::QueuePointer(0, PointerAction::Down, screenOf(wall) + Vec2{0, 200});
    Frames(1);
    for (int i = 1; i <= 4; ++i) {
        Input::QueuePointer(0, PointerAction::Move, screenOf(wall) + Vec2{0, 200.0f - 50.0f * i});
        Frames(1);
    }
    Input::QueuePointer(0, PointerAction::Up, screenOf(wall));
    Frames(1);
    EXPECT_TRUE(link.selectingBlocks.empty());
    Frames(30);
    Input::QueuePointer(0, PointerAction::Down, screenOf(wall));
    Frames(1);
    Input::QueuePointer(0, PointerAction::Up, screenOf(wall));
    Frames(1);
    ASSERT_EQ(link.selectingBlocks.size(), 1u);
    EXPECT_EQ(link.selectingBlocks[0]->gameObject(), wall);
}

// The editor screen: its first child shown, the sixteen tools bound, the eight materials with
// their catalogue pictures and no highlight; a material's click names it in the debug log.
TEST_F(Authoring, MapEditorScreenIsBuiltAndItsPaletteNamesTheKind) {
    Start();
    MapEditorUI* ui = MapEditorUI::instance();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_EQ(ui->boundButtons(), 16);
    ASSERT_EQ(ui->paletteButtons.size(), 8u);
    ASSERT_EQ(ui->blockActive.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(ui->blockActive[i]);
        EXPECT_FALSE(ui->blockActive[i]->activeSelf());
        GameObject* button = ui->paletteButtons[i].get();
        EXPECT_EQ(button->name(), std::string(NodeIDName(MapEditorUI::kPaletteKinds[i])));
        Transform* avatar = TolveFunction::FindFirstChildWithName(button->transformPtr(), "avatar");
        ASSERT_NE(avatar, nullptr);
        EXPECT_NE(avatar->gameObject()->GetComponent<Image>()->sprite(), nullptr);
    }
    ui->blockActive[2]->SetActive(true);
    Log::Clear();
    ui->paletteButtons[6]->GetComponent<Button>()->onClick.Invoke();
    EXPECT_FALSE(ui->blockActive[2]->activeSelf());
    EXPECT_TRUE(Log::Contains("EliteRedIron"));
    // The tools do nothing yet: a click on each changes no block and writes no file.
    const std::string before = ReadFile(dir / "map4.json");
    for (std::string_view name : MapEditorUI::kButtonNames)
        TolveFunction::FindFirstChildWithName(ui->transform(), name)->gameObject()->GetComponent<Button>()->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(ReadFile(dir / "map4.json"), before);
    EXPECT_EQ(SaveMapManager::instance()->saves(), 0);
}
