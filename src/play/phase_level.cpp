/*
 * Holds the rank, the hit-combo records and the small helpers that find, score and aim at players.
 * The helpers work directly on the actor pool: player_slots gives a slot, is_player_alive vets it,
 * and only then are position and score read. add_hit_combo and add_score do no such check, so
 * their callers must pass a valid actor slot.
 */
#include "play/phase_level.h"

#include <algorithm>

#include "foundation/frame.h"
#include "foundation/high_scores.h"
#include "play/play_state.h"
#include "play/pools.h"

int phase_level = PHASE_LEVEL_MIN;
int phase_level_blink;
int best_phase_combo[2];
int max_hit_combo;

int add_phase_level(int delta)
{
    // The unclamped sum is what callers get: at level 20, +2 returns 22 while phase_level ends at
    // 21.
    const int requested = phase_level + delta;
    phase_level = requested;
    phase_level_blink = PHASE_LEVEL_BLINK_FRAMES;
    if (phase_level > PHASE_LEVEL_MAX) phase_level = PHASE_LEVEL_MAX;
    if (phase_level < PHASE_LEVEL_MIN) phase_level = PHASE_LEVEL_MIN;
    // Difficulty has the last word, after the range clamps, so no delta can move a demonic game
    // off the maximum.
    if (game_difficulty == DIFFICULTY_DEMONIC) phase_level = PHASE_LEVEL_MAX;
    if (game_difficulty == DIFFICULTY_NOVICE && phase_level > NOVICE_PHASE_LEVEL_MAX)
        phase_level = NOVICE_PHASE_LEVEL_MAX;
    return requested;
}

void add_hit_combo(int slot, int frames)
{
    const int n = actors.f[PL_NUMBER][slot];
    int& combo = actors.f[A_COMBO][slot];
    combo += 1;
    // The player number comes from a replay snapshot too; keep it in range.
    if (n == 0 || n == 1) {
        if (combo > best_phase_combo[n]) {
            best_phase_combo[n] = combo;
            if (combo > max_hit_combo) max_hit_combo = combo;
        }
    }
    int& timer = actors.f[A_COMBO_TIMER][slot];
    // Summed in 64 bits so that a huge frames value meets the cap instead of overflowing.
    timer = static_cast<int>(std::min<int64_t>(int64_t{timer} + frames, COMBO_TIMER_MAX));
}

bool is_off_screen(int x, int y) { return x < -32 || x > 672 || y < -32 || y > 512; }

bool is_player_alive(int slot)
{
    if (!is_actor_slot(slot)) return false;
    return actors.f[A_TYPE][slot] == OBJ_PLAYER && actors.f[PL_LIVES][slot] > 0;
}

bool holds_player(int slot) { return slot > 0 && slot < ACTOR_SLOTS && actors.f[A_TYPE][slot] == OBJ_PLAYER; }

void add_score(int player_slot, int64_t points)
{
    int& score = actors.f[A_SCORE][player_slot];
    score = clamp_to_int(int64_t{score} + points);
}

int count_live_players()
{
    int n = 0;
    for (int p = 0; p < 2; p++)
        if (is_player_alive(player_slots[p])) n++;
    return n;
}

int aim_at_player(int x, int y, int fallback)
{
    int alive = 0;
    int target = 0;
    int scores[2] = {0, 0};
    for (int p = 0; p < 2; p++) {
        const int slot = player_slots[p];
        if (!is_player_alive(slot)) continue;
        alive++;
        scores[p] = actors.f[A_SCORE][slot];
        target = slot;
    }
    if (alive == 0) return fallback;
    // target already holds the last living player, so a tie stays with player 2.
    if (alive == 2 && scores[0] > scores[1]) target = player_slots[0];
    return angle_to(x, y, actors.f[A_X][target], actors.f[A_Y][target]);
}

int anim_frame(int t, int period)
{
    // Folded into 0..3 so a negative t still gives a valid frame.
    const int r = ((t / period) % 4 + 4) % 4;
    // With period 4, t = 13 gives step 3 and so frame 1; period must not be zero.
    return r == 3 ? 1 : r;
}
