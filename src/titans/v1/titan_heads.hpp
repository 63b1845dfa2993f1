#pragma once
// The heads of the titans of this folder: what each is named for, painted in code, and the
// children each titan's code reads.
#include "engine/core/math.hpp"
#include "titans/titan_builder.hpp"

class ArtCanvas;

class TitanHeads {
public:
    static constexpr eng::Vec2 kRadioHeadSize{4.0f, 3.0f};
    static constexpr eng::Vec2 kClockHeadSize{3.6f, 3.6f};

    // A boxy radio set: speaker grille, tuning dial with its needle, two knobs, a carry handle.
    static void PaintRadio(ArtCanvas& c, const TitanPalette& p);
    // An alarm clock: the dial with its twelve marks and hands, the rim, two bells on top.
    static void PaintClock(ArtCanvas& c, const TitanPalette& p);

    static void FinishRadio(TitanBuildContext& ctx);
    static void FinishClock(TitanBuildContext& ctx);
    // The pooled things their weapons fire: the radio bullet and aim marker, the clock shell.
    static void RegisterShots();
};
