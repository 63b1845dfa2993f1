#pragma once
// STAND-IN of the front end's main menu: the title and the five map buttons "StartMap1" to
// "StartMap5" (each with its "lock" mark), starting a map and the first-play decision. The
// front-end subsystem adds the rate-us panel, the character buttons, the tutorial panel and
// the screen transition (maps start at once here).
#include "engine/ui/button.hpp"
#include "engine/ui/ui_event.hpp"
#include "frame/singleton.hpp"

class UIMenu : public Singleton<UIMenu> {
public:
    static constexpr int kMapCount = 5;

    static inline bool selectTitanv2InFirstTime = false;
    static inline eng::UIEvent<> onUnlockCharacter;

    void InitMenu();
    void InitMenuInterface();
    void InitListMapButton();
    void OnClickMapButton(eng::Button* playMapBt, int mapIndex);
    void PlayMap(int index);
    void PlayTutorial();

    void ShowMenu();
    void HideMenu();

private:
    bool wired_ = false;
};
