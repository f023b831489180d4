// Seams inside platform/ between the shared code and the two backends.
// Nothing outside platform/ includes this.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// ---- Call log (tests read it through headless.h) ----
// Every public operation records "Name(arg,arg,...)" here while logging is on;
// strings are quoted, doubles printed with %.6g.
bool call_log_on();
void call_log_push(std::string entry);
std::vector<std::string>& call_log_entries();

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
void init_default_font();     // loads the Japanese font once; silent if missing
void free_default_font();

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

}  // namespace platform
