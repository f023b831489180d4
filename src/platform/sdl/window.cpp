// The SDL window: start-up, presenting the frame, the 60 Hz frame clock,
// the millisecond clock and the message pump.
#include <time.h>

#include <cerrno>
#include <string>

#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace platform::sdl {

// Keeps one window, renderer and streaming texture, created together in StartUpLibrary and
// destroyed together in ShutDownLibrary. Set-up calls only change system_state(); poll_events
// compares that with the g_applied copies and passes the differences to SDL, so a change shows at
// the next pump. Flipping, waiting and pumping messages all go through poll_events, which is also
// where a close is noticed. Times count from a single monotonic origin, and frame waits land on a
// fixed 60 Hz grid measured from it.
SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
bool started = false;

namespace {

// Latched: once set it stays set until StartUpLibrary next starts the library.
bool g_closed = false;
// What has been applied to the window, to follow later set-up calls.
bool g_applied_windowed = false;
bool g_applied_vsync = false;
bool g_applied_cursor = true;
std::string g_applied_caption;

int64_t monotonic_ns()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t{ts.tv_sec} * 1000000000 + ts.tv_nsec;
}

// The static is set by whichever clock call comes first and never moves, so times already handed
// out stay comparable.
int64_t origin_ns()
{
    static const int64_t origin = monotonic_ns();
    return origin;
}

void draw_texture()
{
    // The side that limits the letterboxed picture decides the filter. An output relatively wider
    // than the frame is limited by its height, so h must be a multiple of SCREEN_H; otherwise w
    // must be one of SCREEN_W.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    // Whole-number scales stay sharp; others are smoothed.
    bool whole = w > 0 && h > 0 && (w * SCREEN_H >= h * SCREEN_W ? h % SCREEN_H == 0 : w % SCREEN_W == 0);
    SDL_SetTextureScaleMode(texture, whole ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

// Needs a live window and renderer; poll_events returns before this call when the library is not
// started.
void apply_state()
{
    const SystemState& st = system_state();
    if (st.caption != g_applied_caption) {
        SDL_SetWindowTitle(window, st.caption.c_str());
        g_applied_caption = st.caption;
    }
    if (st.windowed != g_applied_windowed) {
        SDL_SetWindowFullscreen(window, st.windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        g_applied_windowed = st.windowed;
    }
    if (st.vsync != g_applied_vsync) {
        SDL_RenderSetVSync(renderer, st.vsync ? 1 : 0);
        g_applied_vsync = st.vsync;
    }
    if (st.cursor_shown != g_applied_cursor) {
        SDL_ShowCursor(st.cursor_shown ? SDL_ENABLE : SDL_DISABLE);
        g_applied_cursor = st.cursor_shown;
    }
}

void destroy_window()
{
    // The texture goes first because destroying a renderer also frees its textures. The null
    // checks let StartUpLibrary call this after a partial set-up.
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    texture = nullptr;
    renderer = nullptr;
    window = nullptr;
}

}  // namespace

int64_t now_us() { return (monotonic_ns() - origin_ns()) / 1000; }

void sleep_until_us(int64_t t)
{
    // The deadline is absolute, so a retry after a signal still ends at the same moment, and a
    // time already past returns at once.
    int64_t ns = origin_ns() + t * 1000;
    timespec ts{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {}
}

void poll_events()
{
    if (!started) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // SDL turns SIGINT and SIGTERM into SDL_QUIT as well.
        if (e.type == SDL_QUIT) g_closed = true;
        if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) g_closed = true;
            // The screen keeps the last frame, also when nothing is being flipped.
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) draw_texture();
        }
    }
    apply_state();
}

}  // namespace platform::sdl

using namespace platform::sdl;

int StartUpLibrary()
{
    platform::log_op("StartUpLibrary");
    if (started) return 0;
    // Fixes time zero before the slow set-up, unless an earlier clock call did so.
    origin_ns();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return -1;
    const platform::SystemState& st = platform::system_state();
    Uint32 flags = SDL_WINDOW_RESIZABLE | (st.windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    window =
        SDL_CreateWindow(st.caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SCREEN_W, SCREEN_H, flags);
    if (window) {
        Uint32 vsync = st.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsync);
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer) {
        SDL_RenderSetLogicalSize(renderer, SCREEN_W, SCREEN_H);  // letterboxed
        texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, SCREEN_W, SCREEN_H);
    }
    // A missing window or renderer also leaves the texture null, so this one test covers every
    // failure above.
    if (!texture) {
        destroy_window();
        SDL_Quit();
        return -1;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    g_applied_caption = st.caption;
    g_applied_windowed = st.windowed;
    g_applied_vsync = st.vsync;
    g_applied_cursor = st.cursor_shown;
    SDL_ShowCursor(st.cursor_shown ? SDL_ENABLE : SDL_DISABLE);
    g_closed = false;
    started = true;
    watch_display();
    open_pads();
    open_audio();
    platform::init_default_font();
    return 0;
}

int ShutDownLibrary()
{
    platform::log_op("ShutDownLibrary");
    close_audio();
    platform::free_all_sounds();
    platform::free_all_graphs();
    platform::free_default_font();
    // The frees above run even when the library was never started; what follows needs live SDL
    // objects.
    if (!started) return 0;
    close_pads();
    destroy_window();
    SDL_Quit();
    started = false;
    return 0;
}

int GetAppWindowHandle()
{
    platform::log_op("GetAppWindowHandle");
    return started ? 1 : 0;
}

// With vsync on, the flip waits for the next grid point: at 20000 us tick_after gives 33333, the
// second tick. The new frame is uploaded before the wait and shown after it.
int FlipScreen()
{
    platform::log_op("FlipScreen");
    if (!started) return -1;
    poll_events();
    SDL_UpdateTexture(texture, nullptr, platform::presented_frame(), SCREEN_W * 4);
    // Never faster than 60 a second, whatever the display's refresh.
    if (platform::system_state().vsync) sleep_until_us(platform::tick_after(now_us(), 1, 1000000));
    draw_texture();
    return 0;
}

int WaitVerticalBlanks(int count)
{
    platform::log_op("WaitVerticalBlanks", count);
    // Counts grid points, not whole periods from now: at 20000 us a count of 3 ends at 66666, not
    // 70000.
    if (count > 0) sleep_until_us(platform::tick_after(now_us(), count, 1000000));
    poll_events();
    return 0;
}

int PumpWindowMessages()
{
    platform::log_op("PumpWindowMessages");
    poll_events();
    return g_closed ? -1 : 0;
}

int GetTimeMs(int unused)
{
    platform::log_op("GetTimeMs", unused);
    // Reduced modulo 2^32 through unsigned types: the result turns negative after about 24.8 days
    // and starts again from 0 after about 49.7.
    return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(now_us() / 1000)));
}

int WaitMilliseconds(int ms)
{
    platform::log_op("WaitMilliseconds", ms);
    int64_t end = now_us() + int64_t{ms > 0 ? ms : 0} * 1000;
    // Small slices, pumping between them, so a close meanwhile is seen.
    for (;;) {
        // Pumps before testing the time, so a zero or negative wait still pumps once. A 12 ms wait
        // sleeps about 5, 5 and 2 ms.
        poll_events();
        int64_t now = now_us();
        if (now >= end) break;
        sleep_until_us(now + 5000 < end ? now + 5000 : end);
    }
    return 0;
}
