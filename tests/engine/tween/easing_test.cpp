#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/easing.hpp"

using namespace eng;

TEST(Easing, EveryCurveIsExactAtBothEnds) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutFlash); ++i) {
        const Ease e = static_cast<Ease>(i);
        EXPECT_EQ(Easing::Evaluate(e, 0), 0.0f) << Easing::Name(e);
        EXPECT_EQ(Easing::Evaluate(e, 1), 1.0f) << Easing::Name(e);
        EXPECT_EQ(Easing::Evaluate(e, -0.5f), 0.0f) << Easing::Name(e);
        EXPECT_EQ(Easing::Evaluate(e, 1.5f), 1.0f) << Easing::Name(e);
    }
}

TEST(Easing, MidpointTable) {
    struct Case {
        Ease ease;
        float atHalf;
    };
    const Case cases[] = {
        {Ease::Linear, 0.5f},           {Ease::InSine, 1 - std::sqrt(0.5f)}, {Ease::OutSine, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f},        {Ease::InQuad, 0.25f},               {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},        {Ease::InCubic, 0.125f},             {Ease::OutCubic, 0.875f},
        {Ease::InQuart, 0.0625f},       {Ease::InQuint, 0.03125f},           {Ease::OutQuint, 0.96875f},
        {Ease::InExpo, 0.03125f},       {Ease::OutExpo, 0.96875f},           {Ease::InOutExpo, 0.5f},
        {Ease::InOutCirc, 0.5f},        {Ease::OutCirc, std::sqrt(0.75f)},   {Ease::OutBounce, 0.765625f},
        {Ease::InBounce, 1 - 0.765625f},
        // Back: 1 + 0.25 * (1.70158 - 0.5 * 2.70158), above the end value.
        {Ease::OutBack, 1.0876975f},
        // Flash, three steps by default: halfway down the middle step.
        {Ease::Flash, 0.5f},            {Ease::OutFlash, 0.25f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f) << Easing::Name(c.ease);
}

TEST(Easing, ParametersShapeBackElasticAndFlash) {
    // No overshoot: Back becomes a plain cubic.
    EXPECT_NEAR(Easing::Evaluate(Ease::InBack, 0.5f, 0.0f, NAN), 0.125f, 1e-6f);
    // OutElastic swings past the end before settling.
    float peak = 0;
    for (int i = 1; i < 100; ++i) peak = std::max(peak, Easing::Evaluate(Ease::OutElastic, i / 100.0f));
    EXPECT_GT(peak, 1.0f);
    // An even flash count is raised to odd so the curve still ends on the end value; with a
    // period of 1 the flashes fade out instead of falling back to the start.
    EXPECT_EQ(Easing::Evaluate(Ease::Flash, 1, 4, 0), 1.0f);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.4f, 5, 0), 0.0f, 1e-6f);
    EXPECT_GT(Easing::Evaluate(Ease::Flash, 0.4f, 5, 1), 0.3f);
}
