/*
 * Paints the palette's icon sprites pixel by pixel. Tiles and the frame come from signed distance
 * shapes. A skill's portrait is first composed from the sprites of its template; when that gives
 * nothing, or something mostly clear, a picture built of coloured layers takes its place.
 * Portraits are kept by skill id until they are forgotten, tiles by glyph and colour. The image
 * component asks for its portrait until its image has a sprite, and spreads the making of new ones
 * over frames.
 */
#include "skills/skill_icon_art.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/image.hpp"

using namespace eng;

namespace {

// Coverage of a shape whose signed distance (negative inside) is d, over one pixel.
float Soft(float d) { return Mathf::Clamp01(0.5f - d); }

// Measures to the box shrunk by r and then takes r off, which rounds the corners. The hypot term
// serves points outside the inner box, the min term those within it. With half sizes 10 and r 2, a
// point 13 to the right of the centre gives 5 + 0 - 2 = 3, and the centre itself 0 - 8 - 2 = -10.
// Keep r no larger than either half size.
float RoundedBoxDistance(float x, float y, float cx, float cy, float hw, float hh, float r) {
    const float qx = std::abs(x - cx) - (hw - r), qy = std::abs(y - cy) - (hh - r);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float CircleDistance(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

// Distance to a convex polygon given counter-clockwise; negative inside.
template <size_t N>
float PolygonDistance(float x, float y, const float (&pts)[N][2]) {
    // The largest of the signed distances to the edge lines: inside, all are negative and the
    // nearest edge wins. Beyond a corner the result is shorter than the true distance, which
    // matters little for a soft edge one pixel wide. Points listed clockwise would turn the
    // normals inward and the sign over.
    float inside = -1e9f;
    for (size_t i = 0; i < N; ++i) {
        const float* a = pts[i];
        const float* b = pts[(i + 1) % N];
        const float ex = b[0] - a[0], ey = b[1] - a[1];
        // Neighbouring points must differ, as a zero length would be divided by below.
        const float len = std::hypot(ex, ey);
        // Outward normal of a counter-clockwise edge.
        const float nx = ey / len, ny = -ex / len;
        inside = std::max(inside, (x - a[0]) * nx + (y - a[1]) * ny);
    }
    return inside;
}

// Glyph coverage in a unit square (0..1, y up).
float GlyphCoverage(SkillIconArt::Glyph g, float u, float v, float px) {
    // Shapes are measured in units of the square, while Soft expects pixels, so px is the size of
    // one pixel. At 1/96, a point 0.005 outside is 0.48 of a pixel out and still gets a coverage
    // of 0.02.
    auto cov = [px](float d) { return Soft(d / px); };
    switch (g) {
        case SkillIconArt::Glyph::Bomb: {
            const float body = CircleDistance(u, v, 0.46f, 0.42f, 0.24f);
            const float neck = RoundedBoxDistance(u, v, 0.62f, 0.66f, 0.07f, 0.07f, 0.02f);
            const float spark = CircleDistance(u, v, 0.73f, 0.78f, 0.055f);
            // The smallest distance joins the shapes into one outline, so overlaps are not painted
            // twice.
            return cov(std::min({body, neck, spark}));
        }
        case SkillIconArt::Glyph::Plane: {
            const float fuselage = RoundedBoxDistance(u, v, 0.5f, 0.5f, 0.07f, 0.33f, 0.07f);
            const float wings[3][2] = {{0.14f, 0.44f}, {0.86f, 0.44f}, {0.5f, 0.66f}};
            const float tail[3][2] = {{0.32f, 0.18f}, {0.68f, 0.18f}, {0.5f, 0.30f}};
            return cov(std::min({fuselage, PolygonDistance(u, v, wings), PolygonDistance(u, v, tail)}));
        }
        case SkillIconArt::Glyph::Vehicle: {
            const float hull = RoundedBoxDistance(u, v, 0.5f, 0.45f, 0.32f, 0.1f, 0.04f);
            const float turret = RoundedBoxDistance(u, v, 0.45f, 0.6f, 0.13f, 0.07f, 0.05f);
            const float barrel = RoundedBoxDistance(u, v, 0.68f, 0.63f, 0.16f, 0.025f, 0.02f);
            const float w1 = CircleDistance(u, v, 0.3f, 0.3f, 0.07f), w2 = CircleDistance(u, v, 0.5f, 0.3f, 0.07f),
                        w3 = CircleDistance(u, v, 0.7f, 0.3f, 0.07f);
            return cov(std::min({hull, turret, barrel, w1, w2, w3}));
        }
        case SkillIconArt::Glyph::Storm: {
            const float upper[4][2] = {{0.58f, 0.86f}, {0.34f, 0.48f}, {0.52f, 0.48f}, {0.72f, 0.86f}};
            const float lower[3][2] = {{0.46f, 0.54f}, {0.36f, 0.12f}, {0.68f, 0.54f}};
            return cov(std::min(PolygonDistance(u, v, upper), PolygonDistance(u, v, lower)));
        }
        case SkillIconArt::Glyph::Creature: {
            // The larger of one distance and another negated cuts the second shape out of the
            // first: here a ring between radii 0.2 and 0.3.
            const float eye = std::max(CircleDistance(u, v, 0.5f, 0.5f, 0.3f), -CircleDistance(u, v, 0.5f, 0.5f, 0.2f));
            const float pupil = CircleDistance(u, v, 0.55f, 0.5f, 0.1f);
            return cov(std::min(eye, pupil));
        }
        case SkillIconArt::Glyph::Titan: {
            const float head = RoundedBoxDistance(u, v, 0.5f, 0.52f, 0.26f, 0.28f, 0.06f);
            const float eyes = std::min(CircleDistance(u, v, 0.4f, 0.58f, 0.055f), CircleDistance(u, v, 0.6f, 0.58f, 0.055f));
            const float mouth = RoundedBoxDistance(u, v, 0.5f, 0.38f, 0.12f, 0.03f, 0.02f);
            // Eyes and mouth are joined first and then cut from the head together, so the tile
            // shows through them.
            return cov(std::max(head, -std::min(eyes, mouth)));
        }
        case SkillIconArt::Glyph::Titanv2: {
            const float hex[6][2] = {{0.5f, 0.16f}, {0.8f, 0.33f}, {0.8f, 0.67f}, {0.5f, 0.84f}, {0.2f, 0.67f}, {0.2f, 0.33f}};
            const float ring = std::max(PolygonDistance(u, v, hex), -(CircleDistance(u, v, 0.5f, 0.5f, 0.14f)));
            return cov(ring);
        }
    }
    return 0;
}

// Blends the colours alone, from a at t = 0 to b at t = 1; the alphas of both are ignored in
// favour of the one passed in.
Color32 Mix(Color a, Color b, float t, float alpha) {
    Color c{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, alpha};
    return Color32::From(c);
}

}  // namespace

namespace {

// A negative glyph paints the bare tile. Backdrop passes -1, which also gives plain tiles cache
// keys of their own.
SpritePtr PaintTile(int glyph, Color color) {
    static std::map<std::tuple<int, int, int, int>, SpritePtr> cache;
    // Channels are cut to whole steps, 0.5 to 127, so nearly equal colours share the tile painted
    // first. Alpha is left out of the key because it has no effect on the pixels.
    const auto key = std::make_tuple(glyph, static_cast<int>(color.r * 255),
                                     static_cast<int>(color.g * 255), static_cast<int>(color.b * 255));
    if (auto it = cache.find(key); it != cache.end()) return it->second;

    const int n = SkillIconArt::kTileSize;
    auto tex = std::make_shared<Texture>(n, n, "SkillTile");
    tex->filterMode = FilterMode::Bilinear;
    const Color dark{color.r * 0.55f, color.g * 0.55f, color.b * 0.55f, 1};
    // Halfway from the tile's colour to white: a channel of 0.2 becomes 0.6.
    const Color light{0.5f + color.r * 0.5f, 0.5f + color.g * 0.5f, 0.5f + color.b * 0.5f, 1};
    const float h = n * 0.5f;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float fx = x + 0.5f, fy = y + 0.5f;
            // Measured at pixel centres, with the box one pixel short of the border on each side,
            // which leaves room for the soft edge.
            const float tile = Soft(RoundedBoxDistance(fx, fy, h, h, h - 1, h - 1, n * 0.2f));
            // Lit from above: the tile darkens toward its foot.
            const float shade = fy / n;
            Color base{dark.r + (color.r - dark.r) * shade, dark.g + (color.g - dark.g) * shade,
                       dark.b + (color.b - dark.b) * shade, 1};
            // The sign is tested before the cast to the enum. Even at full coverage the glyph goes
            // only 45 percent of the way to the light colour, so it stays a mark within the tile.
            const float g =
                glyph < 0 ? 0.0f : GlyphCoverage(static_cast<SkillIconArt::Glyph>(glyph), fx / n, fy / n, 1.0f / n) * 0.45f;
            tex->SetPixel32(x, y, Mix(base, light, g, tile));
        }
    tex->Apply();
    SpritePtr s = Sprite::Create(tex, {0, 0, static_cast<float>(n), static_cast<float>(n)}, {0.5f, 0.5f}, 100, "SkillTile");
    cache[key] = s;
    return s;
}

}  // namespace

SpritePtr SkillIconArt::Tile(Glyph glyph, Color color) { return PaintTile(static_cast<int>(glyph), color); }
SpritePtr SkillIconArt::Backdrop(Color color) { return PaintTile(-1, color); }

const SpritePtr& SkillIconArt::Frame() {
    // Painted on the first call and kept in a static, so the reference handed out stays valid.
    static SpritePtr s = [] {
        const int n = kFrameSize;
        auto tex = std::make_shared<Texture>(n, n, "SkillFrame");
        tex->filterMode = FilterMode::Bilinear;
        const float h = n * 0.5f;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const float d = RoundedBoxDistance(x + 0.5f, y + 0.5f, h, h, h - 1, h - 1, n * 0.2f);
                // Two coverages multiplied: within the outer edge, and not deeper than the
                // thickness. At a depth equal to the thickness the second factor is 0.5, and half
                // a pixel deeper it is 0, leaving the middle clear.
                const float a = Soft(d) * Soft(-d - kFrameThickness);
                tex->SetPixel32(x, y, Color32{255, 255, 255, static_cast<uint8_t>(std::lround(a * 255))});
            }
        tex->Apply();
        return Sprite::Create(tex, {0, 0, static_cast<float>(n), static_cast<float>(n)}, {0.5f, 0.5f}, 100, "SkillFrame");
    }();
    return s;
}


// ---------------- skill pictures ----------------

std::vector<std::string> SkillIconArt::TemplatePaths(SkillID id) {
    using S = SkillID;
    switch (id) {
        case S::rpg: return {"Object/RpgGun"};
        case S::AtomBomb: return {"Object/AtomBomb"};
        case S::C4: return {"Object/C4"};
        case S::CruiseMissile: return {"Object/CruiseMissile"};
        case S::RocketArtillery: return {"Object/ArtilleryTruck"};
        case S::GBU_57: return {"Object/GBU_57Bomb"};
        case S::ClusterBomb: return {"Object/ClusterBomb"};
        case S::Tornado: return {"Object/Tornado"};
        case S::Volcano: return {"Object/Volcano"};
        case S::Ice: return {"Object/IceColumn"};
        case S::Fire: return {"Object/FireDrag"};
        case S::BlackHole: return {"Object/BlackHole"};
        case S::Meteorite: return {"Object/MeteoriteBlock"};
        case S::TeleportGate: return {"Object/TeleportGate"};
        case S::GravityWeapon: return {"Object/GravityWeapon"};
        case S::NutOfVines: return {"Object/NutOfVines"};
        case S::Dragon: return {"Object/Dragon"};
        case S::Worm: return {"Object/Worm"};
        case S::SkibidiMotherShip: return {"Object/ToiletMotherShip"};
        case S::A10Warthog: return {"Object/a10Warthog"};
        case S::C130Hercules: return {"Object/C130Hercules"};
        case S::Tank: return {"Object/Tank"};
        case S::DroneBomb: return {"Object/DroneBomb"};
        case S::AH64Apache: return {"Object/AH64Apache"};
        case S::K300PBastion: return {"Object/K300PBastionTruck"};
        case S::FireWorkBox: return {"Object/FireWorkBox"};
        case S::UFO: return {"Object/UFO"};
        case S::AcidRain: return {"Object/AcidRain"};
        case S::ShockWave: return {"Object/ShockWaveExplode"};
        case S::ClickGun: return {"Object/ClickGun"};
        case S::Loudspeaker: return {"Object/LoudspeakerBomb"};
        case S::Magnet: return {"Object/Magnet"};
        // Portrait tries paths in order and stops at the first that gives a picture, so the second
        // here is a fallback.
        case S::PizzaGrenade: return {"Object/PizzaGrenade", "Object/PizzaGrenadeBlock"};
        case S::KamikazeSkibidi: return {"Object/KamikazeSkibidi"};
        case S::Hwasong12: return {"Object/Hwasong12"};
        case S::Yo_Yo: return {"Object/Yo_Yo"};
        case S::MonsterPlant: return {"Object/MonsterPlant"};
        case S::Geysers: return {"Object/Geysers"};
        case S::BallLighting: return {"Object/LightingBall"};
        case S::LightGun: return {"Object/LightGun"};
        case S::DragonDance: return {"Object/DragonDance"};
        case S::AstroToilet: return {"Object/AstroToilet"};
        case S::AstroDuchess: return {"Object/AstroDuchess"};
        // The titans drop from the templates their managers load.
        case S::TitanSpeakerMan: return {"Object/SpeakerMan"};
        case S::TitanCameraMan: return {"Object/CameraMan"};
        case S::TitanTVMan: return {"Object/TiviMan"};
        case S::ClockMan: return {"Object/ClockMan"};
        case S::TitanSonar: return {"Object/SonaMan"};
        case S::TitanAlien: return {"Object/TitanAlien"};
        case S::TitanDrillMan: return {"Object/DrillMan"};
        case S::TVWomen: return {"Object/TiviWomen"};
        case S::ToiletEmperor: return {"Object/ToiletEmperor"};
        case S::TitanPC: return {"Object/TitanPC"};
        case S::DestroyedTitansDuo: return {"Object/DestroyedTitansDuo"};
        case S::TitanRadio: return {"Object/TitanRadio"};
        case S::AstroGToilet: return {"Object/AstroGToilet"};
        case S::MostlySirenTitan: return {"Object/MostlySirenTitan"};
        case S::ErlangShen: return {"Object/ErlangShen"};
        case S::Wukong: return {"Object/Wukong"};
        default: break;
    }
    // An id not listed above whose name ends in a lower-case "v2" takes its own name as the
    // template: "Foov2" would give "Object/Foov2".
    if (std::string_view(SkillIDs::Name(id)).ends_with("v2"))
        return {"Object/" + std::string(SkillIDs::Name(id))};
    // With no path to try, Portrait goes straight to the drawn picture.
    return {};
}

namespace {

// One sprite made ready for sampling. lo and hi box it in its own units before any flip, wmin and
// wmax bound it in the world, and toLocal leads from the world back to its own units. The sprite
// is borrowed, not owned.
struct Piece {
    const Sprite* sprite;
    Affine toLocal;
    Vec2 lo, hi;
    Vec2 wmin, wmax;
    Color color;
    bool flipX, flipY;
};

// Whether the renderer draws with its template: enabled, with every object between it and the
// template's top active (the top itself is held inactive while it is drawn).
bool ShownInTemplate(const SpriteRenderer* sr, const Transform* top) {
    // Nearly clear sprites are left out as well, so one that can hardly be seen does not stretch
    // the bounds that set the picture's scale.
    if (!sr->enabled() || !sr->sprite() || sr->color().a <= 0.02f) return false;
    for (const Transform* t = sr->transform(); t && t != top; t = t->parent())
        if (!t->gameObject()->activeSelf()) return false;
    return true;
}

// Lays src over dst for colours not multiplied by their alpha, hence the division by the resulting
// alpha. Half-clear white over solid black gives a solid 0.5 grey; over a clear pixel the white
// stays white at alpha 0.5.
Color Over(Color dst, Color src) {
    const float a = src.a + dst.a * (1 - src.a);
    // With both colours clear the division below would be zero by zero.
    if (a <= 0) return {0, 0, 0, 0};
    auto ch = [&](float s, float d) { return (s * src.a + d * dst.a * (1 - src.a)) / a; };
    return {ch(src.r, dst.r), ch(src.g, dst.g), ch(src.b, dst.b), a};
}

Color Sample(const Piece& p, Vec2 local) {
    // Mirroring the point instead of the sprite lets the box test and the texel lookup work as if
    // there were no flip.
    if (p.flipX) local.x = -local.x;
    if (p.flipY) local.y = -local.y;
    if (local.x < p.lo.x || local.x >= p.hi.x || local.y < p.lo.y || local.y >= p.hi.y) return {0, 0, 0, 0};
    const Texture& tex = *p.sprite->texture();
    const Rect r = p.sprite->rect();
    const float u = (local.x - p.lo.x) / (p.hi.x - p.lo.x), v = (local.y - p.lo.y) / (p.hi.y - p.lo.y);
    // The fraction across the box is carried to the sprite's rectangle in its texture: for a
    // rectangle at x 64, 32 wide, 0.5 reads column 80. The clamp keeps the index inside the
    // texture.
    const int tx = Mathf::Clamp(static_cast<int>(r.x + u * r.width), 0, tex.width() - 1);
    const int ty = Mathf::Clamp(static_cast<int>(r.y + v * r.height), 0, tex.height() - 1);
    Color c = tex.GetPixel(tx, ty);
    return {c.r * p.color.r, c.g * p.color.g, c.b * p.color.b, c.a * p.color.a};
}

}  // namespace

// Copies the template into the current scene, gathers its visible sprites, then paints them back
// to front. Null means no picture: a size of zero or less, no such template, no scene, or nothing
// visible in it. Portrait answers null by trying the next path.
SpritePtr SkillIconArt::RenderTemplate(std::string_view path, int size) {
    if (size <= 0 || !Resources::HasPrefab(path) || !Scene::HasCurrent()) return nullptr;
    const Prefab* prefab = Resources::LoadPrefab(path);
    if (!prefab) return nullptr;
    Scene& scene = Scene::Current();
    // Held inactive: nothing of it wakes, moves or is seen; only its sprites are read.
    GameObject* root = scene.Instantiate(*prefab, nullptr, false);
    if (!root) return nullptr;
    std::vector<std::pair<int64_t, Piece>> pieces;
    // The bounds start inside out, so the first corner seen replaces both ends.
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (SpriteRenderer* sr : root->GetComponentsInChildren<SpriteRenderer>(true)) {
        if (!ShownInTemplate(sr, root->transformPtr())) continue;
        const Sprite& sp = *sr->sprite();
        if (!sp.texture() || sp.rect().width <= 0 || sp.rect().height <= 0) continue;
        Piece p{&sp, {}, {}, {}, {}, {}, sr->color(), sr->flipX, sr->flipY};
        if (sr->drawMode == SpriteDrawMode::Simple) {
            p.lo = sp.boundsMin();
            p.hi = sp.boundsMax();
        } else {
            // Outside simple mode the box comes from the renderer's own size, placed around the
            // pivot: 4 by 2 with a centred pivot spans -2 to 2 and -1 to 1. Sample then stretches
            // the whole sprite over it.
            const Vec2 s = sr->size(), pv = sp.pivotNormalized();
            p.lo = {-pv.x * s.x, -pv.y * s.y};
            p.hi = {(1 - pv.x) * s.x, (1 - pv.y) * s.y};
        }
        // Sample divides by the width and height of this box, so an empty one must not get
        // through.
        if (p.hi.x - p.lo.x <= 0 || p.hi.y - p.lo.y <= 0) continue;
        const Affine& toWorld = sr->transform()->localToWorld();
        // Painting goes from a grid point back to the sprite, which leaves no holes when the
        // sprite is turned or enlarged.
        p.toLocal = toWorld.Inverse();
        p.wmin = {1e9f, 1e9f};
        p.wmax = {-1e9f, -1e9f};
        // All four corners are carried over, since under a rotation any of them may be the
        // outermost. They are mirrored in the same way as the point in Sample, so the bounds agree
        // with what is painted.
        for (float cx : {p.lo.x, p.hi.x})
            for (float cy : {p.lo.y, p.hi.y}) {
                const Vec3 w = toWorld.MultiplyPoint({p.flipX ? -cx : cx, p.flipY ? -cy : cy, 0});
                p.wmin = {std::min(p.wmin.x, w.x), std::min(p.wmin.y, w.y)};
                p.wmax = {std::max(p.wmax.x, w.x), std::max(p.wmax.y, w.y)};
            }
        lo = {std::min(lo.x, p.wmin.x), std::min(lo.y, p.wmin.y)};
        hi = {std::max(hi.x, p.wmax.x), std::max(hi.y, p.wmax.y)};
        pieces.emplace_back(sr->sortKey(), p);
    }
    // Removed before the empty test, so both ways out leave no copy in the scene.
    eng::Destroy(root);
    if (pieces.empty()) return nullptr;
    // Lower keys come first, so higher ones are painted over them. The stable sort keeps sprites
    // with equal keys in the order they were found.
    std::stable_sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    // Fitted into the picture with a small margin, centred on both axes.
    const float span = std::max(hi.x - lo.x, hi.y - lo.y);
    if (span <= 0) return nullptr;
    // The longer side takes 90 percent of the picture: a span of 9 units at size 100 gives 0.1
    // units a pixel.
    const float unitsPerPixel = span / (size * 0.9f);
    const Vec2 mid{(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f};
    // Painted piece by piece over a finer grid (2x2 samples a pixel, for smooth edges), each
    // piece only over its own box, then averaged down.
    constexpr int kSub = 2;
    const int n = size * kSub;
    const float unitsPerSample = unitsPerPixel / kSub;
    std::vector<Color> grid(static_cast<size_t>(n) * static_cast<size_t>(n), Color{0, 0, 0, 0});
    // World to grid along one axis, with the middle of the bounds at n / 2. At size 100 and 0.05
    // units a sample, a point 1 unit right of the middle falls at 120. The wx and wy lines below
    // are the way back, taken at sample centres.
    auto toGrid = [&](float w, float m) { return (w - m) / unitsPerSample + n * 0.5f; };
    for (const auto& [key, p] : pieces) {
        // Rounded outward so that edge samples are not lost, then held to the grid so that the
        // indices stay valid.
        const int x0 = std::max(0, static_cast<int>(std::floor(toGrid(p.wmin.x, mid.x))));
        const int x1 = std::min(n, static_cast<int>(std::ceil(toGrid(p.wmax.x, mid.x))));
        const int y0 = std::max(0, static_cast<int>(std::floor(toGrid(p.wmin.y, mid.y))));
        const int y1 = std::min(n, static_cast<int>(std::ceil(toGrid(p.wmax.y, mid.y))));
        for (int gy = y0; gy < y1; ++gy)
            for (int gx = x0; gx < x1; ++gx) {
                const float wx = mid.x + (gx + 0.5f - n * 0.5f) * unitsPerSample;
                const float wy = mid.y + (gy + 0.5f - n * 0.5f) * unitsPerSample;
                const Vec3 l = p.toLocal.MultiplyPoint({wx, wy, 0});
                const Color c = Sample(p, {l.x, l.y});
                if (c.a > 0) {
                    Color& d = grid[static_cast<size_t>(gy) * n + gx];
                    d = Over(d, c);
                }
            }
    }
    // A see-through template (the tornado's funnel is a veil over the city) is made opaque
    // enough to read on a small tile: its strongest pixels are lifted to nearly full.
    float strongest = 0;
    for (const Color& c : grid) strongest = std::max(strongest, c.a);
    // A strongest alpha of 0.5 is lifted 1.9 times, to 0.95. At 0.2 it would take 4.75 times, but
    // the cap of 3 stops it at 0.6, so a very faint template stays faint. A picture already at
    // 0.85 or more is left as it is.
    const float lift = strongest > 0 && strongest < 0.85f ? std::min(3.0f, 0.95f / strongest) : 1.0f;
    if (lift != 1.0f)
        for (Color& c : grid) c.a = std::min(1.0f, c.a * lift);
    auto tex = std::make_shared<Texture>(size, size, "SkillPortrait");
    tex->filterMode = FilterMode::Bilinear;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSub; ++sy)
                for (int sx = 0; sx < kSub; ++sx) {
                    const Color& c = grid[static_cast<size_t>(y * kSub + sy) * n + (x * kSub + sx)];
                    // Colours are weighted by alpha so that clear samples, stored as black, do not
                    // darken the edges: one solid red sample and three clear ones average to pure
                    // red at alpha 0.25.
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            tex->SetPixel(x, y, a > 0 ? Color{r / a, g / a, b / a, a / (kSub * kSub)} : Color{0, 0, 0, 0});
        }
    tex->Apply();
    return Sprite::Create(tex, {0, 0, static_cast<float>(size), static_cast<float>(size)}, {0.5f, 0.5f}, 100,
                          "SkillPortrait:" + std::string(path));
}

namespace {

// A few shapes with their colours, painted in order over a clear square (unit square, y up).
struct Layer {
    std::function<float(float, float)> distance;  // signed, in unit-square units
    Color color;
};

// The list is painted from first to last, so a later layer covers an earlier one.
SpritePtr PaintLayers(const std::vector<Layer>& layers, int n, const std::string& name) {
    auto tex = std::make_shared<Texture>(n, n, name);
    tex->filterMode = FilterMode::Bilinear;
    const float px = 1.0f / n;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float u = (x + 0.5f) * px, v = (y + 0.5f) * px;
            Color c{0, 0, 0, 0};
            for (const Layer& l : layers) {
                // Distances are in units of the square; dividing by px makes them pixels, so an
                // edge stays about one pixel soft whatever n is.
                const float cov = Soft(l.distance(u, v) / px);
                if (cov > 0) c = Over(c, {l.color.r, l.color.g, l.color.b, l.color.a * cov});
            }
            tex->SetPixel(x, y, c);
        }
    tex->Apply();
    return Sprite::Create(tex, {0, 0, static_cast<float>(n), static_cast<float>(n)}, {0.5f, 0.5f}, 100, name);
}

float Segment(float x, float y, float ax, float ay, float bx, float by, float r) {
    const float px = x - ax, py = y - ay, ex = bx - ax, ey = by - ay;
    const float t = Mathf::Clamp01((px * ex + py * ey) / (ex * ex + ey * ey));
    return std::hypot(px - ex * t, py - ey * t) - r;
}

// An outline of a shape: the shape grown by w.
std::function<float(float, float)> Grown(std::function<float(float, float)> d, float w) {
    // Taking w off every distance moves the zero line outward by w. Both values are captured by
    // copy because the returned function outlives this call.
    return [d, w](float x, float y) { return d(x, y) - w; };
}

constexpr Color kInk{0.08f, 0.08f, 0.1f, 0.9f};

}  // namespace

// Gathers an ordered list of layers for the skill and paints it. Some skills drawn here also have
// a template; their case serves when that template gives no usable picture. A skill without a case
// gets its category's glyph.
SpritePtr SkillIconArt::DrawnPicture(SkillID id, Glyph categoryGlyph, int n) {
    using S = SkillID;
    std::vector<Layer> L;
    auto add = [&](std::function<float(float, float)> d, Color c, bool outlined = true) {
        // The outline goes in first, so the shape covers all of it but a rim 0.025 wide. It takes
        // a copy of the distance, which must happen before the move below.
        if (outlined) L.push_back({Grown(d, 0.025f), kInk});
        L.push_back({std::move(d), c});
    };
    switch (id) {
        case S::Quake: {
            // Ground split by a jagged crack, a slab lifting on one side.
            add([](float x, float y) { return RoundedBoxDistance(x, y, 0.3f, 0.32f, 0.24f, 0.16f, 0.03f); }, {0.55f, 0.38f, 0.22f, 1});
            add([](float x, float y) {
                const float slab[4][2] = {{0.52f, 0.18f}, {0.94f, 0.18f}, {0.94f, 0.56f}, {0.56f, 0.46f}};
                return PolygonDistance(x, y, slab);
            }, {0.62f, 0.44f, 0.26f, 1});
            // sx is captured by value, as the layers are run after this loop has ended.
            for (float sx : {0.2f, 0.4f, 0.7f})
                add([sx](float x, float y) { return Segment(x, y, sx, 0.62f, sx + 0.06f, 0.78f, 0.025f); }, {0.95f, 0.85f, 0.6f, 1}, false);
            break;
        }
        case S::Thunder: {
            add([](float x, float y) { return CircleDistance(x, y, 0.5f, 0.78f, 0.2f); }, {0.45f, 0.48f, 0.58f, 1});
            add([](float x, float y) { return CircleDistance(x, y, 0.3f, 0.74f, 0.15f); }, {0.5f, 0.53f, 0.62f, 1});
            add([](float x, float y) { return CircleDistance(x, y, 0.7f, 0.72f, 0.15f); }, {0.42f, 0.45f, 0.55f, 1});
            add([](float x, float y) {
                const float upper[4][2] = {{0.52f, 0.7f}, {0.34f, 0.38f}, {0.5f, 0.38f}, {0.64f, 0.7f}};
                const float lower[3][2] = {{0.44f, 0.44f}, {0.38f, 0.06f}, {0.62f, 0.44f}};
                return std::min(PolygonDistance(x, y, upper), PolygonDistance(x, y, lower));
            }, {1.0f, 0.9f, 0.25f, 1});
            break;
        }
        case S::LaserSword: {
            // A wide band at alpha 0.35 laid down first, so that it shows as a glow around the
            // solid blade, which has half its radius.
            L.push_back({[](float x, float y) { return Segment(x, y, 0.3f, 0.3f, 0.82f, 0.82f, 0.09f); }, {0.4f, 0.9f, 1.0f, 0.35f}});
            add([](float x, float y) { return Segment(x, y, 0.3f, 0.3f, 0.82f, 0.82f, 0.045f); }, {0.85f, 1.0f, 1.0f, 1}, false);
            add([](float x, float y) { return Segment(x, y, 0.14f, 0.14f, 0.3f, 0.3f, 0.06f); }, {0.35f, 0.35f, 0.4f, 1});
            add([](float x, float y) { return Segment(x, y, 0.22f, 0.38f, 0.38f, 0.22f, 0.035f); }, {0.7f, 0.7f, 0.75f, 1});
            break;
        }
        case S::Fire: {
            // A circle joined to a triangle makes a flame with a round foot and a pointed tip; the
            // smaller one after it goes on top without an outline.
            add([](float x, float y) {
                return std::min(CircleDistance(x, y, 0.5f, 0.36f, 0.24f),
                                PolygonDistance(x, y, (const float[3][2]){{0.27f, 0.42f}, {0.5f, 0.92f}, {0.73f, 0.42f}}));
            }, {0.95f, 0.42f, 0.12f, 1});
            add([](float x, float y) {
                return std::min(CircleDistance(x, y, 0.5f, 0.32f, 0.13f),
                                PolygonDistance(x, y, (const float[3][2]){{0.38f, 0.36f}, {0.5f, 0.66f}, {0.62f, 0.36f}}));
            }, {1.0f, 0.85f, 0.3f, 1}, false);
            break;
        }
        case S::Tornado: {
            // A funnel of stacked, narrowing bands.
            for (int i = 0; i < 6; ++i) {
                // From the lowest band to the highest the centre rises from 0.2 to 0.8 and the
                // half width grows from 0.07 to 0.32. Even bands shift left by 0.03 and odd ones
                // right, which gives the sway.
                const float y = 0.2f + i * 0.12f, hw = 0.07f + i * 0.05f, off = (i % 2 ? 0.03f : -0.03f);
                add([y, hw, off](float x, float v) { return RoundedBoxDistance(x, v, 0.5f + off, y, hw, 0.045f, 0.04f); },
                    {0.72f + i * 0.03f, 0.74f + i * 0.03f, 0.8f + i * 0.025f, 1});
            }
            break;
        }
        case S::Ice: {
            add([](float x, float y) {
                const float col[5][2] = {{0.36f, 0.1f}, {0.64f, 0.1f}, {0.7f, 0.7f}, {0.5f, 0.9f}, {0.3f, 0.7f}};
                return PolygonDistance(x, y, col);
            }, {0.7f, 0.9f, 1.0f, 1});
            add([](float x, float y) { return Segment(x, y, 0.44f, 0.2f, 0.42f, 0.72f, 0.03f); }, {0.95f, 1.0f, 1.0f, 1}, false);
            break;
        }
        case S::Geysers: {
            add([](float x, float y) { return RoundedBoxDistance(x, y, 0.5f, 0.14f, 0.36f, 0.08f, 0.04f); }, {0.5f, 0.36f, 0.22f, 1});
            add([](float x, float y) { return RoundedBoxDistance(x, y, 0.5f, 0.48f, 0.09f, 0.3f, 0.08f); }, {0.45f, 0.75f, 1.0f, 1});
            // The middle circle sits higher than its neighbours. Testing for exactly 0.5 works
            // because cx is that same literal from the list.
            for (float cx : {0.34f, 0.5f, 0.66f})
                add([cx](float x, float y) { return CircleDistance(x, y, cx, cx == 0.5f ? 0.84f : 0.76f, 0.09f); },
                    {0.7f, 0.88f, 1.0f, 1});
            break;
        }
        case S::ShockWave: {
            // A burst in the middle with two rings of its wave around it.
            for (float r : {0.4f, 0.28f})
                add([r](float x, float y) { return std::abs(CircleDistance(x, y, 0.5f, 0.5f, r)) - 0.03f; },
                    {0.75f, 0.9f, 1.0f, r > 0.3f ? 0.75f : 1.0f});
            add([](float x, float y) { return CircleDistance(x, y, 0.5f, 0.5f, 0.12f); }, {1.0f, 0.95f, 0.7f, 1});
            break;
        }
        case S::GravityWeapon: {
            add([](float x, float y) {
                // Dividing by the half axes turns the ellipse into a unit circle, and the 0.12
                // brings the result roughly back to units of the square. As the scale differs by
                // direction, the line is thicker at the sides, about 0.09 either way, than at the
                // top and bottom, about 0.03.
                const float dx = (x - 0.5f) / 0.42f, dy = (y - 0.5f) / 0.14f;
                return std::abs(std::hypot(dx, dy) - 1) * 0.12f - 0.025f;
            }, {0.75f, 0.6f, 1.0f, 1});
            add([](float x, float y) { return CircleDistance(x, y, 0.5f, 0.5f, 0.2f); }, {0.25f, 0.15f, 0.45f, 1});
            add([](float x, float y) { return CircleDistance(x, y, 0.44f, 0.56f, 0.06f); }, {0.65f, 0.5f, 0.95f, 1}, false);
            break;
        }
        default: {
            // The category's own glyph, bold and solid, so the tile still reads as what it holds;
            // its colour tells the skills of one category apart until they have a template.
            const Glyph g = categoryGlyph;
            // Neighbouring ids lie 0.137 of a turn apart: id 10 gives 1.37, which leaves 0.37.
            const float hue = std::fmod(static_cast<float>(id) * 0.137f, 1.0f);
            // Stays between 0.44 and 1, so no channel goes dark. The three channels are read a
            // third of a turn apart.
            auto wave = [hue](float k) { return 0.72f + 0.28f * std::cos(6.2831853f * (hue + k)); };
            // GlyphCoverage gives a coverage, not a distance, so it is cut at one half into two
            // fixed distances. At n = 100 they are -1 and 2 pixels, fully in and fully out, which
            // makes the edge hard. Reading at y - 0.02 raises this inked copy slightly above the
            // coloured one.
            L.push_back({[g](float x, float y) { return GlyphCoverage(g, x, y - 0.02f, 1.0f / 96) > 0.5f ? -0.01f : 0.02f; }, kInk});
            L.push_back({[g](float x, float y) { return GlyphCoverage(g, x, y, 1.0f / 96) > 0.5f ? -0.01f : 0.02f; },
                         {wave(0), wave(1.0f / 3), wave(2.0f / 3), 1}});
            break;
        }
    }
    return PaintLayers(L, n, "SkillDrawn:" + std::string(SkillIDs::Name(id)));
}

namespace {
std::map<int, SpritePtr>& Portraits() {
    static std::map<int, SpritePtr> made;
    return made;
}
}  // namespace

// The cache key is the id alone, so the category glyph of the first call holds until the portraits
// are forgotten.
SpritePtr SkillIconArt::Portrait(SkillID id, Glyph categoryGlyph) {
    auto& made = Portraits();
    if (auto it = made.find(static_cast<int>(id)); it != made.end()) return it->second;
    SpritePtr s;
    for (const std::string& path : TemplatePaths(id))
        if ((s = RenderTemplate(path, kPortraitSize))) break;

    // A template that is mostly clear (a cloud of particles with a faint core) says less than
    // the drawn picture.
    if (s) {
        int solid = 0;
        for (const Color32& c : s->texture()->pixels()) solid += c.a > 128;
        // Less than one solid pixel in 25 counts as mostly clear: a portrait of 100 by 100 would
        // need 400 of them to be kept.
        if (solid * 25 < kPortraitSize * kPortraitSize) s = nullptr;
    }
    if (!s) s = DrawnPicture(id, categoryGlyph, kPortraitSize);
    // A drawn fallback is stored too, so a template that gave nothing is not tried again on the
    // next request.
    made[static_cast<int>(id)] = s;
    return s;
}

// Images that already hold a sprite keep it, since Paint returns early for them; the next request
// for a skill makes its picture anew.
void SkillIconArt::ForgetPortraits() { Portraits().clear(); }
bool SkillIconArt::HasPortrait(SkillID id) { return Portraits().count(static_cast<int>(id)) > 0; }

// Painting on enable puts up a picture that is already made without a blank frame; Update carries
// on for icons that had to wait their turn.
void SkillIconImage::OnEnable() { Paint(); }
void SkillIconImage::Update() { Paint(); }

void SkillIconImage::Paint() {
    Image* img = gameObject()->GetComponent<Image>();
    // Once the image has a sprite, from here or from elsewhere, later calls end at this test.
    if (!img || img->sprite()) return;
    // A picture made before is put up at once. A new one is made at most one a frame across the
    // whole palette: a panel of sixteen templates drawn in the frame it opens would stall it,
    // so its pictures come in over its first frames instead.
    static int lastPainted = -1;
    const bool made = SkillIconArt::HasPortrait(skillID);
    // lastPainted is shared by all the icons: the first one without a picture takes the frame, and
    // the others return and try again from their next Update.
    if (!made && lastPainted == Time::frameCount()) return;
    if (!made) lastPainted = Time::frameCount();
    img->setSprite(SkillIconArt::Portrait(skillID, glyph));
}
