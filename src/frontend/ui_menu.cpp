/*
 * Runs the main menu: map buttons with their locks, the rate panel, the character buttons that
 * count watched ads, and the first-play decision. InitMenu wires it all, and the wiring flags let
 * it run again without doubling a listener. A map press goes from OnClickMapButton to PlayMap,
 * which hands StartMapNow to the screen transition; that loads the map, hides the menu and settles
 * the tutorial. Showing and hiding the menu object also switches the in-game display off and on,
 * and each showing sizes the map list again.
 */
#include "frontend/ui_menu.hpp"

#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/ui/grid_layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "frame/audio.hpp"
#include "frame/game_config2.hpp"
#include "frame/main_game.hpp"
#include "frame/save_player_prefs.hpp"
#include "skills/lock_skill_data.hpp"
#include "skills/skill_button.hpp"
#include "frame/tolve_function.hpp"
#include "frontend/front_end_screens.hpp"
#include "frontend/transfer_scene_main.hpp"
#include "frontend/tutorial.hpp"
#include "frontend/ui_main.hpp"
#include "skills/tags_skill.hpp"
#include "world/main_map.hpp"

using namespace eng;

namespace {
constexpr std::string_view kTutorialKey = "GBU57Tutorial";
constexpr std::string_view kPackageIdKey = "package_id";
constexpr std::string_view kDefaultPackageId = "org.demolish.game";
}

// The tutorial panel hangs under the in-game display rather than the menu, so hiding the menu does
// not take it away. Without a UIMain no panel is built, and the menu is still set up.
void UIMenu::InitMenu() {
    if (!startsWithMap && !Tutorial::IsCompleteAllTutorial())
        if (UIMain* ui = UIMain::instance())
            if (Tutorial* tutorial = FrontEndScreens::BuildTutorialPanel(ui->transform()))
                tutorial->StartRoutine(tutorial->SetUpTutorial());
    InitMenuInterface();
    // The menu comes up under a cover, as every screen change does; a start straight into a
    // map skips both.
    if (!startsWithMap)
        if (TransferSceneMain* transition = TransferSceneMain::instance()) transition->TransferScene(nullptr);
}

// InitRatePanel comes before SetIapMenuButton because it fills IAPbuttons, the list whose labels
// SetIapMenuButton writes.
void UIMenu::InitMenuInterface() {
    InitListMapButton();
    InitRatePanel();
    SetIapMenuButton();
}

void UIMenu::InitRatePanel() {
    // The flag is set before any lookup, so a second InitMenuInterface neither adds listeners
    // again nor rebuilds IAPbuttons.
    if (rateWired_) return;
    rateWired_ = true;
    // A child or Button that is not there is skipped silently, so a menu built without the rate
    // panel still comes up.
    auto wire = [this](const char* name, auto fn) {
        if (Transform* t = TolveFunction::FindFirstChildWithName(transform(), name))
            if (auto* b = t->gameObject()->GetComponent<Button>()) b->onClick.AddListener(this, fn);
    };
    wire("RateButton", [this] { OnButtonOpenRate(); });
    wire("CloseRateUsButton", [this] { OnButtonCloseRate(); });
    wire("ConfirmRateButton", [this] { OnButtonConfirmRate(); });
    if (Transform* stars = TolveFunction::FindFirstChildWithName(transform(), "StarGroup")) {
        // The index counts every child of StarGroup, also one without a Button, because
        // OnButtonStar walks the same children by position.
        int i = 0;
        for (Transform* star : stars->children()) {
            if (auto* b = star->gameObject()->GetComponent<Button>()) b->onClick.AddListener(this, [this, i] { OnButtonStar(i); });
            ++i;
        }
    }
    if (Transform* panel = TolveFunction::FindFirstChildWithName(transform(), "RatePanel")) panel->gameObject()->SetActive(false);
    // Character buttons found once, in the order they stand.
    IAPbuttons.clear();
    for (IapMenuButton* b : gameObject()->GetComponentsInChildren<IapMenuButton>(true)) {
        IAPbuttons.emplace_back(b);
        if (auto* button = b->gameObject()->GetComponent<Button>()) {
            // The listener keeps a handle instead of the raw pointer, so a press after the
            // character component is gone does nothing.
            Handle<IapMenuButton> h(b);
            button->onClick.AddListener(this, [this, h] {
                if (h) OnButtonWatchAdsCharacter(h.get());
            });
        }
    }
}

void UIMenu::OnButtonOpenRate() {
    if (Audio* a = Audio::instance()) a->PlayButtonAudio();
    if (Transform* panel = TolveFunction::FindFirstChildWithName(transform(), "RatePanel")) {
        panel->gameObject()->SetActive(true);
        // Moved to the end of its siblings so that it draws over the rest of the menu.
        panel->SetAsLastSibling();
    }
}

void UIMenu::OnButtonCloseRate() {
    if (Audio* a = Audio::instance()) a->PlayButtonAudio();
    if (Transform* panel = TolveFunction::FindFirstChildWithName(transform(), "RatePanel")) panel->gameObject()->SetActive(false);
}

// Each star's first child is its lit mark. A tap on index 2 switches on marks 0, 1 and 2, switches
// off those after them and sets litStars_ to 3; a later tap on index 0 leaves one lit.
void UIMenu::OnButtonStar(int index) {
    Transform* stars = TolveFunction::FindFirstChildWithName(transform(), "StarGroup");
    if (!stars) return;
    litStars_ = index + 1;
    int i = 0;
    for (Transform* star : stars->children()) {
        if (!star->children().empty()) star->children().front()->gameObject()->SetActive(i <= index);
        ++i;
    }
    if (Audio* a = Audio::instance()) a->PlayButtonAudio();
}

void UIMenu::OnButtonConfirmRate() {
    // The store page of our own package id, a setting of the store.
    const std::string id = PlayerPrefs::GetString(kPackageIdKey, std::string(kDefaultPackageId));
    lastOpenedUrl = "market://details?id=" + id;
    Log::Debug("Rate: store page " + lastOpenedUrl);
    OnButtonCloseRate();
}

void UIMenu::SetIapMenuButton() {
    for (auto& h : IAPbuttons) {
        if (!h) continue;
        const ButtonSkill* row = LockSkillData::Shared().Row(h->skillID);
        Transform* price = TolveFunction::FindFirstChildWithName(h->transform(), "price");
        Text* label = price ? price->gameObject()->GetComponent<Text>() : nullptr;
        if (!label) continue;
        // A skill without a lock row has nothing to count.
        label->setText(row ? std::to_string(row->adsWatchUnlockHasWatch) + "/" + std::to_string(row->adsWatchUnlockMax) : "");
    }
}

void UIMenu::OnButtonWatchAdsCharacter(IapMenuButton* button) {
    if (!button) return;
    ButtonSkill* row = LockSkillData::Shared().Row(button->skillID);
    if (!row) {
        Log::Warning(std::string("UIMenu: the character ") + std::string(SkillIDs::Name(button->skillID)) + " has no lock row");
        return;
    }
    // A character at its full count, say 5/5, asks for no further ad.
    if (row->adsWatchUnlockHasWatch >= row->adsWatchUnlockMax) return;
    if (Audio* a = Audio::instance()) a->PlayButtonAudio();
    if (!SkillButton::requestRewardedAd) return;
    const SkillID id = button->skillID;
    // The answer may come long after the press. The callback therefore holds the skill id and a
    // handle to the menu, not the button or the row, and looks the row up again.
    Handle<UIMenu> self(this);
    SkillButton::requestRewardedAd([self, id](bool success) {
        if (!success) return;  // a failed or unfinished ad changes nothing
        ButtonSkill* r = LockSkillData::Shared().Row(id);
        if (!r) return;
        // With a maximum of 5, the count goes from 4 to 5 and the unlock time is stored below; the
        // clamp keeps another answer from taking it to 6.
        r->adsWatchUnlockHasWatch = std::clamp(r->adsWatchUnlockHasWatch + 1, 0, r->adsWatchUnlockMax);
        // The unlock time is stored before the palette hears of it, so its buttons show the
        // time left at once.
        if (r->adsWatchUnlockHasWatch == r->adsWatchUnlockMax) SavePlayerPrefs::SetTimeUnlockTitan(SkillIDs::Name(id));
        // Invoked after each rewarded ad, not only the one that completes the count, so the
        // palette's numbers follow the menu's. It does not depend on the menu still existing.
        onUnlockCharacter.Invoke();
        if (self) self->SetIapMenuButton();
    });
}

// Can be called again to refresh the lock marks: those are set each time, while wired_ limits the
// press listeners to the first call. Index i is zero-based and the button name is not, so index 0
// is StartMap1.
void UIMenu::InitListMapButton() {
    const int count = static_cast<int>(GameConfig2::lockMap.size());
    for (int i = 0; i < count; ++i) {
        Transform* t = TolveFunction::FindFirstChildWithName(transform(), "StartMap" + std::to_string(i + 1));
        if (!t) {
            Log::Error("UIMenu: the menu has no map button StartMap" + std::to_string(i + 1));
            continue;
        }
        if (Transform* lock = TolveFunction::FindFirstChildWithName(t, "lock"))
            lock->gameObject()->SetActive(MainMap::IsLockMap(i));
        Button* b = t->gameObject()->GetComponent<Button>();
        if (b && !wired_) b->onClick.AddListener(this, [this, b, i] { OnClickMapButton(b, i); });
    }
    wired_ = true;
}

// A press on a locked map unlocks it and plays it in the same step; the mark is hidden here
// because InitListMapButton does not run again on a press.
void UIMenu::OnClickMapButton(Button* playMapBt, int mapIndex) {
    if (MainMap::IsLockMap(mapIndex)) {
        MainMap::UnlockMap(mapIndex);
        if (playMapBt)
            if (Transform* lock = TolveFunction::FindFirstChildWithName(playMapBt->transform(), "lock"))
                lock->gameObject()->SetActive(false);
    }
    PlayMap(mapIndex);
}

// Falls back to starting at once when the scene has no transition, so a map press works either
// way.
void UIMenu::PlayMap(int index) {
    // The first map start of a run is silent here.
    if (selectTitanv2InFirstTime)
        if (Audio* a = Audio::instance()) a->PlayButtonAudio();
    // The transition runs the action later, so it goes through a handle and does nothing if the
    // menu has gone by then.
    Handle<UIMenu> self(this);
    auto start = [self, index] {
        if (self) self->StartMapNow(index);
    };
    if (TransferSceneMain* transition = TransferSceneMain::instance()) transition->TransferScene(start);
    else start();
}

// Hiding the menu triggers OnDisable, which brings the in-game display back before PlayTutorial
// works with the palette or the tutorial.
void UIMenu::StartMapNow(int index) {
    if (MainGame* game = MainGame::instance()) game->LoadMap(index);
    HideMenu();
    PlayTutorial();
}

// With the key stored, the first map start of the run selects through TagsSkill and later starts
// do nothing. Without it, the key is written before the tutorial begins, so the next start takes
// the other branch even if the tutorial was left halfway.
void UIMenu::PlayTutorial() {
    if (PlayerPrefs::HasKey(kTutorialKey)) {
        if (!selectTitanv2InFirstTime) {
            selectTitanv2InFirstTime = true;
            if (TagsSkill* tags = TagsSkill::instance()) tags->SelectTitanv2();
        }
        return;
    }
    PlayerPrefs::SetInt(kTutorialKey, 1);
    if (Tutorial* tutorial = Tutorial::instance()) tutorial->GBU57Tutorial();
    selectTitanv2InFirstTime = true;
}

UIMenu::MapListSize UIMenu::MeasureMapList(float holderWidth, float padLeft, float padRight, float padTop, float padBottom,
                                           float spacingX, float spacingY, Vec2 templateCell, int childCount) {
    // Example: width 1000, all paddings 20, spacing 24, template 560 by 110, five children. The
    // inner width is 1000 - 64 = 936, so cells are 468 wide and 468 / 5.09 = 91 high. Three rows
    // give 3 * (91 + 24) + 40 + 100 = 485.
    MapListSize out;
    const int columns = kMapListColumns;
    const int inner = static_cast<int>(holderWidth) -
                      static_cast<int>(padLeft + padRight + static_cast<int>(spacingX * (columns - 1)));
    out.cellWidth = std::max(0, inner / columns);
    // A template without height would divide by nothing: the cells are then square.
    const float aspect = templateCell.x > 0 && templateCell.y > 0 ? templateCell.x / templateCell.y : 1.0f;
    out.cellHeight = static_cast<int>(out.cellWidth / aspect);
    // Rounds up, so an odd last map still gets a row: five children in two columns take (5 + 1) /
    // 2 = 3.
    const int rows = (std::max(0, childCount) + columns - 1) / columns;
    out.holderHeight = rows * (out.cellHeight + spacingY) + padTop + padBottom + kMapListTail;
    return out;
}

void UIMenu::SizeMapList() {
    Transform* t = TolveFunction::FindFirstChildWithName(transform(), "mapInMenuHolder");
    auto* grid = t ? t->gameObject()->GetComponent<GridLayoutGroup>() : nullptr;
    auto* holder = t ? t->gameObject()->GetComponent<RectTransform>() : nullptr;
    if (!grid || !holder) {
        Log::Error("UIMenu: the menu has no map grid mapInMenuHolder");
        return;
    }
    // Taken only on the first sizing, before cellSize is overwritten below. Measuring from the
    // current cell instead would add up the whole-number rounding at each showing.
    if (mapCellTemplate_.x <= 0) mapCellTemplate_ = grid->cellSize;
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = kMapListColumns;
    const MapListSize size =
        MeasureMapList(holder->rect().width, grid->padding.left, grid->padding.right, grid->padding.top, grid->padding.bottom,
                       grid->spacing.x, grid->spacing.y, mapCellTemplate_, static_cast<int>(t->children().size()));
    grid->cellSize = {static_cast<float>(size.cellWidth), static_cast<float>(size.cellHeight)};
    holder->setSizeDelta({holder->sizeDelta().x, size.holderHeight});
    // Lays the cells out now, with the new cell size and holder height already in place.
    grid->SetLayout();
}

// Each time the menu shows (the first time at its creation): the screen may have changed size
// while a map was played.
void UIMenu::OnEnable() {
    StartRoutine(SizeMapListLater());
    // The in-game controls and the palette would show through the menu's dim and answer no
    // press: the display is switched off while the menu is up, and on again when it goes.
    if (UIMain* ui = UIMain::instance()) ui->HideMainUIInGame();
}

void UIMenu::OnDisable() {
    if (UIMain* ui = UIMain::instance()) ui->ShowMainUIInGame();
}

Routine UIMenu::SizeMapListLater() {
    co_await Wait(kMapListSizeDelay);
    SizeMapList();
}

void UIMenu::ShowMenu() { gameObject()->SetActive(true); }
void UIMenu::HideMenu() { gameObject()->SetActive(false); }
