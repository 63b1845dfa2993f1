/*
 * Paints a strip of soil as one picture per chunk, gives each chunk a collider traced from its
 * picture, and lets stamps cut or tint it at run time. The intact art is kept in a process-wide
 * cache of shared futures, which PrepareStrip fills from a worker and BuildChunks reads, waiting
 * where a chunk is still being painted. Stamp changes only a ground's own textures, so the cached
 * art stays valid for RefreshGround and for later grounds.
 */
#include "world/dig_in_ground.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "world/ground/ground_outline.hpp"

using namespace eng;

namespace {

// Depends on nothing but the coordinates, so the same pixel gets the same noise in each run of the
// painter. The unsigned arithmetic wraps, which makes negative columns fine.
uint32_t Hash(int x, int y) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Chunk layouts of a strip: local left edge and size in pixels of each chunk, left to right.
struct ChunkSpan {
    float x0;
    int w, h;
};
// The last chunk takes what is left over. The default strip, -200 to 200 and 30 deep, gives 400 /
// 16 = 25 chunks of 128 by 240 pixels.
std::vector<ChunkSpan> ChunkSpans(float leftX, float rightX, float depth) {
    std::vector<ChunkSpan> out;
    const int hPx = std::max(1, static_cast<int>(std::lround(depth * DigInGround::kPixelsPerUnit)));
    // The small tolerance keeps rounding in x0 from adding a sliver of a chunk at the right edge.
    for (float x0 = leftX; x0 < rightX - 1e-3f; x0 += DigInGround::kChunkWidth) {
        const float cw = std::min(DigInGround::kChunkWidth, rightX - x0);
        out.push_back({x0, std::max(1, static_cast<int>(std::lround(cw * DigInGround::kPixelsPerUnit))), hPx});
    }
    return out;
}

// The exact inputs of one chunk's picture, as bytes: equal keys paint equal pictures.
std::string ArtKey(float x0, int w, int h, const std::vector<DigInGround::Basin>& basins) {
    std::string k;
    auto put = [&k](const void* p, size_t n) { k.append(static_cast<const char*>(p), n); };
    put(&x0, sizeof x0);
    put(&w, sizeof w);
    put(&h, sizeof h);
    // Order counts here: the same basins listed differently give another key, which costs a second
    // painting but never a wrong picture.
    for (const DigInGround::Basin& b : basins) {
        put(&b.x0, sizeof b.x0);
        put(&b.x1, sizeof b.x1);
        put(&b.floorDepth, sizeof b.floorDepth);
    }
    return k;
}

using ArtFuture = std::shared_future<std::shared_ptr<const DigInGround::ChunkArt>>;
// Guards the map only. Painting happens outside the lock, so a lookup never waits for another
// chunk's picture.
std::mutex g_artMutex;
// Entries are never erased, so each layout's art stays in memory until the program ends.
std::map<std::string, ArtFuture>& ArtCache() {
    static std::map<std::string, ArtFuture> cache;
    return cache;
}
}  // namespace

float DigInGround::HoleAlpha(float size) {
    return kHoleAlphaMin + (1 - kHoleAlphaMin) * Mathf::Clamp01((size - kHoleAlphaSizeMin) / kHoleAlphaSizeSpan);
}

void DigInGround::InitOnAwakeFuction() {
    if (digLayer == -1) digLayer = Layers::GetMask(TagAndLayer::groundLayerMask);
    BuildChunks();
}

void DigInGround::OnDestroy() {
    // Another ground may have become the instance by now; clearing without the test would drop
    // that one.
    if (instance() == this) setInstance(nullptr);
}

std::vector<Color32> DigInGround::PaintIntact(float x0, int w, int h, const std::vector<Basin>& basins) {
    std::vector<Color32> out(static_cast<size_t>(w * h), Color32{});
    const int grassPx = 3;
    for (int x = 0; x < w; ++x) {
        const float lx = x0 + (static_cast<float>(x) + 0.5f) / kPixelsPerUnit;
        float floor = 0;  // depth below the surface where soil starts
        // Where basins overlap the deepest floor wins. The right edge is exclusive, so basins that
        // touch do not share a column.
        for (const Basin& b : basins)
            if (lx >= b.x0 && lx < b.x1) floor = std::max(floor, b.floorDepth);
        // A column number counted over the whole strip, not the chunk, so the noise does not
        // repeat from chunk to chunk.
        const int gx = static_cast<int>(std::floor(lx * kPixelsPerUnit));
        for (int y = 0; y < h; ++y) {
            // Row 0 is the bottom of the picture. The top row's centre lies 0.5 / 8 = 0.0625 units
            // below the surface.
            const float below = (static_cast<float>(h - y) - 0.5f) / kPixelsPerUnit;  // depth of this row
            if (below < floor) continue;
            const int fromTop = static_cast<int>((below - floor) * kPixelsPerUnit);
            const uint32_t n = Hash(gx, y);
            // Ranges from -9 to 9, small enough that none of the colour sums below leaves 0 to
            // 255.
            const int jitter = static_cast<int>(n % 19) - 9;
            Color32 px;
            // Grass covers the top three rows of open ground; a basin's floor stays bare soil.
            if (fromTop < grassPx && floor == 0) {
                px = {static_cast<uint8_t>(70 + jitter), static_cast<uint8_t>(128 + jitter), 52, 255};
            } else {
                // Darker with depth, with a few stones.
                const float shade = 1.0f - std::min(0.45f, below / 60.0f);
                // Uses higher bits of the hash than the jitter does; about one pixel in 97 becomes
                // stone.
                const bool stone = (n >> 8) % 97 == 0;
                const int r = stone ? 128 : 120 + jitter, g = stone ? 122 : 86 + jitter, bl = stone ? 112 : 54 + jitter / 2;
                px = {static_cast<uint8_t>(r * shade), static_cast<uint8_t>(g * shade), static_cast<uint8_t>(bl * shade), 255};
            }
            out[static_cast<size_t>(y * w + x)] = px;
        }
    }
    return out;
}

std::shared_ptr<const DigInGround::ChunkArt> DigInGround::MakeChunkArt(float x0, int w, int h,
                                                                       const std::vector<Basin>& basins) {
    auto art = std::make_shared<ChunkArt>();
    art->pixels = PaintIntact(x0, w, h, basins);
    Texture tex(w, h, "ground");
    tex.SetPixels(art->pixels);
    // The offset moves the outline down by the chunk's height, so that its top edge lies at local
    // y 0 like the picture's.
    art->outline = GroundOutline::Build(tex, kCellPx, kPixelsPerUnit, Vec2{0, -static_cast<float>(h) / kPixelsPerUnit});
    return art;
}

// The first caller for a key paints, and everyone else gets that result, blocking if it is not
// finished.
std::shared_ptr<const DigInGround::ChunkArt> DigInGround::ChunkArtFor(float x0, int w, int h,
                                                                      const std::vector<Basin>& basins) {
    ArtFuture f;
    std::promise<std::shared_ptr<const ChunkArt>> mine;
    {
        std::lock_guard<std::mutex> lock(g_artMutex);
        auto [it, fresh] = ArtCache().try_emplace(ArtKey(x0, w, h, basins));
        // The new entry gets its future under the same lock that inserted it, so no other thread
        // can find it empty. Here f stays invalid, which marks this call as the one that must
        // paint.
        if (fresh) it->second = mine.get_future().share();
        else f = it->second;
    }
    if (f.valid()) return f.get();  // made, or being made by a worker
    auto art = MakeChunkArt(x0, w, h, basins);
    mine.set_value(art);
    return art;
}

void DigInGround::PrepareStrip(float leftX, float rightX, float depth, std::vector<Basin> basins) {
    // Written as negated comparisons so that NaN is turned away too.
    if (!(rightX > leftX) || !(depth > 0)) return;
    // Claimed here, on the calling thread, so a ground built before the worker gets to a chunk
    // waits for that chunk instead of painting it a second time.
    std::vector<std::pair<ChunkSpan, std::promise<std::shared_ptr<const ChunkArt>>>> todo;
    {
        std::lock_guard<std::mutex> lock(g_artMutex);
        for (const ChunkSpan& c : ChunkSpans(leftX, rightX, depth)) {
            auto [it, fresh] = ArtCache().try_emplace(ArtKey(c.x0, c.w, c.h, basins));
            // Already made or claimed by someone else, who will keep the promise.
            if (!fresh) continue;
            std::promise<std::shared_ptr<const ChunkArt>> p;
            it->second = p.get_future().share();
            todo.emplace_back(c, std::move(p));
        }
    }
    if (todo.empty()) return;
    // Left to run on its own: it touches nothing but its own promises and pure painting, so a
    // program that ends first (a one-frame run) neither waits for it nor trips over it.
    std::thread([todo = std::move(todo), basins = std::move(basins)]() mutable {
        // Each promise is kept as soon as its chunk is done, so a ground waiting on the left
        // chunks can go on while the right ones are still being painted.
        for (auto& [c, p] : todo) p.set_value(MakeChunkArt(c.x0, c.w, c.h, basins));
    }).detach();
}

void DigInGround::BuildChunks() {
    Transform* holder = TolveFunction::FindFirstChildWithName(transform(), "mainSprite");
    destructibleScript = holder;
    // Cleared before the early returns, so a ground that cannot be built has no chunks and Stamp
    // and RefreshGround do nothing.
    chunks_.clear();
    // Without its picture object this is a ground with nothing to dig (a scene placeholder).
    if (!holder) return;
    if (!(rightX > leftX) || !(depth > 0)) {
        Log::Warning(Log::Format("DigInGround: empty strip {0}..{1}, depth {2}; no ground made", leftX, rightX, depth));
        return;
    }
    const int layer = Layers::NameToLayer(TagAndLayer::groundLayerMask);
    for (const ChunkSpan& span : ChunkSpans(leftX, rightX, depth)) {
        const float x0 = span.x0;
        const int wPx = span.w, hPx = span.h;
        Chunk c;
        c.x0 = x0;
        c.intact = ChunkArtFor(x0, wPx, hPx, basins);
        // The texture is what Stamp edits; the art in c.intact is const and shared with other
        // grounds of this layout.
        c.tex = std::make_shared<Texture>(wPx, hPx, c.intact->pixels, "ground");
        c.tex->filterMode = FilterMode::Point;
        GameObject* go = GameObject::Create("groundChunk", holder);
        go->setTag(std::string(TagAndLayer::groundTag));
        go->setLayer(layer);
        go->transform().setLocalPosition({x0, 0, 0});
        auto* sr = go->AddComponent<SpriteRenderer>();
        // The pivot (0, 1) is the top left corner, so the picture hangs down from the surface and
        // lines up with the outline.
        sr->setSprite(Sprite::Create(c.tex, Rect(0, 0, static_cast<float>(wPx), static_cast<float>(hPx)), {0, 1},
                                     kPixelsPerUnit, "ground"));
        sr->setSortingLayerName(TagAndLayer::GroundSortingLayer);
        c.collider = go->AddComponent<PolygonCollider2D>();
        chunks_.push_back(std::move(c));
    }
    for (Chunk& c : chunks_) RestoreIntactCollider(c);
    // The first colliders were counted as rebuilds too; zeroing leaves only later changes in
    // rebuildCount.
    rebuilds_ = 0;
}

// Traces the texture as it is now, so it must run after the pixels have changed.
void DigInGround::RebuildCollider(Chunk& c) {
    if (!c.collider) return;
    const float h = static_cast<float>(c.tex->height()) / kPixelsPerUnit;
    auto paths = GroundOutline::Build(*c.tex, kCellPx, kPixelsPerUnit, Vec2{0, -h});
    c.collider->SetPaths(std::move(paths));
    ++rebuilds_;
}

void DigInGround::RestoreIntactCollider(Chunk& c) {
    if (!c.collider) return;
    c.collider->SetPaths(c.intact->outline);
    ++rebuilds_;
}

int DigInGround::colliderPieceCount() const {
    int n = 0;
    for (const Chunk& c : chunks_)
        if (c.collider) n += c.collider->pieceCount();
    return n;
}

// Works in three steps per chunk: skip it if out of reach, clip the brush's square to the picture,
// then blend the pixels inside the circle. A hole across a seam changes both chunks. The result is
// true if a pixel that still had alpha lay inside the circle.
bool DigInGround::Stamp(Vec2 worldP, float size, Color colour, PaintType type) {
    // The pixel bounds below are cast to int, which is undefined for values that are not finite.
    if (!std::isfinite(worldP.x) || !std::isfinite(worldP.y) || !(size > 0) || !std::isfinite(size)) return false;
    if (!(digLayer & Layers::Bit(Layers::NameToLayer(TagAndLayer::groundLayerMask)))) return false;
    bool anyChanged = false;
    // The strip is never turned or scaled, so local = world minus our position.
    const Vec3 me = transform()->position();
    const Vec2 p{worldP.x - me.x, worldP.y - me.y};
    const float radius = size * 0.5f;
    for (Chunk& c : chunks_) {
        const float cw = static_cast<float>(c.tex->width()) / kPixelsPerUnit;
        if (p.x + radius < c.x0 || p.x - radius > c.x0 + cw) continue;
        const int w = c.tex->width(), h = c.tex->height();
        // Pixel (x, y): local x = x0 + (x + .5) / ppu, local y = (y + .5) / ppu - depth.
        const float hUnits = static_cast<float>(h) / kPixelsPerUnit;
        // The bounds round outward and the distance test decides exactly. With p.y 0, radius 3.5
        // and 240 rows, ya is 26.5 * 8 = 212 and yb is clamped from 268 to 239.
        const int xa = std::max(0, static_cast<int>(std::floor((p.x - radius - c.x0) * kPixelsPerUnit)));
        const int xb = std::min(w - 1, static_cast<int>(std::ceil((p.x + radius - c.x0) * kPixelsPerUnit)));
        const int ya = std::max(0, static_cast<int>(std::floor((p.y - radius + hUnits) * kPixelsPerUnit)));
        const int yb = std::min(h - 1, static_cast<int>(std::ceil((p.y + radius + hUnits) * kPixelsPerUnit)));
        if (xa > xb || ya > yb) continue;
        auto& px = c.tex->mutablePixels();
        bool changed = false;
        for (int y = ya; y <= yb; ++y)
            for (int x = xa; x <= xb; ++x) {
                const float dx = c.x0 + (static_cast<float>(x) + 0.5f) / kPixelsPerUnit - p.x;
                const float dy = (static_cast<float>(y) + 0.5f) / kPixelsPerUnit - hUnits - p.y;
                const float d = std::sqrt(dx * dx + dy * dy) / radius;
                if (d >= 1) continue;
                // Falls linearly from the hard core to the rim: at d = 0.9 the brush is 0.1 / 0.2
                // = 0.5.
                const float brush = d <= kBrushHardCore ? 1.0f : (1 - d) / (1 - kBrushHardCore);
                Color32& q = px[static_cast<size_t>(y * w + x)];
                // Pixels already gone are left alone, so paint cannot bring ground back and a
                // stamp wholly over a hole reports false.
                if (q.a == 0) continue;
                const float k = brush * colour.a;
                auto mix = [k](uint8_t a, float b) { return static_cast<uint8_t>(std::lround(a + (b * 255 - a) * k)); };
                q.r = mix(q.r, colour.r);
                q.g = mix(q.g, colour.g);
                q.b = mix(q.b, colour.b);
                // Alpha is scaled down, not set to zero. A size 7 hole has k = 0.68 in its core,
                // so 255 becomes 82, and a second one makes it 26.
                if (type == PaintType::Cut) q.a = static_cast<uint8_t>(std::lround(q.a * (1 - k)));
                changed = true;
            }
        if (!changed) continue;
        anyChanged = true;
        c.tex->Apply();
        c.dirty = true;
        // Blending leaves alpha as it was, so only a cut can change the outline.
        if (type == PaintType::Cut) RebuildCollider(c);
    }
    return anyChanged;
}

// The alpha set in holeColor is replaced by the one for this size. With Paint set to AlphaBlend
// this only tints the ground.
bool DigInGround::DigAHole(Vec2 p, float size) {
    Color c = holeColor;
    c.a = HoleAlpha(size);
    return Stamp(p, size, c, Paint);
}

void DigInGround::PainInGround(Vec2 p, float size, Color colour) { Stamp(p, size, colour, PaintType::AlphaBlend); }

void DigInGround::RefreshGround() {
    for (Chunk& c : chunks_) {
        if (!c.dirty) continue;
        c.tex->SetPixels(c.intact->pixels);
        c.tex->Apply();
        c.dirty = false;
        // Uses the stored outline, so nothing is traced again.
        RestoreIntactCollider(c);
    }
}
