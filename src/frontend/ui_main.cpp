/*
 * Runs the in-game display: finds its panels and buttons by name, connects the buttons, and
 * carries out map changes, the way home, the skill name label and the native ad panel.
 * GetUIComponents has to run before SetUIEvents, which wires the ad panel's buttons through the
 * handle found there. Picking a map, resetting and going home pass their work to RunCovered, so it
 * happens under the scene transition when there is one. The ad panel and the banner take turns
 * through a flag kept on AdManager.
 */
#include "frontend/ui_main.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "creatures/spawn_brainrot_creatures.hpp"
#include "frame/audio.hpp"
#include "frame/main_game.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tolve_function.hpp"
#include "frontend/transfer_scene_main.hpp"
#include "frontend/ui_menu.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "services/ad_manager.hpp"
#include "services/ad_network_client.hpp"
#include "services/native_ads.hpp"
#include "services/remote_configs.hpp"
#include "skills/skills_toggle.hpp"
#include "world/build/set_block_mode.hpp"
#include "world/main_map.hpp"

using namespace eng;

// For parts the display is expected to have: a missing one is logged and comes back as null, so
// callers still test it. Parts that may be absent are looked up directly, without the log entry.
GameObject* UIMain::Child(const char* name) const {
    Transform* t = TolveFunction::FindFirstChildWithName(transform(), name);
    if (!t) Log::Error(std::string("UIMain: the display has no \"") + name + "\"");
    return t ? t->gameObject() : nullptr;
}

void UIMain::GetUIComponents() {
    InGamePanel = Child("InGamePanel");
    // A menu already up keeps the in-game controls away until a map starts.
    if (UIMenu* menu = UIMenu::instance(); menu && menu->gameObject()->activeInHierarchy() && InGamePanel)
        InGamePanel->SetActive(false);
    if (Transform* changer = TolveFunction::FindFirstChildWithName(transform(), "ChangerMapPanel")) {
        ChangerMapPanel = changer->gameObject();
        changer->gameObject()->SetActive(false);
    }
    if (Transform* hide = TolveFunction::FindFirstChildWithName(transform(), "HideUIButton")) HideUIButton = hide->gameObject();
    // Found from the top of the display, so the palette's parts are found too.
    hideUIsByButton.clear();
    // The list was emptied just above, so running the set-up again does not enter the same objects
    // twice.
    Transform* top = TolveFunction::GetBigestParent(transform());
    // HideUIButton is left out on purpose of this list: it must stay on the screen to bring the
    // others back. Names that are not found are skipped.
    for (const char* name : {"ResetMapButton", "ChangerMapButton", "HomeButton", "setUpBlockButton", "tagButtons", "UIForSkills",
                             "skillButtons"})
        if (Transform* t = TolveFunction::FindFirstChildWithName(top, name)) hideUIsByButton.emplace_back(t->gameObject());
    // Starts with only "On" showing, the state that OnButtonHideUI reads as "the controls are
    // visible".
    if (HideUIButton)
        if (Transform* off = TolveFunction::FindFirstChildWithName(HideUIButton->transformPtr(), "Off")) off->gameObject()->SetActive(false);
    if (GameObject* label = Child("skillNameTmp")) {
        skillNameTmp = label->GetComponent<Text>();
        label->SetActive(false);
    }
    // Hidden until the skill managers and the palette use them.
    for (const char* hidden : {"attackCircle", "TriggerC4Button", "warringShowInterPopup"})
        if (GameObject* g = Child(hidden)) g->SetActive(false);
    if (Transform* native = TolveFunction::FindFirstChildWithName(transform(), "NativeOpen")) {
        nativeOpenPanel = native->gameObject();
        native->gameObject()->SetActive(false);
    }
    // Only the pieces are hidden; the arrow object stays active, so showing a single piece later
    // is enough to make it visible.
    if (GameObject* arrow = Child("DirectionArrow"))
        for (Transform* piece : arrow->transform().children()) piece->gameObject()->SetActive(false);
}

void UIMain::SetUIEvents() {
    if (GameObject* reset = Child("ResetMapButton"))
        if (auto* b = reset->GetComponent<Button>()) b->onClick.AddListener(this, [this] { OnButtonResetMap(); });
    if (GameObject* home = Child("HomeButton"))
        if (auto* b = home->GetComponent<Button>()) b->onClick.AddListener(this, [this] { OnButtonHome(); });
    // For buttons a display may lack: a missing name or Button component is passed over without an
    // error, unlike the lookups through Child above.
    auto wire = [this](const char* name, auto fn) {
        if (Transform* t = TolveFunction::FindFirstChildWithName(transform(), name))
            if (auto* b = t->gameObject()->GetComponent<Button>()) b->onClick.AddListener(this, fn);
    };
    wire("ChangerMapButton", [this] { OnButtonOpenChangerMap(); });
    wire("CloseChangerMapButton", [this] { OnButtonCloseChangerMap(); });
    wire("HideUIButton", [this] { OnButtonHideUI(); });
    // Names count from 1 and map indexes from 0, so "InGameMap1" selects map 0. The index is
    // captured by value, which gives each button its own number.
    for (int i = 0; i < UIMenu::kMapCount; ++i) {
        const std::string name = "InGameMap" + std::to_string(i + 1);
        if (Transform* t = TolveFunction::FindFirstChildWithName(transform(), name))
            if (auto* b = t->gameObject()->GetComponent<Button>()) b->onClick.AddListener(this, [this, i] { OnButtonSelectMap(i); });
    }
    if (nativeOpenPanel)
        if (Transform* close = TolveFunction::FindFirstChildWithName(nativeOpenPanel->transformPtr(), "CloseNativeOpenButton"))
            if (auto* b = close->gameObject()->GetComponent<Button>()) b->onClick.AddListener(this, [this] { HideNativeOpen(); });
    if (nativeOpenPanel)
        if (Transform* cta = TolveFunction::FindFirstChildWithName(nativeOpenPanel->transformPtr(), "NativeCtaButton"))
            if (auto* b = cta->gameObject()->GetComponent<Button>()) b->onClick.AddListener(this, [this] { OnNativeOpenClicked(); });
    if (GameObject* build = Child("setUpBlockButton"))
        if (auto* b = build->GetComponent<Button>()) b->onClick.AddListener(this, [this] { OnButtonOpenSetBlockPanel(); });
}

// The building mode is checked before anything is hidden, so a scene without it keeps its
// controls. Nothing here brings InGamePanel back; that takes a call such as ShowMainUIInGame.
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
    // The fade in, the hold and the fade out are one sequence on the label, so a new name
    // kills all of the old one: no earlier fade-out can hide it early.
    Tweens::Kill(label, false);
    label->setText(text);
    // Made transparent before it is switched on, so the new name does not flash at full strength
    // ahead of the fade.
    label->setAlpha(0);
    label->gameObject()->SetActive(true);
    Handle<Text> h(label);
    // The sequence is tied to the label, which is what lets the Kill above and the one in
    // HideSkillName find it.
    Tweens::Sequence(label)
        .Append(DOFade(label, 1.0f, kSkillNameFadeIn))
        .AppendInterval(kSkillNameHold)
        .Append(DOFade(label, 0.0f, kSkillNameFadeOut))
        .AppendCallback([h] {
            if (h) h->gameObject()->SetActive(false);
        });
}

void UIMain::HideSkillName() {
    Text* label = skillNameTmp.get();
    if (!label) return;
    // The sequence must go before the label is hidden, or it would keep fading an inactive label.
    // An alpha left halfway does no harm, since ShowSkillName starts again from zero.
    Tweens::Kill(label, false);
    label->gameObject()->SetActive(false);
}

// Shows the panel only if the remote setting allows it and an ad is already loaded. A call that
// finds the slot empty just asks for an ad and returns, so the panel can appear on a later call at
// the earliest.
void UIMain::ShowNativeOpen() {
    RemoteConfigs* rc = RemoteConfigs::Exists() ? RemoteConfigs::Instance() : nullptr;
    if (!rc || !rc->use_native_open || !nativeOpenPanel) return;
    AdManager* ads = AdManager::Exists() ? AdManager::Instance() : nullptr;
    AdNetworkClient* client = ads ? ads->networkClient : nullptr;
    // Each link of this chain passes null on, so a missing manager or client ends in the same
    // early return as a missing slot.
    NativeAdHandler* slot = client ? client->GetHandle(AdNetworkClient::kNativeOpenSlot) : nullptr;
    // An ad panel with no ad in it is never shown: the slot is asked for one instead (the
    // remote setting for native ads still decides whether it may load).
    if (!slot || !slot->ad) {
        if (slot) slot->LoadAd();
        return;
    }
    nativeOpenPanel->SetActive(true);
    nativeOpenPanel->transform().SetAsLastSibling();
    ++nativeShown;
    // The banner stays hidden while the panel covers the game.
    ads->nativeOpenShown = true;
    ads->HideBanner();
}

// Reports the click to the ad slot while the panel is still up, then lets ClickNativeOpen close it
// a little later.
void UIMain::OnNativeOpenClicked() {
    AdManager* ads = AdManager::Exists() ? AdManager::Instance() : nullptr;
    AdNetworkClient* client = ads ? ads->networkClient : nullptr;
    if (NativeAdHandler* slot = client ? client->GetHandle(AdNetworkClient::kNativeOpenSlot) : nullptr) slot->OnClicked();
    ClickNativeOpen();
}

// Undoes ShowNativeOpen. The flag is cleared before the banner is asked for, so ShowBanner runs
// with the panel already marked as closed.
void UIMain::HideNativeOpen() {
    if (nativeOpenPanel) nativeOpenPanel->SetActive(false);
    if (AdManager::Exists()) {
        AdManager::Instance()->nativeOpenShown = false;
        AdManager::Instance()->ShowBanner();
    }
}

void UIMain::ClickNativeOpen() {
    // The display may be destroyed during the half second of delay, so the callback holds a handle
    // and tests it instead of using this.
    Handle<UIMain> self(this);
    Tweens::DelayedCall(0.5f, [self] {
        if (self) self->HideNativeOpen();
    });
}

void UIMain::HideNativeBanner() {
    if (nativeBannerPanel) nativeBannerPanel->SetActive(false);
}

void UIMain::ShowMainUIInGame() { SetActiveMainUIInGame(true); }
void UIMain::HideMainUIInGame() { SetActiveMainUIInGame(false); }
void UIMain::SetActiveMainUIInGame(bool value) {
    if (InGamePanel) InGamePanel->SetActive(value);
}

void UIMain::OnButtonOpenChangerMap() {
    if (Audio* audio = Audio::instance()) audio->PlayButtonAudio();
    // The locks are refreshed each time before the panel is shown, because a map may have been
    // unlocked since it was last open.
    InitListMapButtonInGame();
    if (ChangerMapPanel) {
        ChangerMapPanel->SetActive(true);
        ChangerMapPanel->transform().SetAsLastSibling();
    }
}

void UIMain::OnButtonCloseChangerMap() {
    if (Audio* audio = Audio::instance()) audio->PlayButtonAudio();
    if (ChangerMapPanel) ChangerMapPanel->SetActive(false);
}

void UIMain::InitListMapButtonInGame() {
    if (!ChangerMapPanel) return;
    // Sets each lock picture from MainMap in both directions: shown for a locked map, hidden for
    // an open one. Buttons or locks that are not found are skipped.
    for (int i = 0; i < UIMenu::kMapCount; ++i)
        if (Transform* b = TolveFunction::FindFirstChildWithName(ChangerMapPanel->transformPtr(), "InGameMap" + std::to_string(i + 1)))
            if (Transform* lock = TolveFunction::FindFirstChildWithName(b, "lock")) lock->gameObject()->SetActive(MainMap::IsLockMap(i));
}

void UIMain::OnButtonHideUI() {
    if (!HideUIButton) return;
    Transform* on = TolveFunction::FindFirstChildWithName(HideUIButton->transformPtr(), "On");
    Transform* off = TolveFunction::FindFirstChildWithName(HideUIButton->transformPtr(), "Off");
    // The "On" picture is itself the stored state. If it is active, this tap hides the listed
    // controls and swaps the picture to "Off"; the next tap finds it inactive and does the
    // reverse. Without an "On" picture the result is always false, so taps only show the controls.
    const bool hiding = on && on->gameObject()->activeSelf();
    if (on) on->gameObject()->SetActive(!hiding);
    if (off) off->gameObject()->SetActive(hiding);
    for (auto& g : hideUIsByButton)
        if (g) g->SetActive(!hiding);
    if (Audio* audio = Audio::instance()) audio->PlayButtonAudio();
}

// Picking a locked map unlocks it and goes on to load it in the same tap. The menu's list is
// rebuilt at once so its locks agree.
void UIMain::OnButtonSelectMap(int mapIndex) {
    if (MainMap::IsLockMap(mapIndex)) {
        MainMap::UnlockMap(mapIndex);
        if (UIMenu* menu = UIMenu::instance()) menu->InitListMapButton();
    }
    Audio* audio = Audio::instance();
    // The old map's sounds stop first, so the choice's own click is heard.
    if (audio) audio->StopAllSounds();
    if (audio) audio->PlayButtonAudio();
    // The covered action may run after this method has returned, so it reaches the display through
    // a handle. The managers are looked up inside it for the same reason.
    Handle<UIMain> self(this);
    RunCovered([self, mapIndex] {
        if (MainGame* game = MainGame::instance()) game->LoadMap(mapIndex);
        if (PoolMgr* pools = PoolMgr::instance()) pools->DespawnAllPool();
        if (SkillsToggle* skills = SkillsToggle::instance()) skills->DisableCurrenSkill();
        if (self && self->ChangerMapPanel) self->ChangerMapPanel->SetActive(false);
    });
}

// Loads the current map again from the start, clearing pooled objects first and dropping the
// selected skill afterwards, so nothing from the old round stays active.
void UIMain::OnButtonResetMap() {
    RunCovered([] {
        if (Audio* audio = Audio::instance()) audio->StopAllSounds();
        if (PoolMgr* pools = PoolMgr::instance()) pools->DespawnAllPool();
        if (MainGame* game = MainGame::instance()) game->LoadMap(MainGame::currenMap);
        if (SkillsToggle* skills = SkillsToggle::instance()) skills->DisableCurrenSkill();
    });
    // Asked for after the reset has been handed over, so the reset does not wait for the ad or
    // depend on there being one.
    if (AdManager::Exists()) AdManager::Instance()->ShowInterButton();
}

void UIMain::OnButtonHome() {
    if (AdManager::Exists()) AdManager::Instance()->ShowInterButton();
    if (Audio* audio = Audio::instance()) audio->PlayButtonAudio();
    // Captures nothing from this object, so it can still run if the display is gone by the time
    // the screen is covered.
    RunCovered([] {
        if (Audio* audio = Audio::instance()) audio->StopAllSounds();
        if (PoolMgr* pools = PoolMgr::instance()) pools->DespawnAllPool();
        if (UIMenu* menu = UIMenu::instance()) menu->ShowMenu();
        // A map still loading must neither build its blocks nor frame the camera behind the menu.
        if (MainGame* game = MainGame::instance()) game->StopFraming();
        if (MainMap* map = MainMap::instance()) {
            // Loading stops before the blocks are cleared; the other way round, a load in progress
            // could add blocks to the map just emptied.
            map->StopLoadMapAuto();
            map->ClearOldMap();
        }
        // Stops the spawner as well, so it does not go on adding creatures behind the menu.
        if (SpawnBrainrotCreatures* s = SpawnBrainrotCreatures::instance()) s->StopSpawn();
    });
}

// With a transition, the moment the action runs is up to TransferScene; without one, it has
// already run on return. Callers must therefore not rely on either, and anything the action
// captures has to stay valid until later.
void UIMain::RunCovered(std::function<void()> action) {
    if (TransferSceneMain* transition = TransferSceneMain::instance()) {
        transition->TransferScene(std::move(action));
        return;
    }
    // A scene without the transition (a test rig) still gets the orders.
    if (action) action();
}
