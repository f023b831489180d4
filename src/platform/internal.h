// Seams inside platform/ between the shared code and the two backends.
// Nothing outside platform/ includes this.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace platform {

// ---- Call log (tests read it through headless.h) ----
// Every public operation records "Name(arg,arg,...)" here while logging is on;
// strings are quoted, doubles printed with %.6g.
bool call_log_on();
void call_log_push(std::string entry);
std::vector<std::string>& call_log_entries();

// log_op("Name", args...) records "Name(a,b,...)" when the log is on.
inline void append_log_arg(std::string& s, int v) { s += std::to_string(v); }
inline void append_log_arg(std::string& s, size_t v) { s += std::to_string(v); }
inline void append_log_arg(std::string& s, double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.6g", v);
    s += b;
}
inline void append_log_arg(std::string& s, const char* v)
{
    s += '"';
    if (v) s += v;
    s += '"';
}
template <class... A>
void log_op(const char* name, A... args)
{
    if (!call_log_on()) return;
    std::string s = name;
    s += '(';
    bool first = true;
    ((s += first ? "" : ",", first = false, append_log_arg(s, args)), ...);
    s += ')';
    call_log_push(std::move(s));
}

// ---- Compositor (shared by both backends) ----
// The persistent 640 x 480 back buffer, 0x00RRGGBB per pixel.
uint32_t* back_buffer();
// The frame as presented: the back buffer, reduced to 5-6-5 colour (dithered
// when asked) while the screen mode is 16-bit. Valid until the next call.
const uint32_t* presented_frame();
void set_screen_depth(int depth);
void set_dither(bool on);
// When on, draw calls change no pixel (state they set still applies).
void set_no_raster(bool on);
bool no_raster();
void free_all_graphs();
void init_default_font();  // loads the Japanese font once; silent if missing
void free_default_font();
// For the backends' own windows: utf8 set in the default font at `size`
// pixels, plain, as a w x h coverage picture (0..255) whose top-left lies at
// (x0, y0) from the line's top-left; `advance` is the line's width. False
// only when there is no font (text without visible glyphs gives w = h = 0).
struct TextCoverage {
    int x0 = 0, y0 = 0, w = 0, h = 0;
    int advance = 0;
    std::vector<uint8_t> cov;
};
bool render_default_font(const char* utf8, int size, TextCoverage* out);
// Ascender to descender at `size` pixels; 0 without a font.
int default_font_line_height(int size);

// ---- Mixer (shared by both backends) ----
constexpr int MIX_RATE = 44100;  // stereo, signed 16-bit
// Adds `frames` stereo frames of every playing voice to `out` (interleaved L R).
void mix_audio(int16_t* out, int frames);
void free_all_sounds();
// The backend opens a device and calls mix_audio from its own thread; these
// guard the voice table against that thread.
void lock_audio();
void unlock_audio();
void set_audio_lock_hooks(void (*lock)(), void (*unlock)());
// Without an output device LoadSoundFile gives no handles (all sound is silent).
void set_audio_available(bool available);

// ---- Machine state shared by both backends (system_common.cpp) ----
// What the set-up calls asked for; the SDL backend applies it to the window.
struct SystemState {
    bool windowed = false;  // ChangeWindowMode(1); full screen otherwise
    int depth = 32;
    bool vsync = false;
    bool cursor_shown = true;
    std::string caption;
};
SystemState& system_state();
void reset_system_state();
// The 60 Hz frame clock: tick k lies at floor(k * units / 60) for a clock of
// `units` per second. Returns the count-th tick strictly after t.
int64_t tick_after(int64_t t, int count, int64_t units);
// Wrap-safe difference of two GetTimeMs readings.
inline int32_t clock_diff(int32_t later, int32_t earlier)
{
    return static_cast<int32_t>(static_cast<uint32_t>(later) - static_cast<uint32_t>(earlier));
}
// Pad words: source n = pad n (1-based), 0x1000 adds the keyboard.
int combine_pad_input(int source, int pad_count, int (*pad_bits)(int pad), int (*key_bits)());

// ---- Chance ----
void reset_random();  // back to the unseeded generator, draw count 0

// ---- Files ----
// OpenFileForReading as a stdio stream, or nullptr.
std::FILE* open_file_for_reading(const char* path);

}  // namespace platform

namespace platform {

// ---- Pictures (graphs.cpp for the compositor) ----
// What a draw needs of one picture. Pixels are premultiplied 0xAARRGGBB.
struct GraphView {
    const uint32_t* pixels;  // top-left of the picture inside its sheet
    int stride;              // sheet pixels per row
    int w, h;
    // Per row, the first and one-past-last column that is not fully
    // transparent (2 entries a row); null when every column may be drawn.
    const int16_t* row_spans;
    // The box outside which every pixel is fully transparent.
    int box_x0, box_y0, box_x1, box_y1;
};
// False for 0, -1 and every handle that does not draw. With trans 0 the
// transparent colour comes out opaque, as it was in the file.
bool lookup_graph(int handle, int trans, GraphView* view);

}  // namespace platform

namespace platform {

// ---- Compositor services for the font ----
// Blends `n` premultiplied 0xAARRGGBB pixels onto row y of the back buffer
// from column x on, clipped to the screen, under the current blend mode.
// Brightness does not apply (it is for pictures only).
void blend_pixels(int x, int y, const uint32_t* src, int n);
// Turned sprites are rendered once and kept in a cache of fixed size; this
// forgets them and gives their memory back (pictures going away, or a
// benchmark measuring the first drawing).
void clear_sprite_cache();
// The cache's room in bytes and in sprites; 0 for the usual. Tests shrink it
// to bring it round quickly. Forgets every kept sprite.
void set_sprite_cache_size(size_t bytes, size_t count);
// Whether pictures blend eight pixels at a time (where the processor has
// AVX2) or four; tests switch it to hold both to the same pixels.
bool wide_blending();
void set_wide_blending(bool on);

}  // namespace platform
