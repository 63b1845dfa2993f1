#pragma once
// Vines creep from block to block across the city and slowly crush what they hold. Two lists
// drive it: the growth frontier (holders that may still pass vines on) and the blocks the vines
// damage, each worked by its own timed routine. The vine skills seed both lists through
// GrowVinesAround; clearing the map empties them.
#include <cstdint>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"
#include "frame/singleton.hpp"

class BlockBase;

class VinesSpearAutoManager : public Singleton<VinesSpearAutoManager> {
public:
    static inline int vineGrowOnLayer = -1;
    static constexpr float vinesSpearRadius = 2.4f;
    static constexpr float vinesDameDelay = 3.5f;
    static constexpr float kMinDameStep = 0.4f;
    static constexpr float kEmptyListWait = 8.0f;
    static constexpr int kMaxHoldersPerStep = 10;
    static constexpr float vinesDame = 40.0f;
    static constexpr float kSuperFastPercent = 0.5f;
    static constexpr float kSuperFastFactor = 0.1f;
    // Class-wide: once the fast mode is drawn it lasts until the game restarts.
    static inline float vinesSpearDelay = 0.35f;

    // Blocks the vines damage; the same block may be listed twice.
    std::vector<eng::Handle<BlockBase>> dameByVines;
    // Objects holding vines that may still pass them on.
    std::vector<eng::Handle<eng::GameObject>> vinesWailSpear;
    bool dameByVinesListEmptyInLastTime = false;

    void InitOnAwakeFuction() override;
    void InitOnStartFuction() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // One spreading step: vines onto the first ten holders within reach of p that have none.
    void VineSpear(eng::Vec2 p);
    // Vines at once on every holder within reach of p, each joining both lists (the nut's seed).
    // Returns how many holders were found.
    int GrowVinesAround(eng::Vec2 p);
    // One holder: vines on it, into the frontier and the damage list.
    void AddHolder(eng::GameObject* go);
    // Lists the object's block for vine damage unless it is unbreakable steel.
    void AddToListDameByVines(eng::GameObject* go);
    void ReSetDameByVinesList();
    static void RandomSuperFastMode();

private:
    eng::Routine GrowAuto();
    eng::Routine DameAuto();
    eng::RoutineHandle growRoutine_, dameRoutine_;
    uint64_t clearListener_ = 0;
    eng::Handle<eng::Component> clearSource_;
    int damePos_ = -1;
    bool fastModeDrawn_ = false;
};
