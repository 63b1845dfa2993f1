#pragma once
// Generated pictures of the palette: one tile per category (its colour and a glyph of what the
// category holds), the selection frame, and each skill's picture: the skill's own template
// (the bomb, the jet, the titan) drawn from its sprites, or a drawn picture of the skill when
// it has no template with sprites yet.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/render/texture.hpp"
#include "skills/skill_id.hpp"

class SkillIconArt {
public:
    static constexpr int kTileSize = 96;
    static constexpr int kFrameSize = 96;
    static constexpr float kFrameThickness = 7;

    enum class Glyph { Bomb, Plane, Vehicle, Storm, Creature, Titan, Titanv2 };

    static constexpr int kPortraitSize = 128;

    // A category's tile, painted once per glyph and colour.
    static eng::SpritePtr Tile(Glyph glyph, eng::Color color);
    // The same tile without a glyph: the backing of a skill's picture.
    static eng::SpritePtr Backdrop(eng::Color color);
    // A rounded outline, tinted by the image that shows it.
    static const eng::SpritePtr& Frame();

    // The templates whose look stands for a skill, the one it releases first ("Object/Tornado").
    static std::vector<std::string> TemplatePaths(SkillID id);
    // The skill's picture, made once: its first registered template drawn from its sprites,
    // else the drawn picture. Never null.
    static eng::SpritePtr Portrait(SkillID id, Glyph categoryGlyph);
    // A template's sprites drawn into a size x size picture, fitted and centred, in their
    // drawing order; null when the template is missing or draws no sprite.
    static eng::SpritePtr RenderTemplate(std::string_view path, int size);
    // The picture drawn in code for a skill without a template to draw.
    static eng::SpritePtr DrawnPicture(SkillID id, Glyph categoryGlyph, int size);
    // Forgets the made pictures (templates registered later are drawn at the next ask).
    static void ForgetPortraits();
    static bool HasPortrait(SkillID id);
};

// On a skill button's picture: paints it once the button shows, so a palette whose panels stay
// closed draws no template; new pictures are made one a frame.
class SkillIconImage final : public eng::Cloneable<SkillIconImage> {
public:
    SkillID skillID = SkillID::none;
    SkillIconArt::Glyph glyph = SkillIconArt::Glyph::Bomb;
    void OnEnable() override;
    void Update() override;

private:
    void Paint();
};
