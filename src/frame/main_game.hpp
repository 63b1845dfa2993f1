#pragma once
// The play controller of the game scene: sets the frame-rate target once per process, runs the
// start-up sequence (first-run defaults, menu, settings, sound table, camera blocked) and
// starts the play of a map, framing the camera once the map's blocks stand.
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
