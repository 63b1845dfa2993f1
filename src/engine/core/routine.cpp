/*
 * Runs coroutines as cooperative tasks of the scene. StartRoutine records a routine and runs it to
 * its first wait; each awaiter leaves a WaitState in the promise, and ResumeRoutines resumes those
 * whose condition has come true. Finished or stopped routines lose their coroutine frame at once
 * when suspended, while their records stay listed until CompactRoutines. Outside code refers to a
 * routine by id, which simply stops being found once it ends.
 */
#include "engine/core/routine.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"

// The scene's routine bookkeeping and the awaiters, kept apart from the lifecycle.
namespace eng {

// ---------------- routines ----------------

RoutineHandle Scene::StartRoutine(Component* owner, Routine r) {
    if (!r.valid()) return {};
    auto rec = std::make_unique<RoutineRecord>();
    rec->id = nextRoutineId_++;
    rec->owner = owner;
    rec->h = r.release();
    rec->h.promise().id = rec->id;
    // Set before the first resume, because awaiting a sub-routine in the body reads the owner from
    // the promise.
    rec->h.promise().owner = owner;
    if (owner) owner->ownsRoutines_ = true;
    RoutineRecord* raw = rec.get();
    routineById_[raw->id] = raw;
    routines_.push_back(std::move(rec));
    // The routine may finish inside ResumeOne, so the handle carries an id and no pointer.
    uint64_t id = raw->id;
    ResumeOne(*raw);  // synchronously up to the first wait
    return RoutineHandle{id};
}

void Scene::ResumeOne(RoutineRecord& r) {
    if (r.done || r.stopped) return;
    // Resumes nest when a routine starts another, so the outer id is put back afterwards.
    uint64_t prev = currentRoutine_;
    currentRoutine_ = r.id;
    r.running = true;
    r.h.promise().wait = WaitState{};
    r.h.resume();
    r.running = false;
    currentRoutine_ = prev;
    // Covers a routine that was stopped from within its own segment: its frame can be destroyed
    // only now that it is suspended.
    if (r.h.done() || r.stopped) FinishRecord(r);
}

void Scene::FinishRecord(RoutineRecord& r) {
    if (r.done) return;
    // Set before destroy, whose destructors may run code that asks to stop this routine again. The
    // record itself stays in routines_ so that walks over the list keep their positions.
    r.done = true;
    if (r.h) {
        r.h.destroy();
        r.h = {};
    }
    routineById_.erase(r.id);
    routinesDirty_ = true;
}

void Scene::StopRoutine(uint64_t id) {
    auto it = routineById_.find(id);
    if (it == routineById_.end()) return;
    RoutineRecord& r = *it->second;
    r.stopped = true;
    if (!r.running) FinishRecord(r);
    // A running routine finishes its current segment and is freed when it next suspends.
}

// A null owner stops the routines that were started without one.
void Scene::StopRoutinesOf(Component* owner) {
    // Every component that goes inactive comes here; most never started a routine, and a city
    // disables tens of thousands at once, so they skip the walk.
    if (owner && !owner->ownsRoutines_) return;
    // After this walk each of its routines is stopped, so another walk would change nothing
    // until it starts a new one (which sets the flag again).
    if (owner) owner->ownsRoutines_ = false;
    if (routineById_.empty()) return;
    for (auto& r : routines_)
        if (!r->done && r->owner == owner) {
            r->stopped = true;
            if (!r->running) FinishRecord(*r);
        }
}

bool Scene::RoutineRunning(uint64_t id) const { return id && routineById_.count(id) > 0; }

void Scene::ResumeRoutines(bool fixedPhase) {
    const double now = Time::time();
    const double unow = Time::unscaledTime();
    const int frame = Time::frameCount();
    // Routines started during this pass have already run to their first wait, so the fixed count
    // leaves them for the next pass.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n && i < routines_.size(); ++i) {
        RoutineRecord& r = *routines_[i];
        if (r.done || r.stopped || r.running) continue;
        const WaitState& w = r.h.promise().wait;
        bool ready = false;
        switch (w.kind) {
            case WaitKind::FixedStep: ready = fixedPhase; break;
            case WaitKind::None: ready = !fixedPhase; break;
            // The frame test makes even a zero wait last until a later frame, and the small
            // tolerance keeps rounding from costing one more.
            case WaitKind::Scaled: ready = !fixedPhase && frame > w.frame && now + 1e-6 >= w.until; break;
            case WaitKind::Realtime: ready = !fixedPhase && frame > w.frame && unow + 1e-6 >= w.until; break;
            case WaitKind::Frames: ready = !fixedPhase && frame - w.frame >= w.frames; break;
            case WaitKind::Until: ready = !fixedPhase && (!w.pred || w.pred()); break;
            case WaitKind::Routine: ready = !fixedPhase && !RoutineRunning(w.other); break;
        }
        if (ready) ResumeOne(r);
    }
}

void Scene::CompactRoutines() {
    if (!routinesDirty_) return;
    // Destroys the finished records in one sweep, away from the index walk of ResumeRoutines,
    // which erasing would shift.
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](auto& r) { return r->done; }),
                    routines_.end());
    routinesDirty_ = false;
}

// ---------------- awaiters ----------------

void Routine::promise_type::unhandled_exception() {
    Log::Error("A routine ended with an exception");
}

Routine::promise_type::SubAwaiter Routine::promise_type::await_transform(Routine&& sub) {
    // Id 0 is never running, so await_ready lets the parent continue at once and the sub-routine
    // never starts.
    if (!owner || !owner->isActiveAndEnabled()) return SubAwaiter{0};
    // The sub-routine shares the parent's owner, so StopRoutinesOf ends both. If it finishes
    // without waiting, the parent does not suspend.
    RoutineHandle h = Scene::Current().StartRoutine(owner, std::move(sub));
    return SubAwaiter{h.id};
}

bool Routine::promise_type::SubAwaiter::await_ready() const noexcept {
    return !Scene::Current().RoutineRunning(id);
}

void Routine::promise_type::SubAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    h.promise().wait = WaitState{WaitKind::Routine, 0, Time::frameCount(), 0, id, {}};
}

// A handle may outlive its scene, so the scene's existence is checked first.
bool RoutineHandle::running() const { return id && Scene::HasCurrent() && Scene::Current().RoutineRunning(id); }

namespace detail {
void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
    WaitState s = state;
    s.frame = Time::frameCount();
    // until arrives as a duration and becomes a deadline here, at the moment of suspension:
    // Wait(2.5) reached at time 10 ends at 12.5.
    if (s.kind == WaitKind::Scaled) s.until += Time::time();
    if (s.kind == WaitKind::Realtime) s.until += Time::unscaledTime();
    h.promise().wait = std::move(s);
}
void UntilAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
    h.promise().wait = WaitState{WaitKind::Until, 0, Time::frameCount(), 0, 0, pred};
}
}  // namespace detail

detail::WaitAwaiter Wait(float seconds) {
    // Negative and NaN durations become 0, which still waits for the next frame.
    return {WaitState{WaitKind::Scaled, seconds > 0 ? seconds : 0.0, 0, 0, 0, {}}};
}
detail::WaitAwaiter WaitRealtime(float seconds) {
    return {WaitState{WaitKind::Realtime, seconds > 0 ? seconds : 0.0, 0, 0, 0, {}}};
}
detail::WaitAwaiter NextFrame() { return {WaitState{WaitKind::Frames, 0, 0, 1, 0, {}}}; }
// At least one frame, so a count of 0 cannot resume within the same frame.
detail::WaitAwaiter Frames(int n) { return {WaitState{WaitKind::Frames, 0, 0, n < 1 ? 1 : n, 0, {}}}; }
detail::WaitAwaiter NextFixedStep() { return {WaitState{WaitKind::FixedStep, 0, 0, 0, 0, {}}}; }
detail::UntilAwaiter WaitUntil(std::function<bool()> pred) { return {std::move(pred)}; }
detail::UntilAwaiter WaitWhile(std::function<bool()> pred) {
    return {[p = std::move(pred)] { return !p(); }};
}
detail::UntilAwaiter WaitFor(RoutineHandle h) {
    uint64_t id = h.id;
    // Captures only the id, so a routine that has already ended, or an empty handle, satisfies the
    // wait.
    return {[id] { return !Scene::Current().RoutineRunning(id); }};
}

}  // namespace eng
