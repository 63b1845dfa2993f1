/*
 * Paints a translucent green sprite and registers it, together with a pooled prefab that shows it,
 * with the resource registry. The registry calls the painter for the sprite and the lambda for the
 * prefab. Each enable starts the component's fade again from zero alpha, and each disable stops
 * it.
 */
#include "world/acid/acid_texture.hpp"

#include <cmath>
#include <string>

#include "engine/resources/resources.hpp"
#include "engine/tween/sprite_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/pool_ids.hpp"
#include "frame/tag_and_layer.hpp"
#include "world/art/art_canvas.hpp"

using namespace eng;

namespace {
constexpr const char* kAcidSpritePath = "Texture/Overlay/Acid";

SpritePtr PaintAcid() {
    ArtCanvas c({2.0f, 2.0f}, ArtSeed(kAcidSpritePath));
    c.Rect(0, 0, c.w(), c.h(), Color(0.45f, 0.85f, 0.15f, 0.35f));
    // Pits and runs eaten into the surface.
    for (int i = 0; i < 18; ++i) {
        const float x = c.Rand(0.1f, c.w() - 0.1f), y = c.Rand(0.1f, c.h() - 0.1f), r = c.Rand(0.05f, 0.18f);
        c.Ellipse(x, y, r, r * 0.8f, Color(0.2f, 0.45f, 0.05f, 0.75f));
        c.Line({x, y}, {x + c.Rand(-0.05f, 0.05f), y - c.Rand(0.1f, 0.4f)}, 0.04f, Color(0.6f, 1.0f, 0.25f, 0.7f));
    }
    c.Outline(0, 0, c.w(), c.h(), 0.05f, Color(0.55f, 0.95f, 0.2f, 0.8f));
    SpritePtr s = c.ToSprite(kAcidSpritePath, FilterMode::Bilinear);
    // Sliced so the overlay takes any block's size.
    const float rim = 0.06f * c.ppu();
    // The border is in pixels: this 2 by 2 canvas gets 32 pixels per unit, so the rim is 0.06 * 32
    // = 1.92.
    s->setBorder({rim, rim, rim, rim});
    return s;
}
}  // namespace

void AcidTexture::Awake() { acidSprite = GetComponent<SpriteRenderer>(); }

void AcidTexture::OnEnable() {
    if (!acidSprite) return;
    Color col = acidSprite->color();
    // A reused object still has the alpha its last fade reached, so it is cleared first.
    col.a = 0;
    acidSprite->setColor(col);
    DOFade(acidSprite, 1.0f, kFadeInSeconds).SetEase(Ease::InSine);
}

void AcidTexture::OnDisable() {
    // Otherwise the fade could keep changing a renderer that is back in the pool.
    if (acidSprite) Tweens::Kill(acidSprite);
}

void RegisterAcidTextureTemplate() {
    Resources::RegisterSprite(kAcidSpritePath, PaintAcid);
    Resources::RegisterPrefab(std::string(PoolIdPath(PrefabsSkillName::AcidTexture)), [](GameObject& root) {
        root.setName("AcidTexture");
        auto* sr = root.AddComponent<SpriteRenderer>();
        sr->setSprite(Resources::LoadSprite(kAcidSpritePath));
        sr->drawMode = SpriteDrawMode::Sliced;
        sr->setSortingLayerName(TagAndLayer::BuildingSortingLayer);
        root.AddComponent<AcidTexture>();
    });
}
