#pragma once
// Generated pictures of the palette: one tile per category (its colour and a glyph of what the
// category holds), the selection frame, and the short label drawn over each skill's tile.
#include <string>
#include <string_view>

#include "engine/render/texture.hpp"

class SkillIconArt {
public:
    static constexpr int kTileSize = 96;
    static constexpr int kFrameSize = 96;
    static constexpr float kFrameThickness = 7;

    enum class Glyph { Bomb, Plane, Vehicle, Storm, Creature, Titan, Titanv2 };

    // A category's tile, painted once per glyph and colour.
    static eng::SpritePtr Tile(Glyph glyph, eng::Color color);
    // A rounded outline, tinted by the image that shows it.
    static const eng::SpritePtr& Frame();
    // Up to three letters or digits that tell a skill apart on its tile: "GBU", "AB", "RPG".
    static std::string Initials(std::string_view skillName);
};
