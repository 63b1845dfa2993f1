#pragma once
// The state of one running tween: its settings, its clock (delay, loops, completion) and the
// callbacks. Subclasses say how to capture their start value and how to apply a progress; the
// clock here is shared by all of them, so delays, loops and callbacks behave the same for a
// move, a fade, a path or a sequence.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.hpp"
#include "engine/tween/easing.hpp"

namespace eng {

// How a looping tween starts its next loop: from the start again, back toward the start, or
// from where the last loop ended (adding its change once more).
enum class LoopType : uint8_t { Restart, Yoyo, Incremental };

// Fast takes the short way round and never turns more than 180 degrees per axis;
// FastBeyond360 goes from the current angles to the given ones literally (so 0 -> 720 is two
// turns); LocalAxisAdd turns by the given angles about the object's own axes.
enum class RotateMode : uint8_t { Fast, FastBeyond360, LocalAxisAdd };

enum class PathType : uint8_t { Linear, CatmullRom };

class TweenSequenceCore;

class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    // The ease a tween gets when none is set, as in the common tweening kits.
    static constexpr Ease kDefaultEase = Ease::OutQuad;
    // Float clocks summed frame by frame land a hair short of round durations.
    static constexpr double kEndEpsilon = 1e-6;

    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // ---- settings (read when the tween starts; changing them later has no effect) ----
    float duration = 0;  // seconds of one loop, or units per second when speedBased
    float delay = 0;
    int loops = 1;       // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    std::function<float(float)> curve;  // replaces the ease when set
    float overshoot = NAN;
    float period = NAN;
    bool speedBased = false;
    bool relative = false;
    bool unscaled = false;
    std::string id;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
    // Path tweens only.
    std::function<void(int)> onWaypointChange;
    float lookAhead = 0;   // > 0: path tweens turn the object toward the path this far ahead
    bool closedPath = false;

    void SetTarget(const Object* o);
    Object* target() const { return target_.get(); }
    const void* targetKey() const { return target_.key(); }
    bool hasTarget() const { return hasTarget_; }
    // The target was given and has since been destroyed.
    bool TargetLost() const { return hasTarget_ && !target_.get(); }

    // ---- control ----
    void Advance(double dt);
    // Puts the tween at p seconds from its creation (delay included), applying the value and
    // firing the callbacks passed on the way forward.
    void Goto(double p);
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }
    void Restart();
    void Complete();
    void Kill(bool complete = false);
    // Removes the tween without any callback (its target died).
    void Drop();
    // Frees the callbacks (and whatever they hold). Called by the owner once a dead tween is
    // out of play, never from inside one of its own callbacks.
    void ReleaseCallbacks();
    // Turns a tween into one that runs from the given value to the current one.
    virtual void MakeFrom(bool relativeFrom);

    bool dead() const { return dead_; }
    bool paused() const { return paused_; }
    bool started() const { return started_; }
    bool completed() const { return completed_; }
    bool nested() const { return nested_; }
    double position() const { return pos_; }
    int completedLoops() const { return completedLoops_; }
    float Elapsed(bool includeLoops) const;
    // Delay plus every loop; infinite loops count as one when nested, else as infinity.
    double Span() const;
    double NestedSpan() const;

protected:
    // Captures the start value; false when the tween cannot run (it is then killed).
    virtual bool Setup() = 0;
    // Applies the eased progress of loop k (k counts from 0).
    virtual void Apply(float eased, int loop) = 0;
    // The distance a speed-based tween covers in one loop.
    virtual float SpeedBasedLength() const { return 0; }
    // The multiple of the change an incremental loop k starts from.
    float IncrementalOffset(int loop) const {
        return loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
    }
    float EaseAt(float t) const;

private:
    friend class TweenSequenceCore;
    bool Startup();
    void Finish();
    static void Fire(const std::function<void()>& f) {
        if (f) f();
    }

    Handle<Object> target_;
    bool hasTarget_ = false;
    double pos_ = 0;
    int completedLoops_ = 0;
    bool started_ = false;
    bool completed_ = false;
    bool dead_ = false;
    bool paused_ = false;
    bool nested_ = false;
};

}  // namespace eng
