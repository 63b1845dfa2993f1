#pragma once
// A handle to a tween. Copies refer to the same tween; a handle outlives its tween safely (a
// finished or killed tween reads as inactive and ignores every call). Settings are fluent and
// take effect when the tween starts, so set them in the statement that creates it:
//
//   DOMove(t, {3, 0, 0}, 0.5f).SetEase(Ease::InSine).SetDelay(0.2f).OnComplete([] { ... });
//
// The default ease is OutQuad (TweenCore::kDefaultEase); sequences default to Linear.
#include <functional>
#include <memory>
#include <string>

#include "engine/tween/tween_core.hpp"

namespace eng {

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    Tween& SetEase(Ease e);
    // overshoot: Back overshoot, Elastic amplitude or the flash count; period: Elastic period
    // or how far later flashes fall back.
    Tween& SetEase(Ease e, float overshoot, float period = NAN);
    // A custom curve from linear progress (0..1) to value progress.
    Tween& SetEase(std::function<float(float)> curve);
    Tween& SetDelay(float seconds);
    // n loops (-1: forever) of the given kind.
    Tween& SetLoops(int n, LoopType type = LoopType::Restart);
    // The duration becomes a speed: units (or degrees) per second.
    Tween& SetSpeedBased(bool on = true);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool on = true);
    // true: runs on unscaled time (UI while the game is frozen).
    Tween& SetUpdate(bool unscaledTime);
    Tween& SetId(std::string id);
    // The object the tween belongs to: it dies with it and Tweens::Kill(target) finds it.
    Tween& SetTarget(const Object* target);
    // Jumps to the given end value now and tweens back to the value the target had.
    Tween& From(bool relative = false);

    Tween& OnStart(std::function<void()> f);
    Tween& OnUpdate(std::function<void()> f);
    Tween& OnStepComplete(std::function<void()> f);
    Tween& OnComplete(std::function<void()> f);
    Tween& OnKill(std::function<void()> f);
    // Path tweens: called with the index (into the given waypoints) of each waypoint reached.
    Tween& OnWaypointChange(std::function<void(int)> f);
    // Path tweens: turns the object's x axis toward the point lookAhead (a share of the path)
    // further along.
    Tween& SetLookAt(float lookAhead);
    // Path tweens: return to the start point at the end.
    Tween& SetClosed(bool closed = true);

    void Pause();
    void Play();
    void TogglePause();
    // Back to the start values, delay included, and playing.
    void Restart();
    // To the end value now, firing OnComplete (a forever loop ends with its current loop).
    void Complete();
    void Kill(bool complete = false);

    bool IsActive() const { return core_ && !core_->dead(); }
    bool IsPlaying() const { return IsActive() && !core_->paused(); }
    bool IsComplete() const { return core_ && core_->completed(); }
    // Seconds played since the delay ended (this loop only when includeLoops is false).
    float Elapsed(bool includeLoops = true) const;
    // One loop, or all loops (-1 for forever); a speed-based tween knows it once started.
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const { return core_ ? core_->completedLoops() : 0; }
    float Delay() const { return core_ ? core_->delay : 0; }
    std::string Id() const { return core_ ? core_->id : std::string(); }
    Object* Target() const { return core_ ? core_->target() : nullptr; }

    explicit operator bool() const { return IsActive(); }
    const std::shared_ptr<TweenCore>& core() const { return core_; }

protected:
    // Settings only make sense before the tween has started.
    TweenCore* Editable() const;
    std::shared_ptr<TweenCore> core_;
};

}  // namespace eng
