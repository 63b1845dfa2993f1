/*
 * Builds tween cores and hands them to the current scene's system, which steps them from then on.
 * The returned handle shares the core with the system. Kills and queries go through Find, so in a
 * scene without a tween system they give 0 or false and create nothing.
 */
#include "engine/tween/tweens.hpp"

#include "engine/tween/delay_tween_core.hpp"
#include "engine/tween/tween_sequence_core.hpp"
#include "engine/tween/tween_system.hpp"
#include "engine/tween/value_tween_core.hpp"

namespace eng {
namespace {
// The getter is only stored here; the core calls it in Setup, so the start value is the one
// current when the tween starts, not when it is made.
template <class T>
Tween MakeTo(std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
             const Object* target) {
    auto core = std::make_shared<ValueTweenCore<T>>(std::move(getter), std::move(setter), end);
    core->duration = duration;
    return Tweens::Start(std::move(core), target);
}
}  // namespace

Tween Tweens::Start(std::shared_ptr<TweenCore> core, const Object* target) {
    core->SetTarget(target);
    // Passed as a copy, so the move below still has a pointer to give to the handle.
    TweenSystem::Get().Add(core);
    return Tween(std::move(core));
}

Tween Tweens::To(std::function<float()> g, std::function<void(float)> s, float end, float d, const Object* t) {
    return MakeTo<float>(std::move(g), std::move(s), end, d, t);
}
Tween Tweens::To(std::function<Vec2()> g, std::function<void(Vec2)> s, Vec2 end, float d, const Object* t) {
    return MakeTo<Vec2>(std::move(g), std::move(s), end, d, t);
}
Tween Tweens::To(std::function<Vec3()> g, std::function<void(Vec3)> s, Vec3 end, float d, const Object* t) {
    return MakeTo<Vec3>(std::move(g), std::move(s), end, d, t);
}
Tween Tweens::To(std::function<Color()> g, std::function<void(Color)> s, Color end, float d, const Object* t) {
    return MakeTo<Color>(std::move(g), std::move(s), end, d, t);
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onValue,
                    const Object* target) {
    // Getter and setter share this heap float, which outlives the call because both lambdas own
    // it. Float(2, 5, ...) starts at 2 with a change of 3, so an eased value of 0.5 stores 3.5 and
    // passes it on.
    auto value = std::make_shared<float>(from);
    return MakeTo<float>([value] { return *value; },
                         [value, fn = std::move(onValue)](float v) {
                             *value = v;
                             if (fn) fn(v);
                         },
                         to, duration, target);
}

Tween Tweens::DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale, const Object* owner) {
    auto core = std::make_shared<DelayTweenCore>();
    // A negative or NaN delay fails the comparison and becomes 0.
    core->duration = delay > 0 ? delay : 0;
    core->ease = Ease::Linear;
    core->unscaled = ignoreTimeScale;
    core->onComplete = std::move(fn);
    return Start(std::move(core), owner);
}

TweenSequence Tweens::Sequence(const Object* target) {
    auto core = std::make_shared<TweenSequenceCore>();
    // The handle Start returns is dropped; the typed pointer is kept because TweenSequence is
    // built from it.
    Start(core, target);
    return TweenSequence(std::move(core));
}

int Tweens::Kill(const Object* target, bool complete) {
    auto* s = TweenSystem::Find();
    return s ? s->Kill(target, complete) : 0;
}

int Tweens::KillById(std::string_view id, bool complete) {
    auto* s = TweenSystem::Find();
    return s ? s->KillById(id, complete) : 0;
}

int Tweens::KillAll(bool complete) {
    auto* s = TweenSystem::Find();
    return s ? s->KillAll(complete) : 0;
}

bool Tweens::IsTweening(const Object* target) {
    auto* s = TweenSystem::Find();
    return s && s->IsTweening(target);
}

int Tweens::TotalActive() {
    auto* s = TweenSystem::Find();
    return s ? static_cast<int>(s->ActiveCount()) : 0;
}

}  // namespace eng
