// The message box window: laid out from the font's own measures, drawn in
// software into the window's surface, answered by keys or the mouse.
#include "platform/sdl/message_dialog.h"

#include <algorithm>

#include "platform/internal.h"
#include "platform/platform.h"

namespace platform::sdl {
namespace {

// Measures a message and its buttons, paints them into a pixel buffer and runs a small event loop
// until one answer is chosen. Layout must come first, since drawing and hit testing both use the
// positions it stores in the dialog. The loop then alternates between feeding an event to the
// dialog, which may change focus or the pressed button, and repainting from that state. Answers
// are button ids; 0 means keep waiting, so no button may use 0 as its id.
constexpr int MARGIN = 24;  // around the message
constexpr int LINE_GAP = 4;
constexpr int MIN_W = 280;
constexpr int STRIP_PAD = 12;  // around the button row
constexpr int BUTTON_GAP = 10;
constexpr int BUTTON_MIN_W = 80;
constexpr int LABEL_PAD = 12;  // each side of a button's label

constexpr uint32_t BODY = 0xFFFFFF;
constexpr uint32_t STRIP = 0xF0F0F0;
constexpr uint32_t STRIP_LINE = 0xDFDFDF;
constexpr uint32_t TEXT = 0x000000;
constexpr uint32_t BUTTON_FILL = 0xE1E1E1;
constexpr uint32_t BUTTON_EDGE = 0xADADAD;
constexpr uint32_t PRESSED_FILL = 0xCCE4F7;
constexpr uint32_t FOCUS_EDGE = 0x0078D7;

// The stride counts pixels, not bytes, and may exceed w; drawing is clipped to w and h.
struct Canvas {
    uint32_t* pixels;
    int stride, w, h;
};

// Clips the box to the canvas, so a box partly outside paints just the part that shows.
void fill(const Canvas& c, int x, int y, int w, int h, uint32_t colour)
{
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, c.w), y1 = std::min(y + h, c.h);
    for (int yy = y0; yy < y1; ++yy) std::fill(c.pixels + yy * c.stride + x0, c.pixels + yy * c.stride + x1, colour);
}

// A frame `t` pixels thick just inside the box.
void frame(const Canvas& c, int x, int y, int w, int h, int t, uint32_t colour)
{
    fill(c, x, y, w, t, colour);
    fill(c, x, y + h - t, w, t, colour);
    fill(c, x, y, t, h, colour);
    fill(c, x + w - t, y, t, h, colour);
}

// Blends the font's coverage map over what is already there, so the background must be painted
// first. The map's own x0 and y0 offsets are added to the given position, and pixels off the
// canvas are skipped one by one. Text that cannot be rendered draws nothing.
void text(const Canvas& c, int x, int y, const char* utf8, uint32_t colour)
{
    TextCoverage t;
    if (!render_default_font(utf8, DIALOG_FONT_SIZE, &t)) return;
    for (int gy = 0; gy < t.h; ++gy) {
        const int py = y + t.y0 + gy;
        if (py < 0 || py >= c.h) continue;
        for (int gx = 0; gx < t.w; ++gx) {
            const int px = x + t.x0 + gx;
            if (px < 0 || px >= c.w) continue;
            const uint32_t a = t.cov[size_t(gy) * size_t(t.w) + size_t(gx)];
            if (a == 0) continue;
            uint32_t& p = c.pixels[py * c.stride + px];
            uint32_t out = 0;
            for (int sh = 0; sh <= 16; sh += 8) {
                // Rounded blend of one channel: black text at coverage 128 over white gives (0 *
                // 128 + 255 * 127 + 127) / 255 = 127.
                const uint32_t v = (((colour >> sh) & 255) * a + ((p >> sh) & 255) * (255 - a) + 127) / 255;
                out |= v << sh;
            }
            p = out;
        }
    }
}

// Returns the advance rather than the width of the inked pixels, so blank space counts in the
// layout too.
int text_width(const char* utf8)
{
    TextCoverage t;
    render_default_font(utf8, DIALOG_FONT_SIZE, &t);
    return t.advance;
}

int button_at(const MessageDialog& d, int x, int y)
{
    for (size_t i = 0; i < d.buttons.size(); ++i) {
        const DialogButton& b = d.buttons[i];
        // The right and bottom edges are exclusive: a button at x = 12 with width 80 takes 12 to
        // 91.
        if (x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h) return int(i);
    }
    return -1;
}

// Draws the box and shows it; false when the window has no surface.
bool present(SDL_Window* win, const MessageDialog& d, std::vector<uint32_t>& pixels)
{
    // Fetched anew for each repaint, because SDL invalidates the surface when the window is
    // resized.
    SDL_Surface* s = SDL_GetWindowSurface(win);
    if (!s) return false;
    draw_dialog(d, pixels.data(), d.w);
    // The window may not have the size asked for, so only the part common to both is copied.
    const int w = std::min(d.w, s->w), h = std::min(d.h, s->h);
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
    const int converted =
        SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGB888, pixels.data(), d.w * 4, s->format->format, s->pixels, s->pitch);
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return converted == 0 && SDL_UpdateWindowSurface(win) == 0;
}

}  // namespace

bool lay_out_dialog(const char* message, bool question, MessageDialog* d)
{
    *d = MessageDialog{};
    const int line_h = default_font_line_height(DIALOG_FONT_SIZE);
    if (line_h <= 0) return false;
    const std::string all = message ? message : "";
    // Empty lines are kept: "a\n" gives "a" and "", and an empty message still gives one line, so
    // the line count below is at least 1.
    for (size_t start = 0;;) {
        const size_t end = all.find('\n', start);
        d->lines.push_back(all.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (question) {
        d->buttons = {
            {IDYES, "Yes", SDLK_y, 0, 0, 0, 0}, {IDNO, "No", SDLK_n, 0, 0, 0, 0}, {IDCANCEL, "Cancel", 0, 0, 0, 0, 0}};
        d->closed = IDCANCEL;
    } else {
        d->buttons = {{IDOK, "OK", 0, 0, 0, 0, 0}};
        d->closed = IDOK;
    }
    int text_w = 0;
    for (const std::string& line : d->lines) text_w = std::max(text_w, text_width(line.c_str()));
    const int button_h = line_h + 10;
    int row_w = 0;
    for (DialogButton& b : d->buttons) {
        b.w = std::max(BUTTON_MIN_W, text_width(b.label) + 2 * LABEL_PAD);
        b.h = button_h;
        // The gap is added only between buttons: three of width 80 make 80 + 90 + 90 = 260.
        row_w += b.w + (row_w > 0 ? BUTTON_GAP : 0);
    }
    const int n = int(d->lines.size());
    const int text_h = n * line_h + (n - 1) * LINE_GAP;
    // The widest of three needs wins. A button row of 260 needs 284 with its padding, which
    // already beats MIN_W.
    d->w = std::max({MIN_W, text_w + 2 * MARGIN, row_w + 2 * STRIP_PAD});
    d->h = MARGIN + text_h + MARGIN + button_h + 2 * STRIP_PAD;
    d->text_x = MARGIN;
    d->text_y = MARGIN;
    d->line_step = line_h + LINE_GAP;
    // The buttons sit at the right of the strip, in the order given.
    int x = d->w - STRIP_PAD - row_w;
    // With a width of 284 and three buttons of 80, x runs 12, 102, 192, and the last one ends
    // STRIP_PAD short of the right edge.
    for (DialogButton& b : d->buttons) {
        b.x = x;
        b.y = d->h - STRIP_PAD - button_h;
        x += b.w + BUTTON_GAP;
    }
    return true;
}

void draw_dialog(const MessageDialog& d, uint32_t* pixels, int stride)
{
    const Canvas c{pixels, stride, d.w, d.h};
    // Derived from the button position the layout stored, so the strip follows the buttons;
    // without buttons the body fills the whole box.
    const int strip_y = d.buttons.empty() ? d.h : d.buttons[0].y - STRIP_PAD;
    fill(c, 0, 0, d.w, strip_y, BODY);
    fill(c, 0, strip_y, d.w, d.h - strip_y, STRIP);
    fill(c, 0, strip_y, d.w, 1, STRIP_LINE);
    for (size_t i = 0; i < d.lines.size(); ++i)
        text(c, d.text_x, d.text_y + int(i) * d.line_step, d.lines[i].c_str(), TEXT);
    // Undoes the gap added in the layout to get the bare line height back for centring labels.
    const int line_h = d.line_step - LINE_GAP;
    for (size_t i = 0; i < d.buttons.size(); ++i) {
        const DialogButton& b = d.buttons[i];
        const bool focused = int(i) == d.focus;
        fill(c, b.x, b.y, b.w, b.h, int(i) == d.pressed ? PRESSED_FILL : BUTTON_FILL);
        frame(c, b.x, b.y, b.w, b.h, focused ? 2 : 1, focused ? FOCUS_EDGE : BUTTON_EDGE);
        text(c, b.x + (b.w - text_width(b.label)) / 2, b.y + (b.h - line_h) / 2, b.label, TEXT);
    }
}

int dialog_event(MessageDialog& d, const SDL_Event& e, uint32_t window)
{
    const int n = int(d.buttons.size());
    // Beyond this point there is at least one button, which the modulo steps and the focus index
    // rely on.
    if (n == 0) return d.closed;
    switch (e.type) {
    case SDL_QUIT: return d.closed;
    case SDL_WINDOWEVENT: return e.window.windowID == window && e.window.event == SDL_WINDOWEVENT_CLOSE ? d.closed : 0;
    case SDL_KEYDOWN: {
        const SDL_Keycode k = e.key.keysym.sym;
        if (k == SDLK_ESCAPE) return d.closed;
        // A held key does not choose again and again.
        if (k == SDLK_RETURN || k == SDLK_KP_ENTER || k == SDLK_SPACE)
            return e.key.repeat ? 0 : d.buttons[size_t(d.focus)].id;
        // Shift+Tab has to be tested before plain Tab, or it would move forward.
        if (k == SDLK_LEFT || (k == SDLK_TAB && (e.key.keysym.mod & KMOD_SHIFT))) {
            // Adding n - 1 steps back without going negative: from 0 of three buttons it gives 2.
            d.focus = (d.focus + n - 1) % n;
        } else if (k == SDLK_RIGHT || k == SDLK_TAB) {
            d.focus = (d.focus + 1) % n;
        } else if (!e.key.repeat) {
            for (const DialogButton& b : d.buttons)
                if (b.key != 0 && b.key == k) return b.id;
        }
        return 0;
    }
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.windowID != window || e.button.button != SDL_BUTTON_LEFT) return 0;
        // A press beside the buttons stores -1 and leaves the focus where it was.
        d.pressed = button_at(d, e.button.x, e.button.y);
        if (d.pressed >= 0) d.focus = d.pressed;
        return 0;
    case SDL_MOUSEBUTTONUP: {
        if (e.button.button != SDL_BUTTON_LEFT) return 0;
        // A click counts where the button was both pressed and let go.
        const int held = d.pressed;
        // Cleared on any left release, even one over another window, so a button does not stay
        // drawn as held.
        d.pressed = -1;
        if (held >= 0 && e.button.windowID == window && button_at(d, e.button.x, e.button.y) == held)
            return d.buttons[size_t(held)].id;
        return 0;
    }
    default: return 0;
    }
}

int run_dialog(MessageDialog& d, const char* caption, bool topmost, SDL_Window* owner)
{
    // A dialog that was never laid out has no size; -1 sends the caller on to SDL's own box.
    if (d.w <= 0 || d.h <= 0) return -1;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    if (owner) {
        int ox = 0, oy = 0, ow = 0, oh = 0;
        SDL_GetWindowPosition(owner, &ox, &oy);
        SDL_GetWindowSize(owner, &ow, &oh);
        // Centres the box over its owner; the offset is negative when the box is the larger one.
        x = ox + (ow - d.w) / 2;
        y = oy + (oh - d.h) / 2;
    }
    SDL_Window* win =
        SDL_CreateWindow(caption, x, y, d.w, d.h, SDL_WINDOW_HIDDEN | (topmost ? SDL_WINDOW_ALWAYS_ON_TOP : 0));
    if (!win) return -1;
    // The window is still hidden here, so it is already modal when it first appears.
    if (owner) SDL_SetWindowModalFor(win, owner);
    const uint32_t id = SDL_GetWindowID(win);
    std::vector<uint32_t> pixels(size_t(d.w) * size_t(d.h));
    // The game hides the pointer over its own window; the box needs it.
    const int cursor = SDL_ShowCursor(SDL_QUERY);
    SDL_ShowCursor(SDL_ENABLE);
    SDL_ShowWindow(win);
    SDL_RaiseWindow(win);
    // If the first paint fails the loop is skipped and -1 is returned, rather than waiting on a
    // box nobody can see.
    int answer = present(win, d, pixels) ? 0 : -1;
    while (answer == 0) {
        SDL_Event e;
        if (!SDL_WaitEventTimeout(&e, 100)) continue;
        answer = dialog_event(d, e, id);
        // Repaints after every event that gives no answer, which covers focus and press changes as
        // well as an uncovered window.
        if (answer == 0) present(win, d, pixels);
    }
    // Puts back the pointer state queried before the box was shown, after a failed first paint
    // too.
    SDL_ShowCursor(cursor);
    SDL_DestroyWindow(win);
    return answer;
}

}  // namespace platform::sdl
