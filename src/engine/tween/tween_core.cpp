/*
 * Drives a tween's clock. Goto is the centre: it takes a position measured from creation, splits
 * it into loop and progress, eases that, hands it to the subclass through Apply and fires the
 * callbacks. Advance, Complete and Kill(true) all work through it, and Startup runs once, on first
 * leaving the delay or when completion is forced. Callbacks can kill the tween, so dead_ is tested
 * again after they run.
 */
#include "engine/tween/tween_core.hpp"

#include <algorithm>
#include <climits>
#include <limits>

#include "engine/core/log.hpp"

namespace eng {

void TweenCore::SetTarget(const Object* o) {
    target_.Reset(const_cast<Object*>(o));
    hasTarget_ = o != nullptr;
}

float TweenCore::EaseAt(float t) const {
    if (curve) return curve(t);
    return Easing::Evaluate(ease, t, overshoot, period);
}

double TweenCore::Span() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(delay) + static_cast<double>(duration) * std::max(loops, 1);
}

double TweenCore::NestedSpan() const {
    return static_cast<double>(delay) + static_cast<double>(duration) * std::max(loops, 1);
}

float TweenCore::Elapsed(bool includeLoops) const {
    double t = std::max(0.0, pos_ - delay);
    if (!includeLoops) t -= static_cast<double>(completedLoops_) * duration;
    return static_cast<float>(std::max(0.0, t));
}

void TweenCore::Advance(double dt) {
    if (dead_ || paused_) return;
    Goto(pos_ + dt);
}

bool TweenCore::Startup() {
    started_ = true;
    if (!Setup()) {
        Log::Warning("Tween could not start (nothing to tween); killed");
        Drop();
        return false;
    }
    if (speedBased) {
        // Setup has run by now, so the length can be measured: 10 units at speed 5 last 2 s. Speed
        // 0 gives a zero duration, which ends at once.
        const float speed = duration;
        duration = speed > 0 ? SpeedBasedLength() / speed : 0.0f;
        speedBased = false;
    }
    Fire(onStart);
    return !dead_;
}

void TweenCore::Goto(double p) {
    if (dead_) return;
    if (TargetLost()) {
        Drop();
        return;
    }
    if (p < 0) p = 0;
    const double prev = pos_;
    pos_ = p;
    if (p < delay) {
        // Only a sequence or a restart moves a tween back into its delay: show the start.
        if (started_ && prev >= delay) {
            Apply(EaseAt(0), 0);
            completedLoops_ = 0;
            completed_ = false;
        }
        return;
    }
    if (!started_ && !Startup()) return;

    const double t = p - delay;
    // A zero-length loop cannot repeat forever: it plays once.
    const bool infinite = loops < 0 && duration > 0;
    const int n = infinite ? INT_MAX : std::max(loops, 1);
    const bool end = !infinite && t >= static_cast<double>(duration) * n - kEndEpsilon;
    // With duration 2 and 3 loops, t = 5 gives k = 2 and local = 1. At t = 6 the division would
    // name a fourth loop, so the end is pinned to the last one at full length.
    int k;
    double local;
    if (end) {
        k = n - 1;
        local = duration;
    } else {
        k = static_cast<int>(std::min(std::floor(t / duration), static_cast<double>(INT_MAX - 1)));
        local = t - static_cast<double>(k) * duration;
    }
    float lt = duration > 0 ? static_cast<float>(local / duration) : 1.0f;
    // Odd loops run back: 0.25 becomes 0.75 before easing, so the ease is mirrored as well.
    if (loopType == LoopType::Yoyo && (k % 2) == 1) lt = 1 - lt;
    Apply(EaseAt(lt), k);
    if (dead_) return;
    Fire(onUpdate);

    const int done = end ? n : k;
    const int before = completedLoops_;
    completedLoops_ = done;
    // A long frame may cross several loops, and each gets its call. Moving backward fires none.
    for (int i = before; i < done && !dead_; ++i) Fire(onStepComplete);
    if (dead_) return;
    if (!end) {
        completed_ = false;
        return;
    }
    // A nested tween stays alive at its end and may be put there again; the flag keeps onComplete
    // from repeating.
    if (!completed_) {
        completed_ = true;
        Fire(onComplete);
        // The callback may have restarted or killed the tween.
        if (completed_ && !dead_ && !nested_) Finish();
    }
}

void TweenCore::Restart() {
    if (dead_) return;
    paused_ = false;
    if (!started_) {
        pos_ = 0;
        return;
    }
    completed_ = false;
    completedLoops_ = 0;
    if (delay > 0) {
        Goto(0);
    } else {
        // Goto(0) would fire onUpdate here, and complete a zero-length tween, so the start value
        // is applied directly.
        pos_ = 0;
        Apply(EaseAt(0), 0);
    }
}

void TweenCore::Complete() {
    if (dead_) return;
    if (nested_) {
        Log::Warning("A tween inside a sequence cannot be completed on its own");
        return;
    }
    if (!started_ && !Startup()) return;
    // Forever-looping tweens end with the loop they are in.
    if (loops < 0) loops = completedLoops_ + 1;
    Goto(Span());
}

void TweenCore::Kill(bool complete) {
    if (dead_) return;
    if (complete && !completed_) {
        if (nested_) {
            if (!started_ && !Startup()) return;
            if (loops < 0) loops = completedLoops_ + 1;
            Goto(NestedSpan());
        } else {
            Complete();
        }
        if (dead_) return;
    }
    Finish();
}

void TweenCore::Finish() {
    if (dead_) return;
    // Set before the callback, so a Kill from inside onKill returns at once.
    dead_ = true;
    Fire(onKill);
}

void TweenCore::Drop() { dead_ = true; }

// A callback holding a handle to its own tween keeps the core alive; clearing it breaks that
// cycle.
void TweenCore::ReleaseCallbacks() {
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
    onWaypointChange = nullptr;
    curve = nullptr;
}

void TweenCore::MakeFrom(bool) { Log::Warning("From() is not supported by this kind of tween"); }

}  // namespace eng
