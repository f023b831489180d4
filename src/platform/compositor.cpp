// The software compositor: every draw lands in one persistent 640 x 480
// back buffer (0x00RRGGBB), which both backends present as it is.
//
// Pixel rules, chosen so that every build gives the same pixels:
// - pixel (x, y) covers [x, x+1) x [y, y+1); a draw samples its picture at
//   pixel centres. Transforms are set up in double once per draw and then
//   run in 16.16 fixed point, so rotations by quarter turns of even-sized
//   pictures land on exact pixels.
// - pictures are premultiplied; every 0..255 factor multiplies by f / 255,
//   rounded.
// - blend 0 is opaque but keeps the picture's own alpha; 1 scales the
//   picture (alpha included) by the opacity; 2 adds colour times param,
//   saturating; 3 subtracts it, clamped at 0. Text and boxes blend the same.
// - brightness multiplies picture colours only, never boxes or text.
// - bilinear sampling clamps to the picture's edges (a stretched backdrop
//   keeps its border colour); nearest and bilinear agree wherever a sample
//   falls on a texel centre, so unscaled draws are exact copies either way.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#define VK_WIDE_SIMD 1
#endif

#include "platform/internal.h"
#include "platform/platform.h"

namespace platform {
namespace {

uint32_t g_back[SCREEN_W * SCREEN_H];
int g_mode = 0;
int g_param = 255;
int g_bright_r = 255, g_bright_g = 255, g_bright_b = 255;
bool g_bilinear = false;
bool g_no_raster = false;
#if defined(VK_WIDE_SIMD)
bool g_wide = __builtin_cpu_supports("avx2");
#endif

void log_call(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void log_call(const char* fmt, ...)
{
    if (!call_log_on()) return;
    char buf[256];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    call_log_push(buf);
}

int clamp255(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }

// c * v / 255, rounded, for c and v in 0..255.
inline uint32_t mul8(uint32_t c, uint32_t v)
{
    const uint32_t t = c * v + 128;
    return (t + (t >> 8)) >> 8;
}

// mul8 on all four channels at once.
inline uint32_t mul4(uint32_t p, uint32_t v)
{
    uint32_t rb = (p & 0x00FF00FFu) * v + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t ag = ((p >> 8) & 0x00FF00FFu) * v + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return rb | ag;
}

// Channel by channel, clamped to 0..255, as the vector paths' saturating
// adds and subtracts do: a carry or borrow never reaches the next channel.
inline uint32_t add_clamped(uint32_t x, uint32_t y)
{
    uint32_t out = 0;
    for (int at = 0; at < 24; at += 8) {
        const uint32_t v = ((x >> at) & 255) + ((y >> at) & 255);
        out |= (v > 255 ? 255 : v) << at;
    }
    return out;
}
inline uint32_t sub_clamped(uint32_t x, uint32_t y)
{
    uint32_t out = 0;
    for (int at = 0; at < 24; at += 8) {
        const uint32_t a = (x >> at) & 255, b = (y >> at) & 255;
        out |= (a > b ? a - b : 0) << at;
    }
    return out;
}

struct Shade {
    uint32_t fp;          // blend parameter 0..255
    uint32_t fr, fg, fb;  // brightness 0..255
};

template <int MODE, bool BRIGHT>
inline void blend_px(uint32_t* d, uint32_t s, const Shade& sh)
{
    if (BRIGHT) {
        s = (s & 0xFF000000u) | mul8((s >> 16) & 255, sh.fr) << 16 | mul8((s >> 8) & 255, sh.fg) << 8 |
            mul8(s & 255, sh.fb);
    }
    if (MODE == 0 || MODE == 1) {
        if (MODE == 1) s = mul4(s, sh.fp);
        const uint32_t a = s >> 24;
        if (a == 0) return;
        if (a == 255) {
            *d = s & 0x00FFFFFFu;
            return;
        }
        *d = (s + mul4(*d, 255 - a)) & 0x00FFFFFFu;
    } else if (MODE == 2) {
        *d = add_clamped(*d, mul4(s & 0x00FFFFFFu, sh.fp));
    } else {
        *d = sub_clamped(*d, mul4(s & 0x00FFFFFFu, sh.fp));
    }
}

// ---- Span loops ----
// A span is `n` back-buffer pixels from `d`. Copies read `src` forwards (or
// backwards when mirrored); samplers step 16.16 texel coordinates.
struct SpanJob {
    uint32_t* d;
    int n;
    const uint32_t* src;  // copy: first texel; sampler: picture top-left
    int stride, w, h;
    int64_t u, v, du, dv;
    int dir;  // copy: +1 or -1
};

#if defined(__SSE2__)
// Four pixels at a time, with exactly the arithmetic of blend_px.
inline __m128i mul8x(__m128i x, __m128i v)
{
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, v), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

template <int MODE, bool BRIGHT>
inline __m128i blend4(__m128i d, __m128i s, __m128i bright, __m128i param)
{
    const __m128i zero = _mm_setzero_si128();
    __m128i lo = _mm_unpacklo_epi8(s, zero), hi = _mm_unpackhi_epi8(s, zero);
    if (BRIGHT) lo = mul8x(lo, bright), hi = mul8x(hi, bright);
    if (MODE != 0) lo = mul8x(lo, param), hi = mul8x(hi, param);
    __m128i out;
    if (MODE == 0 || MODE == 1) {
        const __m128i full = _mm_set1_epi16(255);
        const __m128i alo = _mm_sub_epi16(full, _mm_shufflehi_epi16(_mm_shufflelo_epi16(lo, 0xFF), 0xFF));
        const __m128i ahi = _mm_sub_epi16(full, _mm_shufflehi_epi16(_mm_shufflelo_epi16(hi, 0xFF), 0xFF));
        const __m128i dlo = mul8x(_mm_unpacklo_epi8(d, zero), alo), dhi = mul8x(_mm_unpackhi_epi8(d, zero), ahi);
        out = _mm_packus_epi16(_mm_add_epi16(lo, dlo), _mm_add_epi16(hi, dhi));
    } else if (MODE == 2) {
        out = _mm_adds_epu8(d, _mm_packus_epi16(lo, hi));
    } else {
        out = _mm_subs_epu8(d, _mm_packus_epi16(lo, hi));
    }
    return _mm_and_si128(out, _mm_set1_epi32(0x00FFFFFF));
}
#endif

#if defined(VK_WIDE_SIMD)
// Eight pixels at a time where the processor has AVX2: the same lanes as
// blend4, twice over, so both paths give the same pixels.
#define VK_WIDE __attribute__((target("avx2")))
VK_WIDE inline __m256i mul8y(__m256i x, __m256i v)
{
    __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(x, v), _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

template <int MODE, bool BRIGHT>
VK_WIDE inline __m256i blend8(__m256i d, __m256i s, __m256i bright, __m256i param)
{
    const __m256i zero = _mm256_setzero_si256();
    __m256i lo = _mm256_unpacklo_epi8(s, zero), hi = _mm256_unpackhi_epi8(s, zero);
    if (BRIGHT) lo = mul8y(lo, bright), hi = mul8y(hi, bright);
    if (MODE != 0) lo = mul8y(lo, param), hi = mul8y(hi, param);
    __m256i out;
    if (MODE == 0 || MODE == 1) {
        const __m256i full = _mm256_set1_epi16(255);
        const __m256i alo = _mm256_sub_epi16(full, _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(lo, 0xFF), 0xFF));
        const __m256i ahi = _mm256_sub_epi16(full, _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(hi, 0xFF), 0xFF));
        const __m256i dlo = mul8y(_mm256_unpacklo_epi8(d, zero), alo), dhi = mul8y(_mm256_unpackhi_epi8(d, zero), ahi);
        out = _mm256_packus_epi16(_mm256_add_epi16(lo, dlo), _mm256_add_epi16(hi, dhi));
    } else if (MODE == 2) {
        out = _mm256_adds_epu8(d, _mm256_packus_epi16(lo, hi));
    } else {
        out = _mm256_subs_epu8(d, _mm256_packus_epi16(lo, hi));
    }
    return _mm256_and_si256(out, _mm256_set1_epi32(0x00FFFFFF));
}

// Blends whole groups of eight; returns how many pixels it did.
template <int MODE, bool BRIGHT>
VK_WIDE int span_copy_wide(const SpanJob& j, const Shade& sh)
{
    const uint32_t* s = j.src;
    uint32_t* d = j.d;
    const __m256i bright =
        _mm256_setr_epi16(short(sh.fb), short(sh.fg), short(sh.fr), 255, short(sh.fb), short(sh.fg), short(sh.fr), 255,
                          short(sh.fb), short(sh.fg), short(sh.fr), 255, short(sh.fb), short(sh.fg), short(sh.fr), 255);
    const __m256i param = _mm256_set1_epi16(short(sh.fp));
    const __m256i alpha_mask = _mm256_set1_epi32(int(0xFF000000u)), rgb = _mm256_set1_epi32(0x00FFFFFF);
    const __m256i reverse = _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0);
    int i = 0;
    for (; i + 8 <= j.n; i += 8) {
        __m256i sv;
        if (j.dir == 1) {
            sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        } else {
            sv = _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s - i - 7)), reverse);
        }
        const __m256i alpha = _mm256_and_si256(sv, alpha_mask);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, _mm256_setzero_si256())) == -1) continue;
        __m256i* dp = reinterpret_cast<__m256i*>(d + i);
        if (MODE == 0 && _mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, alpha_mask)) == -1) {
            if (BRIGHT) {
                const __m256i zero = _mm256_setzero_si256();
                sv = _mm256_packus_epi16(mul8y(_mm256_unpacklo_epi8(sv, zero), bright),
                                         mul8y(_mm256_unpackhi_epi8(sv, zero), bright));
            }
            _mm256_storeu_si256(dp, _mm256_and_si256(sv, rgb));
            continue;
        }
        _mm256_storeu_si256(dp, blend8<MODE, BRIGHT>(_mm256_loadu_si256(dp), sv, bright, param));
    }
    return i;
}
#undef VK_WIDE
#endif

template <int MODE, bool BRIGHT>
void span_copy(const SpanJob& j, const Shade& sh)
{
    const uint32_t* s = j.src;
    uint32_t* d = j.d;
    int i = 0;
#if defined(VK_WIDE_SIMD)
    if (g_wide && j.n >= 8) i = span_copy_wide<MODE, BRIGHT>(j, sh);
#endif
#if defined(__SSE2__)
    {
        const __m128i bright = _mm_setr_epi16(short(sh.fb), short(sh.fg), short(sh.fr), 255, short(sh.fb), short(sh.fg),
                                              short(sh.fr), 255);
        const __m128i param = _mm_set1_epi16(short(sh.fp));
        for (; i + 4 <= j.n; i += 4) {
            __m128i sv;
            if (j.dir == 1) {
                sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            } else {
                sv = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s - i - 3)), 0x1B);
            }
            // Runs of nothing need no arithmetic, nor (unblended) solid ones.
            const __m128i alpha = _mm_and_si128(sv, _mm_set1_epi32(int(0xFF000000u)));
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) == 0xFFFF) continue;
            __m128i* dp = reinterpret_cast<__m128i*>(d + i);
            if (MODE == 0 && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(int(0xFF000000u)))) == 0xFFFF) {
                // Solid: the destination drops out, only brightness is left.
                if (BRIGHT) {
                    const __m128i zero = _mm_setzero_si128();
                    sv = _mm_packus_epi16(mul8x(_mm_unpacklo_epi8(sv, zero), bright),
                                          mul8x(_mm_unpackhi_epi8(sv, zero), bright));
                }
                _mm_storeu_si128(dp, _mm_and_si128(sv, _mm_set1_epi32(0x00FFFFFF)));
                continue;
            }
            _mm_storeu_si128(dp, blend4<MODE, BRIGHT>(_mm_loadu_si128(dp), sv, bright, param));
        }
    }
#endif
    for (; i < j.n; ++i) blend_px<MODE, BRIGHT>(d + i, s[int64_t(i) * j.dir], sh);
}

// Samplers fill a run of premultiplied samples (0 where nothing shows);
// the copy loop above then blends the run.
constexpr int RUN = 64;

void sample_nearest(const SpanJob& j, int n, int64_t u, int64_t v, uint32_t* out)
{
    const int64_t du = j.du, dv = j.dv, stride = j.stride;
    const uint32_t* const src = j.src;
    for (int i = 0; i < n; ++i, u += du, v += dv) out[i] = src[(v >> 16) * stride + (u >> 16)];
}

inline uint32_t bilerp(uint32_t p00, uint32_t p01, uint32_t p10, uint32_t p11, uint32_t fx, uint32_t fy)
{
    const uint32_t w00 = (256 - fx) * (256 - fy) >> 8, w01 = fx * (256 - fy) >> 8, w10 = (256 - fx) * fy >> 8;
    const uint32_t w11 = 256 - w00 - w01 - w10;
    const uint32_t M = 0x00FF00FFu;
    const uint32_t rb = ((p00 & M) * w00 + (p01 & M) * w01 + (p10 & M) * w10 + (p11 & M) * w11) >> 8 & M;
    const uint32_t ag =
        (((p00 >> 8) & M) * w00 + ((p01 >> 8) & M) * w01 + ((p10 >> 8) & M) * w10 + ((p11 >> 8) & M) * w11) & ~M;
    return rb | ag;
}

// Texels beyond the picture's edges repeat the edge.
void sample_bilinear(const SpanJob& j, int n, int64_t u, int64_t v, uint32_t* out)
{
    u -= 32768, v -= 32768;
    const int wl = j.w - 1, hl = j.h - 1;
    const int64_t du = j.du, dv = j.dv, stride = j.stride;
    const uint32_t* const src = j.src;
    for (int i = 0; i < n; ++i, u += du, v += dv) {
        const int tx = int(u >> 16), ty = int(v >> 16);
        const uint32_t fx = uint32_t(u >> 8) & 255, fy = uint32_t(v >> 8) & 255;
#if defined(__SSE2__)
        if (tx >= 0 && tx < wl && ty >= 0 && ty < hl) {
            // Both texel pairs lie side by side: one load per row, the same sums
            // as bilerp in 16-bit lanes.
            const uint32_t* r0 = src + int64_t(ty) * stride + tx;
            const __m128i a = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0));
            const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0 + stride));
            const __m128i any = _mm_or_si128(a, b);
            if ((uint32_t(_mm_cvtsi128_si32(_mm_or_si128(any, _mm_srli_si128(any, 4)))) >> 24) == 0) {
                out[i] = 0;
                continue;
            }
            const uint32_t w00 = (256 - fx) * (256 - fy) >> 8, w01 = fx * (256 - fy) >> 8, w10 = (256 - fx) * fy >> 8;
            const uint32_t w11 = 256 - w00 - w01 - w10;
            const __m128i zero = _mm_setzero_si128();
            __m128i wt = _mm_cvtsi32_si128(int(w00 | w01 << 16)), wb = _mm_cvtsi32_si128(int(w10 | w11 << 16));
            wt = _mm_unpacklo_epi16(wt, wt), wb = _mm_unpacklo_epi16(wb, wb);
            wt = _mm_unpacklo_epi32(wt, wt), wb = _mm_unpacklo_epi32(wb, wb);
            const __m128i top = _mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), wt);
            const __m128i bot = _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), wb);
            __m128i sum = _mm_add_epi16(top, bot);
            sum = _mm_srli_epi16(_mm_add_epi16(sum, _mm_srli_si128(sum, 8)), 8);
            out[i] = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(sum, zero)));
            continue;
        }
#endif
        const int x0 = tx < 0 ? 0 : tx, x1 = tx + 1 > wl ? wl : tx + 1;
        const int y0 = ty < 0 ? 0 : ty, y1 = ty + 1 > hl ? hl : ty + 1;
        const uint32_t* r0 = src + int64_t(y0) * stride;
        const uint32_t* r1 = src + int64_t(y1) * stride;
        const uint32_t p00 = r0[x0], p01 = r0[x1], p10 = r1[x0], p11 = r1[x1];
        out[i] = ((p00 | p01 | p10 | p11) >> 24) == 0 ? 0 : bilerp(p00, p01, p10, p11, fx, fy);
    }
}

template <int MODE, bool BRIGHT, bool BILINEAR>
void span_sampled(const SpanJob& j, const Shade& sh)
{
    uint32_t run[RUN];
    for (int done = 0; done < j.n; done += RUN) {
        const int n = j.n - done < RUN ? j.n - done : RUN;
        const int64_t u = j.u + j.du * done, v = j.v + j.dv * done;
        // MODE 4 stores the samples as they are (rendering into the sprite
        // cache); the others blend them from a run.
        uint32_t* const out = MODE == 4 ? j.d + done : run;
        if (BILINEAR) sample_bilinear(j, n, u, v, out);
        else sample_nearest(j, n, u, v, out);
        if constexpr (MODE != 4) {
            SpanJob c{};
            c.d = j.d + done;
            c.n = n;
            c.src = run;
            c.dir = 1;
            span_copy<MODE, BRIGHT>(c, sh);
        }
    }
}

template <int MODE, bool BRIGHT>
void span_nearest(const SpanJob& j, const Shade& sh)
{
    span_sampled<MODE, BRIGHT, false>(j, sh);
}
template <int MODE, bool BRIGHT>
void span_bilinear(const SpanJob& j, const Shade& sh)
{
    span_sampled<MODE, BRIGHT, true>(j, sh);
}

using SpanFn = void (*)(const SpanJob&, const Shade&);

// The blend state for a picture draw: mode * 2 + 1 with brightness, + 0
// without; -1 when the draw would change nothing.
int picture_state(Shade* sh)
{
    int mode = g_mode;
    if (mode == 1 && g_param == 255) mode = 0;
    if (mode != 0 && g_param == 0) return -1;
    sh->fp = uint32_t(g_param);
    sh->fr = uint32_t(g_bright_r);
    sh->fg = uint32_t(g_bright_g);
    sh->fb = uint32_t(g_bright_b);
    const bool bright = g_bright_r != 255 || g_bright_g != 255 || g_bright_b != 255;
    if (mode >= 2 && g_bright_r == 0 && g_bright_g == 0 && g_bright_b == 0) return -1;
    return mode * 2 + (bright ? 1 : 0);
}

// ---- Unscaled copies ----
template <int MODE, bool BRIGHT>
void copy_rows(int x, int y, const GraphView& g, bool mirror, const Shade& sh)
{
    const int64_t y0 = y < 0 ? 0 : y, y1 = int64_t(y) + g.h > SCREEN_H ? SCREEN_H : int64_t(y) + g.h;
    for (int64_t dy = y0; dy < y1; ++dy) {
        const int ty = int(dy - y);
        int l = 0, r = g.w;
        if (g.row_spans) {
            l = g.row_spans[2 * ty];
            r = g.row_spans[2 * ty + 1];
            if (l >= r) continue;
        }
        // Texel columns l..r-1 land at x + t, or mirrored at x + w - 1 - t.
        int64_t dl = mirror ? int64_t(x) + g.w - r : int64_t(x) + l;
        int64_t dr = dl + (r - l);
        if (dl < 0) dl = 0;
        if (dr > SCREEN_W) dr = SCREEN_W;
        if (dl >= dr) continue;
        SpanJob j{};
        j.d = g_back + dy * SCREEN_W + dl;
        j.n = int(dr - dl);
        const int64_t t0 = mirror ? int64_t(x) + g.w - 1 - dl : dl - x;
        j.src = g.pixels + int64_t(ty) * g.stride + t0;
        j.dir = mirror ? -1 : 1;
        span_copy<MODE, BRIGHT>(j, sh);
    }
}

void draw_copy(int x, int y, const GraphView& g, bool mirror)
{
    Shade sh;
    const int sel = picture_state(&sh);
    if (sel < 0) return;
    using RowsFn = void (*)(int, int, const GraphView&, bool, const Shade&);
    static const RowsFn rows[8] = {copy_rows<0, false>, copy_rows<0, true>, copy_rows<1, false>, copy_rows<1, true>,
                                   copy_rows<2, false>, copy_rows<2, true>, copy_rows<3, false>, copy_rows<3, true>};
    rows[sel](x, y, g, mirror, sh);
}

// A picture kept with only each row's covered pixels: `rows` rows from y
// on, laid out as the sprite cache keeps them. The same spans as copy_rows
// over the full picture, so the same pixels.
template <int MODE, bool BRIGHT>
void copy_packed_rows(int x, int y, const uint32_t* packed, int rows, const Shade& sh)
{
    const int64_t y0 = y < 0 ? 0 : y, y1 = int64_t(y) + rows > SCREEN_H ? SCREEN_H : int64_t(y) + rows;
    for (int64_t dy = y0; dy < y1; ++dy) {
        const size_t k = size_t(dy - y);
        const int l = int(packed[k] & 0xFFFF), r = int(packed[k] >> 16);
        if (l >= r) continue;
        int64_t dl = int64_t(x) + l, dr = int64_t(x) + r;
        if (dl < 0) dl = 0;
        if (dr > SCREEN_W) dr = SCREEN_W;
        if (dl >= dr) continue;
        SpanJob j{};
        j.d = g_back + dy * SCREEN_W + dl;
        j.n = int(dr - dl);
        j.src = packed + packed[size_t(rows) + k] + (dl - x - l);
        j.dir = 1;
        span_copy<MODE, BRIGHT>(j, sh);
    }
}

void draw_packed(int x, int y, const uint32_t* packed, int rows)
{
    Shade sh;
    const int sel = picture_state(&sh);
    if (sel < 0) return;
    using RowsFn = void (*)(int, int, const uint32_t*, int, const Shade&);
    static const RowsFn fns[8] = {copy_packed_rows<0, false>, copy_packed_rows<0, true>,  copy_packed_rows<1, false>,
                                  copy_packed_rows<1, true>,  copy_packed_rows<2, false>, copy_packed_rows<2, true>,
                                  copy_packed_rows<3, false>, copy_packed_rows<3, true>};
    fns[sel](x, y, packed, rows, sh);
}

// ---- Affine draws ----
// Texel coordinate at pixel (x, y): U = floor((u2 + 2 b y) / 2) + a x, the
// same for V; the halves keep pixel centres exact.
struct Affine {
    int64_t a, b, c, d;
    int64_t u2, v2;
};

constexpr int64_t COORD_LIMIT = int64_t(1) << 24;  // anchors beyond this are far off screen
constexpr int64_t STEP_LIMIT = int64_t(1) << 30;

// Where an affine draw lands: dest pixels [x0, x1) x [y0, y1), pixel (x, y)
// at base[(y - y0) * stride + x - x0].
struct Target {
    uint32_t* base;
    int x0, y0, x1, y1, stride;
};

// Narrows [*x0, *x1) to the x with base + k x >= lo; x0 and x1 stay within
// [lim0, lim1]. The estimate in double only picks where to start; the
// integer tests decide.
inline void keep_ge(int64_t base, int64_t k, double inv_k, int64_t lo, int lim0, int lim1, int* x0, int* x1)
{
    if (k == 0) {
        if (base < lo) *x1 = *x0;
        return;
    }
    const double t = double(lo - base) * inv_k;
    const int b0 = !(t > lim0) ? lim0 : t > lim1 ? lim1 : int(t);
    if (k > 0) {
        int b = b0;
        while (b < lim1 && base + k * b < lo) ++b;
        while (b > lim0 && base + k * (b - 1) >= lo) --b;
        if (b > *x0) *x0 = b;
    } else {
        int b = b0;
        while (b > lim0 && base + k * (b - 1) < lo) --b;
        while (b < lim1 && base + k * b >= lo) ++b;
        if (b < *x1) *x1 = b;
    }
}

inline int64_t floor_half(int64_t v) { return v >> 1; }

struct Edge {
    int64_t e0, ey, k, lo;  // E(x, y) = e0 + ey y + k x must reach lo
};

// Draws the pixels of rows [ry0, ry1) whose centres map inside the
// picture's box and, when given, inside every edge.
void draw_affine_to(const Target& t, SpanFn fn, const Shade& sh, bool bilinear, const GraphView& g, const Affine& m,
                    int64_t ry0, int64_t ry1, const Edge* edges, int n_edges)
{
    if (g.box_x0 >= g.box_x1) return;
    // Nearest reads the texel under the centre; bilinear also its neighbours.
    int64_t ulo = int64_t(g.box_x0) << 16, uhi = int64_t(g.box_x1) << 16;
    int64_t vlo = int64_t(g.box_y0) << 16, vhi = int64_t(g.box_y1) << 16;
    if (bilinear) ulo -= 32768, uhi += 32768, vlo -= 32768, vhi += 32768;
    if (ulo < 0) ulo = 0;
    if (vlo < 0) vlo = 0;
    if (uhi > int64_t(g.w) << 16) uhi = int64_t(g.w) << 16;
    if (vhi > int64_t(g.h) << 16) vhi = int64_t(g.h) << 16;
    if (ry0 < t.y0) ry0 = t.y0;
    if (ry1 > t.y1) ry1 = t.y1;
    const int lim0 = t.x0 - 1, lim1 = t.x1 + 1;
    auto inv = [](int64_t k) { return k ? 1.0 / double(k) : 0.0; };
    const double inv_a = inv(m.a), inv_c = inv(m.c);
    double inv_e[3] = {0, 0, 0};
    for (int e = 0; e < n_edges && e < 3; ++e) inv_e[e] = inv(edges[e].k);
    for (int64_t y = ry0; y < ry1; ++y) {
        const int64_t ur = floor_half(m.u2 + 2 * m.b * y), vr = floor_half(m.v2 + 2 * m.d * y);
        int x0 = lim0, x1 = lim1;
        keep_ge(ur, m.a, inv_a, ulo, lim0, lim1, &x0, &x1);
        keep_ge(-ur, -m.a, -inv_a, 1 - uhi, lim0, lim1, &x0, &x1);
        keep_ge(vr, m.c, inv_c, vlo, lim0, lim1, &x0, &x1);
        keep_ge(-vr, -m.c, -inv_c, 1 - vhi, lim0, lim1, &x0, &x1);
        for (int e = 0; e < n_edges && e < 3 && x0 < x1; ++e)
            keep_ge(edges[e].e0 + edges[e].ey * y, edges[e].k, inv_e[e], edges[e].lo, lim0, lim1, &x0, &x1);
        if (x0 < t.x0) x0 = t.x0;
        if (x1 > t.x1) x1 = t.x1;
        if (x0 >= x1) continue;
        SpanJob j{};
        j.d = t.base + (y - t.y0) * t.stride + (x0 - t.x0);
        j.n = x1 - x0;
        j.src = g.pixels;
        j.stride = g.stride;
        j.w = g.w;
        j.h = g.h;
        j.u = ur + m.a * x0;
        j.v = vr + m.c * x0;
        j.du = m.a;
        j.dv = m.c;
        fn(j, sh);
    }
}

void draw_affine(const GraphView& g, const Affine& m, int64_t ry0, int64_t ry1, const Edge* edges, int n_edges)
{
    static const SpanFn nearest[8] = {span_nearest<0, false>, span_nearest<0, true>,  span_nearest<1, false>,
                                      span_nearest<1, true>,  span_nearest<2, false>, span_nearest<2, true>,
                                      span_nearest<3, false>, span_nearest<3, true>};
    static const SpanFn bilinear_fns[8] = {span_bilinear<0, false>, span_bilinear<0, true>,  span_bilinear<1, false>,
                                           span_bilinear<1, true>,  span_bilinear<2, false>, span_bilinear<2, true>,
                                           span_bilinear<3, false>, span_bilinear<3, true>};
    Shade sh;
    const int sel = picture_state(&sh);
    if (sel < 0) return;
    const bool bilinear = g_bilinear;
    const Target screen{g_back, 0, 0, SCREEN_W, SCREEN_H, SCREEN_W};
    draw_affine_to(screen, bilinear ? bilinear_fns[sel] : nearest[sel], sh, bilinear, g, m, ry0, ry1, edges, n_edges);
}

bool fixed_step(double v, int64_t* out)
{
    const double f = v * 65536.0;
    if (!(f > -double(STEP_LIMIT) && f < double(STEP_LIMIT))) return false;
    *out = std::llround(f);
    return true;
}

bool anchor_ok(int64_t v) { return v > -COORD_LIMIT && v < COORD_LIMIT; }

}  // namespace

uint32_t* back_buffer() { return g_back; }
void set_no_raster(bool on) { g_no_raster = on; }
bool no_raster() { return g_no_raster; }

void blend_pixels(int x, int y, const uint32_t* src, int n)
{
    if (y < 0 || y >= SCREEN_H || n <= 0) return;
    int64_t l = x, r = int64_t(x) + n;
    if (l < 0) l = 0;
    if (r > SCREEN_W) r = SCREEN_W;
    if (l >= r) return;
    int mode = g_mode;
    if (mode == 1 && g_param == 255) mode = 0;
    if (mode != 0 && g_param == 0) return;
    const Shade sh{uint32_t(g_param), 255, 255, 255};
    SpanJob j{};
    j.d = g_back + int64_t(y) * SCREEN_W + l;
    j.n = int(r - l);
    j.src = src + (l - x);
    j.dir = 1;
    switch (mode) {
    case 0: span_copy<0, false>(j, sh); break;
    case 1: span_copy<1, false>(j, sh); break;
    case 2: span_copy<2, false>(j, sh); break;
    default: span_copy<3, false>(j, sh); break;
    }
}

}  // namespace platform

using namespace platform;

int MakeNativeColor(int r, int g, int b)
{
    log_call("MakeNativeColor(%d,%d,%d)", r, g, b);
    return clamp255(r) << 16 | clamp255(g) << 8 | clamp255(b);
}

// An unknown mode leaves the state as it was.
int SetBlendMode(int mode, int param)
{
    log_call("SetBlendMode(%d,%d)", mode, param);
    if (mode < 0 || mode > 3) return -1;
    g_mode = mode;
    g_param = clamp255(param);
    return 0;
}

int SetDrawBrightness(int r, int g, int b)
{
    log_call("SetDrawBrightness(%d,%d,%d)", r, g, b);
    g_bright_r = clamp255(r);
    g_bright_g = clamp255(g);
    g_bright_b = clamp255(b);
    return 0;
}

int SetDrawFilter(int bilinear)
{
    log_call("SetDrawFilter(%d)", bilinear);
    g_bilinear = bilinear != 0;
    return 0;
}

int DrawGraph(int x, int y, int handle, int trans)
{
    log_call("DrawGraph(%d,%d,%d,%d)", x, y, handle, trans);
    GraphView g;
    if (g_no_raster || !lookup_graph(handle, trans, &g)) return 0;
    draw_copy(x, y, g, false);
    return 0;
}

int DrawMirrorGraph(int x, int y, int handle, int trans)
{
    log_call("DrawMirrorGraph(%d,%d,%d,%d)", x, y, handle, trans);
    GraphView g;
    if (g_no_raster || !lookup_graph(handle, trans, &g)) return 0;
    draw_copy(x, y, g, true);
    return 0;
}

// A zero or negative width or height draws nothing (it is not a flip).
int DrawExtendGraph(int x1, int y1, int x2, int y2, int handle, int trans)
{
    log_call("DrawExtendGraph(%d,%d,%d,%d,%d,%d)", x1, y1, x2, y2, handle, trans);
    GraphView g;
    if (g_no_raster || !lookup_graph(handle, trans, &g)) return 0;
    const int64_t dw = int64_t(x2) - x1, dh = int64_t(y2) - y1;
    if (dw <= 0 || dh <= 0) return 0;
    if (dw == g.w && dh == g.h) {
        draw_copy(x1, y1, g, false);
        return 0;
    }
    if (x2 <= 0 || y2 <= 0 || x1 >= SCREEN_W || y1 >= SCREEN_H) return 0;
    // Steps round down so the last pixel still samples inside the picture.
    Affine m{};
    m.a = (int64_t(g.w) << 16) / dw;
    m.d = (int64_t(g.h) << 16) / dh;
    m.u2 = m.a * (1 - 2 * int64_t(x1));
    m.v2 = m.d * (1 - 2 * int64_t(y1));
    draw_affine(g, m, y1, y2, nullptr, 0);
    return 0;
}

namespace {

// The transform of a turned picture about (cx, cy). Odd-sized pictures turn
// about their middle pixel's centre, so that unturned they sit exactly where
// DrawGraph(cx - w / 2, cy - h / 2) puts them.
bool rota_affine(const GraphView& g, int64_t cx, int64_t cy, double scale, double cs, double sn, int turn, Affine* m)
{
    if (!fixed_step(cs / scale, &m->a) || !fixed_step(sn / scale, &m->b) || !fixed_step(-sn / scale, &m->c))
        return false;
    m->d = m->a;
    if (turn) m->a = -m->a, m->b = -m->b;
    const int64_t ox = 1 - 2 * cx - (g.w & 1), oy = 1 - 2 * cy - (g.h & 1);
    m->u2 = (int64_t(g.w) << 16) + m->a * ox + m->b * oy;
    m->v2 = (int64_t(g.h) << 16) + m->c * ox + m->d * oy;
    return true;
}

// Turned pictures. The centre is a whole pixel, so the pixels a turn gives
// depend only on picture, scale, angle, mirror and filter: each such sprite
// is rendered once and afterwards copied like an unturned picture, which
// gives the same pixels as sampling it again.
struct SpriteKey {
    int handle, trans, turn, bilinear;
    uint64_t scale, angle;
    bool operator==(const SpriteKey& o) const
    {
        return handle == o.handle && trans == o.trans && turn == o.turn && bilinear == o.bilinear && scale == o.scale &&
               angle == o.angle;
    }
};
struct SpriteKeyHash {
    size_t operator()(const SpriteKey& k) const
    {
        uint64_t h = uint64_t(uint32_t(k.handle)) * 0x9E3779B97F4A7C15ull;
        h ^= k.scale + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h ^= k.angle + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h ^= uint64_t(k.trans * 4 + k.turn * 2 + k.bilinear) * 0xC2B2AE3D27D4EB4Full;
        return size_t(h ^ (h >> 29));
    }
};
// A kept sprite: rows [row0, row0 + rows) of the box it was rendered in,
// whose top-left lies at (ox, oy) from the centre. In the ring from `at` on: one word a row
// with its covered columns (l | r << 16), one word a row with where that
// row's pixels start, then only the covered pixels, row after row.
struct CachedSprite {
    int ox, oy, row0, rows;
    size_t at;
};
struct KeptSprite {
    SpriteKey key;
    size_t at;
};
// A sprite is kept from its fourth drawing on. Sparks turn and shrink at
// random, so most of their turns are drawn only a few times: keeping those
// would cost more than sampling them.
//
// Kept sprites live in one ring of fixed size, allocated once, each placed
// after the last; a new one forgets the oldest ones in its way. Nothing is
// allocated or freed per sprite, so the memory stays at the ring's size
// however long the game runs (per-sprite allocations of every size used to
// fragment the heap well above the cap). A sprite still in use when the
// ring comes round is rendered again, once.
std::unordered_map<SpriteKey, CachedSprite, SpriteKeyHash> g_sprites;
std::deque<KeptSprite> g_kept_order;  // oldest first, so in ring order
struct FreeRing {
    void operator()(uint32_t* p) const { std::free(p); }
};
std::unique_ptr<uint32_t[], FreeRing> g_ring;
size_t g_ring_head = 0;
std::unordered_map<SpriteKey, char, SpriteKeyHash> g_seen;
std::vector<uint32_t> g_sprite_scratch, g_span_scratch;  // reused for every sprite
constexpr size_t SEEN_LIMIT = 1 << 16;
constexpr size_t SPRITE_CACHE_BYTES = size_t(32) << 20;
constexpr size_t SPRITE_CACHE_COUNT = 1 << 14;  // bounds the index however small the sprites
size_t g_ring_words = SPRITE_CACHE_BYTES / 4;
size_t g_kept_limit = SPRITE_CACHE_COUNT;
constexpr char DRAWS_BEFORE_KEEPING = 3;
constexpr double SPRITE_CACHE_AREA = 256.0 * 256.0;

uint64_t bits_of(double v)
{
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

void forget_oldest_sprite()
{
    g_sprites.erase(g_kept_order.front().key);
    g_kept_order.pop_front();
}

// Room for `words` at the ring's head, forgetting the oldest sprites in the
// way; null when the ring cannot be had.
uint32_t* ring_alloc(size_t words, size_t* at)
{
    if (words > g_ring_words) return nullptr;
    if (!g_ring) {
        // Left unwritten: a block this large is mapped afresh, so pages cost
        // nothing until a sprite lands on them, and all go back when it is
        // freed. On a cache line: at the 16-byte offset of a plain allocation
        // play_bench's figures moved by up to 15%.
        g_ring.reset(static_cast<uint32_t*>(std::aligned_alloc(64, g_ring_words * 4)));
        if (!g_ring) return nullptr;
        g_ring_head = 0;
    }
    while (g_kept_order.size() >= g_kept_limit) forget_oldest_sprite();
    for (;;) {
        if (g_kept_order.empty()) {
            if (g_ring_head + words > g_ring_words) g_ring_head = 0;
            break;
        }
        const size_t oldest = g_kept_order.front().at;
        if (oldest >= g_ring_head) {
            // The oldest lies ahead: the room ends there.
            if (g_ring_head + words <= oldest) break;
            forget_oldest_sprite();
        } else {
            // Everything kept lies behind: the room runs to the end.
            if (g_ring_head + words <= g_ring_words) break;
            g_ring_head = 0;
        }
    }
    *at = g_ring_head;
    g_ring_head += words;
    return g_ring.get() + *at;
}

const CachedSprite* cached_sprite(int handle, int trans, int turn, double scale, double angle, const GraphView& g,
                                  double cs, double sn, double ex, double ey)
{
    const SpriteKey key{handle, trans, turn ? 1 : 0, g_bilinear ? 1 : 0, bits_of(scale), bits_of(angle)};
    auto it = g_sprites.find(key);
    if (it != g_sprites.end()) return &it->second;
    if (g_seen.size() >= SEEN_LIMIT) g_seen.clear();
    char& seen = g_seen[key];
    if (seen < DRAWS_BEFORE_KEEPING) {
        ++seen;
        return nullptr;
    }
    Affine m{};
    if (!rota_affine(g, 0, 0, scale, cs, sn, turn, &m)) return nullptr;
    const int ox = int(std::floor(-ex)) - 1, oy = int(std::floor(-ey)) - 1;
    const int w = int(std::ceil(ex)) + 2 - ox, h = int(std::ceil(ey)) + 2 - oy;
    std::vector<uint32_t>& px = g_sprite_scratch;
    px.assign(size_t(w) * size_t(h), 0);
    const Target t{px.data(), ox, oy, ox + w, oy + h, w};
    const Shade none{255, 255, 255, 255};
    draw_affine_to(t, g_bilinear ? span_bilinear<4, false> : span_nearest<4, false>, none, g_bilinear, g, m, oy, oy + h,
                   nullptr, 0);
    // Covered columns of each row, and the rows that have any.
    int row0 = h, row1 = 0;
    size_t covered = 0;
    std::vector<uint32_t>& spans = g_span_scratch;
    spans.resize(size_t(h));
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = px.data() + size_t(y) * size_t(w);
        int l = 0, r = w;
        while (l < r && row[l] == 0) ++l;
        while (r > l && row[r - 1] == 0) --r;
        if (l == r) l = r = 0;
        spans[size_t(y)] = uint32_t(l) | uint32_t(r) << 16;
        if (l < r) {
            row0 = std::min(row0, y), row1 = y + 1;
            covered += size_t(r - l);
        }
    }
    CachedSprite c{ox, oy, 0, 0, 0};
    if (row0 < row1) c.row0 = row0, c.rows = row1 - row0;
    const size_t rows = size_t(c.rows);
    uint32_t* out = ring_alloc(std::max<size_t>(1, 2 * rows + covered), &c.at);
    if (!out) return nullptr;
    size_t next = 2 * rows;
    for (size_t k = 0; k < rows; ++k) {
        const uint32_t s = spans[size_t(c.row0) + k];
        const size_t l = s & 0xFFFF, r = s >> 16;
        out[k] = s;
        out[rows + k] = uint32_t(next);
        std::memcpy(out + next, px.data() + (size_t(c.row0) + k) * size_t(w) + l, (r - l) * 4);
        next += r - l;
    }
    g_kept_order.push_back({key, c.at});
    return &g_sprites.emplace(key, c).first->second;
}

}  // namespace

bool platform::wide_blending()
{
#if defined(VK_WIDE_SIMD)
    return g_wide;
#else
    return false;
#endif
}

void platform::set_wide_blending(bool on)
{
#if defined(VK_WIDE_SIMD)
    g_wide = on && __builtin_cpu_supports("avx2");
#else
    (void)on;
#endif
}

void platform::set_sprite_cache_size(size_t bytes, size_t count)
{
    clear_sprite_cache();
    g_ring_words = bytes ? std::max<size_t>(bytes / 64, 1) * 16 : SPRITE_CACHE_BYTES / 4;  // whole cache lines
    g_kept_limit = count ? count : SPRITE_CACHE_COUNT;
}

void platform::clear_sprite_cache()
{
    g_sprites.clear();
    g_kept_order.clear();
    g_seen.clear();
    g_ring.reset();
    g_ring_head = 0;
}

// Scale at or below 1/16384 (or not a number) draws nothing.
int DrawRotaGraph(int cx, int cy, double scale, double angle, int handle, int trans, int turn)
{
    log_call("DrawRotaGraph(%d,%d,%.6g,%.6g,%d,%d,%d)", cx, cy, scale, angle, handle, trans, turn);
    GraphView g;
    if (g_no_raster || !lookup_graph(handle, trans, &g)) return 0;
    if (!(scale > 1.0 / 16384) || !std::isfinite(scale) || !std::isfinite(angle)) return 0;
    if (!anchor_ok(cx) || !anchor_ok(cy)) return 0;
    if (scale == 1.0 && angle == 0.0) {
        draw_copy(cx - g.w / 2, cy - g.h / 2, g, turn != 0);
        return 0;
    }
    const double cs = std::cos(angle), sn = std::sin(angle);
    const double ex = (std::fabs(cs) * g.w + std::fabs(sn) * g.h) * scale * 0.5;
    const double ey = (std::fabs(sn) * g.w + std::fabs(cs) * g.h) * scale * 0.5;
    if (cx + ex < -1 || cx - ex > SCREEN_W + 1 || cy + ey < -1 || cy - ey > SCREEN_H + 1) return 0;
    if ((2 * ex + 4) * (2 * ey + 4) <= SPRITE_CACHE_AREA) {
        const CachedSprite* c = cached_sprite(handle, trans, turn, scale, angle, g, cs, sn, ex, ey);
        if (c) {
            draw_packed(cx + c->ox, cy + c->oy + c->row0, g_ring.get() + c->at, c->rows);
            return 0;
        }
    }
    Affine m{};
    if (!rota_affine(g, cx, cy, scale, cs, sn, turn, &m)) return 0;
    draw_affine(g, m, int64_t(std::floor(cy - ey)) - 1, int64_t(std::ceil(cy + ey)) + 2, nullptr, 0);
    return 0;
}

namespace {

// One triangle of a quad: dest corners p, picture corners t (in texels).
void draw_triangle(const GraphView& g, const int64_t p[3][2], const double t[3][2])
{
    const int64_t e1x = p[1][0] - p[0][0], e1y = p[1][1] - p[0][1];
    const int64_t e2x = p[2][0] - p[0][0], e2y = p[2][1] - p[0][1];
    const int64_t area = e1x * e2y - e1y * e2x;
    if (area == 0) return;
    // Inverse of the dest edge matrix times the picture edge matrix.
    const double inv = 1.0 / double(area);
    const double t1u = t[1][0] - t[0][0], t1v = t[1][1] - t[0][1];
    const double t2u = t[2][0] - t[0][0], t2v = t[2][1] - t[0][1];
    const double dudx = (t1u * e2y - t2u * e1y) * inv, dudy = (t2u * e1x - t1u * e2x) * inv;
    const double dvdx = (t1v * e2y - t2v * e1y) * inv, dvdy = (t2v * e1x - t1v * e2x) * inv;
    Affine m{};
    if (!fixed_step(dudx, &m.a) || !fixed_step(dudy, &m.b) || !fixed_step(dvdx, &m.c) || !fixed_step(dvdy, &m.d))
        return;
    const int64_t ox = 1 - 2 * p[0][0], oy = 1 - 2 * p[0][1];
    m.u2 = std::llround(t[0][0] * 131072.0) + m.a * ox + m.b * oy;
    m.v2 = std::llround(t[0][1] * 131072.0) + m.c * ox + m.d * oy;
    // Edges in doubled coordinates, wound so the inside is positive. A centre
    // exactly on an edge belongs to the triangle on its top or left side, so
    // two triangles sharing an edge never draw a pixel twice.
    int order[3] = {0, 1, 2};
    if (area < 0) order[1] = 2, order[2] = 1;
    Edge edges[3];
    for (int i = 0; i < 3; ++i) {
        const int64_t* a = p[order[i]];
        const int64_t* b = p[order[(i + 1) % 3]];
        const int64_t dx = b[0] - a[0], dy = b[1] - a[1];
        // E = dx (2y + 1 - 2ay) - dy (2x + 1 - 2ax)
        edges[i].e0 = dx * (1 - 2 * a[1]) - dy * (1 - 2 * a[0]);
        edges[i].ey = 2 * dx;
        edges[i].k = -2 * dy;
        edges[i].lo = (dy < 0 || (dy == 0 && dx > 0)) ? 0 : 1;
    }
    int64_t y0 = p[0][1], y1 = p[0][1];
    for (int i = 1; i < 3; ++i) {
        if (p[i][1] < y0) y0 = p[i][1];
        if (p[i][1] > y1) y1 = p[i][1];
    }
    draw_affine(g, m, y0, y1 + 1, edges, 3);
}

}  // namespace

// Two triangles, TL-TR-BR and TL-BR-BL, each mapped affinely.
int DrawModiGraph(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int handle, int trans)
{
    log_call("DrawModiGraph(%d,%d,%d,%d,%d,%d,%d,%d,%d,%d)", x1, y1, x2, y2, x3, y3, x4, y4, handle, trans);
    GraphView g;
    if (g_no_raster || !lookup_graph(handle, trans, &g)) return 0;
    const int xs[4] = {x1, x2, x3, x4}, ys[4] = {y1, y2, y3, y4};
    for (int i = 0; i < 4; ++i)
        if (!anchor_ok(xs[i]) || !anchor_ok(ys[i])) return 0;
    const double W = g.w, H = g.h;
    const int64_t pa[3][2] = {{x1, y1}, {x2, y2}, {x3, y3}};
    const double ta[3][2] = {{0, 0}, {W, 0}, {W, H}};
    const int64_t pb[3][2] = {{x1, y1}, {x3, y3}, {x4, y4}};
    const double tb[3][2] = {{0, 0}, {W, H}, {0, H}};
    draw_triangle(g, pa, ta);
    draw_triangle(g, pb, tb);
    return 0;
}

// x2, y2 exclusive; an empty or inverted box draws nothing. Unfilled is the
// 1-pixel border of the same box.
int DrawRectangle(int x1, int y1, int x2, int y2, int colour, int filled)
{
    log_call("DrawRectangle(%d,%d,%d,%d,%d,%d)", x1, y1, x2, y2, colour, filled);
    if (g_no_raster || x2 <= x1 || y2 <= y1) return 0;
    static uint32_t row[SCREEN_W];
    const uint32_t c = 0xFF000000u | (uint32_t(colour) & 0x00FFFFFFu);
    auto hline = [&](int64_t y, int64_t l, int64_t r) {
        if (y < 0 || y >= SCREEN_H) return;
        if (l < 0) l = 0;
        if (r > SCREEN_W) r = SCREEN_W;
        if (l >= r) return;
        for (int64_t i = 0; i < r - l; ++i) row[i] = c;
        blend_pixels(int(l), int(y), row, int(r - l));
    };
    if (filled || x2 - x1 <= 2 || y2 - y1 <= 2) {
        const int64_t ya = y1 < 0 ? 0 : y1, yb = y2 > SCREEN_H ? SCREEN_H : y2;
        for (int64_t y = ya; y < yb; ++y) hline(y, x1, x2);
        return 0;
    }
    hline(y1, x1, x2);
    hline(int64_t(y2) - 1, x1, x2);
    const int64_t ya = int64_t(y1) + 1 < 0 ? 0 : int64_t(y1) + 1,
                  yb = int64_t(y2) - 1 > SCREEN_H ? SCREEN_H : int64_t(y2) - 1;
    for (int64_t y = ya; y < yb; ++y) {
        hline(y, x1, int64_t(x1) + 1);
        hline(y, int64_t(x2) - 1, x2);
    }
    return 0;
}
