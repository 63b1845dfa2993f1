// The switch, the palette and the script actions in the whole game scene, driven headless.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/script_timeline.hpp"
#include "engine/render/camera.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "frame/camera_touch_event.hpp"
#include "frame/main_game.hpp"
#include "frontend/ui_main.hpp"
#include "frontend/ui_menu.hpp"
#include "game/game_scene.hpp"
#include "skills/managers/disaster_managers.hpp"
#include "skills/managers/weapon_managers.hpp"
#include "skills/skill_manager_core.hpp"
#include "skills/skill_scene_builder.hpp"
#include "skills/skill_script_actions.hpp"
#include "skills/skills_toggle.hpp"
#include "skills/tags_skill.hpp"

using namespace eng;

namespace {

// Screen pixels, half-way down the 1280 x 720 screen set in SetUp. The release counts below depend
// on this point staying free of widgets: a touch that begins over the UI is not the skill's, so a
// widget laid here would leave the counts at 0.
constexpr Vec2 kWorldTap{900, 360};  // open sky right of the palette

// Each test gets a freshly built game scene. Flags such as MainGame::hasUseSkill are static and
// outlive the scene, so SetUp puts them back by hand; without that, one test's tap would show in
// the next.
struct GameFixture : ::testing::Test {
    std::unique_ptr<Scene> scene;

    // The order matters: stores, input, clock and static flags are reset before anything is built,
    // and the scene is made current before GameScene::Build(), which takes no scene argument. One
    // frame runs between building and hiding the menu and covers.
    void SetUp() override {
        PlayerPrefs::OpenInMemory();
        Input::Reset();
        Time::Reset();
        Log::Clear();
        Camera::SetScreenSize(1280, 720);
        MainGame::hasUseSkill = false;
        UIMenu::selectTitanv2InFirstTime = false;
        scene = std::make_unique<Scene>();
        Scene::SetCurrent(scene.get());
        scene->AddSystem<InputSystem>();
        UISystem::Ensure(*scene);
        GameScene::Build();
        Frame();
        // Out of the menu, into the play view (no map is needed for skills).
        UIMenu::instance()->gameObject()->SetActive(false);
        // The start-up covers (loading screen, transition) would take the touches for seconds.
        for (const char* cover : {"Loading", "TransferSceneMain"})
            if (GameObject* g = GameObject::Find(cover)) g->SetActive(false);
        Frame();
    }
    // Clear() runs while the scene is still current, so objects that go down can still reach it.
    // The current pointer is dropped before the scene is freed, so it does not dangle between
    // tests.
    void TearDown() override {
        scene->Clear();
        Scene::SetCurrent(nullptr);
        scene.reset();
        Input::Reset();
    }
    // The step is fixed at a sixtieth of a second, so frame counts convert to game time:
    // Frames(30) is half a second, whatever the speed of the machine.
    void Frame() { scene->Tick(1.0f / 60); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Down and Up are both queued before a frame runs. The two frames are all the time the game
    // gets to handle the touch before the caller checks the outcome.
    void Tap(Vec2 p) {
        Input::QueuePointer(0, PointerAction::Down, p);
        Input::QueuePointer(0, PointerAction::Up, p);
        Frames(2);
    }
    // A real click on a widget's centre.
    void Press(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        // A fatal assertion leaves just this helper, not the test that called it. After a missing
        // widget the test goes on without the tap, so later failures may only be its consequences.
        ASSERT_NE(go, nullptr) << name;
        // Brings the layout up to date first, because an earlier press may have opened a panel and
        // the centre is taken from the widget's current screen rectangle.
        Canvas::ForceUpdateCanvases();
        Tap(go->GetComponent<RectTransform>()->screenRect().center());
    }
    SkillsToggle* Toggle() const { return SkillsToggle::instance(); }
    TagsSkill* Tags() const { return TagsSkill::instance(); }
    // Manager objects under the switch that are awake.
    int AwakeManagers() const {
        int n = 0;
        // Looks at direct children of the switch and at their own active flag. Children without a
        // SkillManagerCore are passed over, so other objects may sit there without upsetting the
        // count.
        for (Transform* t : Toggle()->transform()->children())
            if (t->gameObject()->activeSelf() && t->gameObject()->GetComponent<SkillManagerCore>()) ++n;
        return n;
    }
    // An active object by name, or an active child "parent/child" of one.
    static bool Visible(const std::string& path) {
        // Splits at the first slash: "Skill_Thunder/select" has it at index 13, giving the parent
        // "Skill_Thunder" and the child "select". Without a slash, substr(0, npos) is the whole
        // path.
        const size_t slash = path.find('/');
        GameObject* go = GameObject::Find(path.substr(0, slash));
        // Covers two cases at once: a parent that was not found gives false, and a plain name that
        // was found gives true. Past this line both a parent and a child name exist.
        if (!go || slash == std::string::npos) return go != nullptr;
        GameObject* child = go->FindChild(path.substr(slash + 1));
        return child && child->activeInHierarchy();
    }
};

TEST_F(GameFixture, ManagersSleepAfterStartAndEveryListedClassIsThere) {
    EXPECT_EQ(AwakeManagers(), 0);
    EXPECT_EQ(SkillsToggle::skillID, SkillID::none);
    EXPECT_TRUE(TagsSkill::isCloseAllTag);
    for (int i = 0; i < SkillIDs::kCount; ++i) {
        const SkillID id = SkillIDs::At(i);
        // The family is what decides whether an id has a manager. Ids without one, none among
        // them, must report false, so the check works in both directions.
        const bool hasClass = SkillIDs::Family(id) != SkillFamily::none;
        EXPECT_EQ(SkillsToggle::HasManager(id), hasClass) << SkillIDs::Name(id);
    }
}

// Nothing is switched off between two selections, so each one has to put the previous manager to
// sleep itself. A manager left awake would raise the count to 2 at the next skill.
TEST_F(GameFixture, SelectingEverySkillKeepsAtMostOneManagerAwake) {
    for (int i = 0; i < SkillIDs::kCount; ++i) {
        const SkillID id = SkillIDs::At(i);
        const std::string name(SkillIDs::Name(id));
        Toggle()->ActiveSkill(id);
        Frame();
        const SkillFamily fam = SkillIDs::Family(id);
        const bool wakes = fam != SkillFamily::none;
        EXPECT_EQ(SkillsToggle::skillID, id) << name;
        EXPECT_EQ(AwakeManagers(), wakes ? 1 : 0) << name;
        if (wakes) {
            // The count alone would accept the wrong manager being awake, so the one that belongs
            // to this id is looked up by its object name and checked as well.
            Transform* t = Toggle()->transform()->Find(std::string(SkillIDs::ManagerName(id)));
            ASSERT_NE(t, nullptr) << name;
            EXPECT_TRUE(t->gameObject()->activeSelf()) << name;
        }
        if (id != SkillID::none) {
            EXPECT_EQ(UIMain::instance()->skillNameTmp->text(), name);
        }
        // A world tap with the skill on: at most a line, never a fault.
        Tap(kWorldTap);
    }
    // The log was last cleared in SetUp, so this covers the start-up and every selection and tap
    // of the loop together.
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
    Toggle()->DisableCurrenSkill();
    Frame();
    EXPECT_EQ(AwakeManagers(), 0);
    EXPECT_EQ(SkillsToggle::skillID, SkillID::none);
}

// The steps build on each other: each starts from the selection the one before it left, so moving
// or removing one changes what the next proves.
TEST_F(GameFixture, SwitchEdgeCases) {
    Toggle()->ActiveSkill(SkillID::Tornado);
    TornadoManager* tornado = TornadoManager::instance();
    ASSERT_TRUE(tornado->gameObject()->activeSelf());
    EXPECT_FALSE(CameraTouchEvent::instance()->holdToDragCamera);
    EXPECT_FALSE(CameraTouchEvent::instance()->blockCameraMove);

    // The same skill again: off and on, name shown again.
    UIMain::instance()->skillNameTmp->setText("");
    // The label was blanked just before, so reading "Tornado" again shows that it was written anew
    // and is not left over from the first selection.
    Toggle()->ActiveSkill(SkillID::Tornado);
    EXPECT_TRUE(tornado->gameObject()->activeSelf());
    EXPECT_EQ(UIMain::instance()->skillNameTmp->text(), "Tornado");

    // A drag skill makes the camera wait for a rest.
    Toggle()->ActiveSkill(SkillID::Fire);
    EXPECT_FALSE(tornado->gameObject()->activeSelf());
    EXPECT_TRUE(CameraTouchEvent::instance()->holdToDragCamera);

    // No manager: the old one goes off, the name still shows.
    Toggle()->ActiveSkill(SkillID::Gozilla);
    EXPECT_EQ(AwakeManagers(), 0);
    EXPECT_EQ(SkillsToggle::skillID, SkillID::Gozilla);
    EXPECT_EQ(UIMain::instance()->skillNameTmp->text(), "Gozilla");

    // none only switches off.
    Toggle()->ActiveSkill(SkillID::Magnet);
    UIMain::instance()->skillNameTmp->setText("");
    // Magnet is awake when none arrives, so the zero count is the work of this call. The label was
    // blanked and has to stay blank, which shows that none does not write its own name.
    Toggle()->ActiveSkill(SkillID::none);
    EXPECT_EQ(AwakeManagers(), 0);
    EXPECT_EQ(SkillsToggle::skillID, SkillID::none);
    EXPECT_EQ(UIMain::instance()->skillNameTmp->text(), "");

    // An out-of-range value selects nothing.
    Toggle()->ActiveSkill(static_cast<SkillID>(500));
    EXPECT_EQ(SkillsToggle::skillID, SkillID::none);
}

TEST_F(GameFixture, AMissingManagerObjectIsReportedNotTouched) {
    Destroy(TornadoManager::instance()->gameObject());
    // The frame lets the destruction go through. The assertion after it makes sure the manager is
    // really gone before the switch is asked for it.
    Frame();
    ASSERT_EQ(TornadoManager::instance(), nullptr);
    Log::Clear();
    Toggle()->ActiveSkill(SkillID::Tornado);
    // The choice is recorded although nothing could be woken. The tap that follows then runs with
    // a skill selected and no manager, and choosing Quake has to cope with a previous skill that
    // has nothing to switch off.
    EXPECT_EQ(SkillsToggle::skillID, SkillID::Tornado);
    EXPECT_TRUE(Log::Contains("Tornado has no manager"));
    Tap(kWorldTap);
    Toggle()->ActiveSkill(SkillID::Quake);
    EXPECT_TRUE(QuakeManager::instance()->gameObject()->activeSelf());
}

TEST_F(GameFixture, AClickReleasesOnceAndDrawsTheShrinkingCircle) {
    Toggle()->ActiveSkill(SkillID::Volcano);
    Frame();
    Log::Clear();
    Tap(kWorldTap);
    EXPECT_EQ(SkillManagerCore::ReleaseCount(SkillID::Volcano), 1);
    EXPECT_FALSE(Log::Contains("Volcano: not available yet")) << "the volcano releases its own";
    EXPECT_TRUE(MainGame::hasUseSkill);
    GameObject* circle = UIMain::instance()->gameObject()->FindChild("attackCircle", true);
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(circle->activeSelf());
    EXPECT_NEAR(circle->transform().position().x, kWorldTap.x, 0.5f);
    // Tap has run two frames, so a scale already below 1 shows that the shrinking has begun.
    // Twenty frames more, a third of a second, must be enough for the circle to be switched off.
    EXPECT_LT(circle->transform().localScale().x, 1.0f);
    Frames(20);
    EXPECT_FALSE(circle->activeSelf());
    // A tap on a palette button is the UI's: no release.
    Press("CaterogyBomb");
    EXPECT_EQ(SkillManagerCore::ReleaseCount(SkillID::Volcano), 1);
}

// One long session in which each press relies on the panel and the selection left by the press
// before. A skill button can be pressed here because its category was opened first.
TEST_F(GameFixture, PaletteOpensCategoriesAndSelectsSkills) {
    Press("CaterogyDisaster");
    EXPECT_FALSE(TagsSkill::isCloseAllTag);
    EXPECT_TRUE(Visible("CaterogyDisasterPanel"));
    EXPECT_TRUE(Visible("CaterogyDisaster/select"));

    Press("Skill_Thunder");
    EXPECT_EQ(SkillsToggle::skillID, SkillID::Thunder);
    // The tap that chose it is not the skill's first touch.
    EXPECT_EQ(SkillManagerCore::ReleaseCount(SkillID::Thunder), 0);
    EXPECT_TRUE(ThunderManager::instance()->gameObject()->activeSelf());
    EXPECT_TRUE(Visible("Skill_Thunder/select"));

    Press("Skill_Magnet");
    EXPECT_EQ(SkillsToggle::skillID, SkillID::Magnet);
    EXPECT_FALSE(Visible("Skill_Thunder/select"));
    EXPECT_EQ(AwakeManagers(), 1);

    // The selected one again: deselected, the category stays open.
    Press("Skill_Magnet");
    EXPECT_EQ(SkillsToggle::skillID, SkillID::none);
    EXPECT_EQ(AwakeManagers(), 0);
    EXPECT_TRUE(Visible("CaterogyDisasterPanel"));

    // Another category closes this one and its skill.
    Press("Skill_Ice");
    Press("CaterogyVehicle");
    EXPECT_EQ(SkillsToggle::skillID, SkillID::none);
    EXPECT_FALSE(Visible("CaterogyDisasterPanel"));
    EXPECT_TRUE(Visible("CaterogyVehiclePanel"));
    // The number is an index into SkillSceneBuilder::Categories(), counted from 0, so vehicles are
    // the third entry. Reordering the categories changes it.
    EXPECT_EQ(Tags()->currenTagSelect, 2);

    // The open category again closes all and frees the camera.
    CameraTouchEvent::instance()->blockCameraMove = true;
    Press("CaterogyVehicle");
    EXPECT_TRUE(TagsSkill::isCloseAllTag);
    EXPECT_FALSE(Visible("CaterogyVehiclePanel"));
    EXPECT_FALSE(CameraTouchEvent::instance()->blockCameraMove);

    // A map load closes everything.
    // Wukong opens after three rewarded ads (they succeed at once here): 1/3, 2/3, then it is
    // selected.
    Press("CaterogyTitan");
    Press("Skill_Wukong");
    EXPECT_EQ(SkillsToggle::skillID, SkillID::none);
    Press("Skill_Wukong");
    Press("Skill_Wukong");
    EXPECT_EQ(SkillsToggle::skillID, SkillID::Wukong);
    // Called directly in place of a real map load. Wukong is selected and its category open at
    // this point, so there is a panel, a mark and a skill to close.
    Tags()->CloseSelectingSkill();
    EXPECT_TRUE(TagsSkill::isCloseAllTag);
    EXPECT_EQ(SkillsToggle::skillID, SkillID::none);
    EXPECT_FALSE(Visible("CaterogyTitanPanel"));
    EXPECT_FALSE(Visible("Skill_Wukong/select"));

    Tags()->SelectTitanv2();
    EXPECT_TRUE(Visible("CaterogyTitanv2Panel"));
}

TEST_F(GameFixture, EverySkillButtonOfThePaletteSelectsItsSkill) {
    int buttons = 0;
    for (size_t c = 0; c < SkillSceneBuilder::Categories().size(); ++c) {
        const auto& cat = SkillSceneBuilder::Categories()[c];
        // The inner loop stops as soon as the skill is selected. That matters for unlocked skills,
        // which need one press: pressing a selected skill again deselects it.
        for (SkillID id : cat.skills) {
            // A locked skill takes one rewarded ad a press (granted at once here), three at most.
            for (int press = 0; press < 3 && SkillsToggle::skillID != id; ++press)
                ASSERT_TRUE(Tags()->ChooseSkill(id)) << SkillIDs::Name(id);
            EXPECT_EQ(SkillsToggle::skillID, id);
            EXPECT_EQ(Tags()->currenTagSelect, static_cast<int>(c));
            ++buttons;
        }
    }
    // Counts the entries actually visited, so a skill dropped from the categories, or listed
    // twice, fails here even though each single choice succeeded.
    EXPECT_EQ(buttons, SkillIDs::kCount - 2);  // all but none and Gozilla
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

TEST_F(GameFixture, ScriptActionsPressAndChooseSkills) {
    // Registered before Load, which has to know the "skill" and "press" words to accept the
    // script.
    SkillScriptActions::Register();
    auto timeline = std::make_unique<ScriptTimeline>();
    std::string error;
    const char* script = R"([
        {"t": 0.2, "press": "CaterogyAircraft"},
        {"t": 0.4, "press": "Skill_Hwasong12"},
        {"t": 0.6, "tap": [900, 360]},
        {"t": 0.8, "skill": "Yo_Yo"},
        {"t": 1.0, "tap": [900, 360]},
        {"t": 1.3, "press": "NoSuchWidget"}
    ])";
    ASSERT_TRUE(timeline->Load(script, error)) << error;
    scene->GetSystem<InputSystem>()->SetTimeline(std::move(timeline));
    // Half a second: the presses at 0.2 and 0.4 are done and the tap at 0.6 is still ahead. The
    // later waits bring the total to about 0.83, 1.0, 1.33 and 1.67 s, each chosen to fall after
    // the events it checks.
    Frames(30);
    EXPECT_EQ(SkillsToggle::skillID, SkillID::Hwasong12);
    EXPECT_TRUE(Visible("Skill_Hwasong12/select"));
    Frames(20);
    EXPECT_EQ(SkillManagerCore::ReleaseCount(SkillID::Hwasong12), 1);
    Frames(10);
    EXPECT_EQ(SkillsToggle::skillID, SkillID::Yo_Yo);
    // The script opened the aircraft category, yet the disaster panel shows now: the "skill"
    // action opens the category its skill belongs to.
    EXPECT_TRUE(Visible("CaterogyDisasterPanel"));
    Frames(20);
    EXPECT_EQ(SkillManagerCore::ReleaseCount(SkillID::Yo_Yo), 1);
    Frames(20);
    EXPECT_TRUE(Log::Contains("no active widget named \"NoSuchWidget\""));
    EXPECT_EQ(SkillsToggle::skillID, SkillID::Yo_Yo);

    nlohmann::json report;
    SkillScriptActions::AddReport(report);
    EXPECT_EQ(report["skill_releases"]["Hwasong12"], 1);
    EXPECT_EQ(report["skill_releases"]["Yo_Yo"], 1);
    EXPECT_EQ(report["skill_releases"]["GBU_57"], 0);
    // Skills that were not released are listed with 0, as GBU_57 is, so the size stays at one less
    // than the number of ids whatever the script did.
    EXPECT_EQ(report["skill_releases"].size(), static_cast<size_t>(SkillIDs::kCount - 1));
}

TEST_F(GameFixture, ScriptsWithBadSkillOrPressValuesDoNotLoad) {
    SkillScriptActions::Register();
    struct Case {
        const char* text;
        const char* expect;
    };
    // Each entry gives a part of the expected message, and the first also pins the event's index
    // and time. The finger 4294967296 is 2^32, which would turn into 0 if it were cut to 32 bits
    // before the range check.
    const std::vector<Case> cases = {
        {R"([{"t": 1, "skill": "NoSuchSkill"}])", "events[0] (t=1): \"skill\" names no skill: \"NoSuchSkill\""},
        {R"([{"t": 1, "skill": 7}])", "\"skill\" must name a skill"},
        {R"([{"t": 1, "skill": null}])", "\"skill\" must name a skill"},
        {R"([{"t": 1, "press": {"name": "Skill_UFO"}}])", "\"press\" must name a widget"},
        {R"([{"t": 1, "press": ""}])", "\"press\" must name a widget"},
        {R"([{"t": 1, "press": "Skill_UFO", "finger": 4294967296}])", "\"finger\""},
    };
    for (const auto& c : cases) {
        // A new timeline and a new error string for each case, so a message cannot be carried over
        // from the case before.
        ScriptTimeline t;
        std::string err;
        EXPECT_FALSE(t.Load(c.text, err)) << c.text;
        EXPECT_NE(err.find(c.expect), std::string::npos) << c.text << "\n  got: " << err;
    }
}

}  // namespace
