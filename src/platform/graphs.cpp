// The picture table: loaded sheets and rectangular views of them.
#include <sys/stat.h>

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/image_decode.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace platform {
namespace {

// 64 MiB; a file of exactly this size is still accepted.
constexpr long MAX_PICTURE_FILE = 64L << 20;

// Pixels of one loaded picture, shared by its own handle and by the views cut from it. key is the
// colour in force at loading, so a later SetTransparentColor does not alter it.
struct Sheet {
    int w = 0, h = 0;
    uint32_t key = 0;
    std::vector<uint32_t> px;         // premultiplied; key-coloured pixels fully transparent
    std::vector<uint8_t> keyed;       // 1 where the key colour was; empty when none was
    std::vector<uint32_t> opaque_px;  // the key colour put back opaque; made on first trans 0 draw
};

// A rectangle in sheet coordinates, even when cut from another view. spans holds a left and an
// exclusive right for each row; these and the box count from the view's own corner.
struct Graph {
    int sheet = -1;
    int x = 0, y = 0, w = 0, h = 0;
    std::vector<int16_t> spans;
    int bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
};

std::vector<std::unique_ptr<Sheet>> g_sheets;
std::vector<Graph> g_graphs;  // handle n is entry n - 1
uint32_t g_key = 0x00FF00;    // the game's green until it says otherwise

void log_call(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void log_call(const char* fmt, ...)
{
    if (!call_log_on()) return;
    char buf[512];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    call_log_push(buf);
}

// Colour times alpha / 255, rounded, as the compositor multiplies.
uint32_t premultiply(uint32_t p)
{
    const uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    // Red and blue are multiplied together, 16 bits apart; a product is at most 255 * 254 + 128 =
    // 64898, so it cannot carry into its neighbour. Adding the high byte back before the shift
    // divides by 255 with rounding: 200 at alpha 128 gives 25728, then 25828, then 100.
    uint32_t rb = (p & 0x00FF00FFu) * a + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t g = (p & 0x0000FF00u) * a + 0x00008000u;
    g = ((g + ((g >> 8) & 0x0000FF00u)) >> 8) & 0x0000FF00u;
    return a << 24 | rb | g;
}

// Row spans and the box of everything not fully transparent.
void measure(Graph& g)
{
    const Sheet& s = *g_sheets[size_t(g.sheet)];
    g.spans.assign(size_t(g.h) * 2, 0);
    // Starts inside out, so the first row with a visible pixel sets every side. If none has one,
    // the last line turns the box into all zeros.
    g.bx0 = g.w, g.by0 = g.h, g.bx1 = 0, g.by1 = 0;
    for (int y = 0; y < g.h; ++y) {
        const uint32_t* row = s.px.data() + size_t(g.y + y) * size_t(s.w) + size_t(g.x);
        // Trims transparent pixels from both ends; gaps between visible ones stay inside the span.
        // In a row 8 wide with pixels 2 to 4 visible, l = 2 and r = 5. An empty row becomes 0, 0.
        int l = 0, r = g.w;
        while (l < r && (row[l] >> 24) == 0) ++l;
        while (r > l && (row[r - 1] >> 24) == 0) --r;
        if (l == r) l = r = 0;
        g.spans[size_t(y) * 2] = int16_t(l);
        g.spans[size_t(y) * 2 + 1] = int16_t(r);
        if (l < r) {
            if (l < g.bx0) g.bx0 = l;
            if (r > g.bx1) g.bx1 = r;
            if (y < g.by0) g.by0 = y;
            g.by1 = y + 1;
        }
    }
    if (g.bx0 >= g.bx1) g.bx0 = g.by0 = g.bx1 = g.by1 = 0;
}

// Measures first, so g.sheet must already be in g_sheets. The new size of the table is the handle,
// which makes the first one 1.
int add_graph(Graph g)
{
    measure(g);
    g_graphs.push_back(std::move(g));
    return int(g_graphs.size());
}

// The pointer is good only until the next add_graph, as the table may move when it grows.
const Graph* find(int handle)
{
    if (handle <= 0 || size_t(handle) > g_graphs.size()) return nullptr;
    const Graph& g = g_graphs[size_t(handle) - 1];
    return g.sheet >= 0 ? &g : nullptr;
}

int load_decoded(const void* data, size_t size)
{
    DecodedImage img;
    // Returns before anything is added, so a failed load uses up no handle.
    if (!decode_image(data, size, &img)) return -1;
    auto sheet = std::make_unique<Sheet>();
    sheet->w = img.w;
    sheet->h = img.h;
    sheet->key = g_key;
    sheet->px.resize(img.pixels.size());
    bool any_key = false;
    for (size_t i = 0; i < img.pixels.size(); ++i) {
        const uint32_t p = img.pixels[i];
        // Compared without alpha and before premultiplying, which would change the colour of
        // translucent pixels and hide a match.
        if ((p & 0x00FFFFFFu) == g_key) {
            if (!any_key) sheet->keyed.assign(img.pixels.size(), 0);
            any_key = true;
            sheet->keyed[i] = 1;
            sheet->px[i] = 0;
        } else {
            sheet->px[i] = premultiply(p);
        }
    }
    g_sheets.push_back(std::move(sheet));
    Graph g;
    g.sheet = int(g_sheets.size()) - 1;
    g.w = img.w;
    g.h = img.h;
    return add_graph(std::move(g));
}

}  // namespace

bool lookup_graph(int handle, int trans, GraphView* view)
{
    const Graph* g = find(handle);
    if (!g) return false;
    Sheet& s = *g_sheets[size_t(g->sheet)];
    const uint32_t* px = s.px.data();
    // Only trans 0 on a sheet that has key-coloured pixels needs the other copy; otherwise px
    // serves as it is.
    bool keyed = !s.keyed.empty() && trans == 0;
    if (keyed) {
        // Built once per sheet and then kept, so the views of that sheet share it. Only the pixels
        // marked in keyed change; others keep their alpha.
        if (s.opaque_px.empty()) {
            s.opaque_px = s.px;
            for (size_t i = 0; i < s.keyed.size(); ++i)
                if (s.keyed[i]) s.opaque_px[i] = 0xFF000000u | s.key;
        }
        px = s.opaque_px.data();
    }
    // Points at the view's first pixel inside the sheet, so rows are a whole sheet width apart,
    // not a view width. The pointers hold until free_all_graphs.
    view->pixels = px + size_t(g->y) * size_t(s.w) + size_t(g->x);
    view->stride = s.w;
    view->w = g->w;
    view->h = g->h;
    if (keyed) {
        // The spans were measured with the key colour transparent and would cut off pixels that
        // are now opaque, so the whole rectangle is given instead.
        view->row_spans = nullptr;
        view->box_x0 = 0, view->box_y0 = 0, view->box_x1 = g->w, view->box_y1 = g->h;
    } else {
        view->row_spans = g->spans.data();
        view->box_x0 = g->bx0, view->box_y0 = g->by0, view->box_x1 = g->bx1, view->box_y1 = g->by1;
    }
    return true;
}

// Handles given out before stop being valid, and numbering starts again at 1. The key colour is
// kept.
void free_all_graphs()
{
    clear_sprite_cache();
    g_graphs.clear();
    g_sheets.clear();
}

}  // namespace platform

using namespace platform;

int SetTransparentColor(int r, int g, int b)
{
    log_call("SetTransparentColor(%d,%d,%d)", r, g, b);
    // Clamps each part to 0..255, so (-5, 300, 0) gives 0x00FF00 and no part spills into the next.
    auto c = [](int v) { return uint32_t(v < 0 ? 0 : v > 255 ? 255 : v); };
    g_key = c(r) << 16 | c(g) << 8 | c(b);
    return 0;
}

int LoadGraphFile(const char* path)
{
    log_call("LoadGraphFile(\"%s\")", path ? path : "");
    if (!path) return -1;
    FILE* f = platform::open_file_for_reading(path);
    if (!f) return -1;
    struct stat st;
    std::vector<uint8_t> bytes;
    // The size is checked before it decides the allocation, and an empty file is refused here.
    bool ok = fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 && st.st_size <= MAX_PICTURE_FILE;
    if (ok) {
        bytes.resize(size_t(st.st_size));
        // A short read counts as failure, so a partly filled buffer does not reach the decoder.
        ok = std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
    }
    std::fclose(f);
    return ok ? load_decoded(bytes.data(), bytes.size()) : -1;
}

int LoadGraphMemory(const void* data, size_t size)
{
    log_call("LoadGraphMemory(%zu)", size);
    return load_decoded(data, size);
}

// A view of (x, y, w, h) inside `sheet` (itself a sheet or a view). The
// rectangle is clipped to the parent; nothing left, or a parent that does
// not draw, gives -1.
int CreateSubGraph(int x, int y, int w, int h, int sheet)
{
    log_call("CreateSubGraph(%d,%d,%d,%d,%d)", x, y, w, h, sheet);
    const Graph* parent = find(sheet);
    if (!parent) return -1;
    // 64-bit, so x + w cannot overflow. With a parent 100 wide, x = -10 and w = 30 leave 0 to 20:
    // the part outside is lost, not shifted in. A negative width ends in the -1 below.
    int64_t x0 = x, y0 = y, x1 = int64_t(x) + w, y1 = int64_t(y) + h;
    if (x0 < 0) x0 = 0;
    if (y0 < 0) y0 = 0;
    if (x1 > parent->w) x1 = parent->w;
    if (y1 > parent->h) y1 = parent->h;
    if (x0 >= x1 || y0 >= y1) return -1;
    Graph g;
    // Taking the parent's sheet and adding its offset keeps views of views one level deep. The
    // parent must be read before add_graph, which may move the table.
    g.sheet = parent->sheet;
    g.x = parent->x + int(x0);
    g.y = parent->y + int(y0);
    g.w = int(x1 - x0);
    g.h = int(y1 - y0);
    return add_graph(std::move(g));
}

// Either pointer may be null when only one side is wanted. For an invalid handle neither is
// written.
int GetGraphSize(int handle, int* w, int* h)
{
    log_call("GetGraphSize(%d)", handle);
    const Graph* g = find(handle);
    if (!g) return -1;
    if (w) *w = g->w;
    if (h) *h = g->h;
    return 0;
}
