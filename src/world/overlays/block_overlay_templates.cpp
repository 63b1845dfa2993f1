/*
 * Paints two pictures in code and registers each under a sprite path, together with a pooled
 * prefab that shows it. A prefab's builder looks its picture up by that path, so the path
 * constants are the link between painter, sprite and prefab. Both pictures leave through the same
 * helper, which gives them the border that sliced drawing needs.
 */
#include "world/overlays/block_overlay_templates.hpp"

#include <cmath>
#include <string>

#include "engine/render/sprite_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "frame/pool_ids.hpp"
#include "frame/tag_and_layer.hpp"
#include "world/art/art_canvas.hpp"

using namespace eng;

namespace {
constexpr const char* kAcidSpritePath = "Texture/Overlay/Acid";
constexpr const char* kVinesSpritePath = "Texture/Overlay/Vines";

// The border is set in pixels while callers give world units: at 100 pixels per unit, a rim of
// 0.08 becomes 8 pixels on each side.
SpritePtr Sliced(const ArtCanvas& c, const char* path, float rimUnits) {
    SpritePtr s = c.ToSprite(path, FilterMode::Bilinear);
    const float rim = rimUnits * c.ppu();
    s->setBorder({rim, rim, rim, rim});
    return s;
}

// Corroded, dripping green: a thin wash, darker pits and runs from the top edge.
SpritePtr PaintAcid() {
    ArtCanvas c({2.0f, 2.0f}, ArtSeed(kAcidSpritePath));
    c.Rect(0, 0, c.w(), c.h(), Color(0.45f, 0.85f, 0.15f, 0.35f));
    // Each run hangs 0.3 to 1.1 units down from the top of a 2-unit canvas, so its drop ends
    // between y 0.9 and 1.7.
    for (int i = 0; i < 14; ++i) {
        const float x = c.Rand(0.1f, c.w() - 0.1f), len = c.Rand(0.3f, 1.1f);
        c.Line({x, c.h()}, {x, c.h() - len}, c.Rand(0.04f, 0.09f), Color(0.35f, 0.8f, 0.05f, 0.75f));
        c.Ellipse(x, c.h() - len, 0.07f, 0.09f, Color(0.45f, 0.95f, 0.1f, 0.85f));
    }
    for (int i = 0; i < 24; ++i)
        c.Ellipse(c.Rand(0, c.w()), c.Rand(0, c.h()), c.Rand(0.05f, 0.14f), c.Rand(0.04f, 0.1f),
                  Color(0.2f, 0.45f, 0.05f, 0.6f));
    for (int i = 0; i < 10; ++i)
        c.Ring(c.Rand(0.1f, c.w() - 0.1f), c.Rand(0.1f, c.h() - 0.1f), c.Rand(0.04f, 0.08f), 0.02f,
               Color(0.8f, 1.0f, 0.5f, 0.8f));
    c.Outline(0, 0, c.w(), c.h(), 0.05f, Color(0.3f, 0.7f, 0.05f, 0.7f));
    return Sliced(c, kAcidSpritePath, 0.08f);
}

// Climbing vines: a few winding stems with leaves, mostly see-through.
SpritePtr PaintVines() {
    ArtCanvas c({2.0f, 2.0f}, ArtSeed(kVinesSpritePath));
    const Color stem(0.2f, 0.45f, 0.12f, 0.95f), leaf(0.3f, 0.65f, 0.18f, 0.95f), leafLight(0.45f, 0.8f, 0.25f, 0.95f);
    for (int s = 0; s < 4; ++s) {
        float x = c.Rand(0.15f, c.w() - 0.15f);
        const float phase = c.Rand(0, 6.2831853f);
        Vec2 prev{x, 0};
        for (int k = 1; k <= 20; ++k) {
            // Twenty steps of 0.1 units climb the canvas. Every third step bears a leaf, on
            // alternating sides: k = 3 right, k = 6 left, up to k = 18.
            const float y = c.h() * static_cast<float>(k) / 20;
            const Vec2 p{x + 0.18f * std::sin(phase + y * 4.0f), y};
            c.Line(prev, p, 0.05f, stem);
            if (k % 3 == 0) {
                const float side = (k / 3) % 2 ? 1.0f : -1.0f;
                c.Ellipse(p.x + side * 0.12f, p.y, 0.11f, 0.07f, (k / 3) % 2 ? leaf : leafLight);
            }
            prev = p;
        }
    }
    c.Outline(0, 0, c.w(), c.h(), 0.04f, Color(0.2f, 0.5f, 0.12f, 0.8f));
    return Sliced(c, kVinesSpritePath, 0.08f);
}

void RegisterOverlay(PrefabsSkillName id, const char* name, const char* spritePath) {
    const std::string sprite = spritePath;
    // The builder keeps its own copy of the sprite path but just the pointer for the name, so
    // callers must pass a name that outlives the registration, such as a literal.
    Resources::RegisterPrefab(std::string(PoolIdPath(id)), [name, sprite](GameObject& root) {
        root.setName(name);
        auto* sr = root.AddComponent<SpriteRenderer>();
        sr->setSprite(Resources::LoadSprite(sprite));
        sr->drawMode = SpriteDrawMode::Sliced;
        sr->setSortingLayerName(TagAndLayer::BuildingSortingLayer);
    });
}
}  // namespace

void RegisterBlockOverlayTemplates() {
    // Pictures go in before the prefabs whose builders load them.
    Resources::RegisterSprite(kAcidSpritePath, PaintAcid);
    Resources::RegisterSprite(kVinesSpritePath, PaintVines);
    RegisterOverlay(PrefabsSkillName::AcidTexture, "AcidTexture", kAcidSpritePath);
    RegisterOverlay(PrefabsSkillName::Vines, "Vines", kVinesSpritePath);
}
