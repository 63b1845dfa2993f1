// The front end inside the whole game scene: the screen transition and its overlapping calls,
// the loading screen's endings, the skill-name banner, the floating texts and the warning popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_system.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/grid_layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "frame/event_data.hpp"
#include "frame/event_dispatcher.hpp"
#include "frame/event_names.hpp"
#include "frame/main_game.hpp"
#include "engine/ui/image.hpp"
#include "frontend/loading.hpp"
#include "frame/ui_art.hpp"
#include "frontend/setting_main.hpp"
#include "frontend/show_text_at_mouse.hpp"
#include "frontend/transfer_scene_main.hpp"
#include "frontend/ui_main.hpp"
#include "frontend/ui_menu.hpp"
#include "frontend/warring_show_inter_popup.hpp"
#include "game/game_scene.hpp"
#include "services/ad_manager.hpp"
#include "services/ad_network_client.hpp"
#include "services/ad_sim_network.hpp"
#include "world/main_map.hpp"

using namespace eng;

namespace {

// Fixture that builds the whole game scene and drives it by hand. A test first seeds the store and
// the ad mode, then calls StartRun, and moves time on with Frame and Seconds, which pass a fixed
// step to the scene's Tick. Much of what the game reads here is static (store, input, screen size,
// ad settings, current map), so it outlives a scene and has to be put back in SetUp, StartRun or
// TearDown, or one test would leak into the next.
struct FrontEnd : ::testing::Test {
    std::unique_ptr<Scene> scene;

    // Nothing is built here: StartRun is left to the test so that it can still write stored keys
    // or change the ad mode, which StartRun leaves alone, before the game comes up.
    void SetUp() override {
        PlayerPrefs::OpenInMemory();
        Input::Reset();
        Camera::SetScreenSize(1280, 720);
        AdSimNetwork::settings().mode = AdSimNetwork::Mode::Instant;
        // The hook is static, so TearDown sets it back to null. The empty function captures
        // nothing and can outlive the test body.
        MainMap::createBlocksHook = [](int) {};
    }
    void TearDown() override {
        // EndRun leaves the pointer null, so a test that has already ended its last run is not
        // torn down a second time.
        if (scene) EndRun();
        MainMap::createBlocksHook = nullptr;
        AdSimNetwork::settings().mode = AdSimNetwork::Mode::Instant;
    }
    // With the default -1 the game comes up in its menu behind the loading screen; a number from 1
    // up goes straight into that map. Statics that an earlier run may have changed are put back
    // first. An earlier run must be closed with EndRun before this is called again, because the
    // assignment below would replace the scene without clearing it.
    void StartRun(int mapNumber = -1) {
        Time::Reset();
        Log::Clear();
        MainGame::currenMap = 0;
        UIMenu::selectTitanv2InFirstTime = false;
        SettingMain::cameraSize = 45;
        scene = std::make_unique<Scene>();
        // Build is handed the map number and not the scene, so the new scene is made current and
        // given its input and UI systems before that call.
        Scene::SetCurrent(scene.get());
        scene->AddSystem<InputSystem>();
        UISystem::Ensure(*scene);
        GameScene::Build(mapNumber);
        // One frame runs before the test gets control, so a time counted by a test begins one
        // frame after the build.
        Frame();
    }
    // The order matters: objects are cleared while their scene is still the current one, then the
    // global pointer is dropped, and last the scene is freed, so the global does not point at a
    // dead scene.
    void EndRun() {
        scene->Clear();
        Scene::SetCurrent(nullptr);
        scene.reset();
    }
    void Frame(float dt = 1.0f / 60.0f) { scene->Tick(dt); }
    // Rounds to the nearest whole number of 1/60 s frames: 0.05 s gives 3 frames, 2.5 s gives 150,
    // and less than half a frame gives none. The added 0.5 also keeps a product such as 32.9999
    // from losing a frame.
    void Seconds(float s) {
        for (int n = static_cast<int>(s * 60.0f + 0.5f); n > 0; --n) Frame();
    }
    TransferSceneMain* Transition() const { return TransferSceneMain::instance(); }
    // The transition of the menu's own start-up is over.
    void SettleStartUp() {
        // A transition uncovers between 2.2 and 2.3 s after its call, so 2.5 s leaves a margin.
        // The fatal assertion below returns from this helper and not from the test that called it.
        Seconds(2.5f);
        ASSERT_EQ(Transition()->state(), TransferSceneMain::State::Hidden);
    }
};

TEST_F(FrontEnd, OverlappingTransitionsRunEveryActionOnceInOrderAndUncoverOnce) {
    StartRun();
    SettleStartUp();
    TransferSceneMain* t = Transition();
    // The start-up transition has already moved both counters, so the checks at the end compare
    // differences and not totals.
    const int schedulesBefore = t->schedulesStarted(), uncoveredBefore = t->uncovered();
    std::vector<std::string> ran;
    t->TransferScene([&] { ran.push_back("reset"); });
    // The fade is over somewhere between 0.01 s and 0.06 s after the first call: at this point no
    // action has run, and three frames further on both have. The second call has to fall inside
    // that gap to meet a rising cover.
    Frame(0.01f);
    t->TransferScene([&] { ran.push_back("home"); });  // 0.01 s later, the cover still rising
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(t->gameObject()->activeSelf());
    Seconds(0.05f);
    EXPECT_EQ(ran, (std::vector<std::string>{"reset", "home"}));
    EXPECT_EQ(t->state(), TransferSceneMain::State::Covered);
    EXPECT_NEAR(t->transferImage->alpha(), 1, 1e-4f);

    // Under a cover already up an action runs at once, and its schedule replaces the earlier.
    Seconds(1.5f);
    t->TransferScene([&] { ran.push_back("map"); });
    EXPECT_EQ(ran.back(), "map");
    Seconds(1.5f);  // the first schedule would have uncovered by now
    EXPECT_EQ(t->state(), TransferSceneMain::State::Covered);
    Seconds(0.8f);  // 2.3 s after the last call
    EXPECT_EQ(t->state(), TransferSceneMain::State::Hidden);
    EXPECT_FALSE(t->gameObject()->activeSelf());
    EXPECT_EQ(ran, (std::vector<std::string>{"reset", "home", "map"}));
    // Three calls but two schedules: "reset" and "home" both came before the cover was up and
    // share one, while "map" came under the full cover and started its own.
    EXPECT_EQ(t->schedulesStarted() - schedulesBefore, 2);
    EXPECT_EQ(t->uncovered() - uncoveredBefore, 1);  // one banner back, not two
    // Long enough for a leftover schedule to fire, were one still pending; no action may run a
    // second time.
    Seconds(3);
    EXPECT_EQ(ran.size(), 3u);
}

// Brackets the end of the cover between two checks, still up at 2.2 s and gone at 2.3 s. A change
// to the fade or hold times that moves the end out of that tenth of a second fails here.
TEST_F(FrontEnd, TheCoverHoldsJustOverTwoSecondsAndBlocksTheScreen) {
    StartRun();
    SettleStartUp();
    TransferSceneMain* t = Transition();
    int ran = 0;
    t->TransferScene([&] { ++ran; });
    // Checked before any frame has passed: taps must be blocked from the call itself, not from the
    // moment the cover is opaque, or a button could be pressed during the fade.
    EXPECT_TRUE(t->transferImage->raycastTarget);
    Seconds(2.2f);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(t->state(), TransferSceneMain::State::Covered);
    Seconds(0.1f);
    EXPECT_EQ(t->state(), TransferSceneMain::State::Hidden);
}

// Presses reset and then home 0.01 s apart and looks at the state both leave behind. Reset starts
// framing the map and home stops it, so an open menu with no framing means that home had the last
// word; in the reverse order the framing would still be going.
TEST_F(FrontEnd, ResetThenHomeWithinTheFadeRunBothOrders) {
    StartRun();
    SettleStartUp();
    UIMenu::instance()->PlayMap(1);
    Seconds(1.0f);
    UIMain::instance()->OnButtonResetMap();
    Frame(0.01f);
    UIMain::instance()->OnButtonHome();
    Seconds(0.05f);
    EXPECT_TRUE(UIMenu::instance()->gameObject()->activeSelf()) << "home ran after the reset";
    EXPECT_FALSE(MainGame::instance()->isFraming()) << "the reset's framing was stopped by home";
}

TEST_F(FrontEnd, ACommandLineMapStartsWithoutLoadingScreenOrCover) {
    StartRun(2);
    EXPECT_FALSE(Loading::Exists());
    // The number given to the run counts from 1 while currenMap counts from 0, so 2 becomes 1.
    EXPECT_EQ(MainGame::currenMap, 1);
    EXPECT_FALSE(Transition()->gameObject()->activeSelf());
    EXPECT_FALSE(UIMenu::instance()->gameObject()->activeSelf());
}

// The loading screen ends on the first of: the app-open ad loaded, ads found off, 15 s.
TEST_F(FrontEnd, TheLoadingScreenEndsOnTheAdOnAdsOffOrAfterItsOpenTime) {
    // One way for the wait to end, with the latest time by which it must be over and the number of
    // app-open ads that should have been shown by then.
    struct Case {
        const char* name;
        bool adsOn;
        AdSimNetwork::Mode mode;
        float endsBy;  // seconds until the wait ends
        int appOpenShown;
    };
    const Case cases[] = {
        {"ads off", false, AdSimNetwork::Mode::Instant, 0.1f, 0},
        {"ad loaded", true, AdSimNetwork::Mode::Instant, 0.1f, 1},
        {"no ad fills", true, AdSimNetwork::Mode::None, Loading::kOpenTime + 0.05f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row opens a new store before its run is built, so the config written for one row
        // is not found by the next. The first row writes no config, which counts as ads off.
        PlayerPrefs::OpenInMemory();
        if (c.adsOn) PlayerPrefs::SetString("remote_config_last", R"({"in_game_ads_enabled": true})");
        AdSimNetwork::settings().mode = c.mode;
        StartRun();
        Loading* loading = Loading::Instance();
        ASSERT_NE(loading, nullptr);
        ASSERT_TRUE(loading->StartCover->activeSelf());
        // The row that waits for the full open time is split into 1.0 s, then endsBy - 1.1 s, then
        // 0.1 s, which add up to endsBy. With an open time of 15 s the wait is seen still going at
        // 14.95 s and over at 15.05 s.
        if (c.endsBy > 1) {
            Seconds(1.0f);
            // One turn a second is 6 degrees a frame, so a tolerance of 8 forgives a single frame
            // of difference, such as the one StartRun has already ticked, but not two.
            EXPECT_NEAR(loading->spinAngle(), -360, 8);  // one clockwise turn a second
            EXPECT_TRUE(loading->waiting());
            Seconds(c.endsBy - 1.1f);
            EXPECT_TRUE(loading->waiting());
            Seconds(0.1f);
        } else {
            Seconds(c.endsBy);
        }
        EXPECT_FALSE(loading->waiting());
        // The spinner keeps turning while the cover stays.
        const float angle = loading->spinAngle();
        // The cover outlives the wait by kCoverAfterEnd. It is looked at 0.1 s before that time is
        // up and 0.05 s after it.
        Seconds(Loading::kCoverAfterEnd - 0.1f);
        EXPECT_NEAR(loading->spinAngle() - angle, -360 * (Loading::kCoverAfterEnd - 0.1f), 8);
        EXPECT_TRUE(loading->StartCover->activeSelf());
        Seconds(0.15f);
        EXPECT_FALSE(loading->StartCover->activeSelf());
        // The last row expects 0 after the second row's 1, so the count has to begin anew with
        // each run.
        EXPECT_EQ(AdManager::Instance()->networkClient->appOpenAds.counts.shown, c.appOpenShown);
        // The next row calls StartRun, which needs the previous scene to be cleared already.
        EndRun();
    }
}

TEST_F(FrontEnd, TheSkillNameBannerIsOneSequenceANewNameRestartsIt) {
    StartRun(1);
    UIMain* ui = UIMain::instance();
    Text* label = ui->skillNameTmp.get();
    ASSERT_NE(label, nullptr);
    // The times noted at the waits count from this first name. Take off 0.3 s to get the second
    // name's own clock: fully in at 0.55 s, still full at 1.9 s, fading at 2.25 s and hidden by
    // 2.55 s. If the restart kept the first sequence alive, its fade would show in the check at
    // 2.2 s.
    ui->ShowSkillName("GBU_57");
    Seconds(0.3f);
    ui->ShowSkillName("AtomBomb");
    EXPECT_EQ(label->text(), "AtomBomb");
    Seconds(0.55f);  // 0.85 s: the new name is fully in
    EXPECT_NEAR(label->alpha(), 1, 1e-3f);
    Seconds(1.35f);  // 2.2 s: the first name would be fading out by now, the second holds
    EXPECT_NEAR(label->alpha(), 1, 1e-3f);
    EXPECT_TRUE(label->gameObject()->activeSelf());
    Seconds(0.35f);  // 2.55 s: fading
    EXPECT_LT(label->alpha(), 1);
    EXPECT_TRUE(label->gameObject()->activeSelf());
    Seconds(0.3f);  // 2.85 s
    EXPECT_FALSE(label->gameObject()->activeSelf());
    ui->ShowSkillName("rpg");
    ui->HideSkillName();
    EXPECT_FALSE(label->gameObject()->activeSelf());
    // Hiding has to end the running sequence and not just switch the label off, since a live
    // sequence would go on changing a label that a later name may be using.
    EXPECT_FALSE(Tweens::IsTweening(label));
}

TEST_F(FrontEnd, FloatingTextsPoolTheirLabelsAndHideAllStopsEveryFade) {
    StartRun(1);
    ShowTextAtMouse* texts = ShowTextAtMouse::instance();
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->poolSize(), 5u);
    // The texts start one frame apart, so the first five labels are all still in flight when the
    // sixth is asked for and the pool has to grow.
    for (int i = 0; i < 6; ++i) {
        texts->ShowTextAt("+" + std::to_string(i), {300.0f + i * 50, 300});
        Frame();
    }
    EXPECT_EQ(texts->poolSize(), 6u);  // the sixth took a copy of the first label
    // This label is at the front of the pool. Once all are idle the later texts land on it, so the
    // checks on "again" and "next" below can follow this one pointer.
    Text* first = texts->textUIPool.front().get();
    EXPECT_GT(first->transform()->position().y, 300);  // rising
    Seconds(1.1f);
    for (auto& h : texts->textUIPool) EXPECT_FALSE(h->gameObject()->activeSelf());
    texts->ShowTextAt("again", {400, 300});
    EXPECT_EQ(texts->poolSize(), 6u);

    // Hidden mid-flight: the label's fade goes too, or it would hide the next text halfway.
    Seconds(0.5f);
    texts->HideAllText();
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(first->alpha(), 1);
    EXPECT_FALSE(Tweens::IsTweening(first));
    EXPECT_FALSE(Tweens::IsTweening(first->transform()));
    texts->ShowTextAt("next", {400, 300});
    // "again" had run for 0.5 s when it was hidden, so its fade would have ended by now, 1.1 s
    // after its start. Had that fade survived, it would have switched off the label that now shows
    // "next".
    Seconds(0.6f);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->text(), "next");

    // A transition hides them all too.
    TransferSceneMain::instance()->TransferScene(nullptr);
    // No frame runs between the call and this check, so the texts must go at the call and not when
    // the cover is up. The call also shows that a transition without an action is accepted.
    EXPECT_FALSE(first->gameObject()->activeSelf());
}

TEST_F(FrontEnd, TheWarningPopupRunsItsActionOncePerShowing) {
    StartRun(1);
    WarringShowInterPopup* popup = WarringShowInterPopup::instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    int a = 0, b = 0;
    popup->ShowWarringInterPopup([&] { ++a; }, "Watch an ad to change the item?");
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->warringText->text(), "Watch an ad to change the item?");
    popup->confirmChangerItemButton->onClick.Invoke();
    // Invoke calls the listeners even though the popup is already hidden, so this stands for a
    // double tap. The action must have been used up by the first press for the count to stay at 1.
    popup->confirmChangerItemButton->onClick.Invoke();
    EXPECT_EQ(a, 1);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    popup->ShowWarringInterPopup([&] { ++b; }, "Second");
    popup->closeWarringButton->onClick.Invoke();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    popup->confirmChangerItemButton->onClick.Invoke();  // only the latest action is bound
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

}  // namespace

namespace {

TEST_F(FrontEnd, StarsLightUpToTheTappedOneAndNothingIsStored) {
    StartRun();
    SettleStartUp();
    UIMenu* menu = UIMenu::instance();
    menu->OnButtonOpenRate();
    GameObject* group = menu->gameObject()->FindChild("StarGroup", true);
    ASSERT_NE(group, nullptr);
    // Reads which stars are lit from left to right. A star counts as lit when its first child is
    // active, so the first child has to stay the lit picture if the star's objects are rearranged.
    auto lit = [group] {
        std::vector<bool> on;
        for (Transform* star : group->transform().children()) on.push_back(star->children().front()->gameObject()->activeSelf());
        return on;
    };
    // Counting the stored keys before and after the taps shows that choosing a rating adds none.
    const size_t keys = PlayerPrefs::Keys().size();
    // Index 2 is the third star, so stars 0 to 2 light up. The tap on index 0 afterwards checks
    // that a lower choice also puts stars out again.
    group->transform().children()[2]->gameObject()->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(lit(), (std::vector<bool>{true, true, true, false, false}));
    group->transform().children()[0]->gameObject()->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(lit(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(PlayerPrefs::Keys().size(), keys);
    menu->OnButtonConfirmRate();
    EXPECT_NE(UIMenu::lastOpenedUrl.find("org.demolish.game"), std::string::npos);
    EXPECT_FALSE(menu->gameObject()->FindChild("RatePanel", true)->activeSelf());
}

// A character needs its count of rewarded ads; the unlock time is stored once, at the last.
TEST_F(FrontEnd, CharacterButtonsCountRewardedAdsUpToTheirNeed) {
    StartRun();
    SettleStartUp();
    UIMenu* menu = UIMenu::instance();
    // Looked up by skill and not by position, so the order of the buttons can change. Empty
    // handles in the list are skipped.
    IapMenuButton* wukong = nullptr;
    for (auto& h : menu->IAPbuttons)
        if (h && h->skillID == SkillID::Wukong) wukong = h.get();
    ASSERT_NE(wukong, nullptr);
    Text* price = wukong->gameObject()->FindChild("price", true)->GetComponent<Text>();
    EXPECT_EQ(price->text(), "0/3");
    int raised = 0;
    // The event is static and this listener refers to locals of the test, so it must be removed
    // before the test returns. Otherwise a later raise would reach variables that no longer exist.
    const auto token = UIMenu::onUnlockCharacter.AddListener([&] {
        ++raised;
        // The palette hears of the unlock with the time already stored.
        if (price->text() == "2/3") {
            // The event is raised before the label is rewritten, so during the third ad the label
            // still reads "2/3". The order is store, raise, then label: with the label written
            // before the event, this branch would be entered at the second ad, when the key is
            // still absent.
            EXPECT_TRUE(PlayerPrefs::HasKey("Wukong_UnlockAtTotalSeconds"));
        }
    });
    const char* key = "Wukong_UnlockAtTotalSeconds";
    for (const char* want : {"1/3", "2/3", "3/3"}) {
        EXPECT_FALSE(PlayerPrefs::HasKey(key));
        menu->OnButtonWatchAdsCharacter(wukong);
        Seconds(0.1f);
        EXPECT_EQ(price->text(), want);
    }
    // The event comes once for each ad watched, not just for the one that completes the unlock.
    EXPECT_EQ(raised, 3);
    EXPECT_TRUE(PlayerPrefs::HasKey(key));
    const int shown = AdManager::Instance()->networkClient->rewardedAds.counts.shown;
    menu->OnButtonWatchAdsCharacter(wukong);  // at its need: no ad
    Seconds(0.1f);
    EXPECT_EQ(AdManager::Instance()->networkClient->rewardedAds.counts.shown, shown);
    EXPECT_EQ(raised, 3);
    UIMenu::onUnlockCharacter.RemoveListener(token);

    // An ad that fails to open changes nothing.
    AdSimNetwork::settings().mode = AdSimNetwork::Mode::Fail;
    IapMenuButton* other = menu->IAPbuttons.back().get();
    Text* otherPrice = other->gameObject()->FindChild("price", true)->GetComponent<Text>();
    const std::string before = otherPrice->text();
    menu->OnButtonWatchAdsCharacter(other);
    Seconds(0.1f);
    EXPECT_EQ(otherPrice->text(), before);
}

}  // namespace

// Checks the size arithmetic alone, without a scene, since MeasureMapList is static and gets every
// measure it needs as an argument.
TEST(MapListSize, TwoColumnsKeepTheTemplateShapeAndTheHolderFitsEveryRow) {
    struct Case {
        float width;
        int children;
        // The width is what padding and spacing leave for two columns: (1240 - 48 - 24) / 2 = 584.
        // The height follows the template's shape, 584 * 110 / 560 = 114.7, cut to 114. A panel of
        // 50 would leave -22, which becomes 0 and not a negative cell.
        int cellW, cellH;
        // Two cards share a row and an odd one takes a row of its own, so five need three rows: 3
        // * (114 + 24) + 48 + 100 = 562. With no cards just the 148 remains.
        float holderH;
    };
    // Padding 24 all round, spacing 24, template 560 x 110.
    const Case cases[] = {
        {1240, 5, 584, 114, 3 * (114 + 24) + 48 + 100},
        {1240, 7, 584, 114, 4 * (114 + 24) + 48 + 100},  // seven maps make four rows
        {1240, 0, 584, 114, 48 + 100},
        {1243.9f, 2, 585, 114, 1 * (114 + 24) + 48 + 100},  // whole pixels only
        {50, 3, 0, 0, 2 * 24 + 48 + 100},                    // narrower than its margins
    };
    for (const Case& c : cases) {
        const UIMenu::MapListSize s = UIMenu::MeasureMapList(c.width, 24, 24, 24, 24, 24, 24, {560, 110}, c.children);
        EXPECT_EQ(s.cellWidth, c.cellW) << c.width << " " << c.children;
        EXPECT_EQ(s.cellHeight, c.cellH) << c.width << " " << c.children;
        EXPECT_FLOAT_EQ(s.holderHeight, c.holderH) << c.width << " " << c.children;
    }
    // A template without height keeps the cells square instead of dividing by nothing.
    EXPECT_EQ(UIMenu::MeasureMapList(1240, 24, 24, 24, 24, 24, 24, {560, 0}, 1).cellHeight, 584);
}

// The menu's map list is sized once the screen settles, the same on every showing, and the
// five map cards stay inside the panel at both common screen sizes.
TEST_F(FrontEnd, TheMapListIsSizedToTwoColumnsAfterTheScreenSettles) {
    for (Vec2 screen : {Vec2{1280, 720}, Vec2{1920, 1080}}) {
        Camera::SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        StartRun();
        UIMenu* menu = UIMenu::instance();
        auto* grid = menu->gameObject()->FindChild("mapInMenuHolder", true)->GetComponent<GridLayoutGroup>();
        ASSERT_NE(grid, nullptr);
        // The size the builder gave the cells, which also carries the shape the later sizing has
        // to keep. It must still be there after 0.1 s and be replaced by 0.3 s.
        const Vec2 built = grid->cellSize;
        Seconds(0.1f);
        EXPECT_EQ(grid->cellSize, built);
        Seconds(0.2f);
        const Vec2 sized = grid->cellSize;
        EXPECT_EQ(grid->constraintCount, 2);
        EXPECT_NE(sized, built);
        // Cells are cut to whole pixels, so the shape can be kept only roughly: 560 x 110 is 5.09
        // and 584 x 114 is 5.12.
        EXPECT_NEAR(sized.x / sized.y, built.x / built.y, 0.05f);
        // Hidden and shown again: sized again from the built shape, so nothing drifts.
        menu->HideMenu();
        menu->ShowMenu();
        Seconds(0.3f);
        EXPECT_EQ(grid->cellSize, sized);

        RectTransform* panel = menu->gameObject()->FindChild("MenuPanel", true)->GetComponent<RectTransform>();
        Vec3 p[4];
        panel->GetWorldCorners(p);
        for (int i = 1; i <= UIMenu::kMapCount; ++i) {
            Vec3 c[4];
            menu->gameObject()->FindChild("StartMap" + std::to_string(i), true)->GetComponent<RectTransform>()->GetWorldCorners(c);
            // Corner 0 is the lower left and corner 2 the upper right, so these two are enough to
            // compare upright rectangles.
            const bool inside = c[0].x >= p[0].x && c[0].y >= p[0].y && c[2].x <= p[2].x && c[2].y <= p[2].y;
            EXPECT_TRUE(inside) << "StartMap" << i << " at " << screen.x << "x" << screen.y;
        }
        EndRun();
    }
    Camera::SetScreenSize(1280, 720);
}

// The native panel fills every field of its ad, call to action included, and keeps the banner
// away while it covers the game, even when a full-screen ad closes under it.
TEST_F(FrontEnd, TheNativePanelShowsItsAdAndKeepsTheBannerAwayUntilClosed) {
    PlayerPrefs::SetString("remote_config_last", R"({"in_game_ads_enabled": true, "use_native_open": true, "show_default_native": true})");
    StartRun();
    SettleStartUp();
    AdNetworkClient* client = AdManager::Instance()->networkClient;
    ASSERT_NE(client, nullptr);
    // The banner has to be up before the panel opens, or its absence afterwards would prove
    // nothing.
    AdManager::Instance()->ShowBanner();
    Frame();
    ASSERT_TRUE(client->bannerAds.visible());

    UIMain* ui = UIMain::instance();
    ui->ShowNativeOpen();
    Seconds(0.5f);
    ASSERT_TRUE(ui->nativeOpenPanel->activeSelf());
    EXPECT_FALSE(client->bannerAds.visible());
    for (const char* field : {"NativeHeadline", "NativeBody", "NativeCta", "NativeAdvertiser"}) {
        GameObject* go = ui->nativeOpenPanel->FindChild(field, true);
        ASSERT_NE(go, nullptr) << field;
        EXPECT_FALSE(go->GetComponent<Text>()->text().empty()) << field;
    }

    // The two events are sent by hand in place of a real full-screen ad. Its closing must not
    // bring the banner back while the native panel is still open.
    EventDispatcher<EventData>::DispatchEvent(EventNames::INTER_OPEN, EventData{});
    EventDispatcher<EventData>::DispatchEvent(EventNames::INTER_CLOSED, EventData{});
    EXPECT_FALSE(client->bannerAds.visible());
    ui->nativeOpenPanel->FindChild("CloseNativeOpenButton", true)->GetComponent<Button>()->onClick.Invoke();
    EXPECT_FALSE(ui->nativeOpenPanel->activeSelf());
    EXPECT_TRUE(client->bannerAds.visible());
}

TEST_F(FrontEnd, TheAimArrowsPiecesAreItsTailShaftAndHead) {
    StartRun(1);
    GameObject* arrow = GameObject::Find("DirectionArrow");
    ASSERT_NE(arrow, nullptr);
    // The row order is also the child order under the arrow: child 0 is the tail, 1 the middle and
    // 2 the head.
    const struct {
        const char* piece;
        const SpritePtr& art;
    } pieces[] = {{"tail", UiArt::ArrowTail()}, {"middle", UiArt::ArrowShaft()}, {"head", UiArt::ArrowHead()}};
    ASSERT_EQ(arrow->transform().childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        GameObject* g = arrow->transform().GetChild(i)->gameObject();
        EXPECT_EQ(g->name(), pieces[i].piece);
        Image* img = g->GetComponent<Image>();
        ASSERT_NE(img, nullptr) << pieces[i].piece;
        // Compares the sprite handles and not the pixels, so the arrow must carry the very sprite
        // that UiArt hands out.
        EXPECT_EQ(img->sprite(), pieces[i].art) << pieces[i].piece;
    }
}

TEST_F(FrontEnd, TheInGameControlsAndPaletteAreAwayWhileTheMenuIsUp) {
    StartRun();
    UIMain* ui = UIMain::instance();
    ASSERT_NE(ui, nullptr);
    // A missing object counts as not shown, and so does an active one under a hidden parent. For
    // the checks that expect true, the object therefore has to exist under exactly this name.
    auto shown = [](const char* name) {
        GameObject* g = GameObject::Find(name);
        return g && g->activeInHierarchy();
    };
    EXPECT_TRUE(UIMenu::instance()->gameObject()->activeSelf());
    for (const char* name : {"InGamePanel", "ResetMapButton", "HomeButton", "tagButtons"}) EXPECT_FALSE(shown(name)) << name;
    SettleStartUp();
    GameObject::Find("StartMap1")->GetComponent<Button>()->onClick.Invoke();
    Seconds(2.5f);
    EXPECT_FALSE(UIMenu::instance()->gameObject()->activeSelf());
    for (const char* name : {"InGamePanel", "ResetMapButton", "HomeButton", "tagButtons"}) EXPECT_TRUE(shown(name)) << name;
    ui->OnButtonHome();
    Seconds(2.5f);
    EXPECT_TRUE(UIMenu::instance()->gameObject()->activeSelf());
    EXPECT_FALSE(shown("InGamePanel"));
}

TEST_F(FrontEnd, NoBannerShowsOverTheStartUpCover) {
    // The network answers after a delay, so the cover outlasts the menu's first transition,
    // whose end asks for the banner.
    PlayerPrefs::SetString("remote_config_last", R"({"in_game_ads_enabled": true})");
    AdSimNetwork::settings().mode = AdSimNetwork::Mode::Sim;
    // With every request filled, a missing banner cannot be put down to a missing ad.
    AdSimNetwork::settings().fillRate = 1;
    StartRun();
    // Past the 2.3 s in which the menu's transition ends. The assertion on the cover below makes
    // sure that the banner check really happens while the loading screen is up.
    Seconds(3.0f);
    Loading* loading = Loading::Instance();
    ASSERT_TRUE(loading->StartCover->activeSelf());
    EXPECT_FALSE(AdManager::Instance()->networkClient->bannerAds.visible());
    // TearDown puts back the mode but not the fill rate, so the whole settings object is returned
    // to its defaults here.
    AdSimNetwork::settings() = {};
}
