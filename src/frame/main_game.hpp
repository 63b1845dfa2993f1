#pragma once
// The play controller of the game scene: sets the frame-rate target once per process, runs the
// start-up sequence (first-run defaults, menu, settings, sound table, camera blocked) and
// starts the play of a map, framing the camera once the map's blocks stand. The steps that
// belong to the floors above (the banner, the menus, the ground, the map) are hooks the game
// floor fills in; what it only tells the display goes on the event bus.
#include <functional>
#include <limits>

#include "engine/core/routine.hpp"
#include "engine/ui/ui_event.hpp"
#include "frame/singleton.hpp"

class MainGame : public Singleton<MainGame> {
public:
    static constexpr int kTargetFrameRate = 60;
    // The framing waits this long past the map's block creation.
    static constexpr float kFramingAfterBlocks = 0.1f;

    static inline int currenMap = 0;  // -1 while the editor map is active
    static inline bool hasUseSkill = false;
    static inline float firstTimeUseSkill = std::numeric_limits<float>::max();
    static bool isQuitting() { return isQuitting_; }
    static inline bool initStaticData = false;

    // Run whenever a map (or the editor) starts.
    eng::UIEvent<> onLoadMapAction;

    // The steps of the start-up and of a map's start that the floors above run, in the order
    // they are listed here. The game floor fills them in when it builds the scene; an unset
    // step is skipped, as a missing object would be.
    struct Steps {
        std::function<void()> showBanner;       // on creation: the bottom banner ad
        std::function<void()> initMenu;         // start-up, after the first-run defaults
        std::function<void()> initSettings;     // start-up, after the menu
        std::function<void()> refreshGround;    // each map or editor start: the ground made whole
        std::function<void(int)> startMapLoad;  // the map's border hidden and its load begun
        std::function<void()> showMapBorder;    // once the blocks stand: the border placed and shown
    };
    static inline Steps steps;

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

    void InitGame();
    void LoadMap(int mapIndex);
    void LoadMapEditor();
    static void InitStaticData();

    // Going home while a map loads: its camera framing must not run behind the menu.
    void StopFraming();
    bool isFraming() const { return framingRoutine_.running(); }

private:
    eng::Routine FrameCameraAfterLoad();

    eng::RoutineHandle framingRoutine_;
    static inline bool isQuitting_ = false;
};
