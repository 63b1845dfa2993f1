// The fast pixel loops of headless drawing against the plain one-pixel-at-a-time arithmetic
// they replace: every byte of every frame must match.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/render/soft_raster.hpp"

namespace {

using namespace eng::soft;

TEST(SoftRasterTest, DivisionBy255IsExactForEverySixteenBitValue) {
    // Every product of two bytes is among them.
    for (uint32_t x = 0; x <= 0xffff; ++x) ASSERT_EQ(Div255(x), x / 255) << x;
}

TEST(SoftRasterTest, TextureRowsCopyAndSummariseAsTheReferenceDoes) {
    // Rows of every length around the four-texel step, each opaque or not, uniform or not: the
    // copied words and the opaque and uniform verdicts over several rows must match.
    std::mt19937 rng(11);
    for (int n = 0; n <= 37; ++n)
        for (int kind = 0; kind < 4; ++kind) {
            const bool opaque = kind & 1, uniform = kind & 2;
            std::vector<uint8_t> rgba(size_t(n) * 4 * 3);
            const uint8_t one[4] = {uint8_t(rng()), uint8_t(rng()), uint8_t(rng()), opaque ? uint8_t(255) : uint8_t(rng())};
            for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = uniform ? one[i % 4] : uint8_t(rng());
            if (opaque)
                for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
            // Now and then a single texel breaks the row's pattern, at the end where the tail
            // loop takes it or in the middle where the wide one does.
            if (n > 0 && rng() % 2) rgba[(rng() % 2 ? rgba.size() - 4 : (rgba.size() / 8) * 4) + rng() % 4] ^= 1;
            const uint32_t first = n ? uint32_t(rgba[0]) | (uint32_t(rgba[1]) << 8) | (uint32_t(rgba[2]) << 16) |
                                           (uint32_t(rgba[3]) << 24)
                                     : 0;
            std::vector<uint32_t> fast(size_t(n) * 3 + 1, 0xdeadbeef), ref = fast;
            TexelSummary fastSeen, refSeen;
            for (int row = 0; row < 3; ++row) {
                ToArgbRow(rgba.data() + size_t(row) * n * 4, fast.data() + size_t(row) * n, n, first, fastSeen);
                reference::ToArgbRow(rgba.data() + size_t(row) * n * 4, ref.data() + size_t(row) * n, n, first, refSeen);
            }
            ASSERT_EQ(fast, ref) << "length " << n << " kind " << kind;  // the spare word at the end too
            EXPECT_EQ(fastSeen.all >> 24 == 0xff, refSeen.all >> 24 == 0xff) << "length " << n << " kind " << kind;
            EXPECT_EQ(fastSeen.differs == 0, refSeen.differs == 0) << "length " << n << " kind " << kind;
        }
}

// A frame with a few spare pixels at the end of each row, which nothing may touch.
struct Frame {
    int w, h, stride;
    std::vector<uint32_t> px;
    Frame(int w_, int h_, std::mt19937& rng) : w(w_), h(h_), stride(w_ + 3), px(size_t(stride) * h_) {
        for (uint32_t& p : px) p = rng();
    }
    uint32_t* data() { return px.data(); }
    int pitch() const { return stride * 4; }
};

void ExpectSame(const Frame& fast, const Frame& ref, const char* what) {
    ASSERT_EQ(fast.px.size(), ref.px.size());
    for (size_t i = 0; i < fast.px.size(); ++i)
        ASSERT_EQ(fast.px[i], ref.px[i]) << what << ": first difference at x " << i % fast.stride << " y "
                                         << i / fast.stride;
}

uint8_t RandomByte(std::mt19937& rng) {
    // The ends of the range take the shortcuts, so they come up often.
    switch (rng() % 4) {
        case 0: return 0;
        case 1: return 255;
        default: return uint8_t(rng());
    }
}

SDL_Color RandomColor(std::mt19937& rng) {
    if (rng() % 3 == 0) return {255, 255, 255, 255};
    return {RandomByte(rng), RandomByte(rng), RandomByte(rng), RandomByte(rng)};
}

std::vector<uint32_t> RandomImage(int w, int h, std::mt19937& rng) {
    std::vector<uint32_t> img(size_t(w) * h);
    // Runs of clear texels, as a soft puff's corners, between random ones.
    for (size_t i = 0; i < img.size(); ++i) img[i] = (rng() % 3 == 0) ? (rng() & 0x00ffffff) : (uint32_t(RandomByte(rng)) << 24) | (rng() & 0xffffff);
    return img;
}

// Each test runs twice: with the eight-pixel loops this processor may have, and with the
// loops of one without them.
class SoftRasterLoopsTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { AllowWideLoops(GetParam()); }
    void TearDown() override { AllowWideLoops(true); }
};

INSTANTIATE_TEST_SUITE_P(Loops, SoftRasterLoopsTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Wide" : "Narrow"; });

TEST_P(SoftRasterLoopsTest, BlendedImagesMatchTheReferenceForEveryPairOfBytes) {
    // Source texel (x, y): alpha x, colours from y; the frame under it: every byte from y and x
    // the other way round, so each (source, frame) byte pair meets in some channel.
    std::vector<uint32_t> img(256 * 256);
    for (uint32_t y = 0; y < 256; ++y)
        for (uint32_t x = 0; x < 256; ++x) img[y * 256 + x] = (x << 24) | (y << 16) | ((255 - y) << 8) | (x ^ y);
    const SDL_Color tints[] = {{255, 255, 255, 255}, {255, 255, 255, 128}, {200, 100, 30, 255}, {7, 250, 128, 1}, {0, 0, 0, 0}};
    const SDL_BlendMode modes[] = {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD};
    std::mt19937 rng(7);
    for (SDL_BlendMode mode : modes)
        for (SDL_Color tint : tints) {
            Frame fast(300, 270, rng), ref = fast;
            for (int y = 0; y < fast.h; ++y)
                for (int x = 0; x < fast.w; ++x) {
                    const uint32_t b = uint32_t(y) & 0xff, a = uint32_t(x) & 0xff;
                    fast.px[size_t(y) * fast.stride + x] = (b << 24) | (a << 16) | (b << 8) | (255 - a);
                }
            ref = fast;
            BlendImage(img.data(), 256, 256, 7, 3, tint, mode, fast.data(), fast.pitch(), fast.w, fast.h);
            reference::BlendImage(img.data(), 256, 256, 7, 3, tint, mode, ref.data(), ref.pitch(), ref.w, ref.h);
            ExpectSame(fast, ref, "image");
        }
}

TEST_P(SoftRasterLoopsTest, RandomTrianglesImagesAndFillsMatchTheReference) {
    std::mt19937 rng(2024);
    const SDL_BlendMode modes[] = {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD};
    auto coord = [&](int limit) { return float(int(rng() % uint32_t(limit + 200)) - 100) + float(rng() % 1000) / 1000.0f; };
    for (int scene = 0; scene < 40; ++scene) {
        Frame fast(97 + int(rng() % 200), 61 + int(rng() % 150), rng), ref = fast;
        for (int k = 0; k < 30; ++k) {
            const int tw = 1 + int(rng() % 40), th = 1 + int(rng() % 40);
            const std::vector<uint32_t> tex = RandomImage(tw, th, rng);
            const SDL_Color color = RandomColor(rng);
            const SDL_BlendMode mode = modes[rng() % 3];
            switch (rng() % 4) {
                case 3: {
                    // A small turned sprite as the back end hands it over: two halves sharing a
                    // diagonal, at any angle and place (whole pixels or not), often cut by the
                    // frame's edges, its texels a region of the texture.
                    const float half = float(rng() % 200) / 10.0f, turn = float(rng() % 6283) / 1000.0f;
                    const bool edge = rng() % 2 == 0;
                    const float cx = edge ? float(rng() % 2 ? -5 + int(rng() % 20) : fast.w - 15 + int(rng() % 20))
                                          : float(rng() % uint32_t(fast.w)),
                                cy = edge ? float(rng() % 2 ? -5 + int(rng() % 20) : fast.h - 15 + int(rng() % 20))
                                          : float(rng() % uint32_t(fast.h));
                    const float ox = float(rng() % 1000) / 1000.0f, oy = float(rng() % 1000) / 1000.0f;
                    const bool whole = rng() % 2 == 0;
                    const float u0 = float(rng() % 500) / 1000.0f, v0 = float(rng() % 500) / 1000.0f;
                    const float u1 = u0 + float(rng() % 500) / 1000.0f, v1 = v0 + float(rng() % 500) / 1000.0f;
                    const float corner[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
                    const float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
                    SDL_Vertex v[4];
                    for (int c = 0; c < 4; ++c) {
                        const float lx = corner[c][0] * half, ly = corner[c][1] * half;
                        float x = cx + ox + lx * std::cos(turn) - ly * std::sin(turn);
                        float y = cy + oy + lx * std::sin(turn) + ly * std::cos(turn);
                        if (whole) {
                            x = std::round(x);
                            y = std::round(y);
                        }
                        v[c].position = {x, y};
                        v[c].tex_coord = {uv[c][0], uv[c][1]};
                        v[c].color = color;
                    }
                    const TexelView view{tex.data(), tw, th};
                    static constexpr int kHalves[2][3] = {{0, 1, 2}, {0, 2, 3}};
                    for (const auto& h : kHalves) {
                        BlitTriangle(view, v[h[0]], v[h[1]], v[h[2]], color, mode, fast.data(), fast.pitch(), fast.w, fast.h);
                        reference::BlitTriangle(view, v[h[0]], v[h[1]], v[h[2]], color, mode, ref.data(), ref.pitch(), ref.w,
                                                ref.h);
                    }
                    break;
                }
                case 0: {
                    SDL_Vertex v[3];
                    for (SDL_Vertex& p : v) {
                        p.position = {coord(fast.w), coord(fast.h)};
                        p.tex_coord = {float(rng() % 1000) / 1000.0f, float(rng() % 1000) / 1000.0f};  // inside the texture
                        p.color = color;
                    }
                    const TexelView view{tex.data(), tw, th};
                    BlitTriangle(view, v[0], v[1], v[2], color, mode, fast.data(), fast.pitch(), fast.w, fast.h);
                    reference::BlitTriangle(view, v[0], v[1], v[2], color, mode, ref.data(), ref.pitch(), ref.w, ref.h);
                    break;
                }
                case 1: {
                    // A region of the image, rows tw apart.
                    const int sx = int(rng() % uint32_t(tw)), sy = int(rng() % uint32_t(th));
                    const int w = 1 + int(rng() % uint32_t(tw - sx)), h = 1 + int(rng() % uint32_t(th - sy));
                    const uint32_t* region = tex.data() + size_t(sy) * tw + sx;
                    const int dx = int(coord(fast.w)) - w / 2, dy = int(coord(fast.h)) - h / 2;
                    BlendImage(region, w, h, dx, dy, color, mode, fast.data(), fast.pitch(), fast.w, fast.h, tw);
                    reference::BlendImage(region, w, h, dx, dy, color, mode, ref.data(), ref.pitch(), ref.w, ref.h, tw);
                    break;
                }
                default: {
                    const int x0 = int(coord(fast.w)), y0 = int(coord(fast.h));
                    const int x1 = x0 + int(rng() % 150), y1 = y0 + int(rng() % 100);
                    FillRectBlended(color, x0, y0, x1, y1, fast.data(), fast.pitch(), fast.w, fast.h);
                    reference::FillRectBlended(color, x0, y0, x1, y1, ref.data(), ref.pitch(), ref.w, ref.h);
                    break;
                }
            }
            ExpectSame(fast, ref, "scene");
        }
    }
}

}  // namespace
