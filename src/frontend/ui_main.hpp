#pragma once
// The in-game display: the named children the skill managers look up ("attackCircle",
// "DirectionArrow" with its three pieces, "C4SkillButton", "TriggerC4Button",
// "warringShowInterPopup"), the in-game panel "InGamePanel" with reset, home, build, the map
// change panel and the hide-controls toggle, the skill-name banner, the native-ad panel, and
// the orders in which the display drives the game. Reset, home and the map change run their
// orders under the screen transition.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/text.hpp"
#include "frame/base_ui.hpp"

class UIMain : public BaseUI<UIMain> {
public:
    static constexpr float kSkillNameFadeIn = 0.5f;
    static constexpr float kSkillNameHold = 1.5f;
    static constexpr float kSkillNameFadeOut = 0.5f;

    void GetUIComponents() override;
    void SetUIEvents() override;

    void ShowSkillName(const std::string& text);
    void HideSkillName();
    void ShowNativeOpen();
    void HideNativeOpen();
    void ClickNativeOpen();  // closes the panel half a second later
    // The panel's call to action: the ad is spent (its slot loads the next) and the panel closes.
    void OnNativeOpenClicked();
    void HideNativeBanner();
    void ShowMainUIInGame();
    void HideMainUIInGame();
    void SetActiveMainUIInGame(bool value);

    void OnButtonSelectMap(int mapIndex);
    void OnButtonOpenChangerMap();
    void OnButtonCloseChangerMap();
    // Hides or shows the reset, maps, home and build buttons and the skill palette.
    void OnButtonHideUI();
    void InitListMapButtonInGame();
    void OnButtonResetMap();
    void OnButtonHome();
    // The building button: hides this panel and the skill switch, opens the building mode.
    void OnButtonOpenSetBlockPanel();

    eng::Handle<eng::GameObject> InGamePanel;
    eng::Handle<eng::GameObject> ChangerMapPanel;
    eng::Handle<eng::GameObject> HideUIButton;
    std::vector<eng::Handle<eng::GameObject>> hideUIsByButton;
    eng::Handle<eng::Text> skillNameTmp;
    // The full-screen native-ad panel ("NativeOpen"); a native banner panel may be absent.
    eng::Handle<eng::GameObject> nativeOpenPanel;
    eng::Handle<eng::GameObject> nativeBannerPanel;
    int nativeShown = 0;

private:
    // Through the screen transition when the scene has one.
    void RunCovered(std::function<void()> action);
    eng::GameObject* Child(const char* name) const;
};
