#pragma once
// The generated particle art every effect template shares: made once on first use, white (or
// nearly) so each layer tints them with its own colours. Nothing here is per copy, so hundreds
// of pooled effects cost one texture each.
#include "engine/render/texture.hpp"

class EffectSprites {
public:
    static constexpr int kPuffSize = 64;
    static constexpr int kSmallSize = 16;
    static constexpr float kPixelsPerUnit = 64.0f;

    // A soft, lumpy cloud for smoke, dust, fireballs and mist.
    static const eng::SpritePtr& Puff();
    // A small bright dot with a hard core: sparks, embers, droplets, glitter.
    static const eng::SpritePtr& Spark();
    // A thin glowing circle for shock rings, halos and portals.
    static const eng::SpritePtr& Ring();
    // A flat ring seen edge on, four times wider than high: the nuclear shock wave.
    static const eng::SpritePtr& FlatRing();
    // A sharp triangle: ice, rock and confetti chips.
    static const eng::SpritePtr& Shard();
    // A jagged bolt, twice as high as wide.
    static const eng::SpritePtr& Bolt();
    static const eng::SpritePtr& Leaf();
    // A tall thorn standing on its base.
    static const eng::SpritePtr& Spike();
    // A red seal stamp with golden brush strokes, for the dragon's arrival.
    static const eng::SpritePtr& Glyph();
};
