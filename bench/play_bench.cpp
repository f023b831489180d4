// Plays a recorded busy stretch (both characters shooting, throwing and
// bombing) back through the play loop, once drawing every frame and once
// with the no-raster switch, and prints frames per second for each and the
// peak resident memory. Uses the generated pictures when the game folder
// holds them. Run a Release build on an otherwise idle core:
// play_bench [passes]
#include <sys/resource.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/game_state.h"
#include "foundation/images.h"
#include "foundation/replay.h"
#include "foundation/settings.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "play/play_loop.h"
#include "play/play_state.h"
#include "play/pools.h"
#include "play/stage_flow.h"

namespace {

double now_s()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// One playback of the loaded stream; the frames it ran.
long play_once(int length)
{
    reset_actors();
    reset_object_pools();
    reset_bullets();
    replay_length = length;
    replay_playing = 1;
    stage = 1;
    phase = 1;
    PlayLoop loop{};
    if (!begin_play(loop)) return 0;
    long frames = 0;
    while (loop.running) {
        frames++;
        if (run_play_frame(loop) != FRAME_GO_ON) break;
    }
    return frames;
}

double measure(bool no_raster, int passes, int length, long* frames_out)
{
    headless_set_no_raster(no_raster);
    play_once(length);  // warm the sprite caches
    long frames = 0;
    const double t0 = now_s();
    for (int i = 0; i < passes; i++) frames += play_once(length);
    const double t = now_s() - t0;
    *frames_out = frames;
    return t > 0 ? double(frames) / t : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const int passes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::string replay = std::string(VK_SOURCE_DIR) + "/tests/data/replays/duet_quit.rpy";

    headless_reset();
    reset_settings();
    settings.frame_control = FRAME_NONWAIT;
    settings.window_mode = SCREEN_WINDOW;
    settings.play_sound = SWITCH_OFF;
    struct stat st {};
    bool pictures = false;
    if (stat(VK_GAME_DIR "/dat", &st) == 0 && chdir(VK_GAME_DIR) == 0) {
        headless_set_no_raster(true);  // the loading screen
        load_images();
        pictures = image_handles[IMG_LIFE_ICON] != 0;
    }
    const int length = load_replay_file(replay.c_str());
    if (length <= REPLAY_FIRST_FRAME_POS) {
        std::fprintf(stderr, "cannot read %s\n", replay.c_str());
        return 1;
    }

    long drawn_frames = 0, fast_frames = 0;
    const double drawn = measure(false, passes, length, &drawn_frames);
    const double fast = measure(true, passes * 10, length, &fast_frames);
    std::printf("pictures: %s\n", pictures ? "generated game data" : "none (run the game_data target)");
    std::printf("full drawing: %.0f frames/s (%ld frames)\n", drawn, drawn_frames);
    std::printf("no raster:    %.0f frames/s (%ld frames)\n", fast, fast_frames);
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    std::printf("peak memory:  %.1f MiB resident\n", double(use.ru_maxrss) / 1024);
    return 0;
}
