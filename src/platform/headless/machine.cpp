// The headless machine: no window, no device. A virtual clock, scripted
// input, recorded message boxes and a presented-frame buffer stand in for them.
#include <cstring>

#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace {

// Pads are numbered from 1, so pad_bits has one slot more than this and pad 16 is still in range.
constexpr int MAX_PADS = 16;

// The initialisers are the start state itself: headless_reset swaps in a freshly built Machine, so
// a new field needs only a default here to be reset with the rest.
struct Machine {
    uint64_t clock = 0;  // ms; GetTimeMs narrows it to int32
    int step = 1;
    int pads = 0;
    int pad_bits[MAX_PADS + 1] = {};
    int keys = 0;
    std::function<int(int)> script;
    bool closed = false;
    bool fail_start_up = false;
    bool started = false;
    int answer = 0;
    std::vector<HeadlessMessageBox> boxes;
    int relaunches = 0;
    int flips = 0;
    std::vector<uint32_t> presented = std::vector<uint32_t>(SCREEN_W * SCREEN_H, 0);
};

Machine g;

// Zero and negative amounts are ignored, so a wait can't turn the clock back; only
// headless_set_clock and headless_reset can.
void advance(int64_t ms)
{
    if (ms > 0) g.clock += static_cast<uint64_t>(ms);
}

// At 1000 units a second the ticks lie at 0, 16, 33, 50 ms and so on. From clock 0 a count of 1
// lands on 16, and from 16 on 33, since a tick already reached doesn't count.
void wait_to_tick(int count)
{
    int64_t now = static_cast<int64_t>(g.clock);
    g.clock = static_cast<uint64_t>(platform::tick_after(now, count, 1000));
}

// Plain functions, because combine_pad_input takes function pointers. The index isn't checked
// here; headless_set_joypad_count keeps g.pads within the array.
int pad_word(int pad) { return g.pad_bits[pad]; }
int key_word() { return g.keys; }

}  // namespace

// ---- Start-up ----
int StartUpLibrary()
{
    platform::log_op("StartUpLibrary");
    if (g.fail_start_up) return -1;
    g.started = true;
    platform::init_default_font();
    return 0;
}

int ShutDownLibrary()
{
    platform::log_op("ShutDownLibrary");
    platform::free_all_graphs();
    platform::free_all_sounds();
    platform::free_default_font();
    g.started = false;
    return 0;
}

int GetAppWindowHandle()
{
    platform::log_op("GetAppWindowHandle");
    return g.started ? 1 : 0;
}

int MessageBoxA(int owner, const char* text, const char* caption, int flags)
{
    platform::log_op("MessageBoxA", owner, text, caption, flags);
    // Null becomes an empty string, as a std::string must not be built from a null pointer.
    g.boxes.push_back({text ? text : "", caption ? caption : "", flags});
    if (g.answer != 0) return g.answer;
    // The mask drops MB_TOPMOST and other high flags: 0x40003 leaves 3 and answers IDNO, while
    // 0x40000 leaves 0 and answers IDOK.
    return (flags & 0xF) == MB_YESNOCANCEL ? IDNO : IDOK;
}

int RelaunchProgram()
{
    platform::log_op("RelaunchProgram");
    ++g.relaunches;
    return 0;
}

// ---- Frame, clock, messages ----
int FlipScreen()
{
    platform::log_op("FlipScreen");
    // Without pixels there is nothing new to present; copying would dominate fast runs.
    if (!platform::no_raster())
        std::memcpy(g.presented.data(), platform::presented_frame(), g.presented.size() * sizeof(uint32_t));
    ++g.flips;
    // Without vsync a flip is still counted but takes no virtual time.
    if (platform::system_state().vsync) wait_to_tick(1);
    return 0;
}

int WaitVerticalBlanks(int count)
{
    platform::log_op("WaitVerticalBlanks", count);
    wait_to_tick(count);
    return 0;
}

int PumpWindowMessages()
{
    platform::log_op("PumpWindowMessages");
    return g.closed ? -1 : 0;
}

int GetTimeMs(int unused)
{
    platform::log_op("GetTimeMs", unused);
    // The value is taken before the step, so after a reset two readings give 0 and then 1. Past
    // 2^31 - 1 the result turns negative.
    int now = static_cast<int>(static_cast<uint32_t>(g.clock));
    advance(g.step);
    return now;
}

int WaitMilliseconds(int ms)
{
    platform::log_op("WaitMilliseconds", ms);
    advance(ms);
    return 0;
}

// ---- Input ----
int CountJoypads()
{
    platform::log_op("CountJoypads");
    return g.pads;
}

int ReadPadInput(int source)
{
    platform::log_op("ReadPadInput", source);
    // The script gets the source unchanged, keyboard bit included, and pad count, pad words and
    // keys are then not consulted.
    if (g.script) return g.script(source);
    return platform::combine_pad_input(source, g.pads, pad_word, key_word);
}

// ---- Test controls ----
void headless_reset()
{
    Machine fresh;
    // The old state, with its script and presented buffer, dies with `fresh` on return, so
    // pointers from headless_presented_frame end here. StartUpLibrary must run again before
    // GetAppWindowHandle gives 1.
    std::swap(g, fresh);
    platform::free_all_graphs();
    platform::free_all_sounds();
    platform::reset_system_state();
    platform::set_no_raster(false);
    platform::reset_random();
    std::memset(platform::back_buffer(), 0, sizeof(uint32_t) * SCREEN_W * SCREEN_H);
}

void headless_advance_clock(int ms) { advance(ms); }
// Negative values set up a wrap: -1 is stored as 4294967295, reads back as -1, and one millisecond
// later the clock reads 0.
void headless_set_clock(int ms) { g.clock = static_cast<uint32_t>(ms); }
void headless_set_clock_step(int ms) { g.step = ms < 0 ? 0 : ms; }
int headless_clock() { return static_cast<int>(static_cast<uint32_t>(g.clock)); }

void headless_set_joypad_count(int n) { g.pads = n < 0 ? 0 : n > MAX_PADS ? MAX_PADS : n; }
void headless_set_pad(int pad, int bits)
{
    if (pad >= 1 && pad <= MAX_PADS) g.pad_bits[pad] = bits;
}
void headless_set_keys(int bits) { g.keys = bits; }
void headless_set_input_script(std::function<int(int source)> script) { g.script = std::move(script); }

void headless_close_window() { g.closed = true; }
void headless_fail_start_up(bool fail) { g.fail_start_up = fail; }
void headless_set_message_box_answer(int answer) { g.answer = answer; }
const std::vector<HeadlessMessageBox>& headless_message_boxes() { return g.boxes; }
int headless_relaunch_count() { return g.relaunches; }

const uint32_t* headless_back_buffer() { return platform::back_buffer(); }
const uint32_t* headless_presented_frame() { return g.presented.data(); }
int headless_flip_count() { return g.flips; }
void headless_set_no_raster(bool on) { platform::set_no_raster(on); }
