/*
 * Forwards what is called on a handle to the core it shares with its copies. Setters and playback
 * calls first ask Editable for the core; an empty handle or a dead tween gives null and the call
 * does nothing. Setters return the handle itself either way, so a chain runs through to its end.
 * The readers at the bottom skip that check and still answer from a dead core.
 */
#include "engine/tween/tween.hpp"

#include "engine/core/log.hpp"

namespace eng {

// A tween that has started still passes here, so a setter whose value is fixed at the start has to
// test started() itself.
TweenCore* Tween::Editable() const {
    if (!core_ || core_->dead()) return nullptr;
    return core_.get();
}

Tween& Tween::SetEase(Ease e) {
    if (auto* c = Editable()) {
        c->ease = e;
        // EaseAt prefers the curve, so one set earlier would hide the new ease if it stayed.
        c->curve = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(Ease e, float overshoot, float period) {
    if (auto* c = Editable()) {
        c->ease = e;
        c->curve = nullptr;
        c->overshoot = overshoot;
        c->period = period;
    }
    return *this;
}

Tween& Tween::SetEase(std::function<float(float)> curve) {
    // An empty function brings the named ease back, because EaseAt falls through to it.
    if (auto* c = Editable()) c->curve = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto* c = Editable()) {
        // The clock position includes the delay, so a new delay in mid-run would make the progress
        // jump.
        if (c->started()) Log::Warning("SetDelay on a tween that has already started has no effect");
        else c->delay = seconds > 0 ? seconds : 0;
    }
    return *this;
}

Tween& Tween::SetLoops(int n, LoopType type) {
    if (auto* c = Editable()) {
        // -5 becomes -1 (forever), 0 becomes 1, and 3 stays 3.
        c->loops = n < 0 ? -1 : (n == 0 ? 1 : n);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetSpeedBased(bool on) {
    if (auto* c = Editable()) {
        // Startup turns the speed into seconds once, and a sequence has already placed its
        // neighbours by the duration.
        if (c->started() || c->nested()) Log::Warning("SetSpeedBased must come before the tween starts, outside sequences");
        else c->speedBased = on;
    }
    return *this;
}

Tween& Tween::SetRelative(bool on) {
    if (auto* c = Editable()) c->relative = on;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (auto* c = Editable()) c->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (auto* c = Editable()) c->id = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    if (auto* c = Editable()) c->SetTarget(target);
    return *this;
}

Tween& Tween::From(bool relative) {
    if (auto* c = Editable()) c->MakeFrom(relative);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> f) {
    if (auto* c = Editable()) c->onStart = std::move(f);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> f) {
    if (auto* c = Editable()) c->onUpdate = std::move(f);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> f) {
    if (auto* c = Editable()) c->onStepComplete = std::move(f);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> f) {
    if (auto* c = Editable()) c->onComplete = std::move(f);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> f) {
    if (auto* c = Editable()) c->onKill = std::move(f);
    return *this;
}
Tween& Tween::OnWaypointChange(std::function<void(int)> f) {
    if (auto* c = Editable()) c->onWaypointChange = std::move(f);
    return *this;
}
Tween& Tween::SetLookAt(float lookAhead) {
    if (auto* c = Editable()) c->lookAhead = lookAhead < 0 ? 0 : lookAhead;
    return *this;
}
Tween& Tween::SetClosed(bool closed) {
    if (auto* c = Editable()) c->closedPath = closed;
    return *this;
}

void Tween::Pause() {
    if (auto* c = Editable()) c->Pause();
}
void Tween::Play() {
    if (auto* c = Editable()) c->Play();
}
void Tween::TogglePause() {
    if (auto* c = Editable()) c->paused() ? c->Play() : c->Pause();
}
void Tween::Restart() {
    if (auto* c = Editable()) c->Restart();
}
void Tween::Complete() {
    if (auto* c = Editable()) c->Complete();
}
void Tween::Kill(bool complete) {
    if (auto* c = Editable()) c->Kill(complete);
}

float Tween::Elapsed(bool includeLoops) const { return core_ ? core_->Elapsed(includeLoops) : 0.0f; }

// The delay is not counted: 4 loops of 0.5 s give 2.
float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0;
    if (!includeLoops) return core_->duration;
    if (core_->loops < 0) return -1;
    return core_->duration * static_cast<float>(core_->loops);
}

}  // namespace eng
