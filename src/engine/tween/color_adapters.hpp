#pragma once
// Fade and colour tweens for anything with color()/setColor(Color) that is an Object: the
// shared part of the sprite and UI tweens.
#include <memory>

#include "engine/core/log.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/value_tween_core.hpp"

namespace eng {

// Tweens the alpha alone: a tint set by other code during the fade is kept.
template <class C>
Tween FadeTween(C* c, float alpha, float duration, const char* what) {
    if (!c) {
        Log::Warning(Log::Format("{0} on a missing renderer ignored", what));
        return {};
    }
    auto core = std::make_shared<ValueTweenCore<float>>(
        [c] { return c->color().a; },
        [c](float a) {
            Color col = c->color();
            col.a = a;
            c->setColor(col);
        },
        alpha);
    core->duration = duration;
    return Tweens::Start(std::move(core), c);
}

template <class C>
Tween ColorTween(C* c, Color end, float duration, const char* what) {
    if (!c) {
        Log::Warning(Log::Format("{0} on a missing renderer ignored", what));
        return {};
    }
    auto core = std::make_shared<ValueTweenCore<Color>>([c] { return c->color(); },
                                                        [c](Color col) { c->setColor(col); }, end);
    core->duration = duration;
    return Tweens::Start(std::move(core), c);
}

}  // namespace eng
