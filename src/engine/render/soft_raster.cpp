#include "engine/render/soft_raster.hpp"

#include <algorithm>
#include <cstdlib>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// Processors with AVX2 (most x86-64 ones in use) take eight pixels at a time, chosen when the
// program runs; the build itself assumes no more than SSE2.
#if defined(__SSE2__) && defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define DEMOLISH_SOFT_AVX2 1
#include <immintrin.h>
#endif

namespace eng::soft {

namespace {

// SDL's software renderer rasterises each textured triangle that is not half of an upright
// quad through a generic per-pixel path: two 64-bit divisions and a format-agnostic unpack,
// blend and repack for every pixel, twenty-odd nanoseconds each. A few hundred turned smoke
// puffs after a big blast made that most of the frame. The same triangles are drawn here with
// the same arithmetic (corner truncation, centre sampling, top-left rule, nearest texel,
// modulate then blend in whole bytes), so the pixels are SDL's; only the division is walked
// along each row instead of redone per pixel.
struct TriPoint {
    int x, y;
};

int Cross(TriPoint a, TriPoint b, int cx, int cy) { return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x); }

bool TopLeft(TriPoint a, TriPoint b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// A quotient floor(n / d) kept exact while n moves by a fixed step (d > 0).
struct Walk {
    int64_t q = 0, r = 0;  // n = q * d + r, 0 <= r < d
    int64_t dq = 0, dr = 0;
    void Start(int64_t n, int64_t d) {
        q = n / d;
        r = n % d;
        if (r < 0) {
            r += d;
            --q;
        }
    }
    void SetStep(int64_t step, int64_t d) {
        dq = step / d;
        dr = step % d;
        if (dr < 0) {
            dr += d;
            --dq;
        }
    }
    void Step(int64_t d) {
        q += dq;
        r += dr;
        if (r >= d) {
            r -= d;
            ++q;
        }
    }
};

// Moves the quotient state w by the step that s was set to; the carry as arithmetic rather than a
// branch, which a slanted edge or texel walk takes at no pattern the processor can guess.
inline void Move(Walk& w, const Walk& s, int64_t d) {
    w.r += s.dr;
    const int64_t carry = w.r >= d ? 1 : 0;
    w.r -= carry * d;
    w.q += s.dq + carry;
}

// What both row loops start from: the clipped box, the three edge functions at its first pixel
// centre and their steps, and the texel mapping.
struct TriangleSetup {
    int rx, ry, rw, rh;
    int area;
    int stepX0, stepX1, stepX2, stepY0, stepY1, stepY2;
    int row0, row1, row2;
    int bias0, bias1, bias2;
    // Texel = (w0 * (s0 - s2) + w1 * (s1 - s2) + s2 * area) / area.
    int64_t ux0, ux1, uy0, uy1, baseU, baseV, stepU, stepV;
};

// False when nothing of the triangle lands on the frame.
bool SetUpTriangle(const TexelView& src, const SDL_Vertex& va, const SDL_Vertex& vb, const SDL_Vertex& vc, int dstW,
                   int dstH, TriangleSetup& t) {
    // Corners in half pixels, texels in whole ones, both truncated as SDL queues them.
    auto pos = [](const SDL_Vertex& v) { return TriPoint{static_cast<int>(v.position.x) * 2, static_cast<int>(v.position.y) * 2}; };
    auto tex = [&](const SDL_Vertex& v) {
        return TriPoint{static_cast<int>(v.tex_coord.x * src.w), static_cast<int>(v.tex_coord.y * src.h)};
    };
    const TriPoint d0 = pos(va), d1 = pos(vb), d2 = pos(vc);
    TriPoint s0 = tex(va), s1 = tex(vb), s2 = tex(vc);
    int area = Cross(d0, d1, d2.x, d2.y);
    if (area == 0) return false;

    // Texels are sampled up to the far edge included, so the far edge steps back one.
    {
        const int minX = std::min({s0.x, s1.x, s2.x}), maxX = std::max({s0.x, s1.x, s2.x});
        const int minY = std::min({s0.y, s1.y, s2.y}), maxY = std::max({s0.y, s1.y, s2.y});
        for (TriPoint* s : {&s0, &s1, &s2}) {
            if (maxX > minX && s->x == maxX) --s->x;
            if (maxY > minY && s->y == maxY) --s->y;
        }
    }

    const int minX = std::min({d0.x, d1.x, d2.x}), maxX = std::max({d0.x, d1.x, d2.x});
    const int minY = std::min({d0.y, d1.y, d2.y}), maxY = std::max({d0.y, d1.y, d2.y});
    const int rx = minX >> 1, ry = minY >> 1;
    const int rw = (maxX - minX) >> 1, rh = (maxY - minY) >> 1;
    const int x0 = std::max(rx, 0), y0 = std::max(ry, 0);
    const int x1 = std::min(rx + rw, dstW), y1 = std::min(ry + rh, dstH);
    if (x1 <= x0 || y1 <= y0) return false;
    t.rx = x0;
    t.ry = y0;
    t.rw = x1 - x0;
    t.rh = y1 - y0;

    const bool clockwise = area > 0;
    area = std::abs(area);
    t.area = area;
    const int sign = clockwise ? 1 : -1;
    t.stepX0 = sign * (d1.y - d2.y) * 2;
    t.stepX1 = sign * (d2.y - d0.y) * 2;
    t.stepX2 = sign * (d0.y - d1.y) * 2;
    t.stepY0 = sign * (d2.x - d1.x) * 2;
    t.stepY1 = sign * (d0.x - d2.x) * 2;
    t.stepY2 = sign * (d1.x - d0.x) * 2;
    const int px = t.rx * 2 + 1, py = t.ry * 2 + 1;
    t.row0 = sign * Cross(d1, d2, px, py);
    t.row1 = sign * Cross(d2, d0, px, py);
    t.row2 = sign * Cross(d0, d1, px, py);
    t.bias0 = TopLeft(d1, d2, clockwise) ? 0 : -1;
    t.bias1 = TopLeft(d2, d0, clockwise) ? 0 : -1;
    t.bias2 = TopLeft(d0, d1, clockwise) ? 0 : -1;

    t.ux0 = s0.x - s2.x;
    t.ux1 = s1.x - s2.x;
    t.uy0 = s0.y - s2.y;
    t.uy1 = s1.y - s2.y;
    t.baseU = int64_t(s2.x) * area;
    t.baseV = int64_t(s2.y) * area;
    t.stepU = t.stepX0 * t.ux0 + t.stepX1 * t.ux1;
    t.stepV = t.stepX0 * t.uy0 + t.stepX1 * t.uy1;
    return true;
}

uint32_t* RowOf(uint32_t* dst, int dstPitch, int y) {
    return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(dst) + size_t(y) * size_t(dstPitch));
}

// ---- the fast loops ----

// What SDL does to each source pixel: modulate by the colour, then, blending or adding,
// premultiply by the alpha that gives, then blend or add whole bytes. Over is SDL's own blitter
// for an untinted blend: each byte weighted by alpha over 256, not 255, except where the alpha
// is full (the texel) or none (the frame stays).
enum class Op { Copy, Blend, Add, Over };

struct Tint {
    uint32_t r, g, b, a;
    bool identity;  // white and opaque: modulating changes nothing (x * 255 / 255 == x)
};

Tint MakeTint(SDL_Color c) { return {c.r, c.g, c.b, c.a, c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255}; }

template <Op op>
inline uint32_t Pixel(uint32_t s, uint32_t d, const Tint& t) {
    if constexpr (op == Op::Over) {
        const uint32_t a = s >> 24, inv = 255 - a;
        if (a == 255) return s;
        if (a == 0) return d;
        return ((((a * 255) >> 8) + (((d >> 24) * inv) >> 8)) << 24) |
               (((((s >> 16) & 0xff) * a >> 8) + (((d >> 16) & 0xff) * inv >> 8)) << 16) |
               (((((s >> 8) & 0xff) * a >> 8) + (((d >> 8) & 0xff) * inv >> 8)) << 8) |
               (((s & 0xff) * a >> 8) + ((d & 0xff) * inv >> 8));
    }
    // Multiplying by 255 and dividing by 255 gives the byte back exactly, so the reference's
    // "only when below 255" branches are the same as always doing it.
    const uint32_t sa = Div255((s >> 24) * t.a);
    uint32_t sr = Div255(((s >> 16) & 0xff) * t.r), sg = Div255(((s >> 8) & 0xff) * t.g), sb = Div255((s & 0xff) * t.b);
    if constexpr (op == Op::Copy) {
        return (sa << 24) | (sr << 16) | (sg << 8) | sb;
    } else {
        sr = Div255(sr * sa);
        sg = Div255(sg * sa);
        sb = Div255(sb * sa);
        const uint32_t da = d >> 24, dr = (d >> 16) & 0xff, dg = (d >> 8) & 0xff, db = d & 0xff;
        if constexpr (op == Op::Blend) {
            const uint32_t inv = 255 - sa;
            return ((sa + Div255(inv * da)) << 24) | ((sr + Div255(inv * dr)) << 16) | ((sg + Div255(inv * dg)) << 8) |
                   (sb + Div255(inv * db));
        } else {
            return (da << 24) | (std::min(255u, sr + dr) << 16) | (std::min(255u, sg + dg) << 8) | std::min(255u, sb + db);
        }
    }
}

#if defined(__SSE2__)
// Div255 on eight 16-bit lanes.
inline __m128i Div255x8(__m128i x) { return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(short(0x8081))), 7); }

// Two pixels a register, one channel a 16-bit lane (b g r a b g r a from the low lane up).
template <Op op>
inline __m128i Pixels4(__m128i s, __m128i d, __m128i tint, bool tinted) {
    const __m128i zero = _mm_setzero_si128();
    __m128i slo = _mm_unpacklo_epi8(s, zero), shi = _mm_unpackhi_epi8(s, zero);
    if constexpr (op == Op::Over) {
        const __m128i colour = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
        const __m128i full = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
        const __m128i c255 = _mm_set1_epi16(255);
        const __m128i alo = _mm_shufflehi_epi16(_mm_shufflelo_epi16(slo, 0xff), 0xff);
        const __m128i ahi = _mm_shufflehi_epi16(_mm_shufflelo_epi16(shi, 0xff), 0xff);
        const __m128i dlo = _mm_unpacklo_epi8(d, zero), dhi = _mm_unpackhi_epi8(d, zero);
        const __m128i rlo = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(slo, _mm_or_si128(_mm_and_si128(alo, colour), full)), 8),
                                          _mm_srli_epi16(_mm_mullo_epi16(dlo, _mm_sub_epi16(c255, alo)), 8));
        const __m128i rhi = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(shi, _mm_or_si128(_mm_and_si128(ahi, colour), full)), 8),
                                          _mm_srli_epi16(_mm_mullo_epi16(dhi, _mm_sub_epi16(c255, ahi)), 8));
        const __m128i r = _mm_packus_epi16(rlo, rhi);
        const __m128i alpha = _mm_and_si128(s, _mm_set1_epi32(int32_t(0xff000000u)));
        const __m128i opaque = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(int32_t(0xff000000u)));
        const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
        const __m128i kept = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, r));
        return _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, kept));
    }
    if (tinted) {
        slo = Div255x8(_mm_mullo_epi16(slo, tint));
        shi = Div255x8(_mm_mullo_epi16(shi, tint));
    }
    if constexpr (op == Op::Copy) {
        return _mm_packus_epi16(slo, shi);
    } else {
        const __m128i colour = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
        const __m128i full = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
        // Each pixel's alpha in all four of its lanes.
        const __m128i alo = _mm_shufflehi_epi16(_mm_shufflelo_epi16(slo, 0xff), 0xff);
        const __m128i ahi = _mm_shufflehi_epi16(_mm_shufflelo_epi16(shi, 0xff), 0xff);
        // Colour lanes times alpha, the alpha lane times 255 (itself again).
        const __m128i plo = Div255x8(_mm_mullo_epi16(slo, _mm_or_si128(_mm_and_si128(alo, colour), full)));
        const __m128i phi = Div255x8(_mm_mullo_epi16(shi, _mm_or_si128(_mm_and_si128(ahi, colour), full)));
        if constexpr (op == Op::Blend) {
            const __m128i c255 = _mm_set1_epi16(255);
            const __m128i dlo = _mm_unpacklo_epi8(d, zero), dhi = _mm_unpackhi_epi8(d, zero);
            const __m128i rlo = _mm_add_epi16(plo, Div255x8(_mm_mullo_epi16(dlo, _mm_sub_epi16(c255, alo))));
            const __m128i rhi = _mm_add_epi16(phi, Div255x8(_mm_mullo_epi16(dhi, _mm_sub_epi16(c255, ahi))));
            return _mm_packus_epi16(rlo, rhi);
        } else {
            // Saturating byte adds are min(255, s + d); a zero alpha byte keeps the frame's.
            const __m128i p = _mm_packus_epi16(_mm_and_si128(plo, colour), _mm_and_si128(phi, colour));
            return _mm_adds_epu8(p, d);
        }
    }
}
#endif

#if defined(DEMOLISH_SOFT_AVX2)
// The same arithmetic as Pixels4 on eight pixels: each 128-bit half of a register is laid out
// as one SSE2 register is, and unpacking, shuffling and packing all stay within their half.
__attribute__((target("avx2"))) inline __m256i Div255x16(__m256i x) {
    return _mm256_srli_epi16(_mm256_mulhi_epu16(x, _mm256_set1_epi16(short(0x8081))), 7);
}

template <Op op>
__attribute__((target("avx2"))) inline __m256i Pixels8(__m256i s, __m256i d, __m256i tint, bool tinted) {
    const __m256i zero = _mm256_setzero_si256();
    __m256i slo = _mm256_unpacklo_epi8(s, zero), shi = _mm256_unpackhi_epi8(s, zero);
    if constexpr (op == Op::Over) {
        const __m256i colour = _mm256_set_epi16(0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1);
        const __m256i full = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
        const __m256i c255 = _mm256_set1_epi16(255);
        const __m256i alo = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(slo, 0xff), 0xff);
        const __m256i ahi = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(shi, 0xff), 0xff);
        const __m256i dlo = _mm256_unpacklo_epi8(d, zero), dhi = _mm256_unpackhi_epi8(d, zero);
        const __m256i rlo =
            _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(slo, _mm256_or_si256(_mm256_and_si256(alo, colour), full)), 8),
                             _mm256_srli_epi16(_mm256_mullo_epi16(dlo, _mm256_sub_epi16(c255, alo)), 8));
        const __m256i rhi =
            _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(shi, _mm256_or_si256(_mm256_and_si256(ahi, colour), full)), 8),
                             _mm256_srli_epi16(_mm256_mullo_epi16(dhi, _mm256_sub_epi16(c255, ahi)), 8));
        const __m256i r = _mm256_packus_epi16(rlo, rhi);
        const __m256i alpha = _mm256_and_si256(s, _mm256_set1_epi32(int32_t(0xff000000u)));
        const __m256i opaque = _mm256_cmpeq_epi32(alpha, _mm256_set1_epi32(int32_t(0xff000000u)));
        const __m256i clear = _mm256_cmpeq_epi32(alpha, zero);
        const __m256i kept = _mm256_or_si256(_mm256_and_si256(opaque, s), _mm256_andnot_si256(opaque, r));
        return _mm256_or_si256(_mm256_and_si256(clear, d), _mm256_andnot_si256(clear, kept));
    }
    if (tinted) {
        slo = Div255x16(_mm256_mullo_epi16(slo, tint));
        shi = Div255x16(_mm256_mullo_epi16(shi, tint));
    }
    if constexpr (op == Op::Copy) {
        return _mm256_packus_epi16(slo, shi);
    } else {
        const __m256i colour = _mm256_set_epi16(0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1);
        const __m256i full = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
        const __m256i alo = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(slo, 0xff), 0xff);
        const __m256i ahi = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(shi, 0xff), 0xff);
        const __m256i plo = Div255x16(_mm256_mullo_epi16(slo, _mm256_or_si256(_mm256_and_si256(alo, colour), full)));
        const __m256i phi = Div255x16(_mm256_mullo_epi16(shi, _mm256_or_si256(_mm256_and_si256(ahi, colour), full)));
        if constexpr (op == Op::Blend) {
            const __m256i c255 = _mm256_set1_epi16(255);
            const __m256i dlo = _mm256_unpacklo_epi8(d, zero), dhi = _mm256_unpackhi_epi8(d, zero);
            const __m256i rlo = _mm256_add_epi16(plo, Div255x16(_mm256_mullo_epi16(dlo, _mm256_sub_epi16(c255, alo))));
            const __m256i rhi = _mm256_add_epi16(phi, Div255x16(_mm256_mullo_epi16(dhi, _mm256_sub_epi16(c255, ahi))));
            return _mm256_packus_epi16(rlo, rhi);
        } else {
            const __m256i p = _mm256_packus_epi16(_mm256_and_si256(plo, colour), _mm256_and_si256(phi, colour));
            return _mm256_adds_epu8(p, d);
        }
    }
}

// Eight pixels at a time as far as they go; returns how many were done.
template <Op op>
__attribute__((target("avx2"))) int Row8(const uint32_t* s, uint32_t* d, int n, const Tint& t) {
    const __m256i tint = _mm256_set_epi16(short(t.a), short(t.r), short(t.g), short(t.b), short(t.a), short(t.r),
                                          short(t.g), short(t.b), short(t.a), short(t.r), short(t.g), short(t.b),
                                          short(t.a), short(t.r), short(t.g), short(t.b));
    const bool tinted = !t.identity;
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        if constexpr (op != Op::Copy) {
            if ((_mm256_movemask_epi8(_mm256_cmpeq_epi8(sv, _mm256_setzero_si256())) & 0x88888888u) == 0x88888888u)
                continue;
        }
        __m256i* out = reinterpret_cast<__m256i*>(d + i);
        const __m256i dv = op == Op::Copy ? _mm256_setzero_si256() : _mm256_loadu_si256(out);
        _mm256_storeu_si256(out, Pixels8<op>(sv, dv, tint, tinted));
    }
    if (i < n) {
        // The last one to seven pixels under a mask: a part sprite a few pixels wide is all
        // tail, and the pixel loop's guesses at each texel's alpha cost more than the pixels.
        const __m256i m = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), _mm256_set_epi32(7, 6, 5, 4, 3, 2, 1, 0));
        const __m256i sv = _mm256_maskload_epi32(reinterpret_cast<const int*>(s + i), m);
        const __m256i dv = op == Op::Copy ? _mm256_setzero_si256() : _mm256_maskload_epi32(reinterpret_cast<const int*>(d + i), m);
        _mm256_maskstore_epi32(reinterpret_cast<int*>(d + i), m, Pixels8<op>(sv, dv, tint, tinted));
        i = n;
    }
    return i;
}

__attribute__((target("avx2"))) int FillRow8(uint32_t* row, int n, __m128i add4, __m128i keep4) {
    const __m256i add = _mm256_broadcastsi128_si256(add4), keep = _mm256_broadcastsi128_si256(keep4);
    const __m256i zero = _mm256_setzero_si256();
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i* p = reinterpret_cast<__m256i*>(row + i);
        const __m256i d = _mm256_loadu_si256(p);
        const __m256i lo = _mm256_add_epi16(add, Div255x16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), keep)));
        const __m256i hi = _mm256_add_epi16(add, Div255x16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), keep)));
        _mm256_storeu_si256(p, _mm256_packus_epi16(lo, hi));
    }
    return i;
}

bool g_allowAvx2 = true;

bool HasAvx2() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has && g_allowAvx2;
}
#endif

// n source pixels onto n frame pixels.
template <Op op>
void Row(const uint32_t* s, uint32_t* d, int n, const Tint& t) {
    int i = 0;
#if defined(DEMOLISH_SOFT_AVX2)
    if (HasAvx2()) i = Row8<op>(s, d, n, t);
#endif
#if defined(__SSE2__)
    const __m128i tint = _mm_set_epi16(short(t.a), short(t.r), short(t.g), short(t.b), short(t.a), short(t.r),
                                       short(t.g), short(t.b));
    const bool tinted = !t.identity;
    for (; i + 4 <= n; i += 4) {
        const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        if constexpr (op != Op::Copy) {
            // Four texels with no alpha at all premultiply to nothing: the frame stays.
            if ((_mm_movemask_epi8(_mm_cmpeq_epi8(sv, _mm_setzero_si128())) & 0x8888) == 0x8888) continue;
        }
        __m128i* out = reinterpret_cast<__m128i*>(d + i);
        const __m128i dv = op == Op::Copy ? _mm_setzero_si128() : _mm_loadu_si128(out);
        _mm_storeu_si128(out, Pixels4<op>(sv, dv, tint, tinted));
    }
#endif
    for (; i < n; ++i) {
        if (op != Op::Copy && (s[i] >> 24) == 0) continue;
        d[i] = Pixel<op>(s[i], d[i], t);
    }
}

using RowFn = void (*)(const uint32_t*, uint32_t*, int, const Tint&);

RowFn RowFor(Op op) {
    switch (op) {
        case Op::Copy: return &Row<Op::Copy>;
        case Op::Blend: return &Row<Op::Blend>;
        case Op::Add: return &Row<Op::Add>;
        case Op::Over: return &Row<Op::Over>;
    }
    return &Row<Op::Add>;
}

// How SDL puts an image over the frame: copied (modulated) without blending, blended (by its own
// blitter when untinted), or added.
Op ImageOp(SDL_Color c, SDL_BlendMode mode) {
    if (mode == SDL_BLENDMODE_NONE) return Op::Copy;
    if (mode != SDL_BLENDMODE_BLEND) return Op::Add;
    return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255 ? Op::Over : Op::Blend;
}

// Where one edge lets a row's run begin or end, row after row: the bound is a quotient of a
// value that moves by a fixed step each row, so it is walked rather than divided anew.
struct EdgeBound {
    enum Kind { kLow, kHigh, kFlat } kind;
    Walk walk;
    int64_t d = 1, edge = 0, rowStep = 0;
    // edge + x * step >= 0 bounds x; edge moves by rowStep a row.
    EdgeBound(int64_t edgeAt0, int64_t step, int64_t rowStepIn) : rowStep(rowStepIn) {
        if (step > 0) {
            // x >= ceil(-edge / step) = floor((step - 1 - edge) / step)
            kind = kLow;
            d = step;
            walk.Start(step - 1 - edgeAt0, d);
            walk.SetStep(-rowStep, d);
        } else if (step < 0) {
            // x < floor(edge / -step) + 1
            kind = kHigh;
            d = -step;
            walk.Start(edgeAt0, d);
            walk.SetStep(rowStep, d);
        } else {
            kind = kFlat;
            edge = edgeAt0;
        }
    }
    void Clip(int64_t& lo, int64_t& hi) const {
        if (kind == kLow)
            lo = std::max(lo, walk.q);
        else if (kind == kHigh)
            hi = std::min(hi, walk.q + 1);
        else if (edge < 0)
            hi = -1;
    }
    void NextRow() {
        if (kind == kFlat)
            edge += rowStep;
        else
            Move(walk, walk, d);
    }
};

// Where along a row the texel walk stands: the u and v remainders kept less the divisor (so a
// carry is the sign turning, with no branch a pixel) and the texel's place in the texture.
struct TexelWalk {
    int64_t ru, rv, at;
};

// The walk's moves for a step of k pixels: a fixed move through the texture, plus a column
// when u's remainder carries and a row when v's does.
struct TexelStep {
    int64_t dru = 0, drv = 0, at = 0;
    TexelStep() = default;
    // From the u and v steps of k pixels.
    TexelStep(const Walk& u, const Walk& v, int64_t texW) : dru(u.dr), drv(v.dr), at(v.dq * texW + u.dq) {}
};

// k times the step one, by adding (a triangle has several such to set up, and most are small).
Walk Times(const Walk& one, int k, int64_t d) {
    Walk w;
    for (int i = 0; i < k; ++i) Move(w, one, d);
    return {0, 0, w.q, w.r};
}

// The step back of one.
Walk Negated(const Walk& one, int64_t d) { return {0, 0, -one.dq - (one.dr > 0 ? 1 : 0), one.dr > 0 ? d - one.dr : 0}; }

inline void Advance(TexelWalk& w, const TexelStep& s, int64_t area, int64_t texW) {
    w.ru += s.dru;
    w.rv += s.drv;
    const int64_t cu = ~(w.ru >> 63), cv = ~(w.rv >> 63);  // all ones on a carry
    w.ru -= cu & area;
    w.rv -= cv & area;
    w.at += s.at - cu + (cv & texW);
}

// Side-by-side walks start with lane k at pixel k: the k-pixel moves, one a lane, taken at
// once (a remainder below the divisor plus one below it carries at most once).
struct LaneOffsets {
    alignas(32) int32_t dru[8], drv[8], at[8];
    LaneOffsets(const Walk& u1, const Walk& v1, int64_t area, int64_t texW) {
        Walk u, v;  // k steps of one so far, as a quotient and remainder
        for (int k = 0; k < 8; ++k) {
            const TexelStep s(Walk{0, 0, u.q, u.r}, Walk{0, 0, v.q, v.r}, texW);
            dru[k] = int32_t(s.dru);
            drv[k] = int32_t(s.drv);
            at[k] = int32_t(s.at);
            Move(u, u1, area);
            Move(v, v1, area);
        }
    }
};

#if defined(__SSE2__)
// Texels fetched and drawn four at a time while four remain; returns how many, the walk left at
// the next pixel.
// A last one to three pixels go the same way when the frame row has room for four: the lanes
// past the run read texel 0 and write back the frame's own bytes.
template <Op op>
inline int DrawRow4(const uint32_t* px, TexelWalk& w, const LaneOffsets& lanes, const TexelStep& four, int64_t area,
                    int64_t texW, uint32_t* out, int n, int room, const Tint& t) {
    if (n <= 0 || (n < 4 && room < 4)) return 0;
    const __m128i tint = _mm_set_epi16(short(t.a), short(t.r), short(t.g), short(t.b), short(t.a), short(t.r),
                                       short(t.g), short(t.b));
    const __m128i areaV = _mm_set1_epi32(int32_t(area));
    const __m128i texWV = _mm_set1_epi32(int32_t(texW)), minus1 = _mm_set1_epi32(-1);
    __m128i ru = _mm_add_epi32(_mm_set1_epi32(int32_t(w.ru)), _mm_load_si128(reinterpret_cast<const __m128i*>(lanes.dru)));
    __m128i rv = _mm_add_epi32(_mm_set1_epi32(int32_t(w.rv)), _mm_load_si128(reinterpret_cast<const __m128i*>(lanes.drv)));
    __m128i at = _mm_add_epi32(_mm_set1_epi32(int32_t(w.at)), _mm_load_si128(reinterpret_cast<const __m128i*>(lanes.at)));
    {
        const __m128i cu = _mm_cmpgt_epi32(ru, minus1), cv = _mm_cmpgt_epi32(rv, minus1);
        ru = _mm_sub_epi32(ru, _mm_and_si128(cu, areaV));
        rv = _mm_sub_epi32(rv, _mm_and_si128(cv, areaV));
        at = _mm_add_epi32(at, _mm_sub_epi32(_mm_and_si128(cv, texWV), cu));
    }
    const __m128i dru = _mm_set1_epi32(int32_t(four.dru)), drv = _mm_set1_epi32(int32_t(four.drv));
    const __m128i dat = _mm_set1_epi32(int32_t(four.at));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        alignas(16) int32_t ix[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(ix), at);
        const __m128i sv = _mm_set_epi32(int32_t(px[ix[3]]), int32_t(px[ix[2]]), int32_t(px[ix[1]]), int32_t(px[ix[0]]));
        __m128i* o = reinterpret_cast<__m128i*>(out + i);
        if (op == Op::Copy || (_mm_movemask_epi8(_mm_cmpeq_epi8(sv, _mm_setzero_si128())) & 0x8888) != 0x8888)
            _mm_storeu_si128(o, Pixels4<op>(sv, op == Op::Copy ? _mm_setzero_si128() : _mm_loadu_si128(o), tint, !t.identity));
        ru = _mm_add_epi32(ru, dru);
        rv = _mm_add_epi32(rv, drv);
        const __m128i cu = _mm_cmpgt_epi32(ru, minus1), cv = _mm_cmpgt_epi32(rv, minus1);
        ru = _mm_sub_epi32(ru, _mm_and_si128(cu, areaV));
        rv = _mm_sub_epi32(rv, _mm_and_si128(cv, areaV));
        at = _mm_add_epi32(_mm_add_epi32(at, dat), _mm_sub_epi32(_mm_and_si128(cv, texWV), cu));
    }
    const int left = n - i;
    if (left > 0 && i + 4 <= room) {
        const __m128i inRun = _mm_cmpgt_epi32(_mm_set1_epi32(left), _mm_set_epi32(3, 2, 1, 0));
        alignas(16) int32_t ix[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(ix), _mm_and_si128(at, inRun));
        const __m128i sv = _mm_set_epi32(int32_t(px[ix[3]]), int32_t(px[ix[2]]), int32_t(px[ix[1]]), int32_t(px[ix[0]]));
        __m128i* o = reinterpret_cast<__m128i*>(out + i);
        const __m128i dv = _mm_loadu_si128(o);
        const __m128i r = Pixels4<op>(sv, dv, tint, !t.identity);
        _mm_storeu_si128(o, _mm_or_si128(_mm_and_si128(inRun, r), _mm_andnot_si128(inRun, dv)));
        return n;
    }
    // Lane 0 stands at the next pixel.
    w = {_mm_cvtsi128_si32(ru), _mm_cvtsi128_si32(rv), _mm_cvtsi128_si32(at)};
    return i;
}
#endif

#if defined(DEMOLISH_SOFT_AVX2)
// A texel walk in eight lanes, as TexelWalk is in one.
struct Lanes8 {
    __m256i ru, rv, at;
};

// Every lane moved by the same step (the dru, drv and at of a TexelStep), each carrying on its own.
__attribute__((target("avx2"))) inline void Step8(Lanes8& l, __m256i dru, __m256i drv, __m256i dat, __m256i areaV,
                                                  __m256i texWV) {
    const __m256i minus1 = _mm256_set1_epi32(-1);
    l.ru = _mm256_add_epi32(l.ru, dru);
    l.rv = _mm256_add_epi32(l.rv, drv);
    const __m256i cu = _mm256_cmpgt_epi32(l.ru, minus1), cv = _mm256_cmpgt_epi32(l.rv, minus1);
    l.ru = _mm256_sub_epi32(l.ru, _mm256_and_si256(cu, areaV));
    l.rv = _mm256_sub_epi32(l.rv, _mm256_and_si256(cv, areaV));
    l.at = _mm256_add_epi32(_mm256_add_epi32(l.at, dat), _mm256_sub_epi32(_mm256_and_si256(cv, texWV), cu));
}

// The helicopter's smoke is hundreds of small turned triangles a frame, each a few dozen short
// rows, and starting every row's run afresh (its first texel walked over from the row before,
// the lanes set up from it) cost more than its pixels. Here the walk stays in eight lanes over
// whole blocks of eight columns of the box and only ever moves by fixed steps, a row down or a
// block along, so a row costs a few vector adds; the run's ends become a mask, and lanes off
// the run read texel 0 and put the frame's own bytes back. Texel numbers of lanes off the
// triangle may wrap in 32 bits, but each lane's sum stays exact modulo 2^32 and its remainders
// exact, so every lane inside comes out as the row loop gives it.
template <Op op>
__attribute__((target("avx2"))) void TriangleBlocks8(const TriangleSetup& t, const TexelView& src, const Tint& tt,
                                                     uint32_t* dst, int dstPitch, int dstW, const Walk& rightU,
                                                     const Walk& rightV, const Walk& eightU, const Walk& eightV) {
    const int64_t area = t.area, texW = src.w;
    Walk downU, downV;
    downU.SetStep(t.stepY0 * t.ux0 + t.stepY1 * t.ux1, area);
    downV.SetStep(t.stepY0 * t.uy0 + t.stepY1 * t.uy1, area);
    const TexelStep down(downU, downV, texW), eight(eightU, eightV, texW);
    const TexelStep back(Negated(eightU, area), Negated(eightV, area), texW);
    const LaneOffsets offsets(rightU, rightV, area, texW);

    const __m256i areaV = _mm256_set1_epi32(int32_t(area)), texWV = _mm256_set1_epi32(int32_t(texW));
    const __m256i downRu = _mm256_set1_epi32(int32_t(down.dru)), downRv = _mm256_set1_epi32(int32_t(down.drv));
    const __m256i downAt = _mm256_set1_epi32(int32_t(down.at));
    const __m256i eightRu = _mm256_set1_epi32(int32_t(eight.dru)), eightRv = _mm256_set1_epi32(int32_t(eight.drv));
    const __m256i eightAt = _mm256_set1_epi32(int32_t(eight.at));
    const __m256i backRu = _mm256_set1_epi32(int32_t(back.dru)), backRv = _mm256_set1_epi32(int32_t(back.drv));
    const __m256i backAt = _mm256_set1_epi32(int32_t(back.at));
    const __m256i tint = _mm256_set_epi16(short(tt.a), short(tt.r), short(tt.g), short(tt.b), short(tt.a), short(tt.r),
                                          short(tt.g), short(tt.b), short(tt.a), short(tt.r), short(tt.g), short(tt.b),
                                          short(tt.a), short(tt.r), short(tt.g), short(tt.b));
    const __m256i lane = _mm256_set_epi32(7, 6, 5, 4, 3, 2, 1, 0);
    const bool tinted = !tt.identity;
    const int* base = reinterpret_cast<const int*>(src.px);

    // Lane k at the box's top-left pixel plus k columns.
    Lanes8 row;
    {
        Walk wu, wv;
        wu.Start(int64_t(t.row0) * t.ux0 + int64_t(t.row1) * t.ux1 + t.baseU, area);
        wv.Start(int64_t(t.row0) * t.uy0 + int64_t(t.row1) * t.uy1 + t.baseV, area);
        row.ru = _mm256_add_epi32(_mm256_set1_epi32(int32_t(wu.r - area)),
                                  _mm256_load_si256(reinterpret_cast<const __m256i*>(offsets.dru)));
        row.rv = _mm256_add_epi32(_mm256_set1_epi32(int32_t(wv.r - area)),
                                  _mm256_load_si256(reinterpret_cast<const __m256i*>(offsets.drv)));
        row.at = _mm256_add_epi32(_mm256_set1_epi32(int32_t(wv.q * texW + wu.q)),
                                  _mm256_load_si256(reinterpret_cast<const __m256i*>(offsets.at)));
        Step8(row, _mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256(), areaV, texWV);
    }
    EdgeBound e0(int64_t(t.row0) + t.bias0, t.stepX0, t.stepY0), e1(int64_t(t.row1) + t.bias1, t.stepX1, t.stepY1),
        e2(int64_t(t.row2) + t.bias2, t.stepX2, t.stepY2);
    int col = 0;  // the box column of row's lane 0, a multiple of eight
    // Blocks that end at or before this column hold only frame pixels in every lane.
    const int safeEnd = dstW - t.rx;
    for (int y = 0; y < t.rh; ++y, e0.NextRow(), e1.NextRow(), e2.NextRow(),
             Step8(row, downRu, downRv, downAt, areaV, texWV)) {
        int64_t lo = 0, hi = t.rw;
        e0.Clip(lo, hi);
        e1.Clip(lo, hi);
        e2.Clip(lo, hi);
        if (lo >= hi) continue;
        while (col + 8 <= lo) {
            Step8(row, eightRu, eightRv, eightAt, areaV, texWV);
            col += 8;
        }
        while (col > lo) {
            Step8(row, backRu, backRv, backAt, areaV, texWV);
            col -= 8;
        }
        uint32_t* out = RowOf(dst, dstPitch, t.ry + y) + t.rx;
        const __m256i loV = _mm256_set1_epi32(int32_t(lo) - 1), hiV = _mm256_set1_epi32(int32_t(hi));
        Lanes8 b = row;
        for (int x = col; x < hi; x += 8, Step8(b, eightRu, eightRv, eightAt, areaV, texWV)) {
            const __m256i xs = _mm256_add_epi32(lane, _mm256_set1_epi32(x));
            const __m256i in = _mm256_and_si256(_mm256_cmpgt_epi32(xs, loV), _mm256_cmpgt_epi32(hiV, xs));
            // No skipping of clear blocks: whether a block is clear is known only once its
            // gather lands, and a guess at it that fails costs more than blending it.
            const __m256i sv = _mm256_i32gather_epi32(base, _mm256_and_si256(b.at, in), 4);
            __m256i* o = reinterpret_cast<__m256i*>(out + x);
            if (x + 8 <= safeEnd) {
                const __m256i dv = _mm256_loadu_si256(o);
                _mm256_storeu_si256(o, _mm256_blendv_epi8(dv, Pixels8<op>(sv, dv, tint, tinted), in));
            } else {
                // The block runs past the frame's right edge: only the run's lanes are touched.
                const __m256i dv = _mm256_maskload_epi32(reinterpret_cast<const int*>(out + x), in);
                _mm256_maskstore_epi32(reinterpret_cast<int*>(out + x), in, Pixels8<op>(sv, dv, tint, tinted));
            }
        }
    }
}
#endif

// The rows of a set-up triangle: each row's texels fetched along its run and drawn straight away.
template <Op op>
void TriangleRows(const TriangleSetup& t, const TexelView& src, const Tint& tint, uint32_t* dst, int dstPitch,
                  int dstW) {
    Walk wu, wv;  // the texel at the start of the row
    const int64_t area = t.area, texW = src.w;
    Walk rightU, rightV;  // one pixel along
    rightU.SetStep(t.stepU, area);
    rightV.SetStep(t.stepV, area);
    // Walks side by side in 32-bit lanes, when every remainder and texel number fits them:
    // in blocks of eight where the processor has AVX2, else along each row's run.
    const Walk eightU = Times(rightU, 8, area), eightV = Times(rightV, 8, area);
    const TexelStep eight(eightU, eightV, texW);
    const int64_t kLaneLimit = int64_t(1) << 28;
    const bool lanes = area < (int64_t(1) << 30) && texW * src.h < kLaneLimit && std::abs(eight.at) < kLaneLimit;
#if defined(DEMOLISH_SOFT_AVX2)
    if (lanes && HasAvx2()) {
        TriangleBlocks8<op>(t, src, tint, dst, dstPitch, dstW, rightU, rightV, eightU, eightV);
        return;
    }
#endif
    const TexelStep one(rightU, rightV, texW);
    const TexelStep four(Times(rightU, 4, area), Times(rightV, 4, area), texW);
    const LaneOffsets offsets(rightU, rightV, area, texW);
    // The inside of a triangle is one run a row: where all three edge functions (with their
    // top-left bias) are at least zero.
    EdgeBound e0(int64_t(t.row0) + t.bias0, t.stepX0, t.stepY0), e1(int64_t(t.row1) + t.bias1, t.stepX1, t.stepY1),
        e2(int64_t(t.row2) + t.bias2, t.stepX2, t.stepY2);
    // Each row's first texel follows from the row before's, a row down and a few pixels along,
    // without dividing again; a start far off (or the first) is divided out.
    constexpr int kNearStart = 16;
    Walk downU, downV;
    downU.SetStep(t.stepY0 * t.ux0 + t.stepY1 * t.ux1, area);
    downV.SetStep(t.stepY0 * t.uy0 + t.stepY1 * t.uy1, area);
    const Walk leftU = Negated(rightU, area), leftV = Negated(rightV, area);
    bool started = false;
    int lastY = 0, lastX = 0;
    int row0 = t.row0, row1 = t.row1;
    for (int y = 0; y < t.rh; ++y, row0 += t.stepY0, row1 += t.stepY1, e0.NextRow(), e1.NextRow(), e2.NextRow()) {
        int64_t lo = 0, hi = t.rw;
        e0.Clip(lo, hi);
        e1.Clip(lo, hi);
        e2.Clip(lo, hi);
        if (lo >= hi) continue;
        const int x = static_cast<int>(lo);
        if (started && y == lastY + 1 && std::abs(x - lastX) <= kNearStart) {
            // From the last row's start: a row down, then along to this row's start.
            Move(wu, downU, area);
            Move(wv, downV, area);
            for (int k = lastX; k < x; ++k) {
                Move(wu, rightU, area);
                Move(wv, rightV, area);
            }
            for (int k = lastX; k > x; --k) {
                Move(wu, leftU, area);
                Move(wv, leftV, area);
            }
        } else {
            const int w0 = row0 + x * t.stepX0, w1 = row1 + x * t.stepX1;
            wu.Start(int64_t(w0) * t.ux0 + int64_t(w1) * t.ux1 + t.baseU, area);
            wv.Start(int64_t(w0) * t.uy0 + int64_t(w1) * t.uy1 + t.baseV, area);
        }
        started = true;
        lastY = y;
        lastX = x;
        TexelWalk walk{wu.r - area, wv.r - area, wv.q * texW + wu.q};
        uint32_t* out = RowOf(dst, dstPitch, t.ry + y) + t.rx + x;
        const int n = static_cast<int>(hi - lo);
        const int room = t.rw - x;  // pixels of the box from the run's start: all on the frame
        int i = 0;
#if defined(__SSE2__)
        if (lanes) i += DrawRow4<op>(src.px, walk, offsets, four, area, texW, out + i, n - i, room - i, tint);
#endif
        for (; i < n; ++i) {
            const uint32_t s = src.px[walk.at];
            Advance(walk, one, area, texW);
            if (op != Op::Copy && (s >> 24) == 0) continue;
            out[i] = Pixel<op>(s, out[i], tint);
        }
    }
}

}  // namespace

void AllowWideLoops(bool allowed) {
#if defined(DEMOLISH_SOFT_AVX2)
    g_allowAvx2 = allowed;
#else
    (void)allowed;
#endif
}

void BlitTriangle(const TexelView& src, const SDL_Vertex& va, const SDL_Vertex& vb, const SDL_Vertex& vc,
                  SDL_Color c, SDL_BlendMode mode, uint32_t* dst, int dstPitch, int dstW, int dstH) {
    TriangleSetup t;
    if (!SetUpTriangle(src, va, vb, vc, dstW, dstH, t)) return;
    const Tint tint = MakeTint(c);
    if (mode == SDL_BLENDMODE_NONE)
        TriangleRows<Op::Copy>(t, src, tint, dst, dstPitch, dstW);
    else if (mode == SDL_BLENDMODE_BLEND)
        TriangleRows<Op::Blend>(t, src, tint, dst, dstPitch, dstW);
    else
        TriangleRows<Op::Add>(t, src, tint, dst, dstPitch, dstW);
}

void BlendImage(const uint32_t* src, int w, int h, int dx, int dy, SDL_Color c, SDL_BlendMode mode, uint32_t* dst,
                int dstPitch, int dstW, int dstH, int srcStride) {
    const size_t stride = size_t(srcStride > 0 ? srcStride : w);
    const int x0 = std::max(dx, 0), y0 = std::max(dy, 0), x1 = std::min(dx + w, dstW), y1 = std::min(dy + h, dstH);
    if (x1 <= x0 || y1 <= y0) return;
    const Tint tint = MakeTint(c);
    const RowFn row = RowFor(ImageOp(c, mode));
    for (int y = y0; y < y1; ++y)
        row(src + size_t(y - dy) * stride + (x0 - dx), RowOf(dst, dstPitch, y) + x0, x1 - x0, tint);
}

void FillRectBlended(SDL_Color c, int x0, int y0, int x1, int y1, uint32_t* dst, int dstPitch, int dstW, int dstH) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, dstW);
    y1 = std::min(y1, dstH);
    if (x1 <= x0 || y1 <= y0 || c.a == 0) return;  // a fully transparent fill changes nothing
    const uint32_t a = c.a, r = Div255(c.r * a), g = Div255(c.g * a), b = Div255(c.b * a), inv = 255 - a;
#if defined(__SSE2__)
    const __m128i add = _mm_set_epi16(short(a), short(r), short(g), short(b), short(a), short(r), short(g), short(b));
    const __m128i keep = _mm_set1_epi16(short(inv));
    const __m128i zero = _mm_setzero_si128();
#endif
    for (int y = y0; y < y1; ++y) {
        uint32_t* row = RowOf(dst, dstPitch, y);
        int x = x0;
#if defined(DEMOLISH_SOFT_AVX2)
        if (HasAvx2()) x += FillRow8(row + x0, x1 - x0, add, keep);
#endif
#if defined(__SSE2__)
        for (; x + 4 <= x1; x += 4) {
            __m128i* p = reinterpret_cast<__m128i*>(row + x);
            const __m128i d = _mm_loadu_si128(p);
            const __m128i lo = _mm_add_epi16(add, Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keep)));
            const __m128i hi = _mm_add_epi16(add, Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keep)));
            _mm_storeu_si128(p, _mm_packus_epi16(lo, hi));
        }
#endif
        for (; x < x1; ++x) {
            const uint32_t d = row[x];
            row[x] = ((a + Div255(inv * (d >> 24))) << 24) | ((r + Div255(inv * ((d >> 16) & 0xff))) << 16) |
                     ((g + Div255(inv * ((d >> 8) & 0xff))) << 8) | (b + Div255(inv * (d & 0xff)));
        }
    }
}

// A map's first frame copies dozens of new textures: byte by byte that was a millisecond of it.
void ToArgbRow(const uint8_t* rgba, uint32_t* dst, int n, uint32_t first, TexelSummary& seen) {
    int x = 0;
    uint32_t all = seen.all, differs = seen.differs;
#if defined(__SSE2__)
    const __m128i ag = _mm_set1_epi32(int32_t(0xff00ff00u)), lo = _mm_set1_epi32(0xff);
    const __m128i f = _mm_set1_epi32(int32_t(first));
    __m128i allV = _mm_set1_epi32(-1), diffV = _mm_setzero_si128();
    for (; x + 4 <= n; x += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rgba + 4 * x));
        allV = _mm_and_si128(allV, v);
        diffV = _mm_or_si128(diffV, _mm_xor_si128(v, f));
        // r and b trade places; a and g stay.
        const __m128i out = _mm_or_si128(_mm_and_si128(v, ag),
                                         _mm_or_si128(_mm_slli_epi32(_mm_and_si128(v, lo), 16),
                                                      _mm_and_si128(_mm_srli_epi32(v, 16), lo)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), out);
    }
    alignas(16) uint32_t a4[4], d4[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(a4), allV);
    _mm_store_si128(reinterpret_cast<__m128i*>(d4), diffV);
    all &= a4[0] & a4[1] & a4[2] & a4[3];
    differs |= d4[0] | d4[1] | d4[2] | d4[3];
#endif
    for (; x < n; ++x) {
        const uint8_t* p = rgba + 4 * x;
        const uint32_t v = uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
        all &= v;
        differs |= v ^ first;
        dst[x] = (v & 0xff00ff00u) | ((v & 0xff) << 16) | ((v >> 16) & 0xff);
    }
    seen.all = all;
    seen.differs = differs;
}

// ---- the reference: one pixel, one channel at a time, as SDL's generic path works ----

namespace reference {

void BlitTriangle(const TexelView& src, const SDL_Vertex& va, const SDL_Vertex& vb, const SDL_Vertex& vc,
                  SDL_Color c, SDL_BlendMode mode, uint32_t* dst, int dstPitch, int dstW, int dstH) {
    TriangleSetup t;
    if (!SetUpTriangle(src, va, vb, vc, dstW, dstH, t)) return;
    const int area = t.area, rw = t.rw, rx = t.rx, ry = t.ry;
    const int stepX0 = t.stepX0, stepX1 = t.stepX1, stepX2 = t.stepX2;
    const int bias0 = t.bias0, bias1 = t.bias1, bias2 = t.bias2;
    int row0 = t.row0, row1 = t.row1, row2 = t.row2;

    const bool modColor = c.r != 255 || c.g != 255 || c.b != 255;
    const bool modAlpha = c.a != 255;
    const uint32_t mr = c.r, mg = c.g, mb = c.b, ma = c.a;

    Walk wu, wv;
    wu.SetStep(t.stepU, area);
    wv.SetStep(t.stepV, area);
    for (int y = 0; y < t.rh; ++y) {
        int w0 = row0, w1 = row1, w2 = row2;
        uint32_t* out = RowOf(dst, dstPitch, ry + y) + rx;
        // Skip ahead to the first pixel inside; the walks start there.
        int x = 0;
        while (x < rw && !(w0 + bias0 >= 0 && w1 + bias1 >= 0 && w2 + bias2 >= 0)) {
            w0 += stepX0;
            w1 += stepX1;
            w2 += stepX2;
            ++x;
        }
        if (x < rw) {
            wu.Start(int64_t(w0) * t.ux0 + int64_t(w1) * t.ux1 + t.baseU, area);
            wv.Start(int64_t(w0) * t.uy0 + int64_t(w1) * t.uy1 + t.baseV, area);
        }
        // The inside of a triangle is one run per row, so the row ends where the run does.
        for (; x < rw && w0 + bias0 >= 0 && w1 + bias1 >= 0 && w2 + bias2 >= 0;
             ++x, w0 += stepX0, w1 += stepX1, w2 += stepX2, wu.Step(area), wv.Step(area)) {
            const uint32_t s = src.px[size_t(wv.q) * size_t(src.w) + size_t(wu.q)];
            uint32_t sa = s >> 24;
            if (modAlpha) sa = sa * ma / 255;
            uint32_t& d = out[x];
            // A texel that ends fully transparent premultiplies to nothing and leaves the frame's
            // bytes as they were, blended or added; most of a soft puff is such.
            if (sa == 0 && mode != SDL_BLENDMODE_NONE) continue;
            uint32_t sr = (s >> 16) & 0xff, sg = (s >> 8) & 0xff, sb = s & 0xff;
            if (modColor) {
                sr = sr * mr / 255;
                sg = sg * mg / 255;
                sb = sb * mb / 255;
            }
            if (mode == SDL_BLENDMODE_NONE) {
                d = (sa << 24) | (sr << 16) | (sg << 8) | sb;
                continue;
            }
            if (sa < 255) {
                sr = sr * sa / 255;
                sg = sg * sa / 255;
                sb = sb * sa / 255;
            }
            const uint32_t da = d >> 24, dr = (d >> 16) & 0xff, dg = (d >> 8) & 0xff, db = d & 0xff;
            if (mode == SDL_BLENDMODE_BLEND) {
                const uint32_t inv = 255 - sa;
                d = ((sa + inv * da / 255) << 24) | ((sr + inv * dr / 255) << 16) | ((sg + inv * dg / 255) << 8) |
                    (sb + inv * db / 255);
            } else {
                d = (da << 24) | (std::min(255u, sr + dr) << 16) | (std::min(255u, sg + dg) << 8) | std::min(255u, sb + db);
            }
        }
        row0 += t.stepY0;
        row1 += t.stepY1;
        row2 += t.stepY2;
    }
}

// SDL's software renderer fills a blended plain-colour rectangle one pixel at a time through a
// generic unpack, blend and repack: the menu's full-screen dimming alone cost over 4 ms. The
// same bytes come out of this row loop: the colour premultiplied by its alpha, then each
// channel blended with whole-byte divisions.
void FillRectBlended(SDL_Color c, int x0, int y0, int x1, int y1, uint32_t* dst, int dstPitch, int dstW, int dstH) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, dstW);
    y1 = std::min(y1, dstH);
    if (x1 <= x0 || y1 <= y0 || c.a == 0) return;  // a fully transparent fill changes nothing
    const uint32_t a = c.a, r = c.r * a / 255, g = c.g * a / 255, b = c.b * a / 255, inv = 255 - a;
    for (int y = y0; y < y1; ++y) {
        uint32_t* row = RowOf(dst, dstPitch, y);
        for (int x = x0; x < x1; ++x) {
            const uint32_t d = row[x];
            const uint32_t da = d >> 24, dr = (d >> 16) & 0xff, dg = (d >> 8) & 0xff, db = d & 0xff;
            row[x] = ((a + inv * da / 255) << 24) | ((r + inv * dr / 255) << 16) | ((g + inv * dg / 255) << 8) |
                     (b + inv * db / 255);
        }
    }
}

// Copies the w x h image src to (dx, dy) of the frame as SDL's blitters do: tinted by c, then
// copied (no blending), blended or added in whole bytes after premultiplying; untinted and
// blended, SDL's own blitter weighs each byte by alpha over 256.
void BlendImage(const uint32_t* src, int w, int h, int dx, int dy, SDL_Color c, SDL_BlendMode mode, uint32_t* dst,
                int dstPitch, int dstW, int dstH, int srcStride) {
    const size_t stride = size_t(srcStride > 0 ? srcStride : w);
    const int x0 = std::max(dx, 0), y0 = std::max(dy, 0), x1 = std::min(dx + w, dstW), y1 = std::min(dy + h, dstH);
    if (x1 <= x0 || y1 <= y0) return;
    const uint32_t mr = c.r, mg = c.g, mb = c.b, ma = c.a;
    const bool untinted = mr == 255 && mg == 255 && mb == 255 && ma == 255;
    for (int y = y0; y < y1; ++y) {
        const uint32_t* in = src + size_t(y - dy) * stride + (x0 - dx);
        uint32_t* out = RowOf(dst, dstPitch, y);
        for (int x = x0; x < x1; ++x, ++in) {
            const uint32_t s = *in;
            uint32_t& d = out[x];
            if (mode == SDL_BLENDMODE_BLEND && untinted) {
                const uint32_t a = s >> 24;
                if (a == 0) continue;
                if (a == 255) {
                    d = s;
                    continue;
                }
                uint32_t result = 0;
                for (int shift = 0; shift < 32; shift += 8) {
                    const uint32_t sc = (s >> shift) & 0xff, dc = (d >> shift) & 0xff;
                    result |= ((sc * (shift == 24 ? 255 : a)) / 256 + (dc * (255 - a)) / 256) << shift;
                }
                d = result;
                continue;
            }
            uint32_t sa = (s >> 24) * ma / 255;
            uint32_t sr = ((s >> 16) & 0xff) * mr / 255, sg = ((s >> 8) & 0xff) * mg / 255, sb = (s & 0xff) * mb / 255;
            if (mode == SDL_BLENDMODE_NONE) {
                d = (sa << 24) | (sr << 16) | (sg << 8) | sb;
                continue;
            }
            if (sa == 0) continue;  // premultiplies to nothing: the frame's bytes stay, blended or added
            if (sa < 255) {
                sr = sr * sa / 255;
                sg = sg * sa / 255;
                sb = sb * sa / 255;
            }
            const uint32_t da = d >> 24, dr = (d >> 16) & 0xff, dg = (d >> 8) & 0xff, db = d & 0xff;
            if (mode == SDL_BLENDMODE_BLEND) {
                const uint32_t inv = 255 - sa;
                d = ((sa + inv * da / 255) << 24) | ((sr + inv * dr / 255) << 16) | ((sg + inv * dg / 255) << 8) |
                    (sb + inv * db / 255);
            } else {
                d = (da << 24) | (std::min(255u, sr + dr) << 16) | (std::min(255u, sg + dg) << 8) | std::min(255u, sb + db);
            }
        }
    }
}

void ToArgbRow(const uint8_t* rgba, uint32_t* dst, int n, uint32_t first, TexelSummary& seen) {
    const uint32_t fr = first & 0xff, fg = (first >> 8) & 0xff, fb = (first >> 16) & 0xff, fa = first >> 24;
    for (int x = 0; x < n; ++x) {
        const uint32_t r = rgba[4 * x], g = rgba[4 * x + 1], b = rgba[4 * x + 2], a = rgba[4 * x + 3];
        if (a != 255) seen.all &= 0x00ffffffu;
        if (r != fr || g != fg || b != fb || a != fa) seen.differs |= 1;
        dst[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
}

}  // namespace reference

}  // namespace eng::soft
