#pragma once
// The main menu: the title and the five map buttons "StartMap1" to "StartMap5" (each with its
// "lock" mark), starting a map under the screen transition, and the first-play decision.
#include <string>
#include <vector>

#include "engine/core/routine.hpp"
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
    static constexpr int kMapListColumns = 2;
    // The screen's layout settles in the first frames; the list is sized after them.
    static constexpr float kMapListSizeDelay = 0.2f;
    // Room under the last row, so the list can be pulled up past its end.
    static constexpr float kMapListTail = 100;

    // The map list's cells for a holder of the given width: two columns filling it, each cell
    // keeping the template's shape, and the holder tall enough for every row.
    struct MapListSize {
        int cellWidth = 0, cellHeight = 0;
        float holderHeight = 0;
    };
    static MapListSize MeasureMapList(float holderWidth, float padLeft, float padRight, float padTop, float padBottom,
                                      float spacingX, float spacingY, eng::Vec2 templateCell, int childCount);
    // Sizes "mapInMenuHolder" to the screen now (the routine does it after the delay).
    void SizeMapList();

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

    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Routine SizeMapListLater();

    bool wired_ = false;
    // The cell shape as the menu was built, kept so sizing again never drifts it.
    eng::Vec2 mapCellTemplate_{0, 0};
    bool rateWired_ = false;
    int litStars_ = 0;
};
