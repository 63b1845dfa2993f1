/*
 * Evaluates keyed gradients and curves by straight-line interpolation. Upper finds the first key
 * past t; the Evaluate methods then take the first key before the start, the last one from the end
 * on, or a Mix of the two neighbours. Keys must be in time order, because Upper stops at the first
 * later one.
 */
#include "engine/render/particle_curves.hpp"

namespace eng {

Gradient Gradient::FromTo(Color a, Color b) {
    Gradient g;
    g.colorKeys = {{Color(a.r, a.g, a.b, 1), 0}, {Color(b.r, b.g, b.b, 1), 1}};
    g.alphaKeys = {{a.a, 0}, {b.a, 1}};
    return g;
}

namespace {
// Index of the first key whose time is past t, for keys in time order.
template <class K>
size_t Upper(const std::vector<K>& keys, float t) {
    // Keys sharing a time resolve to the last: with times 0, 0.5, 0.5, 1 and t = 0.5 this returns
    // 3, so mixing starts from the third key.
    size_t i = 0;
    while (i < keys.size() && keys[i].time <= t) ++i;
    return i;
}
// Called for every particle every frame: kept inline, and t is already inside the span.
inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline Color Mix(Color a, Color b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}
}  // namespace

Color Gradient::Evaluate(float t) const {
    Color c = Color::white();
    if (!colorKeys.empty()) {
        size_t i = Upper(colorKeys, t);
        if (i == 0) c = colorKeys.front().color;
        else if (i == colorKeys.size()) c = colorKeys.back().color;
        else {
            const auto& a = colorKeys[i - 1];
            const auto& b = colorKeys[i];
            float span = b.time - a.time;
            // Between keys at 0.2 and 0.6, t = 0.3 gives 0.1 / 0.4, a quarter of the way.
            c = Mix(a.color, b.color, span > 0 ? (t - a.time) / span : 1.0f);
        }
    }
    float alpha = 1;
    if (!alphaKeys.empty()) {
        size_t i = Upper(alphaKeys, t);
        if (i == 0) alpha = alphaKeys.front().alpha;
        else if (i == alphaKeys.size()) alpha = alphaKeys.back().alpha;
        else {
            const auto& a = alphaKeys[i - 1];
            const auto& b = alphaKeys[i];
            float span = b.time - a.time;
            alpha = Mix(a.alpha, b.alpha, span > 0 ? (t - a.time) / span : 1.0f);
        }
    }
    // Replaces whatever alpha the colour keys carried; without alpha keys the result is opaque.
    c.a = alpha;
    return c;
}

float LinearCurve::Evaluate(float t) const {
    if (keys.empty()) return 1;
    size_t i = Upper(keys, t);
    if (i == 0) return keys.front().value;
    if (i == keys.size()) return keys.back().value;
    const CurveKey& a = keys[i - 1];
    const CurveKey& b = keys[i];
    float span = b.time - a.time;
    return Mix(a.value, b.value, span > 0 ? (t - a.time) / span : 1.0f);
}

float LinearCurve::maxValue() const {
    if (keys.empty()) return 1;
    float m = keys.front().value;
    // Straight lines never rise above their end points, so checking the keys is enough.
    for (const CurveKey& k : keys) m = std::max(m, k.value);
    return m;
}

}  // namespace eng
