// The default font for the game's Japanese texts, through FreeType. Glyphs
// are rendered once and cached; without a font file text draws nothing.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/internal.h"
#include "platform/platform.h"

namespace platform {
namespace {

// One cached glyph. left and top are FreeType's bearings from the pen and the baseline; advance is
// in whole pixels. A space has an advance but no coverage.
struct Glyph {
    int left = 0, top = 0, w = 0, h = 0, advance = 0;
    std::vector<uint8_t> cov;  // 0..255 coverage, w x h
};

FT_Library g_ft = nullptr;
FT_Face g_face = nullptr;
// Set before the first attempt, so a failed search for a font is remembered and not repeated for
// each text. free_default_font resets it.
bool g_tried = false;
int g_size = 12;
int g_face_size = 0;  // the pixel size the face is set to now
int g_type = 0;
// By size and code point: the game's text and the backends' dialogs use
// different sizes.
std::unordered_map<uint64_t, Glyph> g_glyphs;

// Longer strings are cut: no text of the game comes near this.
constexpr size_t MAX_CODEPOINTS = 1024;

// The attribute makes the compiler check the arguments against the format. A message longer than
// the buffer is cut by vsnprintf, not refused.
void log_call(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void log_call(const char* fmt, ...)
{
    if (!call_log_on()) return;
    char buf[2048];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    call_log_push(buf);
}

bool open_face(const char* path)
{
    if (!path || !*path) return false;
    FT_Face face = nullptr;
    if (FT_New_Face(g_ft, path, 0, &face) != 0) return false;
    g_face = face;
    return true;
}

// Setting the size makes FreeType rescale the face, so it is skipped when nothing changes. 0 in
// g_face_size matches no accepted size, which forces the first call after opening through.
void set_face_size(int size)
{
    if (size == g_face_size) return;
    FT_Set_Pixel_Sizes(g_face, 0, FT_UInt(size));
    g_face_size = size;
}

// Afterwards g_face alone tells whether there is a font: callers test it, since both failure paths
// leave it null.
void ensure_font()
{
    if (g_tried) return;
    g_tried = true;
    if (FT_Init_FreeType(&g_ft) != 0) {
        g_ft = nullptr;
        return;
    }
    const char* env = std::getenv("VK_FONT_FILE");
    // The first file that opens wins, and the environment's choice is tried ahead of the fixed
    // paths. An unset or empty variable is refused by open_face, so the search goes on.
    if (!open_face(env) && !open_face("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf") &&
        !open_face("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc") &&
        !open_face("/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc")) {
        FT_Done_FreeType(g_ft);
        g_ft = nullptr;
        return;
    }
    g_face_size = 0;
}

// The face must be set to `size` already.
const Glyph& glyph_of(uint32_t cp, int size)
{
    // Size in the high half, code point in the low: size 12 and U+3042 give 0x0000000C00003042.
    const uint64_t key = uint64_t(uint32_t(size)) << 32 | cp;
    auto it = g_glyphs.find(key);
    if (it != g_glyphs.end()) return it->second;
    Glyph g;
    // Hinted monochrome keeps 12-pixel kanji crisp, as the game's screens expect.
    if (FT_Load_Char(g_face, cp, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP) == 0) {
        const FT_GlyphSlot s = g_face->glyph;
        const FT_Bitmap& b = s->bitmap;
        g.left = s->bitmap_left;
        g.top = s->bitmap_top;
        // FreeType counts advances in 1/64 pixel, so 768 becomes 12.
        g.advance = int(s->advance.x >> 6);
        g.w = int(b.width);
        g.h = int(b.rows);
        g.cov.assign(size_t(g.w) * size_t(g.h), 0);
        for (int y = 0; y < g.h; ++y) {
            // pitch is the distance between rows in bytes, which can exceed what the width needs,
            // and it is signed; hence the signed 64-bit product.
            const uint8_t* row = b.buffer + int64_t(y) * b.pitch;
            for (int x = 0; x < g.w; ++x) {
                uint8_t c;
                // Monochrome rows hold eight pixels a byte, leftmost in the highest bit. Pixel 10
                // is in byte 1, shifted down by 7 - 2 = 5. Set bits widen to 255 so that both
                // modes share one coverage scale.
                if (b.pixel_mode == FT_PIXEL_MODE_MONO) c = (row[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0;
                else c = row[x];
                g.cov[size_t(y) * size_t(g.w) + size_t(x)] = c;
            }
        }
    }
    // A glyph that failed to load is stored too, empty and with no advance, so it is not tried
    // again. The reference outlives later insertions, because unordered_map does not move its
    // elements when it grows.
    return g_glyphs.emplace(key, std::move(g)).first->second;
}

// Strict UTF-8: a malformed byte is skipped on its own.
std::vector<uint32_t> decode_utf8(const char* text)
{
    // The lead byte gives n, the number of continuation bytes, and min, the smallest value that
    // needs that length. E3 81 82 starts with cp = 3 and n = 2, then becomes 0xC1 and finally
    // 0x3042.
    std::vector<uint32_t> out;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p && out.size() < MAX_CODEPOINTS) {
        const unsigned c = *p;
        int n = 0;
        uint32_t cp = 0, min = 0;
        if (c < 0x80) {
            cp = c, n = 0;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F, n = 1, min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F, n = 2, min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07, n = 3, min = 0x10000;
        } else {
            ++p;
            continue;
        }
        int i = 1;
        for (; i <= n; ++i) {
            // The terminating zero is no continuation byte either, so a sequence cut off by the
            // end of the string stops here without reading past it.
            if ((p[i] & 0xC0) != 0x80) break;
            cp = cp << 6 | (p[i] & 0x3F);
        }
        // Refuses short sequences, overlong forms (C0 80 would give 0, below 0x80), values beyond
        // Unicode and surrogates. Only the lead byte is passed over, so a valid character right
        // after it is still found.
        if (i <= n || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            ++p;
            continue;
        }
        p += n + 1;
        out.push_back(cp);
    }
    return out;
}

// Lays utf8 out at `size` pixels with `pad` pixels kept free around every
// glyph for an edge. False when nothing visible is left (or no font).
bool lay_out(const char* utf8, int size, int pad, TextCoverage* out)
{
    ensure_font();
    if (!g_face) return false;
    set_face_size(size);
    // Rounds from 1/64 pixel to the nearest whole one: 676 is 10.56 pixels and gives 11. This is
    // the baseline's distance from the top of the text.
    const int ascender = int((g_face->size->metrics.ascender + 32) >> 6);
    struct Placed {
        const Glyph* g;
        int x, y;
    };
    std::vector<Placed> placed;
    int pen = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    for (uint32_t cp : decode_utf8(utf8)) {
        // Control characters, line breaks among them, neither draw nor move the pen, so the text
        // stays on one line.
        if (cp < 0x20) continue;
        const Glyph& g = glyph_of(cp, size);
        const int gx = pen + g.left + pad, gy = ascender - g.top + pad;
        pen += g.advance;
        if (g.w == 0 || g.h == 0) continue;
        // Keeping the pointer is fine while more glyphs are added to the cache; only
        // free_default_font empties it.
        placed.push_back({&g, gx, gy});
        if (!any || gx < x0) x0 = gx;
        if (!any || gy < y0) y0 = gy;
        if (!any || gx + g.w > x1) x1 = gx + g.w;
        if (!any || gy + g.h > y1) y1 = gy + g.h;
        any = true;
    }
    // Filled in before the empty case returns, so a text of spaces still reports its width.
    out->advance = pen;
    out->x0 = out->y0 = out->w = out->h = 0;
    out->cov.clear();
    if (!any) return false;
    // Glyphs were shifted by pad, so widening the box brings its corner back. With pad 1, a glyph
    // at left 0 and 10 wide covers 1 to 11, and the box becomes 0 to 12.
    x0 -= pad, y0 -= pad, x1 += pad, y1 += pad;
    const int w = x1 - x0, h = y1 - y0;
    out->x0 = x0, out->y0 = y0, out->w = w, out->h = h;
    out->cov.assign(size_t(w) * size_t(h), 0);
    for (const Placed& p : placed)
        for (int gy = 0; gy < p.g->h; ++gy)
            for (int gx = 0; gx < p.g->w; ++gx) {
                uint8_t& t = out->cov[size_t(p.y - y0 + gy) * size_t(w) + size_t(p.x - x0 + gx)];
                const uint8_t c = p.g->cov[size_t(gy) * size_t(p.g->w) + size_t(gx)];
                // Neighbouring glyphs may overlap; the stronger coverage stays, so an empty pixel
                // of one cannot erase the other.
                if (c > t) t = c;
            }
    return true;
}

}  // namespace

// The result of lay_out is ignored on purpose: text without visible pixels still succeeds, with
// its advance set and no coverage. False means bad arguments or no font, and then *out is left at
// its defaults.
bool render_default_font(const char* utf8, int size, TextCoverage* out)
{
    *out = TextCoverage{};
    if (!utf8 || size < 4 || size > 128) return false;
    ensure_font();
    if (!g_face) return false;
    lay_out(utf8, size, 0, out);
    return true;
}

int default_font_line_height(int size)
{
    if (size < 4 || size > 128) return 0;
    ensure_font();
    if (!g_face) return 0;
    set_face_size(size);
    // descender is negative below the baseline, so subtracting it adds. The sum is rounded once:
    // 676 + 92 = 768 gives 12.
    return int((g_face->size->metrics.ascender - g_face->size->metrics.descender + 32) >> 6);
}

void init_default_font() { ensure_font(); }

// The face goes before the library that owns it. Every state variable tied to the font is reset,
// so the next use searches again; the chosen size and type stay.
void free_default_font()
{
    g_glyphs.clear();
    if (g_face) FT_Done_Face(g_face);
    if (g_ft) FT_Done_FreeType(g_ft);
    g_face = nullptr;
    g_ft = nullptr;
    g_face_size = 0;
    g_tried = false;
}

}  // namespace platform

using namespace platform;

int SetDefaultFontSize(int size)
{
    log_call("SetDefaultFontSize(%d)", size);
    // The same range as render_default_font, so g_size is fit for use whenever lay_out gets it. A
    // refused size leaves the old one in force.
    if (size < 4 || size > 128) return -1;
    g_size = size;
    return 0;
}

int SetDefaultFontType(int type)
{
    log_call("SetDefaultFontType(%d)", type);
    g_type = type;
    return 0;
}

// (x, y) is the top-left of the text; the edged type keeps its 1-pixel
// outline inside that corner too, so the letters start at x + 1, y + 1.
int DrawStringDefaultFont(int x, int y, const char* utf8, int colour, int edge_colour)
{
    log_call("DrawStringDefaultFont(%d,%d,\"%s\",%d,%d)", x, y, utf8 ? utf8 : "", colour, edge_colour);
    if (no_raster() || !utf8 || !*utf8) return 0;
    // Bounds the position well beyond the screen, which keeps the later sums with the layout's
    // offsets small.
    if (x < -SCREEN_W * 64 || x > SCREEN_W * 64 || y < -SCREEN_H * 64 || y > SCREEN_H * 64) return 0;
    const bool edged = g_type == 1;
    const int pad = edged ? 1 : 0;
    // Lay the glyphs out, then paint text over edge in one small picture.
    TextCoverage laid;
    if (!lay_out(utf8, g_size, pad, &laid)) return 0;
    const int x0 = laid.x0, y0 = laid.y0, w = laid.w, h = laid.h;
    const std::vector<uint8_t>& text = laid.cov;
    std::vector<uint8_t> edge;
    if (edged) {
        // The edge is the largest coverage in the 3 x 3 square around each pixel, which thickens
        // the letters by one pixel on each side, diagonals included. The pad of 1 gives it room
        // inside the box.
        edge.assign(text.size(), 0);
        for (int yy = 0; yy < h; ++yy)
            for (int xx = 0; xx < w; ++xx) {
                uint8_t m = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int sx = xx + dx, sy = yy + dy;
                        if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                        const uint8_t c = text[size_t(sy) * size_t(w) + size_t(sx)];
                        if (c > m) m = c;
                    }
                edge[size_t(yy) * size_t(w) + size_t(xx)] = m;
            }
    }
    const uint32_t tc = uint32_t(colour) & 0x00FFFFFFu, ec = uint32_t(edge_colour) & 0x00FFFFFFu;
    std::vector<uint32_t> row(static_cast<size_t>(w));
    for (int yy = 0; yy < h; ++yy) {
        for (int xx = 0; xx < w; ++xx) {
            const uint32_t ct = text[size_t(yy) * size_t(w) + size_t(xx)];
            const uint32_t ce0 = edged ? edge[size_t(yy) * size_t(w) + size_t(xx)] : 0;
            // The edge fills only what the text leaves free: full text gives 0, no text gives ce0
            // unchanged. So ct + ce stays within 255 and the shift below cannot overflow.
            const uint32_t ce = (ce0 * (255 - ct) + 127) / 255;
            uint32_t p = (ct + ce) << 24;
            for (int sh = 0; sh <= 16; sh += 8) {
                // Already weighted by coverage, so the pixel is premultiplied and no channel
                // exceeds its alpha.
                const uint32_t v = (((tc >> sh) & 255) * ct + ((ec >> sh) & 255) * ce + 127) / 255;
                p |= v << sh;
            }
            row[size_t(xx)] = p;
        }
        blend_pixels(x + x0, y + y0 + yy, row.data(), w);
    }
    return 0;
}
