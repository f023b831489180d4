/*
 * Runs one game from its entry screens to its result. run_game resets stage and phase, then a live
 * game passes run_entry_select and setup_players, where a cancel ends it with 0. A replay skips
 * both, so it adds nothing to the play counts. Frames then run until the loop stops, fades out or
 * the window closes.
 */
#include "game/game_session.h"

#include "foundation/high_scores.h"
#include "foundation/replay.h"
#include "foundation/settings.h"
#include "frontend/entry_select.h"
#include "frontend/game_result.h"
#include "play/play_loop.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/pools.h"
#include "play/stage_flow.h"

bool setup_players()
{
    game_auto_bomb = settings.auto_bomb;
    game_difficulty = settings.difficulty;
    starting_lives = settings.default_lives;
    bool ok = true;
    for (int p = 0; p < 2; p++) {
        const int slot = player_slots[p];
        // A slot number outside the actor table, such as -1, skips this player.
        if (slot < 0 || slot >= ACTOR_SLOTS) continue;
        const int character = actors.f[A_CHARACTER][slot];
        if (character == CHARACTER_KALIX) ok = run_style_select(p);
        else if (character == CHARACTER_AMORVINE) actors.f[A_STYLE][slot] = STYLE_AMORVINE;
        // After a cancelled style selection ok is false, so that play is not counted.
        if (character > 0 && ok) {
            const int style = actors.f[A_STYLE][slot];
            const int d = game_difficulty;
            if (style >= 0 && style < PLAY_COUNT_STYLES && d >= 0 && d < BOARD_DIFFICULTIES) {
                high_scores.play_counts[style][d] = wrap_add(high_scores.play_counts[style][d], 1);
                high_scores.credits[d] = wrap_add(high_scores.credits[d], 1);
            }
        }
    }
    return ok;
}

int run_game()
{
    stage = 1;
    phase = 1;
    if (!replay_playing) {
        if (!run_entry_select()) return 0;
        if (!setup_players()) return 0;
    }
    PlayLoop loop{};
    if (!begin_play(loop)) return 0;
    while (loop.running) {
        const FrameEnd end = run_play_frame(loop);
        // Returns at once, so neither end_play nor the result screen runs.
        if (end == FRAME_CLOSED) return 1;
        if (end == FRAME_FADED_OUT) {
            close_replay_frames();
            break;
        }
    }
    end_play();
    // Closing the window there still leaves through the title menu's pump.
    if (!replay_playing) run_game_result();
    return 0;
}
