/*
 * Builds the transform tweens: each public function picks a space, axis or channel and passes it
 * to a private helper. The helpers make a core that reads and writes the transform, and Run gives
 * it its duration and starts it with the transform as target. A null transform is logged and
 * yields an empty Tween before a core is made. The closures hold a plain pointer and do not own
 * the transform.
 */
#include "engine/tween/transform_tweens.hpp"

#include "engine/core/log.hpp"
#include "engine/tween/jump_tween_core.hpp"
#include "engine/tween/offset_tween_core.hpp"
#include "engine/tween/path_tween_core.hpp"
#include "engine/tween/rotation_tween_core.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/value_tween_core.hpp"

namespace eng {
namespace {

// Callers must return when this is false, since the getters and setters use the pointer unchecked.
bool Check(const Transform* t, const char* what) {
    if (t) return true;
    Log::Warning(Log::Format("{0} on a missing transform ignored", what));
    return false;
}

// The duration is set first because the core is moved away in the next step.
Tween Run(std::shared_ptr<TweenCore> core, float duration, Transform* t) {
    core->duration = duration;
    return Tweens::Start(std::move(core), t);
}

// T is named at each call, as it cannot be deduced from a lambda passed where a std::function is
// expected.
template <class T>
Tween Value(Transform* t, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    return Run(std::make_shared<ValueTweenCore<T>>(std::move(get), std::move(set), end), duration, t);
}

// One axis of a vector property; the other axes are read fresh at every apply, so another
// tween may drive them at the same time.
template <class Get, class Set>
Tween Axis(Transform* t, int axis, float end, float duration, Get get, Set set) {
    // Returns a reference, so the same helper both reads a component and assigns to it. Any axis
    // other than 0 or 1 means z.
    auto comp = [axis](Vec3& v) -> float& { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; };
    return Value<float>(
        t, [t, get, comp] { Vec3 v = get(t); return comp(v); },
        [t, get, set, comp](float x) {
            Vec3 v = get(t);
            comp(v) = x;
            set(t, v);
        },
        end, duration);
}

// Accessor pairs for Axis. They capture nothing, so copying them into the closures costs nothing
// and the transform is passed in on each call.
const auto kGetPos = [](Transform* t) { return t->position(); };
const auto kSetPos = [](Transform* t, Vec3 v) { t->setPosition(v); };
const auto kGetLocal = [](Transform* t) { return t->localPosition(); };
const auto kSetLocal = [](Transform* t, Vec3 v) { t->setLocalPosition(v); };
const auto kGetScale = [](Transform* t) { return t->localScale(); };
const auto kSetScale = [](Transform* t, Vec3 v) { t->setLocalScale(v); };

// The space is chosen once, when the tween is made, and the start is read through the same space
// as the writes.
Tween Move(Transform* t, Vec3 end, float duration, bool local, const char* what) {
    if (!Check(t, what)) return {};
    if (local)
        return Value<Vec3>(t, [t] { return t->localPosition(); }, [t](Vec3 v) { t->setLocalPosition(v); }, end,
                           duration);
    return Value<Vec3>(t, [t] { return t->position(); }, [t](Vec3 v) { t->setPosition(v); }, end, duration);
}

// Tweens a private displacement from zero to by, and adds only its change to the transform. Two
// such tweens by 10 and by 4 on x therefore move it 14 in total, where two plain moves would
// overwrite each other.
Tween Blendable(Transform* t, Vec3 by, float duration, bool local) {
    if (!Check(t, "DOBlendableMoveBy")) return {};
    // Shared, because the getter and setter are separate closures and both must see the same
    // running displacement.
    auto applied = std::make_shared<Vec3>();
    return Value<Vec3>(
        t, [applied] { return *applied; },
        [t, applied, local](Vec3 v) {
            // When the displacement goes from 3 to 5, the step is 2. It is added to the present
            // position, so movement by other code is kept.
            const Vec3 step = v - *applied;
            *applied = v;
            if (local) t->setLocalPosition(t->localPosition() + step);
            else t->setPosition(t->position() + step);
        },
        by, duration);
}

// The mode is only passed on here; RotationTweenCore decides from it whether angles wrap, add up
// or turn about the local axes.
Tween Rotate(Transform* t, Vec3 euler, float duration, RotateMode mode, bool local) {
    if (!Check(t, "DORotate")) return {};
    std::shared_ptr<TweenCore> core;
    if (local)
        core = std::make_shared<RotationTweenCore>([t] { return t->localRotation(); },
                                                   [t](Quat q) { t->setLocalRotation(q); }, euler, mode);
    else
        core = std::make_shared<RotationTweenCore>([t] { return t->rotation(); }, [t](Quat q) { t->setRotation(q); },
                                                   euler, mode);
    return Run(std::move(core), duration, t);
}

Tween Path(Transform* t, std::vector<Vec3> wps, float duration, PathType type, int res, bool local) {
    if (!Check(t, "DOPath")) return {};
    // The path core refuses an empty list too, but without a message and only when it is set up.
    if (wps.empty()) {
        Log::Warning("DOPath without waypoints ignored");
        return {};
    }
    return Run(std::make_shared<PathTweenCore>(t, local, std::move(wps), type, res), duration, t);
}

// Shared by shakes and punches. gen is stored and runs in the core's Setup, so a shake draws its
// random offsets at that point and not in this call.
Tween Offsets(Transform* t, OffsetChannel ch, float duration, OffsetTweenCore::Generator gen, bool snap,
              const char* what) {
    if (!Check(t, what)) return {};
    auto tw = Run(std::make_shared<OffsetTweenCore>(t, ch, std::move(gen), snap), duration, t);
    // Shakes and punches are shaped by their offsets; an ease would only bunch them up.
    tw.SetEase(Ease::Linear);
    return tw;
}

Tween Shake(Transform* t, OffsetChannel ch, float duration, Vec3 strength, int vibrato, float randomness,
            bool snapping, bool fadeOut, const char* what) {
    // The settings are captured by value, because the generator runs after this call has returned
    // and its parameters are gone. The null check is left to Offsets.
    return Offsets(
        t, ch, duration,
        [=] { return OffsetTweenCore::ShakeOffsets(duration, strength, vibrato, randomness, fadeOut); }, snapping,
        what);
}

// duration goes in twice: as the length of the tween, and inside the generator to work out the
// number of swings.
Tween Punch(Transform* t, OffsetChannel ch, Vec3 punch, float duration, int vibrato, float elasticity,
            bool snapping, const char* what) {
    return Offsets(
        t, ch, duration, [=] { return OffsetTweenCore::PunchOffsets(duration, punch, vibrato, elasticity); },
        snapping, what);
}

// The core raises a jump count below 1 to 1, so zero jumps still makes one hop.
Tween Jump(Transform* t, Vec3 end, float power, int jumps, float duration, bool local) {
    if (!Check(t, "DOJump")) return {};
    return Run(std::make_shared<JumpTweenCore>(t, local, end, power, jumps), duration, t);
}

}  // namespace

Tween DOMove(Transform* t, Vec3 end, float d) { return Move(t, end, d, false, "DOMove"); }
Tween DOLocalMove(Transform* t, Vec3 end, float d) { return Move(t, end, d, true, "DOLocalMove"); }
// Check comes before Axis, which has no null test of its own; this holds for all the single-axis
// functions here.
Tween DOMoveX(Transform* t, float v, float d) { return Check(t, "DOMoveX") ? Axis(t, 0, v, d, kGetPos, kSetPos) : Tween(); }
Tween DOMoveY(Transform* t, float v, float d) { return Check(t, "DOMoveY") ? Axis(t, 1, v, d, kGetPos, kSetPos) : Tween(); }
Tween DOMoveZ(Transform* t, float v, float d) { return Check(t, "DOMoveZ") ? Axis(t, 2, v, d, kGetPos, kSetPos) : Tween(); }
Tween DOLocalMoveX(Transform* t, float v, float d) {
    return Check(t, "DOLocalMoveX") ? Axis(t, 0, v, d, kGetLocal, kSetLocal) : Tween();
}
Tween DOLocalMoveY(Transform* t, float v, float d) {
    return Check(t, "DOLocalMoveY") ? Axis(t, 1, v, d, kGetLocal, kSetLocal) : Tween();
}
Tween DOLocalMoveZ(Transform* t, float v, float d) {
    return Check(t, "DOLocalMoveZ") ? Axis(t, 2, v, d, kGetLocal, kSetLocal) : Tween();
}
// by is a displacement, not a target position.
Tween DOBlendableMoveBy(Transform* t, Vec3 by, float d) { return Blendable(t, by, d, false); }
Tween DOBlendableLocalMoveBy(Transform* t, Vec3 by, float d) { return Blendable(t, by, d, true); }

Tween DORotate(Transform* t, Vec3 e, float d, RotateMode m) { return Rotate(t, e, d, m, false); }
Tween DOLocalRotate(Transform* t, Vec3 e, float d, RotateMode m) { return Rotate(t, e, d, m, true); }

// Scales all three axes, z included, unlike the single-number shakes below, which leave z alone.
Tween DOScale(Transform* t, float s, float d) { return DOScale(t, Vec3{s, s, s}, d); }
Tween DOScale(Transform* t, Vec3 end, float d) {
    if (!Check(t, "DOScale")) return {};
    return Value<Vec3>(t, [t] { return t->localScale(); }, [t](Vec3 v) { t->setLocalScale(v); }, end, d);
}
Tween DOScaleX(Transform* t, float v, float d) { return Check(t, "DOScaleX") ? Axis(t, 0, v, d, kGetScale, kSetScale) : Tween(); }
Tween DOScaleY(Transform* t, float v, float d) { return Check(t, "DOScaleY") ? Axis(t, 1, v, d, kGetScale, kSetScale) : Tween(); }
Tween DOScaleZ(Transform* t, float v, float d) { return Check(t, "DOScaleZ") ? Axis(t, 2, v, d, kGetScale, kSetScale) : Tween(); }

// The list is taken by value and moved down to the core, so the caller's vector may change
// afterwards.
Tween DOPath(Transform* t, std::vector<Vec3> w, float d, PathType type, int res) {
    return Path(t, std::move(w), d, type, res, false);
}
Tween DOLocalPath(Transform* t, std::vector<Vec3> w, float d, PathType type, int res) {
    return Path(t, std::move(w), d, type, res, true);
}

// The shake acts on the local position: strength is measured in the parent's space, and the
// transform returns to the local position it had at the start.
Tween DOShakePosition(Transform* t, float d, Vec3 s, int vib, float rnd, bool snap, bool fade) {
    return Shake(t, OffsetChannel::LocalPosition, d, s, vib, rnd, snap, fade, "DOShakePosition");
}
// A single strength shakes x and y only, keeping the depth of a 2D object.
Tween DOShakePosition(Transform* t, float d, float s, int vib, float rnd, bool snap, bool fade) {
    return DOShakePosition(t, d, Vec3{s, s, 0}, vib, rnd, snap, fade);
}
// Strength is in degrees per axis. Rotation and scale shakes pass false for snapping, as rounding
// to whole numbers is offered for positions only.
Tween DOShakeRotation(Transform* t, float d, Vec3 s, int vib, float rnd, bool fade) {
    return Shake(t, OffsetChannel::LocalRotation, d, s, vib, rnd, false, fade, "DOShakeRotation");
}
// A single strength turns about z only, the axis that spins an object in the xy plane.
Tween DOShakeRotation(Transform* t, float d, float s, int vib, float rnd, bool fade) {
    return DOShakeRotation(t, d, Vec3{0, 0, s}, vib, rnd, fade);
}
Tween DOShakeScale(Transform* t, float d, Vec3 s, int vib, float rnd, bool fade) {
    return Shake(t, OffsetChannel::LocalScale, d, s, vib, rnd, false, fade, "DOShakeScale");
}
Tween DOShakeScale(Transform* t, float d, float s, int vib, float rnd, bool fade) {
    return DOShakeScale(t, d, Vec3{s, s, 0}, vib, rnd, fade);
}

// Like the shakes, punches work on local values. The vector is the full first swing, so the
// transform goes out by p and then swings with falling strength.
Tween DOPunchPosition(Transform* t, Vec3 p, float d, int vib, float el, bool snap) {
    return Punch(t, OffsetChannel::LocalPosition, p, d, vib, el, snap, "DOPunchPosition");
}
Tween DOPunchScale(Transform* t, Vec3 p, float d, int vib, float el) {
    return Punch(t, OffsetChannel::LocalScale, p, d, vib, el, false, "DOPunchScale");
}
Tween DOPunchRotation(Transform* t, Vec3 p, float d, int vib, float el) {
    return Punch(t, OffsetChannel::LocalRotation, p, d, vib, el, false, "DOPunchRotation");
}

// power is the height of each hop, added to y on top of the straight move to end.
Tween DOJump(Transform* t, Vec3 end, float power, int jumps, float d) { return Jump(t, end, power, jumps, d, false); }
Tween DOLocalJump(Transform* t, Vec3 end, float power, int jumps, float d) {
    return Jump(t, end, power, jumps, d, true);
}

}  // namespace eng
