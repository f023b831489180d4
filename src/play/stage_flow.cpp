/*
 * Runs a stage as a sequence of timed phases driven by one controller entity in the actor pool.
 * start_game clears the pools and spawns the controller; run_stage_timeline then steps its timer
 * through intro, timeline commands, phase end and tally, and finally into the next phase. The
 * timeline position, wait count, duration and banner state live in the controller's fields, while
 * stage_timer publishes the current time to the rest of play.
 */
#include "play/stage_flow.h"

#include <algorithm>
#include <cstdint>

#include "foundation/frame.h"
#include "foundation/game_state.h"
#include "foundation/images.h"
#include "foundation/sound.h"
#include "platform/platform.h"
#include "play/blasts.h"
#include "play/boss_registry.h"
#include "play/enemy_spawn.h"
#include "play/phase_level.h"
#include "play/play_loop.h"
#include "play/play_state.h"
#include "play/play_values.h"
#include "play/hud.h"
#include "play/player_shots.h"
#include "play/player_weapons.h"
#include "play/pools.h"
#include "play/replay_sync.h"
#include "tables/sprite_rects.h"
#include "tables/stage_timeline.h"

int stage = 1;
uint8_t fluu_break = 1;
int bonus_pool;
int time_left;
int area_bonus[2];
int background_scroll;
int background_speed = BACKGROUND_START_SPEED;
int background_view_y;
int background_frame;

// Each stage takes eight values, running on across the line breaks: stage 1 is 200, 240, 240, 120
// and four zeros. Zero means the phase has no quota.
const int gem_quota[QUOTA_STAGES * QUOTA_PHASES] = {
    200, 240, 240, 120, 0,   0,   0,   0,   200, 200, 240, 240, 0,   0,   0,   0,   150, 150, 150, 150,
    0,   0,   0,   0,   150, 150, 150, 150, 0,   0,   0,   0,   150, 150, 150, 150, 0,   0,   0,   0,
};

namespace {

constexpr int BANNER_STRIP = 254;  // the banner repeats every 254 pixels
// 640 plus one strip, so the mirrored row, drawn at 640 - x, also covers the left edge.
constexpr int BANNER_END_X = 894;
constexpr int BANNER_LEAVE_FRAMES = 30;
constexpr int ALARM_PERIOD = 64;

}  // namespace

// A cursor off the table, an unknown command or a marker ends the list for
// the rest of the phase.
int run_timeline_commands(const TimelineRecord* table, int records, int k, int& cursor, int& count)
{
    auto& f = actors.f;
    int steps = 0;
    while (steps < TIMELINE_STEPS_PER_FRAME) {
        // The cursor counts ints, four to a record, so cursor 8 is record 2.
        if (cursor < 0 || cursor / 4 >= records) return steps;
        const TimelineRecord& r = table[cursor / 4];
        steps += 1;
        switch (r.op) {
        case TL_WAIT:
            count += 1;
            // The count survives between frames through the caller. With a3 = 30 the 30th call
            // moves on, and the next record runs a frame later; with a3 of 0 or less this wait
            // does not end.
            if (r.a3 > 0 && count >= r.a3) {
                cursor += 4;
                count = 0;
            }
            return steps;
        case TL_WAIT_CLEAR:
            count += 1;
            if ((r.a3 > 0 && count >= r.a3) || live_enemies < 1) {
                cursor += 4;
                count = 0;
            }
            return steps;
        case TL_SPAWN: {
            int x = r.a2;
            if (x == RANDOM_POSITION) x = 32 + GetRandomUpTo(608);
            int y = r.a3;
            if (y == RANDOM_POSITION) y = 32 + GetRandomUpTo(384);
            spawn_enemy(r.a1, x, y);
            cursor += 4;
            break;
        }
        case TL_SET_FIELD:
            if (r.a1 >= 0 && r.a1 < POOL_FIELDS) f[r.a1][k] = r.a2;
            cursor += 4;
            break;
        case TL_COUNT_JUMP: {
            if (r.a1 < 0 || r.a1 >= POOL_FIELDS) {
                cursor += 4;
                break;
            }
            // The counter is one of the controller's own fields. With a2 = 3 and a3 = -2, the
            // first two passes jump back two records and the third falls through, leaving the
            // counter at 3, so a repeat of the loop needs it set back first.
            int& counter = f[r.a1][k];
            counter = wrap_add(counter, 1);
            if (counter < r.a2) {
                const int64_t to = int64_t{cursor} + int64_t{r.a3} * 4;
                // A target outside the table becomes -1, which the check at the loop's top treats
                // as the end of the list.
                cursor = (to >= 0 && to / 4 < records) ? static_cast<int>(to) : -1;
            } else {
                cursor += 4;
            }
            break;
        }
        default: return steps;
        }
    }
    return steps;
}

namespace {

void end_phase(int dur)
{
    for (int i = 0; i < 2; i++)
        if (holds_player(player_slots[i])) actors.f[A_INVULNERABLE][player_slots[i]] = PHASE_END_INVULNERABLE;
    spawn_bomb_blast(320, 240, BLAST_PHASE_CLEAR, 0);
    // A duration still at 2400 means the quota phase was not lengthened, so the bonus_pool payment
    // is forfeited; at 3000 the flag stays as it was.
    if (dur < FREE_PHASE_FRAMES) fluu_break = 0;
}

void start_next_phase(int k, int stage_no, int& cursor, int& count)
{
    auto& f = actors.f;
    // Raised first, because the timeline marker, bonuses and quota below all belong to the new
    // phase. Markers are numbered five to a stage: stage 2, phase 1 is marker 6.
    phase += 1;
    if (phase == 4) switch_bgm(BGM_PHASE4);
    cursor = find_stage_timeline(5 * (stage_no - 1) + phase);
    count = 0;
    enemies_spawned = 0;
    enemies_shot_down = 0;
    background_speed += BACKGROUND_PHASE_BOOST;
    half_speed = 0;
    for (int i = 0; i < 2; i++) {
        best_phase_combo[i] = 0;
        const int s = player_slots[i];
        if (s <= 0 || s >= ACTOR_SLOTS) continue;
        add_score(s, area_bonus[i]);
        // Each player gets the whole pool, so it is cleared only after the loop.
        if (phase > 4 && fluu_break) {
            add_score(s, bonus_pool);
            if (f[PL_LIFE_SLOTS][s] < 5) f[PL_LIFE_SLOTS][s] += 1;
        }
        area_bonus[i] = 0;
        f[A_GEMS][s] = 0;
    }
    if (phase > 4) {
        bonus_pool = 0;
        fluu_break = 1;
    }
    const int q = phase_quota(stage_no, phase);
    f[S_GEM_QUOTA][k] = q;
    f[S_PHASE_DURATION][k] = q > 0 ? QUOTA_PHASE_FRAMES : FREE_PHASE_FRAMES;
    f[S_BANNER_SLIDE][k] = BANNER_SLIDE_START;
    f[S_BANNER_ALPHA][k] = 0;
    f[S_PHASE_TIMER][k] = -PHASE_INTRO_FRAMES;
    play_se(SE_BLAST);
}

// Two strips slide in, scroll apart and fade over the last 29 intro frames.
void draw_banner(int k, int t)
{
    auto& f = actors.f;
    // Adding 4096 keeps the dividend positive at the intro's negative times: t = -200 gives 3296
    // and an offset of -248.
    const int off = -((4 * t + 4096) % BANNER_STRIP);
    int m = f[S_BANNER_SLIDE][k];
    f[S_BANNER_SLIDE][k] = m + 1;
    m = std::min(m, 0);
    int a = f[S_BANNER_ALPHA][k];
    if (a < BANNER_ALPHA_MAX) a += 8;
    f[S_BANNER_ALPHA][k] = a;
    // At t = -1 the strips are 87 pixels further out and a full alpha of 192 is down to 18. Only
    // the local copies change, so the stored slide and alpha are unaffected.
    if (t > -BANNER_LEAVE_FRAMES) {
        m -= 3 * (t + BANNER_LEAVE_FRAMES);
        a -= 6 * (t + BANNER_LEAVE_FRAMES);
    }
    if (is_undrawn_frame()) return;
    set_blend(BLEND_ADD, a);
    int image = IMG_INTRO_BANNER;
    if (phase == 4) {
        image = IMG_ALARM_BANNER;
        // Falls due at t = -200, -136, -72 and -8.
        if ((t + PHASE_INTRO_FRAMES) % ALARM_PERIOD == 0) play_se(SE_ALARM);
    }
    const int h = graph_of(image);
    for (int x = off; x < BANNER_END_X; x += BANNER_STRIP) {
        DrawGraph(x, m + 80, h, 1);
        DrawMirrorGraph(640 - x, 360 - m, h, 1);
    }
}

}  // namespace

int phase_quota(int stage_no, int phase_no)
{
    if (stage_no < 1 || stage_no > QUOTA_STAGES || phase_no < 1 || phase_no > QUOTA_PHASES) return 0;
    // Stage 2, phase 3 reads index 8 + 2 = 10, which is 240.
    return gem_quota[QUOTA_PHASES * (stage_no - 1) + (phase_no - 1)];
}

int find_stage_timeline(int n)
{
    if (n <= 0) return 0;
    int seen = 0;
    for (int i = 0; i < STAGE_TIMELINE_RECORDS; i++) {
        if (stage_timeline[i].op != TL_MARKER) continue;
        seen += 1;
        // If the marker is the last record, this points past the table and the command runner
        // stops at once.
        if (seen == n) return (i + 1) * 4;
    }
    return -1;
}

int spawn_stage_controller(int stage_no)
{
    const int slot = alloc_actor();
    if (slot < 0) return -1;
    auto& f = actors.f;
    f[A_TYPE][slot] = OBJ_STAGE_CONTROLLER;
    f[S_STAGE][slot] = stage_no;
    f[S_CURSOR][slot] = find_stage_timeline(5 * (stage_no - 1) + phase);
    f[S_WAITED][slot] = 0;
    f[S_ALTERBREAK_FLASH][slot] = 0;
    f[S_GEM_QUOTA][slot] = phase_quota(stage_no, phase);
    f[S_PHASE_DURATION][slot] = QUOTA_PHASE_FRAMES;
    f[A_OWNER][slot] = 0;
    f[A_MANA][slot] = 0;
    f[S_BANNER_SLIDE][slot] = BANNER_SLIDE_START;
    f[S_PHASE_TIMER][slot] = -PHASE_INTRO_FRAMES;
    f[A_SERIAL][slot] = take_serial();

    enemies_spawned = 0;
    enemies_shot_down = 0;
    best_phase_combo[0] = best_phase_combo[1] = 0;
    // With the 8 set by sync_stage_header, the first phase scrolls at 23.
    background_speed += BACKGROUND_PHASE_BOOST;

    if (stage_no == 2) stage_bgm = BGM_STAGE2;
    else if (stage_no >= 1 && stage_no <= 5) stage_bgm = BGM_STAGE;
    switch_bgm(stage_bgm);
    if (stage_bgm >= 0 && stage_bgm < BGM_SLOTS) SetSoundVolume(current_bgm_volume, bgm_handles[stage_bgm]);
    return slot;
}

void start_game()
{
    // Must run while the player actors exist, since a playback writes their recorded fields into
    // them; the actor reset below therefore spares players.
    sync_stage_header(stage);
    frame_count = 0;
    advance_frame_counter();
    reset_play_values(SET_BY_START_GAME);
    const int t = GetTimeMs(0);
    fps_time = t;
    pacing_time = t;

    reset_actors_except_players();
    reset_bullets();
    reset_object_pools();
    clear_boss_registry();
    // Spawned after the resets, which would otherwise wipe the controller too.
    controller_slot = spawn_stage_controller(stage);
}

void run_stage_timeline()
{
    const int k = controller_slot;
    if (k <= 0 || k >= ACTOR_SLOTS || actors.f[A_TYPE][k] != OBJ_STAGE_CONTROLLER) return;
    auto& f = actors.f;
    const int dur = f[S_PHASE_DURATION][k];
    const int stage_no = f[S_STAGE][k];
    int cursor = f[S_CURSOR][k];
    int count = f[S_WAITED][k];
    const int t = f[S_PHASE_TIMER][k];
    f[S_PHASE_TIMER][k] = wrap_add(t, 1);

    // A time stop holds everything, and the timer cannot pass the phase end.
    if (time_stop > 0) {
        // Stepping back to dur - 1 lets the phase end still happen once the stop is over. The
        // early return also leaves stage_timer at its last value.
        if (t == dur) f[S_PHASE_TIMER][k] = wrap_add(dur, -1);
        return;
    }

    if (t >= 0 && t < dur) run_timeline_commands(stage_timeline, STAGE_TIMELINE_RECORDS, k, cursor, count);

    if (t == dur) {
        end_phase(dur);
    } else {
        if (t > dur && phase > 2) fade_bgm_down(150);
        // The counter bomb's slow motion holds the level at 16: an extra step.
        if (slow_level > 15) f[S_PHASE_TIMER][k] = wrap_add(f[S_PHASE_TIMER][k], 1);
    }

    // The sum is 64-bit because a timeline command can store any int in the duration field. With
    // 2400 the change comes at t = 2601.
    if (int64_t{t} > int64_t{dur} + PHASE_TALLY_FRAMES) start_next_phase(k, stage_no, cursor, count);

    // Written back last, since both the commands and a phase change alter these local copies by
    // reference.
    f[S_CURSOR][k] = cursor;
    f[S_WAITED][k] = count;
    stage_timer = t;

    if (t < 0 && phase < 5) draw_banner(k, t);
}

bool phase_extended()
{
    // A phase started without a quota already has 3000 frames, so it also answers true.
    return is_actor_slot(controller_slot) && actors.f[S_PHASE_DURATION][controller_slot] > QUOTA_PHASE_FRAMES;
}
