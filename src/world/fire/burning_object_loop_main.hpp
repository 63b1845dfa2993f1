#pragma once
// The one fire loop of the scene. Every burning object is listed twice: once to take fire
// damage, once to pass its fire on. Two routines work the lists one entry at a time, so a city
// in flames costs one damage call per tick and one spread query per 0.1 s, however much burns.
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "frame/singleton.hpp"
#include "world/interfaces/i_fire_loop.hpp"

class ObjBase;

class BurningObjectLoopMain : public Singleton<BurningObjectLoopMain>, public IFireLoop {
public:
    // On average every burning object takes one tick in this period.
    static constexpr float timeDelayBurning = 3.0f;
    static constexpr float delayFireSpearWail1 = 0.1f;
    static constexpr float delayFireSpearWail2 = 0.8f;

    std::vector<eng::Handle<ObjBase>> objectsBurning;
    std::vector<eng::Handle<ObjBase>> objectsSpearFire;
    int tempObjectSpearFireIndex = 0;
    int tempObjectBurningIndex = 0;

    void InitOnAwakeFuction() override;
    void InitOnStartFuction() override;
    void OnDestroy() override;

    void AddObjectBurning(ObjBase* obj) override;
    void AddObjectSpearFire(ObjBase* obj) override { AddObjectSprearFire(obj); }
    void AddObjectSprearFire(ObjBase* obj);
    void RemoveObjectBurning(ObjBase* obj) override;
    void StopThisCorouTine(eng::RoutineHandle& routine);

    bool isDamageRunning() const { return BurningObjectCorou.running(); }

private:
    eng::Routine SpearFireRoutine();
    eng::Routine BurningRoutine();

    eng::RoutineHandle BurningObjectCorou;
    eng::RoutineHandle spreadRoutine_;
};
