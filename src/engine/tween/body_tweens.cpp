/*
 * Builds tweens that move a Rigidbody2D through MovePosition. Each public function checks the
 * body, then wraps a getter, a setter and the end value in a ValueTweenCore that Start passes on
 * to Tweens::Start. The lambdas hold the raw body pointer, so the body must still exist whenever
 * they run.
 */
#include "engine/tween/body_tweens.hpp"

#include "engine/core/log.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/value_tween_core.hpp"

namespace eng {
namespace {

bool Check(const Rigidbody2D* b, const char* what) {
    if (b) return true;
    Log::Warning(Log::Format("{0} on a missing body ignored", what));
    return false;
}

Tween Start(std::shared_ptr<TweenCore> core, float duration, Rigidbody2D* b) {
    // Set before the move below, after which core must not be used.
    core->duration = duration;
    return Tweens::Start(std::move(core), b);
}

// One axis; the other is read from the body at each apply.
Tween Axis(Rigidbody2D* b, bool isX, float end, float duration) {
    return Start(std::make_shared<ValueTweenCore<float>>(
                     [b, isX] { return isX ? b->position().x : b->position().y; },
                     [b, isX](float v) {
                         // With the body at (2, 5), an x tween at v = 3 asks for (3, 5).
                         Vec2 p = b->position();
                         (isX ? p.x : p.y) = v;
                         b->MovePosition(p);
                     },
                     end),
                 duration, b);
}

}  // namespace

Tween DOMove(Rigidbody2D* b, Vec2 end, float duration) {
    // A null body starts nothing and yields a default Tween.
    if (!Check(b, "DOMove")) return {};
    return Start(std::make_shared<ValueTweenCore<Vec2>>([b] { return b->position(); },
                                                        [b](Vec2 p) { b->MovePosition(p); }, end),
                 duration, b);
}

Tween DOMoveX(Rigidbody2D* b, float x, float duration) {
    return Check(b, "DOMoveX") ? Axis(b, true, x, duration) : Tween();
}

Tween DOMoveY(Rigidbody2D* b, float y, float duration) {
    return Check(b, "DOMoveY") ? Axis(b, false, y, duration) : Tween();
}

}  // namespace eng
