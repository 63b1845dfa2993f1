/*
 * Paints a translucent ice sprite in code and registers it with a pooled prefab that shows it
 * through a sliced renderer. Enabling an overlay resets its alpha to zero and tweens it up, since
 * a reused instance still carries the alpha of its last use.
 */
#include "world/frost/frozen_texture.hpp"

#include "engine/resources/resources.hpp"
#include "engine/tween/sprite_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/pool_ids.hpp"
#include "frame/tag_and_layer.hpp"
#include "world/art/art_canvas.hpp"

using namespace eng;

namespace {
constexpr const char* kFrostSpritePath = "Texture/Overlay/Frost";

SpritePtr PaintFrost() {
    ArtCanvas c({2.0f, 2.0f}, ArtSeed(kFrostSpritePath));
    c.Rect(0, 0, c.w(), c.h(), Color(0.72f, 0.88f, 1.0f, 0.55f));
    for (int i = 0; i < 40; ++i) {
        Vec2 a{c.Rand(0, c.w()), c.Rand(0, c.h())};
        float ang = c.Rand(0, 6.2831853f), len = c.Rand(0.15f, 0.5f);
        Vec2 b{a.x + std::cos(ang) * len, a.y + std::sin(ang) * len};
        c.Line(a, b, 0.03f, Color(1, 1, 1, 0.8f));
    }
    c.Outline(0, 0, c.w(), c.h(), 0.06f, Color(0.9f, 0.97f, 1.0f, 0.9f));
    SpritePtr s = c.ToSprite(kFrostSpritePath, FilterMode::Bilinear);
    // Sliced so the overlay takes any block's size and keeps its icy rim.
    float rim = 0.08f * c.ppu();
    // The border, in pixels, is a little wider than the 0.06 unit outline, so the stretched middle
    // does not take in the rim: at 100 pixels per unit it is 8 against 6.
    s->setBorder({rim, rim, rim, rim});
    return s;
}
}  // namespace

void FrozenTexture::Awake() { frozenSprite = GetComponent<SpriteRenderer>(); }

void FrozenTexture::OnEnable() {
    if (!frozenSprite) return;
    Color col = frozenSprite->color();
    col.a = 0;
    frozenSprite->setColor(col);
    DOFade(frozenSprite, 1.0f, kFadeInSeconds).SetEase(Ease::InSine);
}

void FrozenTexture::OnDisable() {
    // A fade cut short would otherwise go on changing a sprite that is back in the pool.
    if (frozenSprite) Tweens::Kill(frozenSprite);
}

void RegisterFrozenTextureTemplate() {
    Resources::RegisterSprite(kFrostSpritePath, PaintFrost);
    Resources::RegisterPrefab(std::string(PoolIdPath(PrefabsSkillName::FrozenTexture)), [](GameObject& root) {
        root.setName("FrozenTexture");
        auto* sr = root.AddComponent<SpriteRenderer>();
        sr->setSprite(Resources::LoadSprite(kFrostSpritePath));
        sr->drawMode = SpriteDrawMode::Sliced;
        sr->setSortingLayerName(TagAndLayer::BuildingSortingLayer);
        root.AddComponent<FrozenTexture>();
    });
}
