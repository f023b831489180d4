// Whole games run headless: a scripted machine (two pads, separate SLOW and
// PAUSE buttons), a state hash over everything a replay must repeat, and
// record / playback drivers over the real play loop.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/frame.h"
#include "foundation/game_state.h"
#include "foundation/replay.h"
#include "foundation/settings.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "play/phase_level.h"
#include "play/play_loop.h"
#include "play/play_state.h"
#include "play/play_values.h"
#include "play/player.h"
#include "play/pools.h"
#include "play/stage_flow.h"
#include "stage/headless_machine.h"

namespace game_fixture {

using namespace headless_machine;

inline void mix(uint64_t& h, uint64_t v)
{
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h *= 0x100000001B3ull;
}

template <int N>
void mix_pool(uint64_t& h, const int (&f)[POOL_FIELDS][N])
{
    for (int s = 0; s < N; s++) {
        if (f[0][s] == 0) continue;  // freed slots are all zero
        mix(h, static_cast<uint64_t>(s));
        for (int k = 0; k < POOL_FIELDS; k++) mix(h, static_cast<uint32_t>(f[k][s]));
    }
}

// The pool cursors, the hashed play-wide values in their list's order, and
// the random draws.
struct PlayValues {
    int v[4 + HASHED_PLAY_VALUE_COUNT + 1];
};

inline PlayValues play_values(int draw_base)
{
    PlayValues p{};
    int n = 0;
    for (int cursor : {objects.cursor, bullets.cursor, backdrops.cursor, popups.cursor}) p.v[n++] = cursor;
    for (const PlayValue& value : play_wide_values)
        if (value.hash == HASHED) p.v[n++] = value.read();
    p.v[n++] = headless_random_draw_count() - draw_base;
    return p;
}

// The five pools (players included), the play-wide values and the random
// draws taken since draw_base, in a form that is the same in every build:
// the fixtures' recorded hashes use it.
inline uint64_t state_hash(int draw_base)
{
    uint64_t h = 0xCBF29CE484222325ull;
    mix_pool(h, actors.f);
    mix_pool(h, objects.f);
    mix_pool(h, bullets.f);
    mix_pool(h, backdrops.f);
    mix_pool(h, popups.f);
    for (int v : play_values(draw_base).v) mix(h, static_cast<uint32_t>(v));
    for (int t : target_list) mix(h, static_cast<uint32_t>(t));
    return h;
}

// Four independent lanes over 64-bit words; plain loads of whole pools need
// no sanitizer checks, and the loop is taken hundreds of thousands of times.
#if defined(__clang__)
#define VK_FAST_HASH __attribute__((no_sanitize("address", "undefined")))
#else
#define VK_FAST_HASH __attribute__((no_sanitize("address", "undefined"), optimize("O2")))
#endif
VK_FAST_HASH inline void mix_words(uint64_t lane[4], const void* p, size_t bytes)
{
    const uint64_t* w = static_cast<const uint64_t*>(p);
    const size_t n = bytes / 8;
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        lane[0] = (lane[0] ^ w[i]) * 0x100000001B3ull;
        lane[1] = (lane[1] ^ w[i + 1]) * 0x100000001B3ull;
        lane[2] = (lane[2] ^ w[i + 2]) * 0x100000001B3ull;
        lane[3] = (lane[3] ^ w[i + 3]) * 0x100000001B3ull;
    }
    for (; i < n; i++) lane[0] = (lane[0] ^ w[i]) * 0x100000001B3ull;
}

// The same state as a hash of the raw pools, fast enough to take after
// every frame of a whole game in a debug build.
inline uint64_t frame_hash(int draw_base)
{
    uint64_t lane[4] = {1, 2, 3, 4};
    mix_words(lane, &actors, sizeof actors);
    mix_words(lane, &objects, sizeof objects);
    mix_words(lane, &bullets, sizeof bullets);
    mix_words(lane, &backdrops, sizeof backdrops);
    mix_words(lane, &popups, sizeof popups);
    mix_words(lane, target_list, sizeof target_list);
    const PlayValues values = play_values(draw_base);
    mix_words(lane, &values, sizeof values);
    uint64_t h = lane[0];
    for (int k = 1; k < 4; k++) mix(h, lane[k]);
    return h;
}

// Raw pad word of pad (1 or 2) on a loop frame (1 = the first).
using Script = std::function<int(int frame, int pad)>;
// Called before each loop frame, recording and playing back alike.
using Events = std::function<void(int frame)>;

struct GameRun {
    std::vector<uint64_t> hashes;  // frame_hash after every frame
    uint64_t final_hash = 0;       // state_hash after the last
    FrameEnd end = FRAME_GO_ON;
    bool quit = false;  // ended by a quit frame, not the fade
    int frames = 0;
};

inline int script_frame = 0;

inline GameRun run_loop(int max_frames, const Events& events)
{
    GameRun r;
    const int draw_base = headless_random_draw_count();
    PlayLoop loop{};
    if (!begin_play(loop)) return r;
    while (loop.running && r.frames < max_frames) {
        script_frame = r.frames + 1;
        if (events) events(script_frame);
        r.end = run_play_frame(loop);
        r.frames += 1;
        r.hashes.push_back(frame_hash(draw_base));
        if (r.end != FRAME_GO_ON) break;
    }
    r.final_hash = state_hash(draw_base);
    r.quit = r.end == FRAME_GO_ON && !loop.running;
    return r;
}

// A live game of the given players (character, style; character 0 = absent).
inline GameRun record(const int character[2], const int style[2], const Script& script, int max_frames,
                      const Events& events = nullptr)
{
    set_up_machine();
    game_difficulty = settings.difficulty;
    starting_lives = settings.default_lives;
    game_auto_bomb = settings.auto_bomb;
    for (int p = 0; p < 2; p++) {
        if (character[p] == 0) continue;
        const int slot = spawn_player(p, character[p]);
        actors.f[A_STYLE][slot] = style[p];
    }
    headless_set_input_script([&script](int source) {
        if (source == 1 || source == 2) return script(script_frame, source);
        return 0;
    });
    GameRun r = run_loop(max_frames, events);
    headless_set_input_script(nullptr);
    return r;
}

// Plays back whatever replay_buffer / replay_length hold, with idle pads;
// settings may change what the machine's settings say first.
inline GameRun play_back(int max_frames, const Events& events = nullptr,
                         const std::function<void()>& settings_change = nullptr)
{
    const int length = replay_length;
    set_up_machine();
    if (settings_change) settings_change();
    replay_length = length;
    replay_playing = 1;
    GameRun r = run_loop(max_frames, events);
    replay_playing = 0;
    return r;
}

}  // namespace game_fixture
