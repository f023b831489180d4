/*
 * Runs a game one logic frame at a time: begin_play prepares it, run_play_frame is called
 * repeatedly, and end_play finishes it. A frame takes input, walks the pools, then handles panels,
 * fades, timing and pause. The update passes both move and draw, so their order sets what covers
 * what as well as the order in which random numbers are taken; changing it would break replays.
 * Values such as screen_fade, time_stop and slow_level are shared with the entities, which set
 * them for the loop to run down.
 */
#include "play/play_loop.h"

#include <algorithm>

#include "foundation/frame.h"
#include "foundation/game_state.h"
#include "foundation/images.h"
#include "foundation/input.h"
#include "foundation/replay.h"
#include "foundation/settings.h"
#include "foundation/sound.h"
#include "foundation/sprite_font.h"
#include "platform/platform.h"
#include "play/background.h"
#include "play/blasts.h"
#include "play/bomb_attacks.h"
#include "play/enemy_bullets.h"
#include "play/enemy_update.h"
#include "play/gems.h"
#include "play/hud.h"
#include "play/lasers.h"
#include "play/particles.h"
#include "play/phase_level.h"
#include "play/play_state.h"
#include "play/play_values.h"
#include "play/player.h"
#include "play/player_panel.h"
#include "play/player_shots.h"
#include "play/popups.h"
#include "play/pools.h"
#include "play/replay_sync.h"
#include "play/stage_flow.h"
#include "play/thrown_projectile.h"
#include "tables/sprite_rects.h"

int time_stop;
int half_speed;
int screen_fade;
int pause_request;

int gem_multiplier;
int score_suffix;
int frict_total;
int gems_total;
int game_max_multiplier;
int alterbreak_count;
int shoot_down_total;
int game_slowdown_percent;
int frames_played;
int slow_frame_count;

int game_start_time;
int fps_frames;
int fps_time;
int frame_start_time;

namespace {

constexpr int QUIT_CHORD[] = {GAME_BIT_SHOT, GAME_BIT_SPECIAL, GAME_BIT_BOMB, GAME_BIT_PAUSE};
constexpr int TIME_STOP_FADE_ABOVE = 100;
constexpr int BGM_STEP = 100;
constexpr int HALF_SPEED_LEVEL = 10;
constexpr int SLOW_LEVEL_TOP = 15;

int device_slot_of(int p) { return p < 1 ? settings.p1_device_slot : settings.p2_device_slot; }

bool quit_chord_held(int device)
{
    for (int bit : QUIT_CHORD)
        if (!is_pressed(bit, device, true)) return false;
    return true;
}

bool full_screen() { return settings.window_mode < SCREEN_WINDOW; }

// After a time stop the stage track climbs back to its level, a step a frame.
void recover_music()
{
    // The count drops before the test: at 101 it becomes 100 and the track already starts to
    // climb, so the last 100 frames of a stop overlap the recovery.
    if (time_stop > 0) time_stop -= 1;
    if (time_stop > TIME_STOP_FADE_ABOVE) {
        fade_bgm_down(BGM_STEP);
        return;
    }
    // Guards the bgm_handles index below; an out-of-range stage_bgm means there is no track to
    // restore.
    if (stage_bgm < 0 || stage_bgm >= BGM_SLOTS) return;
    const int target = bgm_volume_of(stage_bgm);
    if (current_bgm_volume < target) {
        current_bgm_volume = std::min(current_bgm_volume + BGM_STEP, target);
        SetSoundVolume(current_bgm_volume, bgm_handles[stage_bgm]);
    }
}

void backdrop_pass()
{
    for (int s = 0; s < BACKDROP_SLOTS; s++)
        if (backdrops.f[D_TYPE][s] == OBJ_TRAIL) update_trail(s);
}

// Players live in this pool too but fall through to default here; player_pass updates them once
// every other actor has moved.
void actor_pass()
{
    for (int s = 0; s < ACTOR_SLOTS; s++) {
        const int type = actors.f[A_TYPE][s];
        if (type <= 0) continue;
        if (is_enemy_type(type)) {
            update_enemy(s);
            continue;
        }
        switch (type) {
        case OBJ_THROWN_PROJECTILE: update_thrown_projectile(s); break;
        case OBJ_BARRIER: update_barrier(s); break;
        case OBJ_BOMB_ATTACK: update_bomb_attack(s); break;
        case OBJ_BOMB_BLAST: update_bomb_blast(s); break;
        default: break;
        }
    }
}

void player_pass()
{
    for (int p = 0; p < 2; p++) {
        // An absent player has slot 0, which holds_player rejects. A player without lives is still
        // updated, so that the fall off the screen plays out.
        const int slot = player_slots[p];
        if (holds_player(slot)) update_player(slot);
    }
}

void object_pass()
{
    for (int s = 0; s < OBJECT_SLOTS; s++) {
        switch (objects.f[O_TYPE][s]) {
        case OBJ_GEM: update_gem(s); break;
        case OBJ_LIFE_ITEM: update_life_item(s); break;
        case OBJ_PLAYER_SHOT: update_player_shot(s); break;
        case OBJ_ENEMY_LASER: update_laser(s); break;
        case OBJ_DEBRIS: update_debris(s); break;
        case OBJ_FADE_SPRITE: update_fade_sprite(s); break;
        case OBJ_SWORD_SLASH: update_slash(s); break;
        case OBJ_JITTER_SPARK: update_jitter_spark(s); break;
        case OBJ_FLASH: update_flash(s); break;
        case OBJ_DARK_FLASH: update_dark_flash(s); break;
        case OBJ_SPARK: update_spark(s); break;
        default: break;
        }
    }
}

void bullet_pass()
{
    for (int s = 0; s < BULLET_SLOTS; s++) {
        if (bullets.f[B_TYPE][s] != OBJ_ENEMY_BULLET) continue;
        update_bullet(s);
    }
    // Bullets are drawn together once all have moved, not one by one in update_bullet.
    draw_bullets();
}

void popup_pass()
{
    for (int s = 0; s < POPUP_SLOTS; s++) {
        switch (popups.f[P_TYPE][s]) {
        case OBJ_TEXT_POPUP: update_text_popup(s); break;
        case OBJ_NUMBER_POPUP: update_number_popup(s); break;
        case OBJ_LOCK_SIGHT: update_lock_sight(s); break;
        default: break;
        }
    }
}

void ease_screen_fade()
{
    if (screen_fade == 0) return;
    // Four single steps rather than one of 4, so the fade stops exactly at zero: 2 goes 1, 0, 0, 0
    // and never swings to the other sign.
    for (int i = 0; i < 4; i++) {
        if (screen_fade > 0) screen_fade -= 1;
        if (screen_fade < 0) screen_fade += 1;
    }
    // Bounded because the magnitude is used as the alpha below. The easing above also runs on
    // undrawn frames, which keeps the fade's pace the same at 30 FPS.
    screen_fade = std::clamp(screen_fade, -255, 255);
    if (is_undrawn_frame()) return;
    if (screen_fade > 0) {
        set_blend(BLEND_ALPHA, screen_fade);
        DrawRectangle(0, 0, 640, 480, colour_white, 1);
    } else if (screen_fade < 0) {
        set_blend(BLEND_ALPHA, -screen_fade);
        DrawRectangle(0, 0, 640, 480, colour_black, 1);
    }
}

// Frames per second x 100 over the last 60 frames; a stretch that took no
// measurable time keeps the last value.
void measure_fps(int now)
{
    fps_frames += 1;
    if (fps_frames <= 59) return;
    const double seconds = elapsed_ms(now, fps_time) / 1000.0;
    // 60 frames x 100 = 6000, so 60 frames in 1.0 second give 6000 and in 2.0 seconds 3000.
    if (seconds != 0.0) measured_fps = static_cast<int>(6000.0 / seconds);
    fps_frames = 0;
    fps_time = now;
}

void run_slow_motion()
{
    // The level ramps up to 15 and back down by one a frame. An entity may also set it directly:
    // 16 with slow_frames at 0 falls to 15 here and adds a wait on five frames, 15 down to 11.
    if (slow_frames > 0) {
        slow_frames -= 1;
        if (slow_level < SLOW_LEVEL_TOP) slow_level += 1;
    } else if (slow_level > 0) {
        slow_level -= 1;
    }
    if (slow_level > HALF_SPEED_LEVEL || half_speed) WaitVerticalBlanks(full_screen() && !is_thirty_fps() ? 2 : 1);
}

// false when the window was closed while paused.
bool run_pause()
{
    play_se(SE_CONFIRM);
    WaitMilliseconds(30);
    // pause_request is the player number plus one; only that player's device can end the pause.
    const int device = device_slot_of(pause_request - 1);
    bool paused = true;
    while (paused) {
        poll_devices();
        if (is_pressed(GAME_BIT_PAUSE, device, false)) paused = false;
        // Messages must still be pumped while the game stands still, or the window could not be
        // closed.
        if (PumpWindowMessages() == -1) return false;
        WaitVerticalBlanks(1);
    }
    play_se(SE_CONFIRM);
    // Cleared here, or the next frame would pause again at once.
    pause_request = 0;
    return true;
}

void set_start_phase_level()
{
    // A difficulty outside 0..3 leaves the level as it was.
    switch (game_difficulty) {
    case 0: phase_level = 1; break;
    case 1: phase_level = 6; break;
    case 2: phase_level = 11; break;
    case 3: phase_level = 21; break;
    default: break;
    }
}

void zero_result_counters() { reset_play_values(RESULT_COUNTER); }

}  // namespace

bool begin_play(PlayLoop& loop)
{
    // The header goes first because the start level depends on game_difficulty, which belongs to
    // the game or its replay and not to the current settings.
    if (!sync_game_header()) return false;
    set_start_phase_level();
    loop.running = true;
    zero_result_counters();
    game_start_time = GetTimeMs(0);
    start_game();
    loop.game_over_frames = 0;
    loop.slow_marker = 0;
    loop.wait_turn = 0;
    // Read again after start_game so that the time spent in that call is not included.
    pacing_time = GetTimeMs(0);
    return true;
}

FrameEnd run_play_frame(PlayLoop& loop)
{
    frame_start_time = GetTimeMs(0);
    advance_frame_counter();
    advance_frame_input();

    bool quit = false;
    for (int p = 0; p < 2; p++) {
        const int device = device_slot_of(p);
        if (quit_chord_held(device)) quit = true;
        // If both players ask in the same frame, player 2 overwrites player 1 and is the one who
        // must resume.
        if (is_pressed(GAME_BIT_PAUSE, device, false)) pause_request = p + 1;
    }
    // A recording that has filled the stream ends as if a player quit, so
    // its end records still fit.
    if (!replay_playing && replay_stream_full()) quit = true;
    // Quitting only clears loop.running; the rest of this frame is still played and counted.
    if (quit) {
        mark_quit_frame();
        loop.running = false;
    }
    if (replay_playing && replay_quit_reached()) {
        loop.running = false;
        advance_frame_input();
    }

    set_blend(BLEND_NONE, 255);
    recover_music();

    draw_background(stage);
    run_stage_timeline();
    backdrop_pass();

    SetDrawFilter(1);
    set_blend(BLEND_NONE, 255);
    actor_pass();
    player_pass();
    object_pass();
    set_blend(BLEND_NONE, 255);
    bullet_pass();
    popup_pass();
    SetDrawFilter(0);
    set_blend(BLEND_NONE, 255);

    bool in_play = false;
    // The panel is called on undrawn frames too, because its result decides whether anyone is
    // still in play.
    for (int p = 0; p < 2; p++)
        if (player_slots[p] > 0 && draw_player_panel(p)) in_play = true;
    if (!in_play) loop.game_over_frames += 1;

    if (!is_undrawn_frame()) {
        draw_play_hud();
    }

    if (loop.slow_marker > 0) {
        // From 240, steps of 8 fade the mark out over 30 frames.
        loop.slow_marker -= 8;
        set_blend(BLEND_ALPHA, loop.slow_marker);
        DrawGraph(96, 468, graph_of(IMG_SLOW_MARK), 1);
    }
    set_blend(BLEND_NONE, 255);

    if (loop.game_over_frames > GAME_OVER_DELAY) {
        // ease_screen_fade gives back 4 of these 8, so the net change is -4 a frame. Starting from
        // 0 with nothing else writing it, the 63rd frame reaches -256 and ends the loop.
        screen_fade -= 8;
        if (screen_fade < -255) {
            loop.running = false;
            return FRAME_FADED_OUT;
        }
    }
    ease_screen_fade();

    if (PumpWindowMessages() == -1) return FRAME_CLOSED;
    const int now = GetTimeMs(0);
    measure_fps(now);
    frames_played += 1;

    // The budget grows with the waits the loop itself adds: 18 ms, 36 in slow motion or at 30 FPS,
    // 72 with both, so intended slowness is not counted as a slow frame.
    int budget = SLOW_FRAME_BUDGET_MS;
    if (slow_level > HALF_SPEED_LEVEL || half_speed) budget *= 2;
    if (is_thirty_fps()) budget *= 2;
    if (elapsed_ms(now, frame_start_time) > budget) {
        slow_frame_count += 1;
        loop.slow_marker = SLOW_MARKER_ALPHA;
    }
    run_slow_motion();

    if (pause_request > 0) draw_text(290, 56, "pause");
    if (is_undrawn_frame()) WaitVerticalBlanks(full_screen() ? 2 : 1);
    else FlipScreen();

    // Pausing comes after the flip, so on a drawn frame the pause text is already visible while
    // the loop waits.
    if (pause_request != 0 && !run_pause()) return FRAME_CLOSED;

    // Waits of 17, 17 and 16 ms add up to 50 ms for three frames, which is 60 frames a second
    // without fractions.
    loop.wait_turn = (loop.wait_turn + 1) % 3;
    wait_frame(loop.wait_turn == 0 ? 16 : 17);
    return FRAME_GO_ON;
}

void end_play()
{
    if (replay_playing) stop_bgm();
}
