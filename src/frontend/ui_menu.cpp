#include "frontend/ui_menu.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/storage/player_prefs.hpp"
#include "frame/audio.hpp"
#include "frame/game_config2.hpp"
#include "frame/main_game.hpp"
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
}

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

void UIMenu::InitMenuInterface() { InitListMapButton(); }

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

void UIMenu::OnClickMapButton(Button* playMapBt, int mapIndex) {
    if (MainMap::IsLockMap(mapIndex)) {
        MainMap::UnlockMap(mapIndex);
        if (playMapBt)
            if (Transform* lock = TolveFunction::FindFirstChildWithName(playMapBt->transform(), "lock"))
                lock->gameObject()->SetActive(false);
    }
    PlayMap(mapIndex);
}

void UIMenu::PlayMap(int index) {
    // The first map start of a run is silent here.
    if (selectTitanv2InFirstTime)
        if (Audio* a = Audio::instance()) a->PlayButtonAudio();
    Handle<UIMenu> self(this);
    auto start = [self, index] {
        if (self) self->StartMapNow(index);
    };
    if (TransferSceneMain* transition = TransferSceneMain::instance()) transition->TransferScene(start);
    else start();
}

void UIMenu::StartMapNow(int index) {
    if (MainGame* game = MainGame::instance()) game->LoadMap(index);
    HideMenu();
    PlayTutorial();
}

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

void UIMenu::ShowMenu() { gameObject()->SetActive(true); }
void UIMenu::HideMenu() { gameObject()->SetActive(false); }
