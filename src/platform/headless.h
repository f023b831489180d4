// Test and benchmark controls of the headless backend (platform/headless).
// The game never includes this; tests, benchmarks and tools do.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Call log of every platform operation, "Name(arg,...)" (strings quoted,
// doubles %.6g). Works with either backend; off by default.
void headless_call_log_enable(bool on);
const std::vector<std::string>& headless_call_log();
void headless_call_log_clear();

// Resets the headless machine to its start state: clock 0, no pads, keys up,
// window open, default answers, handles freed, back buffer black.
void headless_reset();

// Clock. By default the clock is virtual: it stands still except when a test
// advances it, and FlipScreen / WaitVerticalBlanks / WaitMilliseconds advance
// it by what they would have waited. With real time off nothing ever sleeps.
// Every GetTimeMs reading also moves the clock on by the step (default 1 ms), so
// a busy wait on the clock ends; a step of 0 freezes it between advances.
void headless_advance_clock(int ms);
void headless_set_clock(int ms);
void headless_set_clock_step(int ms);
// The clock as it stands, without the reading step.
int headless_clock();

// Input. Pads present (CountJoypads) and the raw word each source reads.
// A script, when set, is asked for the raw word of (source) at each read and
// overrides the fixed words.
void headless_set_joypad_count(int n);
void headless_set_pad(int pad, int bits);  // pad 1..n
void headless_set_keys(int bits);          // what the keyboard adds to source | 0x1000
void headless_set_input_script(std::function<int(int source)> script);

// Window: make the next PumpWindowMessages report a closed window.
void headless_close_window();
// StartUpLibrary fails when set.
void headless_fail_start_up(bool fail);
// Answer the next message boxes with this id (IDOK / IDYES / IDNO / IDCANCEL);
// 0 = the safe answer. Every box shown is recorded.
void headless_set_message_box_answer(int answer);
struct HeadlessMessageBox {
    std::string text, caption;
    int flags;
};
const std::vector<HeadlessMessageBox>& headless_message_boxes();
// RelaunchProgram records the request instead of starting anything.
int headless_relaunch_count();

// Frames. The back buffer (0x00RRGGBB, 640 x 480) and what FlipScreen last
// presented; the no-raster switch skips pixels but keeps every draw's effects.
const uint32_t* headless_back_buffer();
const uint32_t* headless_presented_frame();
int headless_flip_count();
void headless_set_no_raster(bool on);
// Writes 640 x 480 pixels as an RGB PNG; 0 or -1.
int headless_write_png(const char* path, const uint32_t* pixels);
// Reads a PNG written by headless_write_png (or any 640 x 480 PNG); empty on failure.
std::vector<uint32_t> headless_read_png(const char* path, int* w = nullptr, int* h = nullptr);

// Sound: mixes the playing voices into a buffer as the device would (the
// buffer is cleared first; frames are stereo pairs at 44100 Hz).
void headless_mix(int16_t* out, int frames);

// Chance. Draws taken by GetRandomUpTo since the last reset (play tests hash
// it per frame); the raw generator and its state, for tests of the generator.
int headless_random_draw_count();
uint32_t headless_random_next_raw();
int headless_random_state(uint32_t words[624]);  // returns the read index
