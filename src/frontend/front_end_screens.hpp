#pragma once
// The front end's covers and overlays, built in code: the screen transition, the start-up
// loading screen, the floating texts and the warning popup.
namespace eng {
class Transform;
}

class FrontEndScreens {
public:
    // Over everything else on the canvas but the loading screen: build it after the others.
    static void BuildTransition(eng::Transform* canvas);
    // The last thing on the canvas.
    static void BuildLoading(eng::Transform* canvas);
    // Inside the in-game display's root.
    static void BuildFloatingTexts(eng::Transform* parent);
    static void BuildWarningPopup(eng::Transform* parent);
    // The menu's rate button and panel and its character buttons, inside the menu's root.
    static void BuildMenuExtras(eng::Transform* menuRoot);
    // The tutorial panel, made when the menu starts while some tutorial is still to show.
    static class Tutorial* BuildTutorialPanel(eng::Transform* parent);
};
