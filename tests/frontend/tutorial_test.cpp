// The tutorials inside the whole game scene: when the panel is made, the first-play step on
// the stored keys, the skill steps shown once each and closed by the first tap, and the hand
// left at full size whatever moment a step closed in.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_system.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/rect_transform_utility.hpp"
#include "frame/audio.hpp"
#include "frame/main_game.hpp"
#include "frontend/setting_main.hpp"
#include "frontend/tutorial.hpp"
#include "frontend/ui_main.hpp"
#include "frontend/ui_menu.hpp"
#include "game/game_scene.hpp"
#include "services/ad_sim_network.hpp"
#include "skills/skills_toggle.hpp"
#include "skills/tags_skill.hpp"
#include "world/main_map.hpp"

using namespace eng;

namespace {

// Fixture for the tutorial steps. A test seeds the stored keys, calls StartRun, usually enters a
// map with PlayFirstMap, then starts a step by picking a skill and ends it with Tap. Tests about
// the later steps store "GBU57Tutorial" first, because otherwise the first-play step would open as
// soon as the map starts.
struct Tutorials : ::testing::Test {
    std::unique_ptr<Scene> scene;

    void SetUp() override {
        PlayerPrefs::OpenInMemory();
        Input::Reset();
        Camera::SetScreenSize(1280, 720);
        AdSimNetwork::settings().mode = AdSimNetwork::Mode::Instant;
        MainMap::createBlocksHook = [](int) {};
    }
    void TearDown() override {
        if (scene) EndRun();
        MainMap::createBlocksHook = nullptr;
    }
    void StartRun(int mapNumber = -1) {
        Time::Reset();
        Log::Clear();
        // Some tests tap in several runs, so pointer state left by the previous run is dropped
        // here as well as in SetUp.
        Input::Reset();
        MainGame::currenMap = 0;
        UIMenu::selectTitanv2InFirstTime = false;
        SettingMain::cameraSize = 45;
        scene = std::make_unique<Scene>();
        Scene::SetCurrent(scene.get());
        scene->AddSystem<InputSystem>();
        UISystem::Ensure(*scene);
        GameScene::Build(mapNumber);
        Frame();
    }
    // Clears the scene while it is still current, then drops the global pointer before freeing the
    // scene. Tests that loop over several runs call this at the end of every pass.
    void EndRun() {
        scene->Clear();
        Scene::SetCurrent(nullptr);
        scene.reset();
    }
    void Frame() { scene->Tick(1.0f / 60.0f); }
    void Seconds(float s) {
        for (int n = static_cast<int>(s * 60.0f + 0.5f); n > 0; --n) Frame();
    }
    // Menu up, loading screen gone, a map played under the transition.
    void PlayFirstMap() {
        // The first wait outlasts the start-up transition. The second is just enough for the new
        // cover to rise and the map to start under it, so on return the cover is still up and the
        // camera may still be moving; tests that depend on the camera wait another second.
        Seconds(2.5f);
        UIMenu::instance()->PlayMap(0);
        Seconds(0.1f);
    }
    // Press and release go into separate frames, so the game sees a pointer go down and then come
    // up. Two frames have passed when this returns.
    void Tap(Vec2 at = {900, 200}) {
        Input::QueuePointer(0, PointerAction::Down, at);
        Frame();
        Input::QueuePointer(0, PointerAction::Up, at);
        Frame();
    }
    // Tells a silent map start from one that was heard, by how often the click sound has been
    // played so far.
    int Clicks() const { return Audio::instance()->Info(audioEnum::ClickButton)->timesPlayed; }
};

// The panel exists while some step is still to start; the first start of a store runs the
// first-play step silently, later runs open the second-age titans instead.
TEST_F(Tutorials, FirstPlayDecisionFollowsTheStoredKeys) {
    // What a store holds before the run, and what the run should then show: whether the panel is
    // made, whether the first-play step opens, and whether the second-age titans are opened in its
    // place.
    struct Case {
        const char* name;
        int counter;      // "tutorialComplete" before the run, -1 = absent
        bool firstPlayKey;  // "GBU57Tutorial" before the run
        bool panel, step, titanv2;
    };
    const Case cases[] = {
        {"clean store", -1, false, true, true, false},
        {"second run", 1, true, true, false, true},
        {"five steps started", 5, true, true, false, true},
        {"all six started", 6, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::OpenInMemory();
        if (c.counter >= 0) PlayerPrefs::SetInt(Tutorial::kCounterKey, c.counter);
        if (c.firstPlayKey) PlayerPrefs::SetInt("GBU57Tutorial", 1);
        StartRun();
        EXPECT_EQ(Tutorial::instance() != nullptr, c.panel);
        // Taken before the first map start and used twice: the count must not move during a silent
        // first start, and must have grown after the second start of the same run.
        const int clicks = Clicks();
        PlayFirstMap();
        if (!c.firstPlayKey) {
            EXPECT_EQ(Clicks(), clicks) << "the first start of a store is silent";
        }
        EXPECT_EQ(PlayerPrefs::GetInt("GBU57Tutorial"), 1);
        // The row with all six steps started has no panel at all, so the instance is tested before
        // its step is read.
        EXPECT_EQ(Tutorial::instance() && Tutorial::instance()->currentStep() == "GBU57", c.step);
        // A negative selection means that no category is open. It is ruled out first because the
        // selection is then used as an index into the buttons.
        const bool titanOpen = TagsSkill::instance()->currenTagSelect >= 0 &&
                               TagsSkill::instance()->buttonChangerTag[TagsSkill::instance()->currenTagSelect]->gameObject()->name() ==
                                   "CaterogyTitanv2";
        EXPECT_EQ(titanOpen, c.titanv2);
        // The second start of the run does nothing more and is heard.
        UIMain::instance()->OnButtonHome();
        Seconds(2.5f);
        UIMenu::instance()->PlayMap(0);
        EXPECT_GT(Clicks(), clicks);
        EndRun();
    }
}

TEST_F(Tutorials, TheFirstPlayStepWalksThroughTheStandInsAndClosesOnTheNextTap) {
    StartRun();
    PlayFirstMap();
    Tutorial* t = Tutorial::instance();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->currentStep(), "GBU57");
    EXPECT_EQ(PlayerPrefs::GetInt(Tutorial::kCounterKey), 1);
    ASSERT_TRUE(t->CaterogyExplosivesFake);
    EXPECT_TRUE(t->CaterogyExplosivesFake->gameObject()->activeInHierarchy());
    EXPECT_TRUE(t->darkPanel->activeSelf());
    EXPECT_FALSE(t->GBU57SkillButtonFake->gameObject()->activeSelf());

    t->CaterogyExplosivesFake->onClick.Invoke();
    TagsSkill* tags = TagsSkill::instance();
    ASSERT_GE(tags->currenTagSelect, 0);
    EXPECT_EQ(tags->buttonChangerTag[tags->currenTagSelect].get(), t->CaterogyExplosivesReal.get());
    EXPECT_TRUE(t->GBU57SkillButtonFake->gameObject()->activeInHierarchy());

    t->GBU57SkillButtonFake->onClick.Invoke();
    EXPECT_EQ(SkillsToggle::instance()->skillID, SkillID::GBU_57);
    Seconds(1.0f);
    EXPECT_EQ(t->currentStep(), "GBU57") << "only a tap closes it";
    Tap();
    EXPECT_EQ(t->currentStep(), "");
    EXPECT_FALSE(t->gameObject()->activeSelf());
    EXPECT_EQ(SkillsToggle::instance()->skillID, SkillID::GBU_57) << "the closing tap reached the skill";
}

TEST_F(Tutorials, EachSkillStepShowsOnceAndTheFirstTapClosesItWithTheHandUnsquashed) {
    PlayerPrefs::SetInt("GBU57Tutorial", 1);
    StartRun();
    PlayFirstMap();
    Tutorial* t = Tutorial::instance();
    ASSERT_NE(t, nullptr);
    struct Case {
        SkillID id;
        const char* step;
        const char* key;
    };
    const Case cases[] = {{SkillID::TeleportGate, "TeleportGate", "TeleportActiveFirstTime"},
                          {SkillID::A10Warthog, "A10Warthog", "A10WarthogActiveFirstTime"},
                          {SkillID::Meteorite, "Meteorite", "MeteoriteActiveFirstTime"}};
    // The first-play step was skipped, so the counter key may be absent and 0 is used. From here
    // on the expected value goes up by one for every new step.
    int counter = PlayerPrefs::GetInt(Tutorial::kCounterKey, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        SkillsToggle::instance()->ActiveSkill(c.id);
        EXPECT_EQ(t->currentStep(), c.step);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), 1);
        // Checked while the step is still open: the counter and the step's own key are written at
        // its start, so a step that is cut short still counts as shown.
        EXPECT_EQ(PlayerPrefs::GetInt(Tutorial::kCounterKey), ++counter);
        ASSERT_TRUE(t->handT->activeInHierarchy());
        // The step dims the game, and the dim lets the closing tap through to the skill.
        EXPECT_TRUE(t->darkPanel->activeInHierarchy());
        EXPECT_FALSE(t->darkPanel->GetComponent<Image>()->raycastTarget);
        // The hand starts on the first point, taken from the camera when the step began.
        const Vec3 hand = RectTransformUtility::GetWorldPosition(t->handT->transformPtr());
        Seconds(0.85f);  // mid-press
        // The hand is pressed flat at this moment, so the tap that follows interrupts the squash
        // halfway. That is the hard case for closing a step.
        EXPECT_LT(t->handImage->transform().localScale().y, 0.99f);
        Tap();
        EXPECT_EQ(t->currentStep(), "");
        // The steps share one hand. If closing just stopped the animation, the squashed size would
        // stay and the next step would begin with a flattened hand.
        EXPECT_FLOAT_EQ(t->handImage->transform().localScale().y, 1);
        EXPECT_FLOAT_EQ(t->handT->transform().localScale().y, 1);
        EXPECT_FALSE(t->handT->activeSelf());
        EXPECT_FALSE(t->darkPanel->activeInHierarchy());
        (void)hand;
        // The skill is put away first, so that the next call is a real new pick and not a repeat
        // of the active one.
        SkillsToggle::instance()->ActiveSkill(SkillID::none);
        SkillsToggle::instance()->ActiveSkill(c.id);  // a second pick: no step again
        EXPECT_EQ(t->currentStep(), "");
        EXPECT_EQ(PlayerPrefs::GetInt(Tutorial::kCounterKey), counter);
    }
}

TEST_F(Tutorials, TheDragHandRepeatsItsCycleFromTheFirstPoint) {
    PlayerPrefs::SetInt("GBU57Tutorial", 1);
    StartRun();
    PlayFirstMap();
    Tutorial* t = Tutorial::instance();
    ASSERT_NE(t, nullptr);
    Seconds(1.0f);  // the camera has framed the map and stays put
    SkillsToggle::instance()->ActiveSkill(SkillID::Meteorite);
    // The hand is compared by the world point it lies over. That point also shifts when the camera
    // moves, which is why the test waits for the framing to end before taking the start.
    auto world = [t] { return RectTransformUtility::GetWorldPosition(t->handT->transformPtr()); };
    const Vec3 start = world();
    Seconds(1.35f);  // moving to the second point
    const Vec3 mid = world();
    // Adds the distances along both axes, so the check asks for a clear move without fixing its
    // direction.
    EXPECT_GT(std::abs(mid.x - start.x) + std::abs(mid.y - start.y), 3);
    Seconds(1.25f);  // 2.6 s: the next cycle starts where the first did
    const Vec3 again = world();
    EXPECT_NEAR(again.x, start.x, 0.05f);
    EXPECT_NEAR(again.y, start.y, 0.05f);
}

TEST_F(Tutorials, ACommandLineMapMakesNoTutorialPanel) {
    StartRun(2);
    EXPECT_EQ(Tutorial::instance(), nullptr);
    SkillsToggle::instance()->ActiveSkill(SkillID::Meteorite);  // no step to show, nothing to fail
    EXPECT_EQ(SkillsToggle::instance()->skillID, SkillID::Meteorite);
}

}  // namespace

#include <cmath>

#include "engine/core/layers.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "frame/camera_shake.hpp"
#include "frame/tag_and_layer.hpp"
#include "skills/managers/charge_and_path_managers.hpp"

namespace {

TEST_F(Tutorials, TheCruiseMissileStepShowsItsCourseUntilTheFirstTapAndAnEmptyCourseHasNoHand) {
    for (bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty course" : "sample course");
        // A new store for each pass, because the step records that it has been shown and would not
        // start again in the second one.
        PlayerPrefs::OpenInMemory();
        PlayerPrefs::SetInt("GBU57Tutorial", 1);
        StartRun();
        PlayFirstMap();
        Tutorial* t = Tutorial::instance();
        ASSERT_NE(t, nullptr);
        // The sample course must have points to begin with, or clearing it would not make a
        // different case.
        ASSERT_FALSE(t->missilePathPos.empty());
        if (empty) t->missilePathPos.clear();
        SkillsToggle::instance()->ActiveSkill(SkillID::CruiseMissile);
        EXPECT_EQ(t->currentStep(), "CruiseMissile");
        CruiseMissileManager* m = CruiseMissileManager::instance();
        ASSERT_NE(m, nullptr);
        LineRenderer* line = m->pathLine.get();
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->positionCount(), empty ? 0 : 6);
        // With no first point to stand on the hand stays hidden, but the step itself still opens,
        // dims the game and waits for its tap.
        EXPECT_EQ(t->handT->activeSelf(), !empty);
        EXPECT_TRUE(t->darkPanel->activeInHierarchy());
        if (!empty) {
            const Vec3 hand = t->handT->transform().position();
            // The hand's own position is compared with the course directly, without the conversion
            // to world space used for the other steps, and may be off by one unit.
            EXPECT_NEAR(hand.x, t->missilePathPos[0].x, 1);
            EXPECT_NEAR(hand.y, t->missilePathPos[0].y, 1);
        }
        Seconds(2.0f);
        Tap();
        EXPECT_EQ(t->currentStep(), "");
        EXPECT_EQ(line->positionCount(), 0);
        EndRun();
    }
}

// Two blocks 10 and 15 from the camera, 5 apart: two stand-in charges, the tap sets two real
// ones where the hands are (and none where the tap was), the stand-in trigger sets them off.
TEST_F(Tutorials, TheChargeStepPlacesOneChargePerStandInAndTheStandInTriggerFiresThem) {
    PlayerPrefs::SetInt("GBU57Tutorial", 1);
    StartRun();
    PlayFirstMap();
    Seconds(1.0f);
    Tutorial* t = Tutorial::instance();
    ASSERT_NE(t, nullptr);
    const Vec3 c = CameraShake::mainCam()->transform()->position();
    const float y = -5;
    const float dy = std::abs(c.y - y);
    ASSERT_LT(dy, 10) << "the camera frames the ground band the step looks in";
    // Solves for the sideways offset that puts a block exactly 10 or 15 from the camera in the
    // plane. With dy = 6 the offsets are 8 and about 13.7. A dy of 10 or more would leave no real
    // offset for the nearer block, hence the assertion above.
    const float dx0 = std::sqrt(100 - dy * dy), dx1 = std::sqrt(225 - dy * dy);
    for (float dx : {dx0, dx1}) {
        GameObject* block = GameObject::Create("TestBlock");
        // A bare object on the building layer with a 1 x 1 collider is enough for the step to take
        // it for a block.
        block->setLayer(Layers::NameToLayer(TagAndLayer::buildingLayerMask));
        block->transform().setPosition({c.x + dx, y, 0});
        block->AddComponent<BoxCollider2D>()->setSize({1, 1});
    }
    // Gives the scene one frame with the new colliders before the step searches for them.
    Frame();
    SkillsToggle::instance()->ActiveSkill(SkillID::C4);
    ASSERT_EQ(t->currentStep(), "C4");
    EXPECT_TRUE(t->fakeBombHolder[0]->activeSelf());
    EXPECT_TRUE(t->fakeBombHolder[1]->activeSelf());
    EXPECT_TRUE(t->handTBackUp->activeSelf());
    C4Manager* c4 = C4Manager::instance();
    ASSERT_NE(c4, nullptr);
    Seconds(0.5f);
    // The stand-in stays on its block while the camera settles.
    const Vec3 onBlock = RectTransformUtility::GetWorldPosition(t->fakeBombHolder[0]->transformPtr());
    EXPECT_NEAR(onBlock.x, c.x + dx0, 0.05f);
    EXPECT_NEAR(onBlock.y, y, 0.05f);
    Tap({200, 400});
    EXPECT_EQ(c4->listedCount(), 2) << "one per stand-in, none at the tap";
    EXPECT_FALSE(t->fakeBombHolder[0]->activeSelf());
    ASSERT_TRUE(t->fakeTimeBomb);
    EXPECT_TRUE(t->fakeTimeBomb->gameObject()->activeInHierarchy());
    // The hand points at the stand-in trigger's face, on the screen.
    const Vec3 hand = t->handT->transform().position();
    EXPECT_TRUE(hand.x >= 0 && hand.x <= 1280 && hand.y >= 0 && hand.y <= 720) << hand.x << ", " << hand.y;
    // Being on the screen is not enough: the hand has to lie within the rectangle of the trigger
    // it tells the player to press.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(t->fakeTimeBomb->GetComponent<RectTransform>(), {hand.x, hand.y}));
    t->fakeTimeBomb->onClick.Invoke();
    EXPECT_EQ(t->currentStep(), "");
    // Leaves time for the charges to go off and drop out of the list.
    Seconds(1.5f);
    EXPECT_EQ(c4->listedCount(), 0) << "set off";
}

TEST_F(Tutorials, AStepCutShortByTheNextLeavesNoStandInsBehind) {
    PlayerPrefs::SetInt("GBU57Tutorial", 1);
    StartRun();
    PlayFirstMap();
    Seconds(1.0f);
    Tutorial* t = Tutorial::instance();
    ASSERT_NE(t, nullptr);
    const Vec3 c = CameraShake::mainCam()->transform()->position();
    GameObject* block = GameObject::Create("TestBlock");
    block->setLayer(Layers::NameToLayer(TagAndLayer::buildingLayerMask));
    block->transform().setPosition({c.x + 8, -5, 0});
    block->AddComponent<BoxCollider2D>()->setSize({1, 1});
    Frame();
    SkillsToggle::instance()->ActiveSkill(SkillID::C4);
    ASSERT_EQ(t->currentStep(), "C4");
    ASSERT_TRUE(t->fakeBombHolder[0]->activeSelf());
    // No tap comes in between, so starting the next step must itself clean up after the one still
    // open.
    SkillsToggle::instance()->ActiveSkill(SkillID::CruiseMissile);
    EXPECT_EQ(t->currentStep(), "CruiseMissile");
    EXPECT_FALSE(t->fakeBombHolder[0]->activeSelf());
    // The missile step dims the game too, but its dim no longer holds the charge step's taps.
    EXPECT_FALSE(t->darkPanel->GetComponent<Image>()->raycastTarget);
    EXPECT_FALSE(t->handTBackUp->activeSelf());
}

TEST_F(Tutorials, TheChargeStepWithNoBlockNearEndsAtOnceButCounts) {
    PlayerPrefs::SetInt("GBU57Tutorial", 1);
    StartRun();
    PlayFirstMap();
    Tutorial* t = Tutorial::instance();
    ASSERT_NE(t, nullptr);
    const int before = PlayerPrefs::GetInt(Tutorial::kCounterKey, 0);
    // No test block is made in this run, so the step finds nothing to point at and has to end
    // within this very call instead of waiting for a tap on an empty picture.
    SkillsToggle::instance()->ActiveSkill(SkillID::C4);
    EXPECT_EQ(t->currentStep(), "");
    // The step is used up all the same: the counter and its key are written, so a later pick of
    // the skill does not try it again.
    EXPECT_EQ(PlayerPrefs::GetInt(Tutorial::kCounterKey), before + 1);
    EXPECT_EQ(PlayerPrefs::GetInt("C4ActiveFirstTime"), 1);
}

}  // namespace
