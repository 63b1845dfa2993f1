/*
 * Builds the debris pieces by registering, for each break-part id, a sprite painter and a prefab
 * builder that run later with that id. All of a piece's properties start from its pool name: the
 * name gives the block kind, the kind and the piece number give the size, and the size with a seed
 * from the sprite path gives the outline. PaintPiece and BuildPiece each work the outline out
 * again instead of sharing a stored copy, so picture and collider agree only while Outline returns
 * the same points for the same id.
 */
#include "world/debris/break_part_templates.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/layers.hpp"
#include "engine/physics/polygon_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "frame/effects/effect_layer.hpp"
#include "frame/effects/effect_sprites.hpp"
#include "frame/tag_and_layer.hpp"
#include "world/art/art_canvas.hpp"
#include "world/art/block_painters.hpp"
#include "world/debris/brocken_part.hpp"
#include "world/debris/gas_part.hpp"
#include "world/rubblon_data.hpp"

using namespace eng;

namespace {
// Piece names that do not start with their block kind's name.
struct MaterialAlias {
    std::string_view prefix;
    NodeID kind;
};
// MaterialOf tries these in order before it parses the name, and the first matching prefix wins,
// so a longer prefix has to stand before a shorter one it begins with.
constexpr MaterialAlias kAliases[] = {
    {"BrickPart", NodeID::BrickWall},
    {"StoneWall", NodeID::StoneWall},
    {"WoodenStair", NodeID::WoodenStairNormal},
    {"WoodenCabinet", NodeID::WoodenCabinet1},
    {"RedContainer", NodeID::PurpleContainer},
    {"Senseless", NodeID::CentrifugalFurnace},
};

// Cuts at the last "Part", so "GasPart1" becomes "Gas"; a name without it comes back whole. The
// result points into the caller's characters and must not outlive them.
std::string_view StripPart(std::string_view name) {
    size_t p = name.rfind("Part");
    return p == std::string_view::npos ? name : name.substr(0, p);
}

// Reads one character after the last "Part": "GasPart1" gives 1, and a two-digit 12 would also
// give 1. A name with nothing after "Part" counts as piece 1.
int PieceIndex(std::string_view name) {
    size_t p = name.rfind("Part");
    if (p == std::string_view::npos || p + 4 >= name.size()) return 1;
    return std::max(1, name[p + 4] - '0');
}

// A xorshift step: a state of zero would stay zero for good, so the seed must not be zero.
uint64_t Mix(uint64_t& s) {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return s;
}
// Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and never rounds
// up to 1.
float Unit(uint64_t& s) { return float(Mix(s) >> 40) / float(1ull << 24); }

SpritePtr PaintPiece(PrefabsBreakPartName id) {
    const std::string path = BreakPartTemplates::SpritePath(id);
    ArtCanvas c(BreakPartTemplates::PieceSize(id), ArtSeed(path));
    PaintBlock(BreakPartTemplates::MaterialOf(id), c);
    // Cut the painted rectangle down to the shard's outline.
    const auto outline = BreakPartTemplates::Outline(id);
    Texture& tex = *c.texture();
    const float ppu = c.ppu();
    for (int y = 0; y < tex.height(); ++y)
        for (int x = 0; x < tex.width(); ++x) {
            // The centre of the pixel in world units, measured from the middle of the canvas as
            // the outline's points are.
            Vec2 p{(x + 0.5f) / ppu - c.w() / 2, (y + 0.5f) / ppu - c.h() / 2};
            bool inside = true;
            for (size_t i = 0; i < outline.size() && inside; ++i) {
                Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
                // The cross product is zero or positive when the point lies on or to the left of
                // the edge. Being left of all edges means inside only for a convex,
                // counter-clockwise outline.
                inside = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) >= 0;
            }
            // Pixels the material left empty inside the outline turn grey, so the visible shard
            // has no holes where its collider is solid.
            if (!inside) tex.SetPixel32(x, y, Color32{0, 0, 0, 0});
            else if (tex.GetPixel32(x, y).a == 0) tex.SetPixel32(x, y, Color32{90, 90, 90, 255});
        }
    return c.ToSprite(path, FilterMode::Bilinear);
}

// The small flame a burning gas fragment carries for its whole life.
void AddFlame(GameObject& root) {
    EffectLayer flame;
    flame.name = "fire";
    flame.sprite = EffectSprites::Puff();
    flame.order = 6;
    flame.loop = true;
    flame.rate = 14;
    flame.duration = 1.0f;
    flame.lifetime = MinMaxCurve(0.25f, 0.5f);
    flame.speed = MinMaxCurve(0.1f, 0.4f);
    flame.rise = 1.2f;
    flame.size = MinMaxCurve(0.25f, 0.45f);
    flame.grow = LinearCurve{{0, 0.6f}, {0.3f, 1.0f}, {1, 0.2f}};
    flame.randomRotation = true;
    flame.shape = ParticleSystemShapeType::Circle;
    flame.radius = 0.12f;
    flame.colorA = Color(1, 0.85f, 0.35f);
    flame.colorB = Color(1, 0.45f, 0.1f);
    flame.fade = Gradient::FromTo(Color(1, 0.9f, 0.6f, 0.95f), Color(0.8f, 0.2f, 0.05f, 0));
    // Copies the root's layer as it is now, so BuildPiece sets that layer before it calls this.
    flame.AttachChild(root.transform())->gameObject()->setLayer(root.layer());
}

void BuildPiece(PrefabsBreakPartName id, GameObject& root) {
    root.setName(std::string(PoolIdName(id)));
    root.setLayer(Layers::NameToLayer(TagAndLayer::shardsLayerMask));
    auto* sr = root.AddComponent<SpriteRenderer>();
    sr->setSprite(Resources::LoadSprite(BreakPartTemplates::SpritePath(id)));
    sr->setSortingLayerName(TagAndLayer::BuildingSortingLayer);
    sr->setSortingOrder(5);
    auto* rb = root.AddComponent<Rigidbody2D>();
    rb->setUseAutoMass(true);
    auto* col = root.AddComponent<PolygonCollider2D>();
    col->setDensity(BreakPartTemplates::kPieceDensity);
    col->SetPaths({BreakPartTemplates::Outline(id)});

    // BrockenPart::Awake looks this child up by name; under another name the piece would simply
    // never trail dust.
    GameObject* trail = GameObject::Create("duskTrail", &root.transform());
    trail->setLayer(root.layer());
    auto* ps = trail->AddComponent<ParticleSystem>();
    ps->main.loop = true;
    ps->main.duration = 1.0f;
    ps->main.startLifetime = MinMaxCurve(0.6f, 1.0f);
    ps->main.startSpeed = MinMaxCurve(0.05f, 0.3f);
    ps->main.startSize = MinMaxCurve(0.15f, 0.35f);
    ps->main.startColor = MinMaxGradient(Color(0.55f, 0.5f, 0.45f, 0.6f));
    // Dust stays where it was given off instead of moving along with the piece.
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->main.maxParticles = 40;
    ps->emission.rateOverTime = MinMaxCurve(18.0f);
    ps->shape.shapeType = ParticleSystemShapeType::Point;
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color = Gradient::FromTo(Color(0.6f, 0.55f, 0.5f, 0.6f), Color(0.6f, 0.55f, 0.5f, 0.0f));
    ps->setSortingLayerName(TagAndLayer::BuildingSortingLayer);
    ps->setSortingOrder(4);
    // GasPart extends BrockenPart, so a piece gets one or the other, never both. The component
    // comes after the trail, so the child exists when Awake looks for it.
    if (id == PrefabsBreakPartName::GasPart1) {
        AddFlame(root);
        root.AddComponent<GasPart>()->canBurnLayer = TagAndLayer::GetObjectBaseSpearFireLayers();
    } else {
        root.AddComponent<BrockenPart>();
    }
}
}  // namespace

// Alias first, then the name up to "Part" parsed as a block kind, then stone for a name that fits
// neither.
NodeID BreakPartTemplates::MaterialOf(PrefabsBreakPartName id) {
    std::string_view name = PoolIdName(id);
    for (const auto& a : kAliases)
        if (name.starts_with(a.prefix)) return a.kind;
    if (auto k = ParseNodeID(StripPart(name))) return *k;
    return NodeID::StoneWall;
}

Vec2 BreakPartTemplates::PieceSize(PrefabsBreakPartName id) {
    Vec2 block = RubblonData::BlockSize(MaterialOf(id));
    // Pieces 1, 2 and 3 get the factors 1.0, 1.15 and 0.85, and the cycle then repeats.
    const float k = 0.85f + 0.15f * float(PieceIndex(PoolIdName(id)) % 3);
    float w = std::clamp(std::max(block.x, block.y) * 0.18f * k, kMinPieceSide, kMaxPieceSide);
    float h = std::clamp(std::min(block.x, block.y) * 0.6f * k, kMinPieceSide, kMaxPieceSide);
    // Puts the long side on x and thickens the short one by a fifth of it. A 4 by 2 block with
    // factor 1 gives 0.72 and 1.2, so the piece is 1.2 by 0.816.
    return {std::max(w, h), std::min(w, h) * 0.8f + std::max(w, h) * 0.2f};
}

std::vector<Vec2> BreakPartTemplates::Outline(PrefabsBreakPartName id) {
    const Vec2 s = PieceSize(id);
    // The low bit is set because Mix cannot leave zero. The draws below alternate angle and
    // radius; changing their order or number reshapes the pieces.
    uint64_t seed = ArtSeed(SpritePath(id)) | 1;
    std::vector<Vec2> pts;
    for (int i = 0; i < kOutlinePoints; ++i) {
        // Evenly spread angles with a jitter keep the outline convex and never degenerate.
        float a = (float(i) + 0.3f * (Unit(seed) - 0.5f)) / float(kOutlinePoints) * 6.2831853f;
        // At most 1, so no corner leaves the painted rectangle. The angle moves by up to 9 degrees
        // either way, so neighbouring corners are 42 to 78 degrees apart.
        float r = 0.8f + 0.2f * Unit(seed);
        pts.push_back({std::cos(a) * s.x * 0.5f * r, std::sin(a) * s.y * 0.5f * r});
    }
    return pts;
}

// Besides naming the sprite, this text seeds the painting and the outline, so changing it changes
// the shapes too.
std::string BreakPartTemplates::SpritePath(PrefabsBreakPartName id) {
    return "Texture/BrokenParts," + std::string(PoolIdName(id));
}

void RegisterBreakPartTemplates() {
    for (size_t i = 0; i < PoolIdCount<PrefabsBreakPartName>(); ++i) {
        // Relies on the ids running from 0 without gaps. The lambdas copy the id because they can
        // run after the loop has ended.
        auto id = static_cast<PrefabsBreakPartName>(i);
        Resources::RegisterSprite(BreakPartTemplates::SpritePath(id), [id] { return PaintPiece(id); });
        Resources::RegisterPrefab(std::string(PoolIdPath(id)), [id](GameObject& root) { BuildPiece(id, root); },
                                  std::string(PoolIdName(id)));
    }
}

std::vector<std::string> BreakPartTemplates::SpritePaths() {
    std::vector<std::string> paths;
    for (size_t i = 0; i < PoolIdCount<PrefabsBreakPartName>(); ++i)
        paths.push_back(SpritePath(static_cast<PrefabsBreakPartName>(i)));
    return paths;
}
