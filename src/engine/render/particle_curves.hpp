#pragma once
// Value types the particle, line and trail renderers are configured with: a number that is a
// constant or a random pick between two constants, a colour likewise, a colour-and-alpha
// gradient, and a curve of a few keys with straight lines between them.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/core/math.hpp"

namespace eng {

enum class ParticleSystemCurveMode : uint8_t { Constant, TwoConstants };
enum class ParticleSystemGradientMode : uint8_t { Color, TwoColors };

// A constant keeps its value in constantMax, so code that reads the maximum of a curve (the
// longest lifetime of an effect) gets the right answer whichever mode the curve is in.
struct MinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constantMin = 0;
    float constantMax = 0;

    MinMaxCurve() = default;
    MinMaxCurve(float c) : constantMin(c), constantMax(c) {}  // NOLINT: reads like a number
    MinMaxCurve(float lo, float hi)
        : mode(ParticleSystemCurveMode::TwoConstants), constantMin(lo), constantMax(hi) {}

    float constant() const { return constantMax; }
    void setConstant(float c) { constantMax = c; }
    // t01 is a uniform draw in [0, 1]; it is ignored for a constant.
    float Evaluate(float t01) const {
        return mode == ParticleSystemCurveMode::Constant ? constantMax
                                                         : constantMin + (constantMax - constantMin) * t01;
    }
    float minValue() const { return mode == ParticleSystemCurveMode::Constant ? constantMax : std::min(constantMin, constantMax); }
    float maxValue() const { return mode == ParticleSystemCurveMode::Constant ? constantMax : std::max(constantMin, constantMax); }
    bool isRandom() const { return mode == ParticleSystemCurveMode::TwoConstants && constantMin != constantMax; }
};

struct MinMaxGradient {
    ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
    Color colorMin = Color::white();
    Color colorMax = Color::white();

    MinMaxGradient() = default;
    MinMaxGradient(Color c) : colorMin(c), colorMax(c) {}  // NOLINT
    MinMaxGradient(Color lo, Color hi) : mode(ParticleSystemGradientMode::TwoColors), colorMin(lo), colorMax(hi) {}

    Color color() const { return colorMax; }
    void setColor(Color c) { colorMax = c; }
    Color Evaluate(float t01) const {
        return mode == ParticleSystemGradientMode::Color ? colorMax : Color::Lerp(colorMin, colorMax, t01);
    }
};

struct GradientColorKey {
    Color color = Color::white();
    float time = 0;
};
struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

// Colour keys and alpha keys are separate, as artists think of them: a fire goes yellow to
// red while its alpha fades on its own schedule. Keys must be in time order.
struct Gradient {
    std::vector<GradientColorKey> colorKeys{{Color::white(), 0}, {Color::white(), 1}};
    std::vector<GradientAlphaKey> alphaKeys{{1, 0}, {1, 1}};

    void SetKeys(std::vector<GradientColorKey> c, std::vector<GradientAlphaKey> a) {
        colorKeys = std::move(c);
        alphaKeys = std::move(a);
    }
    // A two-key fade from one colour (and alpha) to another.
    static Gradient FromTo(Color a, Color b);
    Color Evaluate(float t) const;
};

struct CurveKey {
    float time = 0;
    float value = 0;
};

// Straight lines between keys, flat beyond the ends. An empty curve is 1 everywhere, so an
// unset size or width curve changes nothing.
struct LinearCurve {
    std::vector<CurveKey> keys;

    LinearCurve() = default;
    LinearCurve(std::initializer_list<CurveKey> k) : keys(k) {}
    static LinearCurve Linear(float from, float to) { return LinearCurve{{0, from}, {1, to}}; }
    float Evaluate(float t) const;
    float maxValue() const;
};

}  // namespace eng
