/*
 * Settles a finished live game once, then asks frame by frame whether to keep its replay. The
 * order matters: the score entry goes on its board and into the replay stream, and the high scores
 * are written, before the first result frame is drawn. Closing the window at the question
 * therefore loses the replay but not the score. The table mostly reads the game's global counters
 * directly; the total score and the board code come from the player actors and are carried over in
 * a small struct. After the fade, control passes to the score boards, filtered to the game's own
 * board.
 */
#include "frontend/game_result.h"

#include <cstdint>
#include <cstring>

#include "foundation/file_io.h"
#include "foundation/frame.h"
#include "foundation/game_state.h"
#include "foundation/high_scores.h"
#include "foundation/images.h"
#include "foundation/input.h"
#include "foundation/replay.h"
#include "foundation/settings.h"
#include "foundation/sound.h"
#include "foundation/sprite_font.h"
#include "frontend/score_boards.h"
#include "frontend/screens.h"
#include "frontend/fade.h"
#include "platform/platform.h"
#include "play/phase_level.h"
#include "play/play_loop.h"
#include "play/play_state.h"
#include "play/pools.h"
#include "play/stage_flow.h"
#include "tables/display_strings.h"
#include "tables/sprite_rects.h"

namespace {

constexpr int64_t BILLION = 1000000000;

enum Answer : int { ANSWER_NONE = 0, ANSWER_SAVE = 1, ANSWER_DONT = 2 };

// The sum is formed in 64 bits, so it cannot overflow an int before clamp_to_int sees it.
int add_clamped(int a, int64_t b) { return clamp_to_int(int64_t(a) + b); }

// Slot 0 counts as no player. The range check comes first because the slot indexes the actor
// arrays.
bool player_present(int p)
{
    const int slot = player_slots[p];
    return slot > 0 && slot < ACTOR_SLOTS && actors.f[A_TYPE][slot] == OBJ_PLAYER;
}

// Moving run_start_time to now keeps the title menu from booking the same span again.
// game_start_time is left alone, so a second call for one game would add its play time twice.
void book_times()
{
    const int now = GetTimeMs(0);
    high_scores.total_time_s = add_clamped(high_scores.total_time_s, elapsed_ms(now, run_start_time) / 1000);
    high_scores.play_time_s = add_clamped(high_scores.play_time_s, elapsed_ms(now, game_start_time) / 1000);
    run_start_time = now;
}

struct Settled {
    int score;
    int board_code;
};

// Files the game on its board and in the stream and books the records.
Settled settle_game()
{
    // The players must survive this reset, since the loop below reads their style and score from
    // their slots.
    reset_actors_except_players();
    reset_object_pools();
    book_times();
    frame_count = 0;
    advance_frame_counter();
    stop_bgm();

    int64_t score = 0;
    int64_t styles = 0;
    int board_code = STYLE_CODE_NONE;
    for (int p = 0; p < 2; ++p) {
        if (!player_present(p)) continue;
        const int slot = player_slots[p];
        const int code = style_code_of(actors.f[A_STYLE][slot]);
        score += actors.f[A_SCORE][slot];
        // The first player's code takes the low four bits and the second's the next four: codes 3
        // and 9 give 3 + 144 = 147, which the lists split back into 3 and 9.
        styles += int64_t(code) * (p == 0 ? 1 : 16);
        // The first player found sets the code of a single game; a second one turns it into the
        // duet code.
        board_code = board_code == STYLE_CODE_NONE ? code : STYLE_CODE_DUET;
    }
    // Keeps the division below from dividing by zero.
    if (frames_played < 1) frames_played = 1;
    game_slowdown_percent = clamp_to_int(int64_t(slow_frame_count) * 100 / frames_played);

    ScoreEntry entry;
    entry.score = clamp_to_int(score);
    entry.styles = clamp_to_int(styles);
    // Difficulty 2 at level 37 is stored as 549; readers get 2 from 549 / 256 and 37 from the
    // remainder, which holds for levels up to 255.
    entry.difficulty_level = clamp_to_int(int64_t(settings.difficulty) * 256 + phase_level);
    entry.lives_auto_bomb = settings.default_lives + (settings.auto_bomb == SWITCH_ON ? 16 : 0);
    entry.slowdown_percent = game_slowdown_percent;
    entry.max_hits = max_hit_combo;
    entry.max_multiplier = game_max_multiplier;
    // Suffix 1, stage 5 and 12 alterbreaks become 65536 + 1280 + 12 = 66828.
    entry.stage_info = clamp_to_int(int64_t(score_suffix) * 65536 + int64_t(stage) * 256 + alterbreak_count);

    // The new game always takes the last place, whatever stood there.
    ScoreBoard* board = find_score_board(game_difficulty, board_code);
    if (board) board->entries[BOARD_ENTRIES - 1] = entry;
    // The tag marks where the entry's ints begin. They must be in the stream before
    // run_game_result calls save_replay.
    put_replay_int(RESULT_TAG);
    int32_t ints[SCORE_ENTRY_INTS];
    static_assert(sizeof ints == sizeof entry);
    std::memcpy(ints, &entry, sizeof ints);
    for (int32_t v : ints) put_replay_int(v);
    if (board) sort_board(score_board_int_index(game_difficulty, board_code));

    high_scores.total_shoot_downs = add_clamped(high_scores.total_shoot_downs, shoot_down_total);
    high_scores.total_gems = add_clamped(high_scores.total_gems, gems_total);
    // The lifetime score is kept in two parts, with the units below one billion: 900000000 units
    // plus a score of 250000000 carry one billion and leave 150000000.
    const int64_t t = int64_t(high_scores.total_score_units) + entry.score;
    high_scores.total_score_billions = add_clamped(high_scores.total_score_billions, t / BILLION);
    high_scores.total_score_units = int32_t(t % BILLION);
    save_high_scores();
    return {entry.score, board_code};
}

void draw_label(int y, const char* label) { DrawStringDefaultFont(80, y, label, colour_white, colour_purple); }

void draw_result_table(int score)
{
    const int d = settings.difficulty;
    draw_label(80, "ゲーム難易度");
    if (d >= DIFFICULTY_NOVICE && d <= DIFFICULTY_DEMONIC) draw_text(240, 80, display_string(STR_DIFFICULTY + d));
    draw_label(112, "最終PhaseLevel");
    draw_number(240, 112, phase_level, 7);
    draw_label(144, "スコア");
    draw_number_suffixed(204, 144, score, 10, score_suffix);
    const struct {
        int y;
        const char* label;
        int value;
    } rows[] = {
        {176, "ALTERBREAK成立回数", alterbreak_count},
        {208, "ボムぶっぱなし回数", bombs_used},
        {240, "カウンターボム回数", counter_bombs},
        {272, "ミス数", misses},
        {304, "総合計FRICT回数", frict_total},
        {336, "総合計GEM回収数", gems_total},
        {368, "最大HIT数", max_hit_combo},
        {400, "最大獲得倍率", game_max_multiplier},
        {432, "処理落ち率", game_slowdown_percent},
    };
    for (const auto& row : rows) {
        draw_label(row.y, row.label);
        draw_number(240, row.y, row.value, 7);
    }
    DrawGraph(328, 432, image_handles[GLYPH_PERCENT], 1);
    // The percentage is truncated, so 5 slow frames in 1200 show as 0; the extra word tells that
    // apart from no slow frame at all.
    if (game_slowdown_percent == 0 && slow_frame_count > 0)
        DrawStringDefaultFont(272, 432, "ほぼ", colour_white, colour_purple);
}

void draw_question(int answer)
{
    DrawStringDefaultFont(400, 400, "りぷれいを記録しまスカ？", colour_white, colour_purple);
    set_blend(BLEND_ALPHA, answer == ANSWER_SAVE ? 255 : 127);
    DrawStringDefaultFont(424, 424, "【　よきにはからえ　】", colour_white, colour_purple);
    set_blend(BLEND_ALPHA, answer == ANSWER_DONT ? 255 : 127);
    DrawStringDefaultFont(424, 440, "【　遠慮しておく　】", colour_white, colour_purple);
}

}  // namespace

bool run_game_result()
{
    const Settled game = settle_game();
    int answer = ANSWER_NONE;
    int exit_counter = 0;
    int save_result = 0;
    while (exit_counter < FADE_DONE) {
        advance_frame_counter();
        previous_input = input_bits;
        input_bits = read_menu_input();
        SetDrawBrightness(95, 95, 47);
        set_blend(BLEND_NONE, 255);
        DrawGraph(0, 0, picture_handles[PIC_TITLE_BG], 1);
        SetDrawBrightness(255, 255, 255);
        draw_wavy_text(80, 40, "GAME RESULT");
        draw_result_table(game.score);
        draw_question(answer);
        if (PumpWindowMessages() == -1) return true;
        // A key counts only when the frame before had no input, so holding one does not repeat it,
        // and no key acts once the fade has begun.
        if (exit_counter == 0 && previous_input == 0) {
            if (input_bits & GAME_BIT_UP) answer = ANSWER_SAVE, play_se(SE_CURSOR);
            if (input_bits & GAME_BIT_DOWN) answer = ANSWER_DONT, play_se(SE_CURSOR);
            // Nothing is preselected: SHOT waits for an answer.
            if ((input_bits & GAME_BIT_SHOT) && answer != ANSWER_NONE) {
                // Saved once, at the confirming press; the result is kept because the message is
                // drawn on every fade frame.
                if (answer == ANSWER_SAVE) save_result = save_replay();
                exit_counter = 1;
                play_se(SE_CONFIRM);
            }
        }
        if (exit_counter > 0 && answer == ANSWER_SAVE)
            DrawStringDefaultFont(560, 424, save_result > 0 ? "保存完了" : "保存失敗", colour_purple, colour_white);
        fade_out_step(exit_counter);
        FlipScreen();
        wait_frame(16);
    }
    // The filter counts difficulties from 1, with 0 for all, while game_difficulty counts from 0.
    run_score_boards(game_difficulty + 1, game.board_code);
    return false;
}
