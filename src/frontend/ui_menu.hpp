#pragma once
// The main menu: the title and the five map buttons "StartMap1" to "StartMap5" (each with its
// "lock" mark), starting a map under the screen transition, and the first-play decision.
#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_event.hpp"
#include "frame/singleton.hpp"
#include "skills/skill_id.hpp"

// A character button of the menu: rewarded ads open its skill (the count is the palette's).
class IapMenuButton : public eng::Component {
public:
    SkillID skillID = SkillID::none;
};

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

    // The rate panel: stars 1..i lit on a tap (nothing stored), confirm opens the store page.
    void InitRatePanel();
    void OnButtonOpenRate();
    void OnButtonCloseRate();
    void OnButtonStar(int index);
    void OnButtonConfirmRate();
    int litStars() const { return litStars_; }
    // The store page the confirm asked for (opening it is the platform's; nothing opens here).
    static inline std::string lastOpenedUrl;

    // The character buttons: "watched/needed" on each, one rewarded ad per press.
    void SetIapMenuButton();
    void OnButtonWatchAdsCharacter(IapMenuButton* button);
    std::vector<eng::Handle<IapMenuButton>> IAPbuttons;

private:
    bool wired_ = false;
    bool rateWired_ = false;
    int litStars_ = 0;
};
