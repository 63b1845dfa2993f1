#include "world/fire/burning_object_loop_main.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "world/data_nature.hpp"
#include "world/obj_base.hpp"

using namespace eng;

namespace {
bool Live(const Handle<ObjBase>& h) { return h && h->gameObject()->activeInHierarchy(); }

void RemoveFirst(std::vector<Handle<ObjBase>>& list, ObjBase* obj) {
    auto it = std::find_if(list.begin(), list.end(), [obj](const Handle<ObjBase>& h) { return h.get() == obj; });
    if (it != list.end()) list.erase(it);
}
}  // namespace

void BurningObjectLoopMain::InitOnAwakeFuction() { ObjBase::SetFireLoop(this); }

void BurningObjectLoopMain::InitOnStartFuction() { spreadRoutine_ = StartRoutine(SpearFireRoutine()); }

void BurningObjectLoopMain::OnDestroy() {
    StopThisCorouTine(BurningObjectCorou);
    StopThisCorouTine(spreadRoutine_);
    if (ObjBase::FireLoop() == this) ObjBase::SetFireLoop(nullptr);
}

void BurningObjectLoopMain::AddObjectBurning(ObjBase* obj) {
    if (!obj) return;
    objectsBurning.emplace_back(obj);
    // The first fire after a quiet spell starts the ticks afresh, so it is not served by a
    // routine still sleeping off an earlier, longer period.
    if (objectsBurning.size() == 1) {
        StopThisCorouTine(BurningObjectCorou);
        BurningObjectCorou = StartRoutine(BurningRoutine());
    }
}

void BurningObjectLoopMain::AddObjectSprearFire(ObjBase* obj) {
    if (obj) objectsSpearFire.emplace_back(obj);
}

void BurningObjectLoopMain::RemoveObjectBurning(ObjBase* obj) {
    RemoveFirst(objectsBurning, obj);
    RemoveFirst(objectsSpearFire, obj);
    if (objectsBurning.empty()) StopThisCorouTine(BurningObjectCorou);
}

void BurningObjectLoopMain::StopThisCorouTine(RoutineHandle& routine) {
    if (routine.running()) StopRoutine(routine);
    routine.Clear();
}

Routine BurningObjectLoopMain::SpearFireRoutine() {
    for (;;) {
        co_await Wait(delayFireSpearWail1);
        if (objectsSpearFire.empty()) {
            co_await Wait(delayFireSpearWail2);
            continue;
        }
        tempObjectSpearFireIndex = Random::Range(0, static_cast<int>(objectsSpearFire.size()));
        Handle<ObjBase> picked = objectsSpearFire[static_cast<size_t>(tempObjectSpearFireIndex)];
        if (!Live(picked)) {
            objectsSpearFire.erase(objectsSpearFire.begin() + tempObjectSpearFireIndex);
            continue;
        }
        const int left = picked->ITryFireSpear();
        // The spread may have changed the list (an ignition that killed or removed something),
        // so the entry is found again by identity, not by the old index.
        if (left <= 0) RemoveFirst(objectsSpearFire, picked.get());
    }
}

Routine BurningObjectLoopMain::BurningRoutine() {
    for (;;) {
        if (objectsBurning.empty()) {
            co_await Wait(delayFireSpearWail2);
            co_await NextFrame();
            continue;
        }
        tempObjectBurningIndex = Random::Range(0, static_cast<int>(objectsBurning.size()));
        Handle<ObjBase> picked = objectsBurning[static_cast<size_t>(tempObjectBurningIndex)];
        if (!Live(picked)) {
            objectsBurning.erase(objectsBurning.begin() + tempObjectBurningIndex);
        } else {
            // May end this very routine (a death returns the object, which leaves the list).
            picked->IDamageByFire(DataNature::fireDame);
        }
        if (objectsBurning.empty()) co_return;
        co_await Wait(timeDelayBurning / static_cast<float>(objectsBurning.size()));
        co_await NextFrame();
    }
}
