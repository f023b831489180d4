/*
 * Draws anti-aliased art into a float canvas by sampling signed distances at pixel centres. A
 * Shape supplies a distance and a box, a Paint supplies a straight colour, and fill turns the two
 * into coverage for put, which premultiplies and blends. Copies between canvases work directly on
 * the premultiplied pixels. Text takes its own path: FreeType glyphs are gathered into a coverage
 * mask, widened when an outline is wanted, and painted through the same put. Drawing functions
 * clip to the canvas before they touch a pixel, because put does no bounds check.
 */
#include "raster.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// x and y must already be clipped to the canvas. The colour's alpha times the coverage becomes the
// source alpha: 0.5 at coverage 0.5 gives a = 0.25, so OVER keeps 0.75 of what was there.
void put(Canvas& c, int x, int y, Rgba col, float cov, Blend mode)
{
    float a = col.a * cov;
    if (a <= 0) return;
    float* p = &c.px[(static_cast<size_t>(y) * c.w + x) * 4];
    float r = col.r * a, g = col.g * a, b = col.b * a;
    if (mode == Blend::OVER) {
        float k = 1 - a;
        p[0] = r + p[0] * k;
        p[1] = g + p[1] * k;
        p[2] = b + p[2] * k;
        p[3] = a + p[3] * k;
    } else {
        // Light adds up without a cap, so a channel may pass 1. Alpha joins as a + b - ab instead,
        // which cannot pass 1: 0.5 onto 0.5 gives 0.75.
        p[0] += r;
        p[1] += g;
        p[2] += b;
        p[3] = a + p[3] - a * p[3];
    }
}

float seg_dist(float px, float py, float ax, float ay, float bx, float by)
{
    float dx = bx - ax, dy = by - ay;
    float l2 = dx * dx + dy * dy;
    // t is how far along the segment the nearest point lies, before clamping to its ends. A
    // segment of zero length takes t = 0 and measures to its start.
    float t = l2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / l2 : 0;
    t = clamp01(t);
    float ex = px - (ax + t * dx), ey = py - (ay + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

}  // namespace

Rgba rgb(int r, int g, int b, int a) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

Rgba mix(Rgba p, Rgba q, float t)
{
    return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
}

Rgba with_alpha(Rgba c, float a) { return {c.r, c.g, c.b, a}; }

Canvas make_canvas(int w, int h)
{
    Canvas c;
    c.w = w;
    c.h = h;
    // All zeros is transparent in premultiplied form. The cast comes first so that the product is
    // worked out in size_t, not int.
    c.px.assign(static_cast<size_t>(w) * h * 4, 0.0f);
    return c;
}

Rgba Paint::at(float x, float y) const
{
    // A gradient needs two stops. With one it falls back to that flat colour, and with none to
    // transparent, which put skips.
    if (kind == SOLID || stops.size() < 2) return stops.empty() ? Rgba{0, 0, 0, 0} : stops[0].c;
    float t;
    if (kind == LINEAR) {
        float dx = x1 - x0, dy = y1 - y0;
        float l2 = dx * dx + dy * dy;
        // Projects the point onto the line from start to end: from (0, 0) to (10, 0), x = 2.5
        // gives t = 0.25. Coinciding ends give t = 0.
        t = l2 > 0 ? ((x - x0) * dx + (y - y0) * dy) / l2 : 0;
    } else {
        float dx = x - x0, dy = y - y0;
        t = x1 > 0 ? std::sqrt(dx * dx + dy * dy) / x1 : 0;
    }
    // Beyond the outer stops the end colours carry on. Stops must be sorted by rising t, as the
    // search below takes the first one at or past t.
    if (t <= stops.front().t) return stops.front().c;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].t) {
            float span = stops[i].t - stops[i - 1].t;
            // With stops at 0.2 and 0.6, t = 0.3 lies 0.25 of the way between them. Two stops
            // sharing one t make a hard step from the earlier colour to the later.
            return mix(stops[i - 1].c, stops[i].c, span > 0 ? (t - stops[i - 1].t) / span : 1);
        }
    }
    return stops.back().c;
}

Paint solid(Rgba c)
{
    Paint p;
    p.stops = {{0, c}};
    return p;
}

Paint linear(float x0, float y0, float x1, float y1, std::vector<GradientStop> stops)
{
    Paint p;
    p.kind = Paint::LINEAR;
    p.stops = std::move(stops);
    p.x0 = x0, p.y0 = y0, p.x1 = x1, p.y1 = y1;
    return p;
}

Paint radial(float cx, float cy, float r, std::vector<GradientStop> stops)
{
    Paint p;
    p.kind = Paint::RADIAL;
    p.stops = std::move(stops);
    p.x0 = cx, p.y0 = cy, p.x1 = r;
    return p;
}

Shape circle(float cx, float cy, float r)
{
    // The box is a pixel larger than the circle, so fill also visits the half pixel of soft edge
    // outside the outline. The other basic shapes leave the same margin.
    return {cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1,
            [=](float x, float y) { return std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) - r; }};
}

Shape ring(float cx, float cy, float r, float width)
{
    // r is the middle of the band, so the outer edge lies at r + width / 2. With r = 10 and width
    // = 4, a point 12 from the centre has distance 0.
    float o = r + width / 2;
    return {cx - o - 1, cy - o - 1, cx + o + 1, cy + o + 1, [=](float x, float y) {
                return std::fabs(std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) - r) - width / 2;
            }};
}

Shape round_rect(float x, float y, float w, float h, float radius)
{
    // hx and hy are the half sizes of the inner box left once the corner radius is taken off, so
    // the radius should not exceed half the shorter side. A 20 by 10 box with radius 3 leaves 7
    // and 2.
    float cx = x + w / 2, cy = y + h / 2, hx = w / 2 - radius, hy = h / 2 - radius;
    return {x - 1, y - 1, x + w + 1, y + h + 1, [=](float px, float py) {
                float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
                float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
                // The root measures outside the inner box and the min term inside it; one of them
                // is always zero. Taking off the radius then pushes the outline out and rounds the
                // corners.
                return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
            }};
}

Shape capsule(float x0, float y0, float x1, float y1, float width)
{
    float r = width / 2;
    return {std::min(x0, x1) - r - 1, std::min(y0, y1) - r - 1, std::max(x0, x1) + r + 1, std::max(y0, y1) + r + 1,
            [=](float x, float y) { return seg_dist(x, y, x0, y0, x1, y1) - r; }};
}

Shape polygon(std::vector<float> xy)
{
    // Starts inverted so that the first point sets every side. With no points it stays inverted,
    // and fill then loops over nothing.
    float bx0 = 1e9f, by0 = 1e9f, bx1 = -1e9f, by1 = -1e9f;
    for (size_t i = 0; i + 1 < xy.size(); i += 2) {
        bx0 = std::min(bx0, xy[i]), bx1 = std::max(bx1, xy[i]);
        by0 = std::min(by0, xy[i + 1]), by1 = std::max(by1, xy[i + 1]);
    }
    // Combined shapes copy the distance functions they are built from. The shared pointer lets
    // those copies use one point list.
    auto pts = std::make_shared<std::vector<float>>(std::move(xy));
    return {bx0 - 1, by0 - 1, bx1 + 1, by1 + 1, [pts](float x, float y) {
                const std::vector<float>& p = *pts;
                size_t n = p.size() / 2;
                float d = 1e9f;
                bool inside = false;
                for (size_t i = 0, j = n - 1; i < n; j = i++) {
                    float ax = p[2 * j], ay = p[2 * j + 1], bx = p[2 * i], by = p[2 * i + 1];
                    d = std::min(d, seg_dist(x, y, ax, ay, bx, by));
                    // Even-odd test: each edge crossing this row to the right of x flips the
                    // state. The uneven comparison counts a shared corner once and skips level
                    // edges, so the division never meets ay == by. Areas the outline covers twice
                    // count as outside.
                    if ((by > y) != (ay > y) && x < (ax - bx) * (y - by) / (ay - by) + bx) inside = !inside;
                }
                return inside ? -d : d;
            }};
}

Shape ellipse(float cx, float cy, float rx, float ry)
{
    float m = std::min(rx, ry);
    return {cx - rx - 1, cy - ry - 1, cx + rx + 1, cy + ry + 1, [=](float x, float y) {
                float u = (x - cx) / rx, v = (y - cy) / ry;
                // Only an estimate of the distance, scaled by the shorter radius. With rx = 20 and
                // ry = 10, a point 2 pixels past the long end gives (1.1 - 1) * 10 = 1. Both radii
                // must be above zero.
                return (std::sqrt(u * u + v * v) - 1) * m;
            }};
}

Shape grow(const Shape& s, float by)
{
    auto f = s.sdf;
    // Shrinking keeps the old box, which is larger than needed but still holds the whole shape.
    float e = std::max(by, 0.0f);
    return {s.x0 - e, s.y0 - e, s.x1 + e, s.y1 + e, [f, by](float x, float y) { return f(x, y) - by; }};
}

Shape unite(const Shape& a, const Shape& b)
{
    auto f = a.sdf, g = b.sdf;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1),
            [f, g](float x, float y) { return std::min(f(x, y), g(x, y)); }};
}

Shape subtract(const Shape& a, const Shape& b)
{
    auto f = a.sdf, g = b.sdf;
    // Negating b's distance turns it inside out, so max keeps what is in a and not in b. The
    // result cannot reach past a, so a's box will do.
    return {a.x0, a.y0, a.x1, a.y1, [f, g](float x, float y) { return std::max(f(x, y), -g(x, y)); }};
}

Shape intersect(const Shape& a, const Shape& b)
{
    auto f = a.sdf, g = b.sdf;
    // Boxes that lie well apart give an inverted box here, and fill then draws nothing.
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1),
            [f, g](float x, float y) { return std::max(f(x, y), g(x, y)); }};
}

void fill(Canvas& c, const Shape& s, const Paint& p, Blend mode)
{
    int x0 = std::max(0, static_cast<int>(std::floor(s.x0)));
    int y0 = std::max(0, static_cast<int>(std::floor(s.y0)));
    // The upper bounds are exclusive, hence the + 1. Clamping to the canvas here is what allows
    // put to index without a check.
    int x1 = std::min(c.w, static_cast<int>(std::ceil(s.x1)) + 1);
    int y1 = std::min(c.h, static_cast<int>(std::ceil(s.y1)) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            float fx = x + 0.5f, fy = y + 0.5f;
            // Coverage is 1 from half a pixel inside, 0.5 on the outline and 0 from half a pixel
            // outside. A distance of 0.2 gives 0.3.
            float cov = clamp01(0.5f - s.sdf(fx, fy));
            if (cov > 0) put(c, x, y, p.at(fx, fy), cov, mode);
        }
}

void fill_outlined(Canvas& c, const Shape& s, const Paint& p, float rim, Rgba rim_colour)
{
    // The grown shape is filled whole, not only as a band, so a translucent paint on top lets the
    // rim colour show through.
    fill(c, grow(s, rim), solid(rim_colour));
    fill(c, s, p);
}

void stroke(Canvas& c, const Shape& s, float width, const Paint& p, Blend mode)
{
    auto f = s.sdf;
    float e = width / 2;
    // The band is centred on the outline, half its width on each side, so the box must grow by
    // that half.
    Shape band{s.x0 - e, s.y0 - e, s.x1 + e, s.y1 + e, [f, e](float x, float y) { return std::fabs(f(x, y)) - e; }};
    fill(c, band, p, mode);
}

void glow(Canvas& c, float cx, float cy, float r, Rgba colour, Blend mode)
{
    int x0 = std::max(0, static_cast<int>(std::floor(cx - r)));
    int y0 = std::max(0, static_cast<int>(std::floor(cy - r)));
    int x1 = std::min(c.w, static_cast<int>(std::ceil(cx + r)) + 1);
    int y1 = std::min(c.h, static_cast<int>(std::ceil(cy + r)) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            // Halfway out t is 0.5 and the coverage 0.25. Past r it turns negative, which keeps
            // the corners of the square loop dark.
            float t = 1 - std::sqrt(dx * dx + dy * dy) / r;
            if (t > 0) put(c, x, y, colour, t * t, mode);
        }
}

void halo(Canvas& c, const Shape& s, float r, Rgba colour, Blend mode)
{
    int x0 = std::max(0, static_cast<int>(std::floor(s.x0 - r)));
    int y0 = std::max(0, static_cast<int>(std::floor(s.y0 - r)));
    int x1 = std::min(c.w, static_cast<int>(std::ceil(s.x1 + r)) + 1);
    int y1 = std::min(c.h, static_cast<int>(std::ceil(s.y1 + r)) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Distances inside count as 0, so the whole shape is covered at full strength.
            // Anything meant to stand in front of its halo must be drawn after it.
            float t = 1 - std::max(s.sdf(x + 0.5f, y + 0.5f), 0.0f) / r;
            if (t > 0) put(c, x, y, colour, t * t, mode);
        }
}

// Blends through put rather than overwriting, so a translucent paint keeps what the canvas already
// held.
void fill_all(Canvas& c, const Paint& p)
{
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) put(c, x, y, p.at(x + 0.5f, y + 0.5f), 1, Blend::OVER);
}

namespace {

// fn(source pixel, destination pixel) for each pixel of src placed at (x, y)
// that lands inside dst.
template <class Fn>
void each_overlap(Canvas& dst, const Canvas& src, int x, int y, Fn fn)
{
    for (int j = 0; j < src.h; ++j) {
        int dy = y + j;
        // x and y may be negative or run past dst; such rows and columns are skipped before a
        // pointer is formed.
        if (dy < 0 || dy >= dst.h) continue;
        for (int i = 0; i < src.w; ++i) {
            int dx = x + i;
            if (dx < 0 || dx >= dst.w) continue;
            fn(&src.px[(static_cast<size_t>(j) * src.w + i) * 4], &dst.px[(static_cast<size_t>(dy) * dst.w + dx) * 4]);
        }
    }
}

}  // namespace

void composite(Canvas& dst, const Canvas& src, int x, int y, Blend mode)
{
    each_overlap(dst, src, x, y, [mode](const float* s, float* d) {
        // Under ADD a pixel without alpha may still hold light, so it is skipped only when its
        // colour is empty too.
        if (s[3] <= 0 && (mode == Blend::OVER || (s[0] <= 0 && s[1] <= 0 && s[2] <= 0))) return;
        if (mode == Blend::OVER) {
            float k = 1 - s[3];
            for (int q = 0; q < 4; ++q) d[q] = s[q] + d[q] * k;
        } else {
            for (int q = 0; q < 3; ++q) d[q] += s[q];
            d[3] = s[3] + d[3] - s[3] * d[3];
        }
    });
}

void place(Canvas& dst, const Canvas& src, int x, int y)
{
    each_overlap(dst, src, x, y, [](const float* s, float* d) {
        // Transparent source pixels are copied as well and clear what lay under them, unlike in
        // composite.
        for (int q = 0; q < 4; ++q) d[q] = s[q];
    });
}

Canvas mirrored(const Canvas& src)
{
    Canvas m = make_canvas(src.w, src.h);
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x)
            for (int q = 0; q < 4; ++q)
                m.px[(static_cast<size_t>(y) * src.w + x) * 4 + q] =
                    src.px[(static_cast<size_t>(y) * src.w + (src.w - 1 - x)) * 4 + q];
    return m;
}

void draw_transformed(Canvas& dst, const Canvas& src, float cx, float cy, float scale, float angle)
{
    // The mapping below divides by scale.
    if (scale <= 0) return;
    float ca = std::cos(angle), sa = std::sin(angle);
    float hw = src.w * scale / 2, hh = src.h * scale / 2;
    // Half the diagonal reaches the corners at any angle, and the extra pixel leaves room for the
    // soft border.
    float ext = std::sqrt(hw * hw + hh * hh) + 1;
    int x0 = std::max(0, static_cast<int>(cx - ext)), x1 = std::min(dst.w, static_cast<int>(cx + ext) + 1);
    int y0 = std::max(0, static_cast<int>(cy - ext)), y1 = std::min(dst.h, static_cast<int>(cy + ext) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Walks the destination and looks up where each pixel comes from, so an enlarged or
            // turned picture has no holes.
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            // Inverse of a clockwise turn on the y-down screen.
            float u = (dx * ca + dy * sa) / scale + src.w / 2.0f - 0.5f;
            // The 0.5 turns a position into a pixel index. For a source 4 high, unscaled and
            // unturned, dy = 0.5 gives 0.5 + 2 - 0.5 = 2, the row whose centre is at 2.5.
            float v = (-dx * sa + dy * ca) / scale + src.h / 2.0f - 0.5f;
            if (u < -1 || v < -1 || u > src.w || v > src.h) continue;
            int iu = static_cast<int>(std::floor(u)), iv = static_cast<int>(std::floor(v));
            float fu = u - iu, fv = v - iv;
            float acc[4] = {0, 0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                // Bit 0 of k picks the right-hand neighbour and bit 1 the lower one. Neighbours
                // off the source add nothing, which fades the border.
                int su = iu + (k & 1), sv = iv + (k >> 1);
                if (su < 0 || sv < 0 || su >= src.w || sv >= src.h) continue;
                // The four weights sum to 1: fu = 0.25 and fv = 0.5 give 0.375, 0.125, 0.375 and
                // 0.125.
                float wgt = ((k & 1) ? fu : 1 - fu) * ((k >> 1) ? fv : 1 - fv);
                const float* s = &src.px[(static_cast<size_t>(sv) * src.w + su) * 4];
                for (int q = 0; q < 4; ++q) acc[q] += s[q] * wgt;
            }
            if (acc[3] <= 0) continue;
            float* d = &dst.px[(static_cast<size_t>(y) * dst.w + x) * 4];
            float k = 1 - acc[3];
            // Averaging premultiplied values keeps the colour of transparent neighbours out of the
            // edges.
            for (int q = 0; q < 4; ++q) d[q] = acc[q] + d[q] * k;
        }
}

// Text ---------------------------------------------------------------------

namespace {

struct Font {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    bool ok = false;
};

Font& font()
{
    // Runs once, on the first call, and later calls share the result. A failure is kept too: ok
    // stays false and no font is tried again.
    static Font f = [] {
        Font r;
        // The Japanese font is a dependency of the game itself, so every machine
        // that builds the game draws the same letters; DejaVu only as a fallback.
        static const char* const paths[] = {
            "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
            "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
            "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        };
        if (FT_Init_FreeType(&r.lib) != 0) return r;
        for (const char* p : paths)
            if (FT_New_Face(r.lib, p, 0, &r.face) == 0) {
                r.ok = true;
                break;
            }
        return r;
    }();
    return f;
}

// w stays 0 when there is no ink, which callers test before painting. The advance may still be
// above zero then, as for a string of spaces.
struct Mask {
    int x0 = 0, y0 = 0, w = 0, h = 0;  // canvas position of the mask's corner
    std::vector<float> cov;
    float advance = 0;
};

// Coverage of a whole string, pen starting at (x, baseline), with `pad`
// spare pixels on each side for an outline.
Mask render_mask(const std::string& text, float x, float baseline, const TextStyle& st, int pad)
{
    Mask m;
    Font& f = font();
    if (!f.ok) return m;
    // Size and transform are kept in the shared face, so both are set on each call; otherwise the
    // last string's style would carry over.
    FT_Set_Pixel_Sizes(f.face, 0, static_cast<FT_UInt>(std::lround(st.size)));
    // FreeType takes the matrix in 16.16 fixed point: a stretch of 1.5 becomes 98304.
    FT_Matrix widen = {static_cast<FT_Fixed>(std::lround(st.stretch * 65536)), 0, 0, 0x10000};
    FT_Set_Transform(f.face, &widen, nullptr);
    struct G {
        int left, top, w, h;
        std::vector<unsigned char> bits;
    };
    std::vector<G> gs;
    float pen = x;
    int minx = 1 << 30, miny = 1 << 30, maxx = -(1 << 30), maxy = -(1 << 30);
    for (unsigned char ch : text) {
        // Each byte is taken as one character code. A character that fails to load adds no ink and
        // does not move the pen.
        if (FT_Load_Char(f.face, ch, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) continue;
        FT_GlyphSlot slot = f.face->glyph;
        if (st.embolden > 0 && slot->format == FT_GLYPH_FORMAT_OUTLINE)
            FT_Outline_Embolden(&slot->outline, static_cast<FT_Pos>(std::lround(st.embolden * 64)));
        FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL);
        G g;
        // Bitmaps sit on whole pixels, so the position is rounded for each glyph while pen keeps
        // its fraction and the error does not build up.
        g.left = static_cast<int>(std::lround(pen)) + slot->bitmap_left;
        g.top = static_cast<int>(std::lround(baseline)) - slot->bitmap_top;
        g.w = static_cast<int>(slot->bitmap.width);
        g.h = static_cast<int>(slot->bitmap.rows);
        // The bits are copied out because the next load reuses the slot. Rows are pitch bytes
        // apart, which may differ from the width.
        for (int r = 0; r < g.h; ++r)
            for (int c = 0; c < g.w; ++c) g.bits.push_back(slot->bitmap.buffer[r * slot->bitmap.pitch + c]);
        if (g.w > 0 && g.h > 0) {
            minx = std::min(minx, g.left), miny = std::min(miny, g.top);
            maxx = std::max(maxx, g.left + g.w), maxy = std::max(maxy, g.top + g.h);
        }
        // The advance comes in 64ths of a pixel, so 640 is 10 pixels. Weight and spacing are added
        // after the last letter too.
        pen += slot->advance.x / 64.0f + st.embolden + st.spacing;
        gs.push_back(std::move(g));
    }
    m.advance = pen - x;
    if (maxx <= minx) return m;
    m.x0 = minx - pad, m.y0 = miny - pad;
    m.w = maxx - minx + 2 * pad, m.h = maxy - miny + 2 * pad;
    m.cov.assign(static_cast<size_t>(m.w) * m.h, 0.0f);
    for (const G& g : gs)
        for (int r = 0; r < g.h; ++r)
            for (int c = 0; c < g.w; ++c) {
                float& d = m.cov[static_cast<size_t>(g.top - m.y0 + r) * m.w + (g.left - m.x0 + c)];
                // Takes the larger value where glyphs overlap, so shared pixels do not get darker
                // than the letters.
                d = std::max(d, g.bits[r * g.w + c] / 255.0f);
            }
    return m;
}

// Spreads ink only within the mask's own box, so the mask needs at least r pixels of padding or
// the outline is cut off.
Mask dilate(const Mask& m, float r)
{
    Mask o = m;
    int ir = static_cast<int>(std::ceil(r));
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            float best = 0;
            for (int dy = -ir; dy <= ir; ++dy)
                for (int dx = -ir; dx <= ir; ++dx) {
                    int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= m.w || sy >= m.h) continue;
                    // For r = 2, ink 1 pixel away counts in full, 2 pixels away by half, and from
                    // 2.5 pixels on not at all, which keeps the rim smooth.
                    float wgt = clamp01(r + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)));
                    best = std::max(best, wgt * m.cov[static_cast<size_t>(sy) * m.w + sx]);
                }
            o.cov[static_cast<size_t>(y) * m.w + x] = best;
        }
    return o;
}

void paint_mask(Canvas& c, const Mask& m, const Paint& p, Blend mode)
{
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            int cx = m.x0 + x, cy = m.y0 + y;
            if (cx < 0 || cy < 0 || cx >= c.w || cy >= c.h) continue;
            float cov = m.cov[static_cast<size_t>(y) * m.w + x];
            // The paint is sampled at canvas positions, so gradient points are canvas coordinates
            // and not relative to the text.
            if (cov > 0) put(c, cx, cy, p.at(cx + 0.5f, cy + 0.5f), cov, mode);
        }
}

}  // namespace

bool text_available() { return font().ok; }

// Gives the pen's travel, not the ink width, so trailing spacing counts. Without a font it is 0.
float text_width(const std::string& text, const TextStyle& st) { return render_mask(text, 0, 0, st, 0).advance; }

void draw_text(Canvas& c, const std::string& text, float x, float baseline, const TextStyle& st, const Paint& p,
               Blend mode)
{
    int pad = static_cast<int>(std::ceil(st.outline)) + 1;
    Mask m = render_mask(text, x, baseline, st, pad);
    if (m.w == 0) return;
    // The rim goes down first and also lies under the letters. It is blended OVER even when the
    // letters themselves are added.
    if (st.outline > 0) paint_mask(c, dilate(m, st.outline), solid(st.outline_colour), Blend::OVER);
    paint_mask(c, m, p, mode);
}

void draw_text_centred(Canvas& c, const std::string& text, float cx, float cy, const TextStyle& st, const Paint& p,
                       Blend mode)
{
    Mask probe = render_mask(text, 0, 0, st, 0);
    if (probe.w == 0) return;
    // The probe starts at 0 without padding, so x0 is the ink's offset from the pen. With cx =
    // 100, w = 20 and x0 = 1 the pen starts at 89 and the ink spans 90 to 110.
    float x = cx - probe.w / 2.0f - probe.x0;
    float base = cy - probe.h / 2.0f - probe.y0;
    draw_text(c, text, std::round(x), std::round(base), st, p, mode);
}

// The state must start non-zero: from 0 every step gives 0 again.
uint32_t ArtRandom::next()
{
    // xorshift32: small, fixed, and the same everywhere.
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

// Keeps the upper 24 bits, which a float holds exactly, so the result can be 0 but never reaches
// 1.
float ArtRandom::unit() { return (next() >> 8) / 16777216.0f; }

float ArtRandom::range(float lo, float hi) { return lo + (hi - lo) * unit(); }
