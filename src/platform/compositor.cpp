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
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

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

void log_call(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void log_call(const char* fmt, ...) {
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
inline uint32_t mul8(uint32_t c, uint32_t v) {
  const uint32_t t = c * v + 128;
  return (t + (t >> 8)) >> 8;
}

// mul8 on all four channels at once.
inline uint32_t mul4(uint32_t p, uint32_t v) {
  uint32_t rb = (p & 0x00FF00FFu) * v + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  uint32_t ag = ((p >> 8) & 0x00FF00FFu) * v + 0x00800080u;
  ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
  return rb | ag;
}

struct Shade {
  uint32_t fp;          // blend parameter 0..255
  uint32_t fr, fg, fb;  // brightness 0..255
};

template <int MODE, bool BRIGHT>
inline void blend_px(uint32_t* d, uint32_t s, const Shade& sh) {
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
    const uint32_t x = *d, y = mul4(s & 0x00FFFFFFu, sh.fp);
    const uint32_t sum = x + y;
    const uint32_t carry = (sum ^ x ^ y) & 0x01010100u;
    *d = ((sum - carry) | ((carry >> 8) * 255)) & 0x00FFFFFFu;
  } else {
    const uint32_t x = *d, y = mul4(s & 0x00FFFFFFu, sh.fp);
    const uint32_t diff = x - y;
    const uint32_t borrow = (diff ^ x ^ y) & 0x01010100u;
    *d = ((diff + borrow) & ~((borrow >> 8) * 255)) & 0x00FFFFFFu;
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
  int dir;              // copy: +1 or -1
};

template <int MODE, bool BRIGHT>
void span_copy(const SpanJob& j, const Shade& sh) {
  const uint32_t* s = j.src;
  uint32_t* d = j.d;
  if (MODE == 0 && !BRIGHT && j.dir == 1) {
    for (int i = 0; i < j.n; ++i) {
      const uint32_t p = s[i];
      const uint32_t a = p >> 24;
      if (a == 255)
        d[i] = p & 0x00FFFFFFu;
      else if (a != 0)
        d[i] = (p + mul4(d[i], 255 - a)) & 0x00FFFFFFu;
    }
    return;
  }
  for (int i = 0; i < j.n; ++i, s += j.dir) blend_px<MODE, BRIGHT>(d + i, *s, sh);
}

template <int MODE, bool BRIGHT>
void span_nearest(const SpanJob& j, const Shade& sh) {
  int64_t u = j.u, v = j.v;
  for (int i = 0; i < j.n; ++i, u += j.du, v += j.dv)
    blend_px<MODE, BRIGHT>(j.d + i, j.src[(v >> 16) * j.stride + (u >> 16)], sh);
}

inline uint32_t bilerp(uint32_t p00, uint32_t p01, uint32_t p10, uint32_t p11, uint32_t fx, uint32_t fy) {
  const uint32_t w00 = (256 - fx) * (256 - fy) >> 8, w01 = fx * (256 - fy) >> 8, w10 = (256 - fx) * fy >> 8;
  const uint32_t w11 = 256 - w00 - w01 - w10;
  const uint32_t M = 0x00FF00FFu;
  const uint32_t rb = ((p00 & M) * w00 + (p01 & M) * w01 + (p10 & M) * w10 + (p11 & M) * w11) >> 8 & M;
  const uint32_t ag =
      (((p00 >> 8) & M) * w00 + ((p01 >> 8) & M) * w01 + ((p10 >> 8) & M) * w10 + ((p11 >> 8) & M) * w11) & ~M;
  return rb | ag;
}

template <int MODE, bool BRIGHT>
void span_bilinear(const SpanJob& j, const Shade& sh) {
  int64_t u = j.u - 32768, v = j.v - 32768;
  const int wl = j.w - 1, hl = j.h - 1;
  for (int i = 0; i < j.n; ++i, u += j.du, v += j.dv) {
    const int tx = int(u >> 16), ty = int(v >> 16);
    const uint32_t fx = uint32_t(u >> 8) & 255, fy = uint32_t(v >> 8) & 255;
    const int x0 = tx < 0 ? 0 : tx, x1 = tx + 1 > wl ? wl : tx + 1;
    const int y0 = ty < 0 ? 0 : ty, y1 = ty + 1 > hl ? hl : ty + 1;
    const uint32_t* r0 = j.src + int64_t(y0) * j.stride;
    const uint32_t* r1 = j.src + int64_t(y1) * j.stride;
    const uint32_t p00 = r0[x0], p01 = r0[x1], p10 = r1[x0], p11 = r1[x1];
    uint32_t p;
    if (((p00 | p01 | p10 | p11) >> 24) == 0)
      continue;
    if (p00 == p01 && p00 == p10 && p00 == p11)
      p = p00;
    else
      p = bilerp(p00, p01, p10, p11, fx, fy);
    blend_px<MODE, BRIGHT>(j.d + i, p, sh);
  }
}

using SpanFn = void (*)(const SpanJob&, const Shade&);
enum { KIND_COPY, KIND_NEAREST, KIND_BILINEAR };

template <int MODE, bool BRIGHT>
SpanFn pick_kind(int kind) {
  return kind == KIND_COPY ? span_copy<MODE, BRIGHT> : kind == KIND_NEAREST ? span_nearest<MODE, BRIGHT>
                                                                            : span_bilinear<MODE, BRIGHT>;
}

// The blend state for a picture draw; false when it would change nothing.
bool picture_state(int kind, Shade* sh, SpanFn* fn) {
  int mode = g_mode;
  if (mode == 1 && g_param == 255) mode = 0;
  if (mode != 0 && g_param == 0) return false;
  sh->fp = uint32_t(g_param);
  sh->fr = uint32_t(g_bright_r);
  sh->fg = uint32_t(g_bright_g);
  sh->fb = uint32_t(g_bright_b);
  const bool bright = g_bright_r != 255 || g_bright_g != 255 || g_bright_b != 255;
  if (mode >= 2 && g_bright_r == 0 && g_bright_g == 0 && g_bright_b == 0) return false;
  switch (mode * 2 + (bright ? 1 : 0)) {
    case 0: *fn = pick_kind<0, false>(kind); break;
    case 1: *fn = pick_kind<0, true>(kind); break;
    case 2: *fn = pick_kind<1, false>(kind); break;
    case 3: *fn = pick_kind<1, true>(kind); break;
    case 4: *fn = pick_kind<2, false>(kind); break;
    case 5: *fn = pick_kind<2, true>(kind); break;
    case 6: *fn = pick_kind<3, false>(kind); break;
    default: *fn = pick_kind<3, true>(kind); break;
  }
  return true;
}

// ---- Unscaled copies ----
void draw_copy(int x, int y, const GraphView& g, bool mirror) {
  Shade sh;
  SpanFn fn;
  if (!picture_state(KIND_COPY, &sh, &fn)) return;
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
    fn(j, sh);
  }
}

// ---- Affine draws ----
// Texel coordinate at pixel (x, y): U = floor((u2 + 2 b y) / 2) + a x, the
// same for V; the halves keep pixel centres exact.
struct Affine {
  int64_t a, b, c, d;
  int64_t u2, v2;
};

constexpr int X_LO = -1, X_HI = SCREEN_W + 1;
constexpr int64_t COORD_LIMIT = int64_t(1) << 24;  // anchors beyond this are far off screen
constexpr int64_t STEP_LIMIT = int64_t(1) << 30;

int clamp_x(double t) {
  if (!(t > X_LO)) return X_LO;
  if (t > X_HI) return X_HI;
  return int(t);
}

// Narrows [*x0, *x1) to the x with base + k x >= lo. The estimate in double
// only picks where to start; the integer tests decide.
inline void keep_ge(int64_t base, int64_t k, int64_t lo, int* x0, int* x1) {
  if (k == 0) {
    if (base < lo) *x1 = *x0;
    return;
  }
  const double t = double(lo - base) / double(k);
  if (k > 0) {
    int b = clamp_x(std::ceil(t));
    while (b < X_HI && base + k * b < lo) ++b;
    while (b > X_LO && base + k * (b - 1) >= lo) --b;
    if (b > *x0) *x0 = b;
  } else {
    int b = clamp_x(std::floor(t) + 1);
    while (b > X_LO && base + k * (b - 1) < lo) --b;
    while (b < X_HI && base + k * b >= lo) ++b;
    if (b < *x1) *x1 = b;
  }
}

inline int64_t floor_half(int64_t v) { return v >> 1; }

struct Edge {
  int64_t e0, ey, k, lo;  // E(x, y) = e0 + ey y + k x must reach lo
};

// Draws the pixels of rows [ry0, ry1) whose centres map inside the
// picture's box and, when given, inside every edge.
void draw_affine(const GraphView& g, const Affine& m, int64_t ry0, int64_t ry1, const Edge* edges, int n_edges) {
  Shade sh;
  SpanFn fn;
  const bool bilinear = g_bilinear;
  if (!picture_state(bilinear ? KIND_BILINEAR : KIND_NEAREST, &sh, &fn)) return;
  if (g.box_x0 >= g.box_x1) return;
  // Nearest reads the texel under the centre; bilinear also its neighbours.
  int64_t ulo = int64_t(g.box_x0) << 16, uhi = int64_t(g.box_x1) << 16;
  int64_t vlo = int64_t(g.box_y0) << 16, vhi = int64_t(g.box_y1) << 16;
  if (bilinear) ulo -= 32768, uhi += 32768, vlo -= 32768, vhi += 32768;
  if (ulo < 0) ulo = 0;
  if (vlo < 0) vlo = 0;
  if (uhi > int64_t(g.w) << 16) uhi = int64_t(g.w) << 16;
  if (vhi > int64_t(g.h) << 16) vhi = int64_t(g.h) << 16;
  if (ry0 < 0) ry0 = 0;
  if (ry1 > SCREEN_H) ry1 = SCREEN_H;
  for (int64_t y = ry0; y < ry1; ++y) {
    const int64_t ur = floor_half(m.u2 + 2 * m.b * y), vr = floor_half(m.v2 + 2 * m.d * y);
    int x0 = X_LO, x1 = X_HI;
    keep_ge(ur, m.a, ulo, &x0, &x1);
    keep_ge(-ur, -m.a, 1 - uhi, &x0, &x1);
    keep_ge(vr, m.c, vlo, &x0, &x1);
    keep_ge(-vr, -m.c, 1 - vhi, &x0, &x1);
    for (int e = 0; e < n_edges && x0 < x1; ++e)
      keep_ge(edges[e].e0 + edges[e].ey * y, edges[e].k, edges[e].lo, &x0, &x1);
    if (x0 < 0) x0 = 0;
    if (x1 > SCREEN_W) x1 = SCREEN_W;
    if (x0 >= x1) continue;
    SpanJob j{};
    j.d = g_back + y * SCREEN_W + x0;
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

bool fixed_step(double v, int64_t* out) {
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

void blend_pixels(int x, int y, const uint32_t* src, int n) {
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

int MakeNativeColor(int r, int g, int b) {
  log_call("MakeNativeColor(%d,%d,%d)", r, g, b);
  return clamp255(r) << 16 | clamp255(g) << 8 | clamp255(b);
}

// An unknown mode leaves the state as it was.
int SetBlendMode(int mode, int param) {
  log_call("SetBlendMode(%d,%d)", mode, param);
  if (mode < 0 || mode > 3) return -1;
  g_mode = mode;
  g_param = clamp255(param);
  return 0;
}

int SetDrawBrightness(int r, int g, int b) {
  log_call("SetDrawBrightness(%d,%d,%d)", r, g, b);
  g_bright_r = clamp255(r);
  g_bright_g = clamp255(g);
  g_bright_b = clamp255(b);
  return 0;
}

int SetDrawFilter(int bilinear) {
  log_call("SetDrawFilter(%d)", bilinear);
  g_bilinear = bilinear != 0;
  return 0;
}

int DrawGraph(int x, int y, int handle, int trans) {
  log_call("DrawGraph(%d,%d,%d,%d)", x, y, handle, trans);
  GraphView g;
  if (g_no_raster || !lookup_graph(handle, trans, &g)) return 0;
  draw_copy(x, y, g, false);
  return 0;
}

int DrawMirrorGraph(int x, int y, int handle, int trans) {
  log_call("DrawMirrorGraph(%d,%d,%d,%d)", x, y, handle, trans);
  GraphView g;
  if (g_no_raster || !lookup_graph(handle, trans, &g)) return 0;
  draw_copy(x, y, g, true);
  return 0;
}

// A zero or negative width or height draws nothing (it is not a flip).
int DrawExtendGraph(int x1, int y1, int x2, int y2, int handle, int trans) {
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

// Scale at or below 1/16384 (or not a number) draws nothing. Odd-sized
// pictures turn about their middle pixel's centre, so that unturned they sit
// exactly where DrawGraph(cx - w / 2, cy - h / 2) puts them.
int DrawRotaGraph(int cx, int cy, double scale, double angle, int handle, int trans, int turn) {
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
  Affine m{};
  if (!fixed_step(cs / scale, &m.a) || !fixed_step(sn / scale, &m.b) || !fixed_step(-sn / scale, &m.c)) return 0;
  m.d = m.a;
  if (turn) m.a = -m.a, m.b = -m.b;
  const int64_t ox = 1 - 2 * int64_t(cx) - (g.w & 1), oy = 1 - 2 * int64_t(cy) - (g.h & 1);
  m.u2 = (int64_t(g.w) << 16) + m.a * ox + m.b * oy;
  m.v2 = (int64_t(g.h) << 16) + m.c * ox + m.d * oy;
  draw_affine(g, m, int64_t(std::floor(cy - ey)) - 1, int64_t(std::ceil(cy + ey)) + 2, nullptr, 0);
  return 0;
}

namespace {

// One triangle of a quad: dest corners p, picture corners t (in texels).
void draw_triangle(const GraphView& g, const int64_t p[3][2], const double t[3][2]) {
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
int DrawModiGraph(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int handle, int trans) {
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
int DrawRectangle(int x1, int y1, int x2, int y2, int colour, int filled) {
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
  const int64_t ya = int64_t(y1) + 1 < 0 ? 0 : int64_t(y1) + 1, yb = int64_t(y2) - 1 > SCREEN_H ? SCREEN_H : int64_t(y2) - 1;
  for (int64_t y = ya; y < yb; ++y) {
    hline(y, x1, int64_t(x1) + 1);
    hline(y, int64_t(x2) - 1, x2);
  }
  return 0;
}
