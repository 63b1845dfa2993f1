#include "frontend/ui_main.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "creatures/spawn_brainrot_creatures.hpp"
#include "frame/audio.hpp"
#include "frame/main_game.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tolve_function.hpp"
#include "frontend/ui_menu.hpp"
#include "services/ad_manager.hpp"
#include "services/remote_configs.hpp"
#include "skills/skills_toggle.hpp"
#include "world/build/set_block_mode.hpp"
#include "world/main_map.hpp"

using namespace eng;

GameObject* UIMain::Child(const char* name) const {
    Transform* t = TolveFunction::FindFirstChildWithName(transform(), name);
    if (!t) Log::Error(std::string("UIMain: the display has no \"") + name + "\"");
    return t ? t->gameObject() : nullptr;
}

void UIMain::GetUIComponents() {
    InGamePanel = Child("InGamePanel");
    if (GameObject* label = Child("skillNameTmp")) {
        skillNameTmp = label->GetComponent<Text>();
        label->SetActive(false);
    }
    // Hidden until the skill managers and the palette use them.
    for (const char* hidden : {"attackCircle", "TriggerC4Button", "warringShowInterPopup"})
        if (GameObject* g = Child(hidden)) g->SetActive(false);
    if (GameObject* arrow = Child("DirectionArrow"))
        for (Transform* piece : arrow->transform().children()) piece->gameObject()->SetActive(false);
}

void UIMain::SetUIEvents() {
    if (GameObject* reset = Child("ResetMapButton"))
        if (auto* b = reset->GetComponent<Button>()) b->onClick.AddListener(this, [this] { OnButtonResetMap(); });
    if (GameObject* home = Child("HomeButton"))
        if (auto* b = home->GetComponent<Button>()) b->onClick.AddListener(this, [this] { OnButtonHome(); });
    if (GameObject* build = Child("setUpBlockButton"))
        if (auto* b = build->GetComponent<Button>()) b->onClick.AddListener(this, [this] { OnButtonOpenSetBlockPanel(); });
}

void UIMain::OnButtonOpenSetBlockPanel() {
    SetBlockMode* mode = SetBlockMode::instance();
    if (!mode) {
        Log::Error("UIMain: there is no building mode in this scene");
        return;
    }
    if (InGamePanel) InGamePanel->SetActive(false);
    mode->StartMode();
    if (SkillsToggle* toggle = SkillsToggle::instance()) toggle->gameObject()->SetActive(false);
    if (Audio* audio = Audio::instance()) audio->PlayButtonAudio();
}

void UIMain::ShowSkillName(const std::string& text) {
    Text* label = skillNameTmp.get();
    if (!label) return;
    Tweens::Kill(label, false);
    label->setText(text);
    label->setAlpha(0);
    label->gameObject()->SetActive(true);
    Handle<Text> h(label);
    auto get = [h] { return h ? h->alpha() : 0.0f; };
    auto set = [h](float a) {
        if (h) h->setAlpha(a);
    };
    Tweens::To(get, set, 1.0f, kSkillNameFadeIn, label).OnComplete([h, get, set] {
        if (!h) return;
        Tweens::To(get, set, 0.0f, kSkillNameFadeOut, h.get()).SetDelay(kSkillNameHold).OnComplete([h] {
            if (h) h->gameObject()->SetActive(false);
        });
    });
}

void UIMain::ShowNativeOpen() {
    RemoteConfigs* rc = RemoteConfigs::Exists() ? RemoteConfigs::Instance() : nullptr;
    if (!rc || !rc->use_native_open || !nativeOpenPanel) return;
    nativeOpenPanel->SetActive(true);
    nativeOpenPanel->transform().SetAsLastSibling();
}

void UIMain::ShowMainUIInGame() { SetActiveMainUIInGame(true); }
void UIMain::HideMainUIInGame() { SetActiveMainUIInGame(false); }
void UIMain::SetActiveMainUIInGame(bool value) {
    if (InGamePanel) InGamePanel->SetActive(value);
}

void UIMain::OnButtonSelectMap(int mapIndex) {
    if (MainMap::IsLockMap(mapIndex)) {
        MainMap::UnlockMap(mapIndex);
        if (UIMenu* menu = UIMenu::instance()) menu->InitListMapButton();
    }
    Audio* audio = Audio::instance();
    if (audio) audio->PlayButtonAudio();
    if (audio) audio->StopAllSounds();
    if (MainGame* game = MainGame::instance()) game->LoadMap(mapIndex);
    if (PoolMgr* pools = PoolMgr::instance()) pools->DespawnAllPool();
    if (SkillsToggle* skills = SkillsToggle::instance()) skills->DisableCurrenSkill();
}

void UIMain::OnButtonResetMap() {
    if (Audio* audio = Audio::instance()) audio->StopAllSounds();
    if (PoolMgr* pools = PoolMgr::instance()) pools->DespawnAllPool();
    if (MainGame* game = MainGame::instance()) game->LoadMap(MainGame::currenMap);
    if (SkillsToggle* skills = SkillsToggle::instance()) skills->DisableCurrenSkill();
}

void UIMain::OnButtonHome() {
    if (Audio* audio = Audio::instance()) audio->StopAllSounds();
    if (PoolMgr* pools = PoolMgr::instance()) pools->DespawnAllPool();
    if (UIMenu* menu = UIMenu::instance()) menu->ShowMenu();
    if (MainMap* map = MainMap::instance()) {
        // A map still waiting to place its blocks must not build them behind the menu.
        map->StopLoadMapAuto();
        map->ClearOldMap();
    }
    if (SpawnBrainrotCreatures* s = SpawnBrainrotCreatures::instance()) s->StopSpawn();
}
