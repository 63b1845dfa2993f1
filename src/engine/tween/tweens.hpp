#pragma once
// Entry points of the tween library: free value tweens, delayed calls, sequences, and the
// kill and query calls by target. The per-target tweens (DOMove, DOFade...) are free
// functions in transform_tweens.hpp, sprite_tweens.hpp, ui_tweens.hpp and body_tweens.hpp.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/tween/tween.hpp"
#include "engine/tween/tween_sequence.hpp"

namespace eng {

class Tweens {
public:
    // A value read and written through a getter and a setter; target (optional) is the object
    // the value belongs to: the tween dies with it and is found by Kill(target).
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration, const Object* target = nullptr);
    static Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end,
                    float duration, const Object* target = nullptr);
    static Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end,
                    float duration, const Object* target = nullptr);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                    float duration, const Object* target = nullptr);
    // A value of its own from `from` to `to`, handed to onValue on every update.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onValue,
                       const Object* target = nullptr);
    // Calls fn after delay seconds (of unscaled time when ignoreTimeScale); with an owner, the
    // call is dropped if the owner is destroyed first.
    static Tween DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = false,
                             const Object* owner = nullptr);
    static TweenSequence Sequence(const Object* target = nullptr);

    // Kills every tween of the target (also inside sequences). complete = true first puts them
    // at their end values and fires their OnComplete. Returns how many were killed.
    static int Kill(const Object* target, bool complete = false);
    static int KillById(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    // A live tween (playing, paused or waiting out its delay) has this target.
    static bool IsTweening(const Object* target);
    static int TotalActive();

    // Registers a new tween core with the current scene's tween system.
    static Tween Start(std::shared_ptr<TweenCore> core, const Object* target);
};

// The short form used on targets: transform, sprite, label...
inline int DOKill(const Object* target, bool complete = false) { return Tweens::Kill(target, complete); }

}  // namespace eng
