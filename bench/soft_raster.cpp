// The pixel loops of headless drawing on their own, at 1280x720: a burst of turned soft puffs
// (the smoke of a big blast: 300 large ones, or 1,500 small ones as a burning city makes),
// pre-stretched panels blended over the frame, and a full-screen dimming fill. The first
// argument 1 is the loop the back end draws with, 0 the one-pixel reference.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/render/soft_raster.hpp"

using namespace eng::soft;

namespace {

// Times the eng::soft drawing calls against their counterparts in the reference namespace on
// identical input. Each benchmark prepares what it draws before the timed loop, with fixed seeds
// where it needs random data, so both variants get the same work and the loop holds little but
// draw calls. The frame is filled once per run and never refilled, so each iteration draws over
// the result of the one before. The row pitch is passed in bytes (kW * 4), the frame size in
// pixels.
constexpr int kW = 1280, kH = 720;

struct Frame {
    std::vector<uint32_t> px = std::vector<uint32_t>(size_t(kW) * kH, 0xff406080u);
};

// A round puff fading to nothing at its rim, clear in its corners.
std::vector<uint32_t> Puff(int size) {
    std::vector<uint32_t> img(size_t(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Samples at pixel centres and maps them to -1..1, so the puff is symmetric: for size
            // 64, x = 0 gives -0.984 and x = 63 gives 0.984.
            const float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
            const float a = std::max(0.0f, 1 - std::sqrt(dx * dx + dy * dy));
            // The colour stays the same even where alpha is 0; only alpha carries the shape. In a
            // 64-pixel puff it peaks at 249, since no pixel centre lies exactly in the middle.
            img[size_t(y) * size + x] = (uint32_t(a * 255) << 24) | 0xd0c0b0u;
        }
    return img;
}

void BM_SoftTurnedPuffs(benchmark::State& state) {
    const bool fast = state.range(0) != 0;
    const std::vector<uint32_t> puff = Puff(64);
    // The view points into puff's storage, so puff has to stay alive and unresized while the loop
    // runs.
    const TexelView view{puff.data(), 64, 64};
    struct Quad {
        SDL_Vertex v[4];
        SDL_Color c;
        SDL_BlendMode mode;
    };
    std::vector<Quad> quads;
    std::mt19937 rng(1);
    const bool small = state.range(1) != 0;
    for (int i = 0; i < (small ? 1500 : 300); ++i) {
        Quad q;
        // Half the side length: 8 to 23 pixels for small puffs, 30 to 119 for large ones.
        const float half = small ? 8 + float(rng() % 16) : 30 + float(rng() % 90);
        const float cx = float(rng() % kW), cy = float(rng() % kH), a = float(rng() % 628) / 100;
        const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int k = 0; k < 4; ++k) {
            const float lx = (uv[k][0] * 2 - 1) * half, ly = (uv[k][1] * 2 - 1) * half;
            // Rotates the corner offset by a, then moves it to the centre and rounds to whole
            // pixels. With half = 10, a = 0 and centre (100, 50), corner 0 lands on (90, 40).
            // Centres lie inside the frame, but corners may fall outside it.
            q.v[k].position = {std::round(cx + lx * std::cos(a) - ly * std::sin(a)), std::round(cy + lx * std::sin(a) + ly * std::cos(a))};
            q.v[k].tex_coord = {uv[k][0], uv[k][1]};
        }
        q.c = {uint8_t(150 + rng() % 100), uint8_t(150 + rng() % 100), uint8_t(150 + rng() % 100), uint8_t(60 + rng() % 190)};
        q.mode = i % 5 == 0 ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        quads.push_back(q);
    }
    // Both triangles share the diagonal from corner 0 to corner 2 and together cover the quad.
    static constexpr int kHalves[2][3] = {{0, 1, 2}, {0, 2, 3}};
    Frame f;
    for (auto _ : state) {
        for (const Quad& q : quads)
            for (const int* t : kHalves) {
                if (fast)
                    BlitTriangle(view, q.v[t[0]], q.v[t[1]], q.v[t[2]], q.c, q.mode, f.px.data(), kW * 4, kW, kH);
                else
                    reference::BlitTriangle(view, q.v[t[0]], q.v[t[1]], q.v[t[2]], q.c, q.mode, f.px.data(), kW * 4, kW, kH);
            }
        benchmark::DoNotOptimize(f.px.data());
    }
}
// The second argument picks the load: 0 for the large puffs, 1 for the small ones, which makes
// four runs.
BENCHMARK(BM_SoftTurnedPuffs)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_SoftBlendImage(benchmark::State& state) {
    const bool fast = state.range(0) != 0;
    std::vector<uint32_t> panel(400 * 300);
    std::mt19937 rng(2);
    // About a quarter of the texels are fully clear, the rest have alpha 192.
    for (uint32_t& p : panel) p = (rng() % 4 == 0 ? 0u : 0xc0000000u) | (rng() & 0xffffff);
    Frame f;
    for (auto _ : state) {
        // The panels overlap but stay inside the frame: the last one starts at (850, 350) and ends
        // at (1250, 650).
        for (int i = 0; i < 6; ++i) {
            const SDL_Color c{230, 240, 250, 200};
            const SDL_BlendMode mode = i == 5 ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
            if (fast)
                BlendImage(panel.data(), 400, 300, i * 170, i * 70, c, mode, f.px.data(), kW * 4, kW, kH);
            else
                reference::BlendImage(panel.data(), 400, 300, i * 170, i * 70, c, mode, f.px.data(), kW * 4, kW, kH);
        }
        benchmark::DoNotOptimize(f.px.data());
    }
}
BENCHMARK(BM_SoftBlendImage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The upright part sprites of a crowd and its cars: 3,000 small images (3 to 24 pixels wide)
// blended, tinted or copied.
void BM_SoftSmallImages(benchmark::State& state) {
    const bool fast = state.range(0) != 0;
    std::vector<uint32_t> sheet(64 * 64);
    std::mt19937 rng(3);
    for (uint32_t& p : sheet) p = (rng() % 3 == 0 ? 0u : rng() % 2 ? 0xff000000u : 0x80000000u) | (rng() & 0xffffff);
    struct Sprite {
        int sx, sy, w, h, dx, dy;
        SDL_Color c;
        SDL_BlendMode mode;
    };
    std::vector<Sprite> sprites;
    for (int i = 0; i < 3000; ++i) {
        Sprite s;
        s.w = 3 + int(rng() % 22);
        s.h = 3 + int(rng() % 22);
        // The remainder keeps the region inside the sheet: with w = 24, sx is at most 39, so the
        // last column read is 62.
        s.sx = int(rng() % uint32_t(64 - s.w));
        s.sy = int(rng() % uint32_t(64 - s.h));
        s.dx = int(rng() % kW);
        s.dy = int(rng() % kH);
        s.c = i % 3 == 0 ? SDL_Color{255, 255, 255, 255} : SDL_Color{200, 180, 160, uint8_t(100 + rng() % 156)};
        // The test for 7 comes first, so sprite 35 is copied, not added.
        s.mode = i % 7 == 0 ? SDL_BLENDMODE_NONE : i % 5 == 0 ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        sprites.push_back(s);
    }
    Frame f;
    for (auto _ : state) {
        for (const Sprite& s : sprites) {
            // Points at the sprite's first texel in the sheet, e.g. index 133 for sx = 5, sy = 2.
            // Rows are still 64 texels apart, hence the trailing 64 in both calls.
            const uint32_t* region = sheet.data() + size_t(s.sy) * 64 + size_t(s.sx);
            if (fast)
                BlendImage(region, s.w, s.h, s.dx, s.dy, s.c, s.mode, f.px.data(), kW * 4, kW, kH, 64);
            else
                reference::BlendImage(region, s.w, s.h, s.dx, s.dy, s.c, s.mode, f.px.data(), kW * 4, kW, kH, 64);
        }
        benchmark::DoNotOptimize(f.px.data());
    }
}
BENCHMARK(BM_SoftSmallImages)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SoftDimScreen(benchmark::State& state) {
    const bool fast = state.range(0) != 0;
    Frame f;
    for (auto _ : state) {
        if (fast)
            FillRectBlended({0, 0, 0, 115}, 0, 0, kW, kH, f.px.data(), kW * 4, kW, kH);
        else
            reference::FillRectBlended({0, 0, 0, 115}, 0, 0, kW, kH, f.px.data(), kW * 4, kW, kH);
        benchmark::DoNotOptimize(f.px.data());
    }
}
BENCHMARK(BM_SoftDimScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
