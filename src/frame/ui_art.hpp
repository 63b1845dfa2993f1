#pragma once
// Generated pictures of the widgets: a white rounded rectangle (nine-sliced and tinted by
// each widget), a disc and a gear. Painted once per process with soft one-pixel edges.
#include "engine/render/texture.hpp"


class UiArt {
public:
    static constexpr int kRoundedSize = 64;
    static constexpr int kRoundedRadius = 18;
    static constexpr int kDiscSize = 128;
    static constexpr int kGearSize = 128;
    static constexpr int kGearTeeth = 8;

    static const eng::SpritePtr& RoundedRect();
    // A rounded rectangle painted at its own size (canvas units), so it needs no slicing.
    static eng::SpritePtr RoundedRect(int width, int height, int radius);
    static const eng::SpritePtr& Disc();
    static const eng::SpritePtr& Gear();
    static const eng::SpritePtr& Spinner();
    // The tutorials' pointing hand; its fingertip is at (0.16, 0.88) of the picture.
    static const eng::SpritePtr& Hand();
    static const eng::SpritePtr& Star();
    // The aim arrow of the drag skills in three pieces, each pointing along +x: the fletched
    // tail, a length of shaft and the barbed head.
    static constexpr int kArrowPieceW = 128;
    static constexpr int kArrowPieceH = 64;
    static const eng::SpritePtr& ArrowTail();
    static const eng::SpritePtr& ArrowShaft();
    static const eng::SpritePtr& ArrowHead();

private:
    static eng::SpritePtr Paint(int w, int h, float (*coverage)(float x, float y, int w, int h), float border,
                                const char* name);
    static eng::SpritePtr PaintRounded(int w, int h, float border, const char* name);
};
