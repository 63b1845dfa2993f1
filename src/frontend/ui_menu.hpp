#pragma once
// The main menu: the title and the five map buttons "StartMap1" to "StartMap5" (each with its
// "lock" mark), starting a map under the screen transition, and the first-play decision.
#include "engine/ui/button.hpp"
#include "engine/ui/ui_event.hpp"
#include "frame/singleton.hpp"

class UIMenu : public Singleton<UIMenu> {
public:
    static constexpr int kMapCount = 5;

    static inline bool selectTitanv2InFirstTime = false;
    static inline eng::UIEvent<> onUnlockCharacter;
    // Set by the scene builder when the command line starts a map: no cover over the menu.
    static inline bool startsWithMap = false;

    void InitMenu();
    void InitMenuInterface();
    void InitListMapButton();
    void OnClickMapButton(eng::Button* playMapBt, int mapIndex);
    // Under the screen transition.
    void PlayMap(int index);
    // What PlayMap runs under the cover; the command line's map starts this way, at once.
    void StartMapNow(int index);
    void PlayTutorial();

    void ShowMenu();
    void HideMenu();

private:
    bool wired_ = false;
};
