#include "engine/render/render_backend.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/soft_raster.hpp"

namespace eng {

namespace detail {
std::function<void(const Texture&)>& TextureFreeHook();
}

namespace {
// Marks a texture the back end could not copy, so its destruction still reaches us.
char g_failedMarker;

SDL_BlendMode ToSdl(BlendMode b) { return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

uint8_t ToByte(float v) { return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); }

// Asks for the cache line at p ahead of its use; changes nothing else.
inline void Prefetch(const void* p) {
#if defined(__GNUC__)
    __builtin_prefetch(p);
#else
    (void)p;
#endif
}

// std::round, to the bit (half away from zero, the sign of zero kept), without the library
// call: every vertex of every sprite is rounded a few times a frame.
inline float Round(float x) {
    if (!(std::fabs(x) < 8388608.0f)) return std::round(x);  // already whole (2^23 and up), or NaN
    float t = static_cast<float>(static_cast<int32_t>(x));  // towards zero, exact here
    if (std::fabs(x - t) >= 0.5f) t += std::copysign(1.0f, x);
    return std::copysign(t, x);
}

// SDL's software renderer turns texture coordinates into texel numbers by truncating
// coord * size, so a sprite edge at texel 2 that float arithmetic delivers as 1.9999999 pulls
// in a whole neighbouring row. Coordinates meant to lie on a texel edge are nudged a sliver
// inside it; the texture's outer edges stay exactly 0 and 1.
float SnapToTexel(float coord, float size) {
    constexpr float kNearEdge = 1e-3f, kInside = 1.0f / 64.0f;
    float t = coord * size;
    float n = Round(t);
    if (std::fabs(t - n) > kNearEdge) return coord;
    if (n <= 0) return 0.0f;
    if (n >= size) return 1.0f;
    return (n + kInside) / size;
}
// SDL's software rasteriser works out texture coordinates in 32-bit integers as texel times
// eight times the triangle's pixel area, so a textured triangle large on screen (a zoomed-in,
// turned sprite) overflows and reads memory outside the texture. Such triangles are cut into
// quarters until they are safe; pieces wholly off screen are dropped. Upright rectangles are
// left alone: SDL blits those without the rasteriser.
constexpr double kSafeProduct = 1u << 30;  // half of 2^31, for margin
constexpr int kMaxSplitDepth = 8;

double TriangleArea(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    return std::fabs(double(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                     double(c.position.x - a.position.x) * (b.position.y - a.position.y)) * 0.5;
}

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    SDL_Vertex m;
    m.position = {(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f};
    m.tex_coord = {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f};
    m.color = {uint8_t((a.color.r + b.color.r + 1) / 2), uint8_t((a.color.g + b.color.g + 1) / 2),
               uint8_t((a.color.b + b.color.b + 1) / 2), uint8_t((a.color.a + b.color.a + 1) / 2)};
    return m;
}

bool IsUprightPair(const std::vector<SDL_Vertex>& v, const int* t) {
    // Two triangles over four corners with two distinct x and two distinct y values.
    float xs[2] = {v[t[0]].position.x, 0}, ys[2] = {v[t[0]].position.y, 0};
    int nx = 1, ny = 1;
    for (int k = 1; k < 6; ++k) {
        float x = v[t[k]].position.x, y = v[t[k]].position.y;
        if (x != xs[0] && (nx == 1 || x != xs[1])) {
            if (nx == 2) return false;
            xs[nx++] = x;
        }
        if (y != ys[0] && (ny == 1 || y != ys[1])) {
            if (ny == 2) return false;
            ys[ny++] = y;
        }
    }
    return nx == 2 && ny == 2;
}

// Appends (a, b, c) to idx, cut as needed. False when a piece was still unsafe at the depth
// limit and had to be skipped.
bool EmitSafe(std::vector<SDL_Vertex>& v, std::vector<int>& idx, SDL_Vertex a, SDL_Vertex b, SDL_Vertex c,
              double limitArea, int w, int h, int depth) {
    float minX = std::min({a.position.x, b.position.x, c.position.x});
    float maxX = std::max({a.position.x, b.position.x, c.position.x});
    float minY = std::min({a.position.y, b.position.y, c.position.y});
    float maxY = std::max({a.position.y, b.position.y, c.position.y});
    if (maxX < 0 || maxY < 0 || minX > w || minY > h) return true;  // nothing to see
    if (TriangleArea(a, b, c) <= limitArea) {
        int base = static_cast<int>(v.size());
        v.push_back(a);
        v.push_back(b);
        v.push_back(c);
        idx.insert(idx.end(), {base, base + 1, base + 2});
        return true;
    }
    if (depth >= kMaxSplitDepth) return false;
    SDL_Vertex ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
    bool ok = EmitSafe(v, idx, a, ab, ca, limitArea, w, h, depth + 1);
    ok = EmitSafe(v, idx, ab, b, bc, limitArea, w, h, depth + 1) && ok;
    ok = EmitSafe(v, idx, ca, bc, c, limitArea, w, h, depth + 1) && ok;
    ok = EmitSafe(v, idx, ab, bc, ca, limitArea, w, h, depth + 1) && ok;
    return ok;
}

// Cuts the oversized textured triangles of a batch (see above). False if some had to be skipped.
bool SplitOversized(std::vector<SDL_Vertex>& v, std::vector<int>& idx, int texMax, int w, int h) {
    const double limitArea = kSafeProduct / (8.0 * (texMax + 1));
    const size_t n = idx.size() - idx.size() % 3;
    // Quick pass: most frames have nothing to cut.
    bool any = false;
    for (size_t t = 0; t < n && !any; t += 3) any = TriangleArea(v[idx[t]], v[idx[t + 1]], v[idx[t + 2]]) > limitArea;
    if (!any) return true;

    std::vector<int> kept;
    kept.reserve(idx.size());
    bool ok = true;
    for (size_t t = 0; t < n; t += 3) {
        if (t + 6 <= n && IsUprightPair(v, idx.data() + t)) {
            kept.insert(kept.end(), idx.begin() + long(t), idx.begin() + long(t + 6));
            t += 3;
            continue;
        }
        const SDL_Vertex a = v[idx[t]], b = v[idx[t + 1]], c = v[idx[t + 2]];
        ok = EmitSafe(v, kept, a, b, c, limitArea, w, h, 0) && ok;
    }
    idx.swap(kept);
    return ok;
}

// SDL's software renderer scales an upright quad that crosses the screen edge into a
// scratch surface as large as the whole quad before copying the part on screen: a zoomed
// strip of bedrock mostly below the view cost a 40 MB allocation and a full rescale each
// frame. So each such quad larger than the screen is cut down first to the whole texels that reach the screen (one
// more on each cut side, so filtering sees the same neighbours), its texel-to-pixel mapping
// unchanged; a texture of one colour looks the same through any mapping, so its quads are cut
// at the screen edge itself. Quads wholly off screen are dropped.
struct AxisMap {
    float p0, p1;  // screen extent
    float t0, t1;  // texel at p0 and at p1 (t1 < t0 when flipped)
};

// The texel span of a that reaches [0, limit], widened by a texel; false if a needs no cut.
bool CutAxis(AxisMap& a, float limit, bool uniform) {
    if (a.p0 >= 0 && a.p1 <= limit) return false;
    if (a.t0 == a.t1 || a.p1 <= a.p0) return false;
    if (uniform) {
        a.p0 = std::max(a.p0, 0.0f);
        a.p1 = std::min(a.p1, limit);
        return true;  // the texels stay: every one of them is the same
    }
    const float scale = (a.t1 - a.t0) / (a.p1 - a.p0);
    const float v0 = std::max(a.p0, 0.0f), v1 = std::min(a.p1, limit);
    const float tv0 = a.t0 + (v0 - a.p0) * scale, tv1 = a.t0 + (v1 - a.p0) * scale;
    const float lo = std::max(std::min(a.t0, a.t1), std::floor(std::min(tv0, tv1)) - 1);
    const float hi = std::min(std::max(a.t0, a.t1), std::ceil(std::max(tv0, tv1)) + 1);
    const float n0 = a.t1 > a.t0 ? lo : hi, n1 = a.t1 > a.t0 ? hi : lo;
    AxisMap c;
    c.p0 = std::round(a.p0 + (n0 - a.t0) / scale);
    c.p1 = std::round(a.p0 + (n1 - a.t0) / scale);
    c.t0 = n0;
    c.t1 = n1;
    a = c;
    return true;
}

void ClipUprightToScreen(std::vector<SDL_Vertex>& v, std::vector<int>& idx, float texW, float texH, bool uniform,
                         int w, int h) {
    const size_t n = idx.size() - idx.size() % 3;
    size_t keep = 0;
    for (size_t t = 0; t < n;) {
        const size_t len = t + 6 <= n ? 6 : 3;
        float minX = v[idx[t]].position.x, maxX = minX, minY = v[idx[t]].position.y, maxY = minY;
        for (size_t k = 1; k < len; ++k) {
            const SDL_FPoint p = v[idx[t + k]].position;
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        const bool inside = minX >= 0 && minY >= 0 && maxX <= w && maxY <= h;
        if (inside || len < 6 || !IsUprightPair(v, idx.data() + t)) {
            // Only the first triangle is settled here; the second may pair with the next.
            for (size_t k = 0; k < 3; ++k) idx[keep++] = idx[t + k];
            t += 3;
            continue;
        }
        const size_t at = t;
        t += 6;
        if (maxX <= 0 || maxY <= 0 || minX >= w || minY >= h) continue;  // nothing to see
        // A quad no larger than the screen costs little to scale whole, and left alone it
        // keeps SDL's own rounding of where its texels land.
        if (double(maxX - minX) * double(maxY - minY) <= double(w) * double(h)) {
            for (size_t k = 0; k < 6; ++k) idx[keep++] = idx[at + k];
            continue;
        }
        // Each corner's texel must follow from its side alone and the tint be one colour, or
        // the quad is not a plain scaled copy (SDL then rasterises it, clipping as it goes).
        AxisMap ax{minX, maxX, 0, 0}, ay{minY, maxY, 0, 0};
        bool plain = true, seenX0 = false, seenX1 = false, seenY0 = false, seenY1 = false;
        const SDL_Color tint = v[idx[at]].color;
        for (size_t k = 0; k < 6 && plain; ++k) {
            const SDL_Vertex& c = v[idx[at + k]];
            // A tint that varies over the quad is spread by position; cutting would move it.
            plain = c.color.r == tint.r && c.color.g == tint.g && c.color.b == tint.b && c.color.a == tint.a;
            auto side = [&](float p, float lo, float tc, float size, AxisMap& a, bool& s0, bool& s1) {
                const float texel = tc * size;
                float& slot = p == lo ? a.t0 : a.t1;
                bool& seen = p == lo ? s0 : s1;
                if (seen && slot != texel) plain = false;
                slot = texel;
                seen = true;
            };
            side(c.position.x, minX, c.tex_coord.x, texW, ax, seenX0, seenX1);
            side(c.position.y, minY, c.tex_coord.y, texH, ay, seenY0, seenY1);
        }
        const AxisMap oldX = ax, oldY = ay;
        const bool cutX = plain && CutAxis(ax, static_cast<float>(w), uniform);
        const bool cutY = plain && CutAxis(ay, static_cast<float>(h), uniform);
        if (cutX || cutY) {
            int remap[6];
            const int base = static_cast<int>(v.size());
            int made = 0, from[4] = {-1, -1, -1, -1};
            for (size_t k = 0; k < 6; ++k) {
                const int old = idx[at + k];
                int slot = -1;
                for (int m = 0; m < made; ++m)
                    if (from[m] == old) slot = m;
                if (slot < 0) {
                    slot = made;
                    from[made++] = old;
                    SDL_Vertex c = v[old];
                    if (cutX) {
                        const bool left = c.position.x == oldX.p0;
                        c.position.x = left ? ax.p0 : ax.p1;
                        const float texel = left ? ax.t0 : ax.t1;
                        if (texel != (left ? oldX.t0 : oldX.t1)) c.tex_coord.x = SnapToTexel(texel / texW, texW);
                    }
                    if (cutY) {
                        const bool top = c.position.y == oldY.p0;
                        c.position.y = top ? ay.p0 : ay.p1;
                        const float texel = top ? ay.t0 : ay.t1;
                        if (texel != (top ? oldY.t0 : oldY.t1)) c.tex_coord.y = SnapToTexel(texel / texH, texH);
                    }
                    v.push_back(c);
                }
                remap[k] = base + slot;
            }
            for (size_t k = 0; k < 6; ++k) idx[keep++] = remap[k];
        } else {
            for (size_t k = 0; k < 6; ++k) idx[keep++] = idx[at + k];
        }
    }
    for (size_t t = n; t < idx.size(); ++t) idx[keep++] = idx[t];
    idx.resize(keep);
}

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

// Every live back end, so a texture dying anywhere frees its copies in all of them.
struct BackendRegistry {
    static std::vector<RenderBackend*>& List() {
        static std::vector<RenderBackend*> list;
        return list;
    }
    static void OnTextureFreed(const Texture& t) {
        for (RenderBackend* b : List()) b->Forget(&t);
    }
};

struct RenderBackend::Scratch {
    std::vector<SDL_Vertex> verts;
    std::vector<int> idx;
    std::vector<int> run;  // the part of a batch handed to SDL in one call
    // Pre-stretched copies of texture regions, by texture, pixels, region and size.
    struct StretchKey {
        const Texture* tex;
        uint64_t version;
        int sx, sy, sw, sh, dw, dh;
        auto operator<=>(const StretchKey&) const = default;
    };
    struct Stretched {
        std::vector<uint32_t> px;
        uint64_t lastFrame = 0;
    };
    std::map<StretchKey, Stretched> stretched;
    size_t stretchedPixels = 0;
    uint64_t frame = 0;
};

RenderBackend::RenderBackend() : scratch_(std::make_unique<Scratch>()) {}

void RenderBackend::Register() {
    auto& hook = detail::TextureFreeHook();
    if (!hook) hook = &BackendRegistry::OnTextureFreed;
    BackendRegistry::List().push_back(this);
}

std::unique_ptr<RenderBackend> RenderBackend::CreateHeadless(int w, int h) {
    w = std::max(1, w);
    h = std::max(1, h);
    std::unique_ptr<RenderBackend> b(new RenderBackend());
    b->surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!b->surface_) {
        Log::Error(Log::Format("headless renderer: no {0}x{1} surface: {2}", w, h, SDL_GetError()));
        return nullptr;
    }
    b->renderer_ = SDL_CreateSoftwareRenderer(b->surface_);
    if (!b->renderer_) {
        Log::Error(Log::Format("headless renderer: software renderer failed: {0}", SDL_GetError()));
        return nullptr;
    }
    b->w_ = w;
    b->h_ = h;
    b->software_ = true;
    b->Register();
    return b;
}

std::unique_ptr<RenderBackend> RenderBackend::CreateWindowed(const std::string& title, int w, int h) {
    w = std::max(1, w);
    h = std::max(1, h);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(Log::Format("window: SDL video did not start: {0}", SDL_GetError()));
        return nullptr;
    }
    std::unique_ptr<RenderBackend> b(new RenderBackend());
    b->ownsVideo_ = true;
    b->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!b->window_) {
        Log::Error(Log::Format("window: could not open: {0}", SDL_GetError()));
        return nullptr;
    }
    b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!b->renderer_) {
        Log::Warning(Log::Format("window: no hardware renderer ({0}); drawing in software", SDL_GetError()));
        b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!b->renderer_) {
        Log::Error(Log::Format("window: no renderer at all: {0}", SDL_GetError()));
        return nullptr;
    }
    SDL_RendererInfo info;
    b->software_ = SDL_GetRendererInfo(b->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    b->RefreshSize();
    b->Register();
    return b;
}

RenderBackend::~RenderBackend() {
    auto& live = BackendRegistry::List();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    for (auto& [tex, entry] : cache_) {
        if (entry.tex) SDL_DestroyTexture(entry.tex);
        if (tex->gpuOwner != this) continue;
        // Hand the texture's marker to another back end still holding a copy, so its death
        // still reaches that one.
        tex->gpuOwner = nullptr;
        tex->gpuHandle = nullptr;
        tex->gpuVersion = 0;
        for (RenderBackend* other : live) {
            auto it = other->cache_.find(tex);
            if (it == other->cache_.end()) continue;
            tex->gpuOwner = other;
            tex->gpuHandle = it->second.tex ? static_cast<void*>(it->second.tex) : &g_failedMarker;
            tex->gpuVersion = it->second.version;
            break;
        }
    }
    cache_.clear();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void RenderBackend::RefreshSize() {
    if (headless()) return;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) {
        w_ = w;
        h_ = h;
    }
}

void RenderBackend::BeginFrame(Color clear) {
    RefreshSize();
    // Stretched copies unused for a couple of seconds (a panel that has finished resizing) go.
    auto& cache = scratch_->stretched;
    ++scratch_->frame;
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->second.lastFrame + 120 < scratch_->frame) {
            scratch_->stretchedPixels -= it->second.px.size();
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
    SDL_RenderClear(renderer_);
}

void RenderBackend::DrawWorld(const DrawList& list, const Camera& cam, FrameStats& stats) {
    Vec3 c = cam.transform()->position();
    float ortho = cam.orthographicSize > 1e-6f ? cam.orthographicSize : 1e-6f;
    float ppu = static_cast<float>(h_) / (ortho * 2);
    // World y grows up, SDL's grows down from the top row.
    DrawMapped(list, ppu, w_ * 0.5f - c.x * ppu, -ppu, h_ * 0.5f + c.y * ppu, stats);
}

void RenderBackend::DrawScreen(const DrawList& list, FrameStats& stats) {
    DrawMapped(list, 1, 0, -1, static_cast<float>(h_), stats);
}

void RenderBackend::DrawMapped(const DrawList& list, float sx, float ox, float sy, float oy, FrameStats& stats) {
    const auto& cmds = list.commands();
    const auto& verts = list.vertices();
    const auto& idx = list.indices();
    auto& out = scratch_->verts;
    auto& outIdx = scratch_->idx;
    stats.commands += static_cast<int>(cmds.size());

    constexpr size_t kIndexAhead = 8, kVertexAhead = 4;
    float texW = 1, texH = 1;
    auto toSdl = [&](const Vertex& v) {
        SDL_Vertex s;
        s.position = {v.pos.x * sx + ox, v.pos.y * sy + oy};
        if (software_) {
            // SDL's software path blits upright quads at whole pixels, rounding each rectangle
            // on its own: neighbours that share an edge (ground chunks, nine-slice pieces) can
            // then leave a one-pixel gap. Snapping every corner to the pixel grid first makes
            // shared edges land on the same pixel.
            s.position.x = Round(s.position.x);
            s.position.y = Round(s.position.y);
        }
        s.color = {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
        // Our v runs up from the bottom row; SDL's from the top.
        s.tex_coord = {SnapToTexel(v.uv.x, texW), SnapToTexel(1.0f - v.uv.y, texH)};
        return s;
    };

    size_t i = 0;
    while (i < cmds.size()) {
        // Sorted neighbours sharing texture and blend go to SDL as one call, each batch with
        // its own compact vertex array so SDL only walks what it draws.
        const Texture* tex = cmds[i].texture;
        const BlendMode blend = cmds[i].blend;
        texW = tex ? static_cast<float>(tex->width()) : 1.0f;
        texH = tex ? static_cast<float>(tex->height()) : 1.0f;
        out.clear();
        outIdx.clear();
        uint8_t minAlpha = 255;
        size_t j = i;
        for (; j < cmds.size() && cmds[j].texture == tex && cmds[j].blend == blend; ++j) {
            // Sorted, the commands jump about the index and vertex arrays, which the frame's
            // pixels have long pushed out of the cache; each command's were a wait or two. So
            // the indices of the command eight on and the corners of the one four on are asked
            // for ahead (a prefetch changes nothing but when the bytes arrive).
            if (j + kIndexAhead < cmds.size()) Prefetch(idx.data() + cmds[j + kIndexAhead].firstIndex);
            if (j + kVertexAhead < cmds.size() && cmds[j + kVertexAhead].indexCount > 0) {
                const uint32_t first = idx[cmds[j + kVertexAhead].firstIndex];
                if (first < verts.size()) {
                    Prefetch(verts.data() + first);
                    Prefetch(reinterpret_cast<const char*>(verts.data() + first) + 64);
                }
            }
            const DrawCommand& cmd = cmds[j];
            if (cmd.indexCount == 0) continue;
            const uint32_t* ci = idx.data() + cmd.firstIndex;
            uint32_t lo = ci[0], hi = ci[0];
            for (uint32_t k = 1; k < cmd.indexCount; ++k) {
                lo = std::min(lo, ci[k]);
                hi = std::max(hi, ci[k]);
            }
            const int base = static_cast<int>(out.size()) - static_cast<int>(lo);
            for (uint32_t v = lo; v <= hi; ++v) {
                out.push_back(toSdl(verts[v]));
                minAlpha = std::min(minAlpha, out.back().color.a);
            }
            uint32_t k = 0;
            for (; k + 6 <= cmd.indexCount; k += 6) {
                const uint32_t* q = ci + k;
                // A quad as AddQuad lays it out: (a b c) (a c d). SDL's software renderer
                // draws an upright quad as one exact blit only when the shared diagonal runs
                // from its top-left to its bottom-right corner, so turn the diagonal when
                // the world's y-up flip has put it the other way.
                if (q[3] == q[0] && q[4] == q[2]) {
                    const SDL_FPoint a = out[q[0] + base].position, c = out[q[2] + base].position;
                    if ((a.x - c.x) * (a.y - c.y) < 0) {
                        const int t[6] = {int(q[0]), int(q[1]), int(q[5]), int(q[1]), int(q[2]), int(q[5])};
                        for (int n : t) outIdx.push_back(n + base);
                        continue;
                    }
                }
                for (int n = 0; n < 6; ++n) outIdx.push_back(static_cast<int>(q[n]) + base);
            }
            for (; k < cmd.indexCount; ++k) outIdx.push_back(static_cast<int>(ci[k]) + base);
        }
        i = j;
        if (tex && software_ && !outIdx.empty()) {
            ClipUprightToScreen(out, outIdx, texW, texH, IsUniform(tex, stats), w_, h_);
            // The copy is kept current even when nothing of it is on screen this frame, as
            // when SDL was handed the unseen quads.
            if (outIdx.empty()) Resolve(tex, stats);
        }
        if (tex && software_ && !SplitOversized(out, outIdx, std::max(tex->width(), tex->height()), w_, h_) &&
            !droppedLogged_) {
            droppedLogged_ = true;
            Log::Warning("renderer: a textured triangle too large to draw in software was skipped");
        }
        if (outIdx.empty()) continue;

        SDL_Texture* st = nullptr;
        if (tex) {
            st = Resolve(tex, stats);
            if (!st) continue;
            // Opaque pixels at full alpha blend to themselves: skipping the blend is the same
            // picture, and several times faster in software.
            const bool opaque = blend == BlendMode::Alpha && minAlpha == 255 && cache_[tex].opaque;
            const SDL_BlendMode mode = opaque ? SDL_BLENDMODE_NONE : ToSdl(blend);
            SDL_SetTextureBlendMode(st, mode);
            Submit(tex, st, mode, out, outIdx);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
            SubmitFill(ToSdl(blend), out, outIdx);
        }
        stats.batches += 1;
        stats.triangles += static_cast<int>(outIdx.size() / 3);
    }
}

void RenderBackend::SubmitToSdl(SDL_Texture* st, std::vector<SDL_Vertex>& v, std::vector<int>& idx) {
    if (idx.empty()) return;
    if (SDL_RenderGeometry(renderer_, st, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size())) !=
            0 &&
        !geometryErrorLogged_) {
        geometryErrorLogged_ = true;
        Log::Error(Log::Format("renderer: drawing triangles failed: {0}", SDL_GetError()));
    }
}

void RenderBackend::Submit(const Texture* tex, SDL_Texture* st, int mode, std::vector<SDL_Vertex>& v,
                           std::vector<int>& idx) {
    const auto blend = static_cast<SDL_BlendMode>(mode);
    const bool own = ownTriangles_ && surface_ && software_ &&
                     (blend == SDL_BLENDMODE_NONE || blend == SDL_BLENDMODE_BLEND || blend == SDL_BLENDMODE_ADD);
    if (!own) {
        SubmitToSdl(st, v, idx);
        return;
    }
    // Walks the triangles as SDL does, pairing each with the one before: a pair that makes an
    // upright, one-coloured quad is SDL's to blit; a triangle left over is drawn here, after
    // whatever SDL was handed before it, so the order of overlaps stays.
    auto& run = scratch_->run;
    run.clear();
    soft::TexelView view{nullptr, tex->width(), tex->height()};
    auto flush = [&] {
        SubmitToSdl(st, v, run);
        run.clear();
    };
    auto draw = [&](size_t t) {
        const SDL_Vertex &a = v[idx[t]], &b = v[idx[t + 1]], &c = v[idx[t + 2]];
        if (!SameColor(a.color, b.color) || !SameColor(a.color, c.color)) {
            // Shaded across its corners: rare, and left to SDL on its own.
            flush();
            run.insert(run.end(), idx.begin() + long(t), idx.begin() + long(t + 3));
            flush();
            return;
        }
        if (!view.px) {
            // SDL's own copy, read in place (locking a software texture only hands out its pixels).
            void* px = nullptr;
            int pitch = 0;
            if (SDL_LockTexture(st, nullptr, &px, &pitch) != 0 || pitch != view.w * 4) {
                if (px) SDL_UnlockTexture(st);
                flush();
                run.insert(run.end(), idx.begin() + long(t), idx.begin() + long(t + 3));
                flush();
                return;
            }
            SDL_UnlockTexture(st);
            view.px = static_cast<const uint32_t*>(px);
        }
        flush();
        if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
        soft::BlitTriangle(view, a, b, c, a.color, blend, static_cast<uint32_t*>(surface_->pixels), surface_->pitch, surface_->w,
                     surface_->h);
        if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    };
    // Anything SDL still holds queued lands first.
    SDL_RenderFlush(renderer_);
    const CachedTexture& entry = cache_[tex];
    const bool plainFill = blend == SDL_BLENDMODE_BLEND && entry.uniform && !tex->pixels().empty();
    const Color32 texel = plainFill ? tex->pixels()[0] : Color32{};
    const size_t n = idx.size() - idx.size() % 3;
    bool pending = false;
    for (size_t t = 0; t < n; t += 3) {
        if (!pending) {
            pending = true;
            continue;
        }
        const size_t p = t - 3;
        bool quad = IsUprightPair(v, idx.data() + p);
        for (size_t k = 1; k < 6 && quad; ++k) quad = SameColor(v[idx[p]].color, v[idx[p + k]].color);
        for (size_t k = 0; k < 6 && quad; ++k) quad = v[idx[p + k]].tex_coord.x >= 0 && v[idx[p + k]].tex_coord.x <= 1;
        if (quad && plainFill) {
            // One texel everywhere: SDL would stretch it to the quad's size and blend that;
            // filling with the modulated texel is the same picture without the scratch image.
            flush();
            const SDL_Color m = v[idx[p]].color;
            const SDL_Color fill{uint8_t(texel.r * m.r / 255), uint8_t(texel.g * m.g / 255), uint8_t(texel.b * m.b / 255),
                                 uint8_t(texel.a * m.a / 255)};
            float minX = v[idx[p]].position.x, maxX = minX, minY = v[idx[p]].position.y, maxY = minY;
            for (size_t k = 1; k < 6; ++k) {
                const SDL_FPoint q = v[idx[p + k]].position;
                minX = std::min(minX, q.x);
                maxX = std::max(maxX, q.x);
                minY = std::min(minY, q.y);
                maxY = std::max(maxY, q.y);
            }
            if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
            soft::FillRectBlended(fill, static_cast<int>(minX), static_cast<int>(minY), static_cast<int>(maxX),
                            static_cast<int>(maxY), static_cast<uint32_t*>(surface_->pixels), surface_->pitch,
                            surface_->w, surface_->h);
            if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
            pending = false;
        } else if (quad && DrawStretched(tex, st, blend, v, idx.data() + p, flush)) {
            pending = false;
        } else if (quad) {
            run.insert(run.end(), idx.begin() + long(p), idx.begin() + long(p + 6));
            pending = false;
        } else {
            draw(p);
        }
    }
    if (pending) draw(n - 3);
    flush();
}

void RenderBackend::SubmitFill(int mode, std::vector<SDL_Vertex>& v, std::vector<int>& idx) {
    // Additive fills are few and small; SDL keeps them.
    if (!ownTriangles_ || !surface_ || !software_ || static_cast<SDL_BlendMode>(mode) != SDL_BLENDMODE_BLEND) {
        SubmitToSdl(nullptr, v, idx);
        return;
    }
    // Pairs as SDL pairs them: an upright one-coloured quad is filled here, anything else goes
    // to SDL in order, so overlaps stay as they were.
    auto& run = scratch_->run;
    run.clear();
    const size_t n = idx.size() - idx.size() % 3;
    bool flushed = false;
    size_t t = 0;
    while (t < n) {
        bool quad = t + 6 <= n && IsUprightPair(v, idx.data() + t);
        for (size_t k = 1; k < 6 && quad; ++k) quad = SameColor(v[idx[t]].color, v[idx[t + k]].color);
        if (!quad) {
            run.insert(run.end(), idx.begin() + long(t), idx.begin() + long(t + 3));
            t += 3;
            continue;
        }
        SubmitToSdl(nullptr, v, run);
        run.clear();
        if (!flushed) {
            SDL_RenderFlush(renderer_);
            flushed = true;
        }
        float minX = v[idx[t]].position.x, maxX = minX, minY = v[idx[t]].position.y, maxY = minY;
        for (size_t k = 1; k < 6; ++k) {
            const SDL_FPoint p = v[idx[t + k]].position;
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
        soft::FillRectBlended(v[idx[t]].color, static_cast<int>(minX), static_cast<int>(minY), static_cast<int>(maxX),
                        static_cast<int>(maxY), static_cast<uint32_t*>(surface_->pixels), surface_->pitch, surface_->w,
                        surface_->h);
        if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
        t += 6;
    }
    run.insert(run.end(), idx.begin() + long(n), idx.end());
    SubmitToSdl(nullptr, v, run);
    run.clear();
}

bool RenderBackend::DrawStretched(const Texture* tex, SDL_Texture* st, int mode, const std::vector<SDL_Vertex>& v,
                                  const int* q, const std::function<void()>& flush) {
    // SDL stretches a scaled, tinted or blended upright quad into a scratch image of the quad's
    // size on every call, then blends that: the menu's large panel shrunk to fit cost several
    // milliseconds a frame. The stretch depends only on the texture, the region and the size,
    // so it is made once with SDL's own stretch and kept; the blend is done here with SDL's
    // arithmetic. Only smooth-filtered, unflipped quads are taken: tinted and blended or added,
    // untinted and blended (SDL's own alpha blitter), or untinted and opaque (the stretch is
    // the picture). An upright quad at the texture's own size SDL blits straight from the
    // texture with the same blitters, so that blend is done here from the texture's pixels
    // (any filter; an opaque one SDL copies as fast as anything).
    const auto blend = static_cast<SDL_BlendMode>(mode);
    const SDL_Color c = v[q[0]].color;
    const bool untinted = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
    if (blend == SDL_BLENDMODE_NONE ? !untinted : blend == SDL_BLENDMODE_ADD ? untinted : blend != SDL_BLENDMODE_BLEND)
        return false;
    const SDL_Vertex* lo = &v[q[0]];
    const SDL_Vertex* hi = lo;
    for (int k = 1; k < 6; ++k) {
        const SDL_Vertex& p = v[q[k]];
        if (p.position.x <= lo->position.x && p.position.y <= lo->position.y) lo = &p;
        if (p.position.x >= hi->position.x && p.position.y >= hi->position.y) hi = &p;
    }
    const int texW = tex->width(), texH = tex->height();
    const int sx = static_cast<int>(lo->tex_coord.x * texW), sy = static_cast<int>(lo->tex_coord.y * texH);
    const int sw = static_cast<int>(hi->tex_coord.x * texW - sx), sh = static_cast<int>(hi->tex_coord.y * texH - sy);
    const int dx = static_cast<int>(lo->position.x), dy = static_cast<int>(lo->position.y);
    const int dw = static_cast<int>(hi->position.x - lo->position.x), dh = static_cast<int>(hi->position.y - lo->position.y);
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return false;
    if (sx < 0 || sy < 0 || sx + sw > texW || sy + sh > texH) return false;
    if (sw == dw && sh == dh) {
        if (blend == SDL_BLENDMODE_NONE) return false;
        void* px = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(st, nullptr, &px, &pitch) != 0) return false;
        SDL_UnlockTexture(st);
        if (pitch % 4 != 0) return false;
        const auto* region = static_cast<const uint32_t*>(px) + size_t(sy) * size_t(pitch / 4) + size_t(sx);
        flush();
        if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
        soft::BlendImage(region, sw, sh, dx, dy, c, blend, static_cast<uint32_t*>(surface_->pixels), surface_->pitch,
                         surface_->w, surface_->h, pitch / 4);
        if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
        return true;
    }
    if (tex->filterMode == FilterMode::Point) return false;
    // Copies far larger than the screen are left to SDL rather than held, and so is anything
    // past a few screens' worth of copies (a panel animating its size makes a new one a frame).
    const size_t pixels = size_t(dw) * size_t(dh), screen = size_t(w_) * size_t(h_);
    if (pixels > screen) return false;

    Scratch::StretchKey key{tex, tex->version(), sx, sy, sw, sh, dw, dh};
    auto it = scratch_->stretched.find(key);
    if (it == scratch_->stretched.end()) {
        if (scratch_->stretchedPixels + pixels > 4 * screen) return false;
        void* px = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(st, nullptr, &px, &pitch) != 0) return false;
        SDL_UnlockTexture(st);
        SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(px, texW, texH, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
        Scratch::Stretched made;
        made.px.assign(pixels, 0);
        SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(made.px.data(), dw, dh, 32, dw * 4, SDL_PIXELFORMAT_ARGB8888);
        SDL_Rect srcRect{sx, sy, sw, sh};
        const bool ok = from && to && SDL_SoftStretchLinear(from, &srcRect, to, nullptr) == 0;
        if (from) SDL_FreeSurface(from);
        if (to) SDL_FreeSurface(to);
        if (!ok) return false;
        scratch_->stretchedPixels += pixels;
        it = scratch_->stretched.emplace(key, std::move(made)).first;
    }
    it->second.lastFrame = scratch_->frame;
    flush();
    if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    soft::BlendImage(it->second.px.data(), dw, dh, dx, dy, c, blend, static_cast<uint32_t*>(surface_->pixels), surface_->pitch,
               surface_->w, surface_->h);
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    return true;
}

void RenderBackend::Prepare(const Texture* tex) {
    if (!tex) return;
    FrameStats unused;
    Resolve(tex, unused);
}

bool RenderBackend::IsUniform(const Texture* tex, FrameStats& stats) {
    Resolve(tex, stats);
    return cache_[tex].uniform;
}

SDL_Texture* RenderBackend::Resolve(const Texture* tex, FrameStats& stats) {
    CachedTexture& e = cache_[tex];
    if (e.version != tex->version()) Upload(tex, e, stats);
    if (!e.tex) return nullptr;
    if (e.filter != tex->filterMode) {
        SDL_SetTextureScaleMode(e.tex, tex->filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        e.filter = tex->filterMode;
    }
    return e.tex;
}

void RenderBackend::Upload(const Texture* tex, CachedTexture& e, FrameStats& stats) {
    const int w = tex->width(), h = tex->height();
    e.version = tex->version();
    if (e.tex) {
        int tw = 0, th = 0;
        SDL_QueryTexture(e.tex, nullptr, nullptr, &tw, &th);
        if (tw != w || th != h) {
            SDL_DestroyTexture(e.tex);
            e.tex = nullptr;
        }
    }
    if (!e.tex) {
        e.tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!e.tex) {
            // Logged once per change of the pixels, not every frame.
            Log::Error(Log::Format("renderer: texture {0} ({1}x{2}) could not be made: {3}", tex->name(), w, h,
                                   SDL_GetError()));
            e.failed = true;
            tex->gpuOwner = this;
            tex->gpuHandle = &g_failedMarker;
            tex->gpuVersion = e.version;
            return;
        }
        e.failed = false;
        tex->gpuOwner = this;
        tex->gpuHandle = e.tex;
        SDL_SetTextureScaleMode(e.tex, tex->filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        e.filter = tex->filterMode;
    }

    void* dst = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(e.tex, nullptr, &dst, &pitch) != 0) {
        Log::Error(Log::Format("renderer: texture {0} could not be written: {1}", tex->name(), SDL_GetError()));
        return;
    }
    const std::vector<Color32>& px = tex->pixels();
    static_assert(sizeof(Color32) == 4, "texels are four bytes r, g, b, a");
    soft::TexelSummary seen;
    const uint32_t first = px.empty() ? 0 : uint32_t(px[0].r) | (uint32_t(px[0].g) << 8) | (uint32_t(px[0].b) << 16) |
                                                (uint32_t(px[0].a) << 24);
    for (int y = 0; y < h; ++y) {
        // Our rows run bottom first; SDL's top first.
        const Color32* src = px.data() + static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w);
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst) + static_cast<size_t>(y) * pitch);
        soft::ToArgbRow(reinterpret_cast<const uint8_t*>(src), row, w, first, seen);
    }
    const bool opaque = (seen.all >> 24) == 0xff, uniform = !px.empty() && seen.differs == 0;
    SDL_UnlockTexture(e.tex);
    e.opaque = opaque;
    e.uniform = uniform;
    tex->gpuVersion = e.version;
    stats.texturesUploaded += 1;
}

void RenderBackend::Forget(const Texture* tex) {
    for (auto it = scratch_->stretched.begin(); it != scratch_->stretched.end();) {
        if (it->first.tex == tex) {
            scratch_->stretchedPixels -= it->second.px.size();
            it = scratch_->stretched.erase(it);
        } else {
            ++it;
        }
    }
    auto it = cache_.find(tex);
    if (it == cache_.end()) return;
    if (it->second.tex) SDL_DestroyTexture(it->second.tex);
    cache_.erase(it);
}

void RenderBackend::Present() { SDL_RenderPresent(renderer_); }

std::vector<Color32> RenderBackend::ReadPixels() {
    std::vector<Color32> out;
    std::vector<uint32_t> raw(static_cast<size_t>(w_) * static_cast<size_t>(h_));
    // SDL_RenderReadPixels also flushes the queued draws, for either back end.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, raw.data(), w_ * 4) != 0) {
        Log::Error(Log::Format("renderer: reading the frame failed: {0}", SDL_GetError()));
        return out;
    }
    out.resize(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        uint32_t p = raw[i];
        out[i] = {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), uint8_t(p >> 24)};
    }
    return out;
}

Color32 RenderBackend::ReadPixel(int x, int y) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return {};
    uint32_t p = 0;
    SDL_Rect r{x, h_ - 1 - y, 1, 1};
    if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, &p, 4) != 0) return {};
    return {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), uint8_t(p >> 24)};
}

bool RenderBackend::SavePNG(const std::string& path) {
    int rc;
    if (headless()) {
        SDL_RenderFlush(renderer_);
        rc = IMG_SavePNG(surface_, path.c_str());
    } else {
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!shot) {
            Log::Error(Log::Format("screenshot {0}: no surface: {1}", path, SDL_GetError()));
            return false;
        }
        rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch);
        if (rc == 0) rc = IMG_SavePNG(shot, path.c_str());
        SDL_FreeSurface(shot);
    }
    if (rc != 0) {
        Log::Error(Log::Format("screenshot {0} not written: {1}", path, SDL_GetError()));
        return false;
    }
    return true;
}

}  // namespace eng
