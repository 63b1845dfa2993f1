#pragma once
// The pixel loops of headless drawing: turned textured triangles, pre-stretched images and
// blended plain rectangles, each giving exactly the bytes SDL's software renderer gives for
// the same call. The plain loops under `reference` are the arithmetic written out one pixel
// and one channel at a time; the loops outside it are the ones the back end draws with (several
// pixels at once where the processor allows) and must match the reference byte for byte.
#include <SDL.h>

#include <cstdint>

namespace eng::soft {

// A texture's pixels as SDL holds them: ARGB8888, top row first, w * h without padding.
struct TexelView {
    const uint32_t* px;
    int w, h;
};

// floor(x / 255) for every x that fits in 16 bits (any product of two bytes among them), by a
// multiply and a shift; the fast loops do the same on 16-bit lanes (the high half of the
// product, then 7 bits more).
constexpr uint32_t Div255(uint32_t x) { return (x * 0x8081u) >> 23; }

// The triangle (a, b, c) of src onto the frame dst (ARGB8888, dstPitch bytes a row), colour c
// on every corner; mode is SDL_BLENDMODE_NONE, _BLEND or _ADD.
void BlitTriangle(const TexelView& src, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                  SDL_Color color, SDL_BlendMode mode, uint32_t* dst, int dstPitch, int dstW, int dstH);
// The w x h image src (srcStride pixels a row, w when 0) at (dx, dy) of the frame, modulated by c,
// then copied (SDL_BLENDMODE_NONE), blended (SDL_BLENDMODE_BLEND) or added (any other mode), each
// as SDL's blitter for it does.
void BlendImage(const uint32_t* src, int w, int h, int dx, int dy, SDL_Color c, SDL_BlendMode mode, uint32_t* dst,
                int dstPitch, int dstW, int dstH, int srcStride = 0);
// The colour c blended over the pixels [x0, x1) x [y0, y1) of the frame (clipped to it).
void FillRectBlended(SDL_Color c, int x0, int y0, int x1, int y1, uint32_t* dst, int dstPitch, int dstW, int dstH);

// What ToArgbRow saw of a texture's texels: every texel's bits and-ed together (opaque when the
// top byte is 0xff), and every texel xor-ed with the first and or-ed (uniform while 0).
struct TexelSummary {
    uint32_t all = 0xffffffffu;
    uint32_t differs = 0;
};
// n texels stored as bytes r, g, b, a (a texture's own row) into dst as ARGB8888 words; first is
// the texture's first texel read the same way (r in the low byte), for the summary.
void ToArgbRow(const uint8_t* rgba, uint32_t* dst, int n, uint32_t first, TexelSummary& seen);

// Whether the eight-pixel loops run where the processor has them (the default). Off, this
// processor takes the loops of one without AVX2, so tests can check those too.
void AllowWideLoops(bool allowed);

namespace reference {
void BlitTriangle(const TexelView& src, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                  SDL_Color color, SDL_BlendMode mode, uint32_t* dst, int dstPitch, int dstW, int dstH);
void BlendImage(const uint32_t* src, int w, int h, int dx, int dy, SDL_Color c, SDL_BlendMode mode, uint32_t* dst,
                int dstPitch, int dstW, int dstH, int srcStride = 0);
void FillRectBlended(SDL_Color c, int x0, int y0, int x1, int y1, uint32_t* dst, int dstPitch, int dstW, int dstH);
void ToArgbRow(const uint8_t* rgba, uint32_t* dst, int n, uint32_t first, TexelSummary& seen);
}  // namespace reference

}  // namespace eng::soft
