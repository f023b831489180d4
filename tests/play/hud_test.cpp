/*
 * Checks the play display by setting the globals and actor fields it reads, calling draw_play_hud
 * and reading back what reached the headless platform. Images and sounds get made-up handles that
 * encode their ids, so the logged calls can be turned back into text, pictures and effects.
 * Drawing also changes state: it works out the area bonus, eases the boss gauge, counts down the
 * banner and the level blink, and spawns the title flash, so the number of draw calls matters in
 * these tests. Two tests run the real play loop to check those effects in a game, and the last one
 * compares a fully drawn frame with a stored picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "../support/call_log.h"
#include "../support/golden.h"
#include "../support/temp_folder.h"
#include "foundation/frame.h"
#include "foundation/game_state.h"
#include "foundation/images.h"
#include "foundation/settings.h"
#include "foundation/sound.h"
#include "game_fixture.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "play/boss_registry.h"
#include "play/hud.h"
#include "play/phase_level.h"
#include "play/play_loop.h"
#include "play/play_state.h"
#include "play/player_panel.h"
#include "play/pools.h"
#include "play/stage_flow.h"
#include "tables/enemy_kind_ids.h"
#include "tables/sprite_rects.h"

namespace {

constexpr int HANDLE_BASE = 100000;  // handle of ImageId i is HANDLE_BASE + i
constexpr int FAKE_SE = 9000;        // effect n plays as handle FAKE_SE + n
constexpr int CTRL = 5;
constexpr int P1 = 6;
constexpr int P2 = 7;
constexpr int DUR = 2400;

// Row y of the tally's rows 0..8.
constexpr int ROW_Y[9] = {80, 112, 144, 192, 224, 256, 288, 320, 368};

class Hud : public testing::Test {
protected:
    void SetUp() override
    {
        headless_reset();
        headless_set_no_raster(true);
        reset_settings();
        settings.frame_rate = FRAME_RATE_60;
        frame_mod2 = 0;
        frame_mod8 = 0;
        reset_actors();
        reset_object_pools();
        // Each image gets a handle that gives away its id, so a logged draw call tells which
        // picture was meant without loading any art.
        for (int i = 0; i < IMAGE_COUNT; i++) image_handles[i] = HANDLE_BASE + i;
        // Effects are numbered from 1, so entry 0 gets no handle.
        for (int n = 1; n <= SE_COUNT; n++) se_handles[n] = FAKE_SE + n;
        clear_boss_registry();
        boss_gauge = 0;
        auto& f = actors.f;
        controller_slot = CTRL;
        f[A_TYPE][CTRL] = OBJ_STAGE_CONTROLLER;
        f[S_PHASE_DURATION][CTRL] = DUR;
        player_slots[0] = P1;
        player_slots[1] = 0;
        add_player(P1, 200);
        stage = 1;
        phase = 2;
        stage_timer = 100;
        phase_level = 11;
        phase_level_blink = 0;
        fluu_break = 0;
        bonus_pool = 0;
        measured_fps = 6000;
        enemies_spawned = enemies_shot_down = 0;
        time_left = 0;
        starting_lives = 3;
        area_bonus[0] = area_bonus[1] = 0;
        best_phase_combo[0] = best_phase_combo[1] = 0;
        game_max_multiplier = 0;
        // -1 matches no blend mode, so the set_blend that follows cannot be passed over as a
        // repeat. The log is cleared after it, and a test sees just the calls made by its own
        // drawing.
        blend_mode_cache = -1;
        set_blend(BLEND_NONE, 255);
        headless_call_log_clear();
        headless_call_log_enable(true);
    }
    void TearDown() override
    {
        headless_call_log_enable(false);
        headless_call_log_clear();
        // Handles, slots and settings are globals that outlive the fixture. The made-up handles
        // have to go, because the tests that run the play loop share the same tables.
        std::fill(std::begin(image_handles), std::end(image_handles), 0);
        std::fill(std::begin(se_handles), std::end(se_handles), 0);
        player_slots[0] = player_slots[1] = 0;
        controller_slot = 0;
        clear_boss_registry();
        settings.frame_rate = FRAME_RATE_60;
    }

    // Does not enter the slot in player_slots; the caller does that. With y at 200 the player is
    // well above 368, below which the bottom bar starts to fade.
    static void add_player(int slot, int y)
    {
        actors.f[A_TYPE][slot] = OBJ_PLAYER;
        actors.f[A_X][slot] = 320;
        actors.f[A_Y][slot] = y;
        actors.f[PL_LIVES][slot] = 3;
    }

    // Sprite-font glyphs drawn at row y with x in [x0, x1), read back left
    // to right as the characters they stand for.
    static std::string text_at(int y, int x0, int x1)
    {
        std::vector<std::pair<int, char>> glyphs;
        for (const std::string& e : calls_starting("DrawGraph(")) {
            int x = 0, gy = 0, h = 0;
            if (std::sscanf(e.c_str(), "DrawGraph(%d,%d,%d", &x, &gy, &h) != 3) continue;
            // Keeps glyph images on the wanted row and drops other pictures by their handle. x0 is
            // included and x1 is not, so neighbouring columns can share a border.
            if (gy != y || x < x0 || x >= x1 || h < HANDLE_BASE || h >= HANDLE_BASE + GLYPH_COUNT) continue;
            // The font starts at the character '0', code 48, so image 0 reads as '0', image 11 as
            // ';' and image 17 as 'A'.
            glyphs.emplace_back(x, static_cast<char>(h - HANDLE_BASE + 48));
        }
        // Glyphs may be drawn in any order, so they are put in order of x. The sort is stable: two
        // glyphs at the same x keep the order in which they were drawn.
        std::stable_sort(glyphs.begin(), glyphs.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::string s;
        for (auto& g : glyphs) s += g.second;
        return s;
    }
    // The value cells of tally row i for player p ('0' suffix included on row 8).
    static std::string row_value(int i, int p) { return text_at(ROW_Y[i], 120 + 292 * p, 216 + 292 * p); }
    static int played(int effect)
    {
        // The comma after the handle keeps it from matching a longer number that begins with the
        // same digits.
        return count_calls_starting("PlaySoundHandle(" + std::to_string(FAKE_SE + effect) + ",");
    }
    static std::string picture(int x, int y, int id)
    {
        return "DrawGraph(" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(HANDLE_BASE + id) +
               ",1)";
    }
    static int drawn(const std::string& call) { return count_calls_starting(call); }
};

TEST_F(Hud, TallyWorksOutEachPlayersAreaBonus)
{
    struct Case {
        const char* what;
        int phase, shot, spawned, level, time_left, frict, combo, gems, lives;
        int basic, magnify, revised, bonus;
        const char *row0, *row2, *row8;
    };
    // Before the boss phase the basic value is the whole percentage shot down times the level /
    // 10; from phase 4 it is time_left times the level. The multiplier is frict + combo + gems,
    // and the revision is 175 - 25 * lives percent. First case: 40 of 50 is 80, 80 * 11 / 10 = 88,
    // times 42 at 100 % is 3696. Each division truncates: 1 of 3 is 33, 33 * 7 / 10 = 23, and 23 *
    // 3 * 150 / 100 = 103. Rows 2 and 8 show a '0' after the value.
    const Case cases[] = {
        {"40 of 50 at level 11", 2, 40, 50, 11, 0, 5, 7, 30, 3, 88, 42, 100, 3696, "80", "880", "36960"},
        {"five lives halve it", 2, 40, 50, 11, 0, 5, 7, 30, 5, 88, 42, 50, 1848, "80", "880", "18480"},
        {"one life gives 150 %", 2, 40, 50, 11, 0, 5, 7, 30, 1, 88, 42, 150, 5544, "80", "880", "55440"},
        {"divisions truncate", 1, 1, 3, 7, 0, 1, 1, 1, 1, 23, 3, 150, 103, "33", "230", "1030"},
        {"nothing spawned counts as none shot", 3, 0, 0, 11, 0, 9, 9, 9, 3, 0, 27, 100, 0, "0", "0", "0"},
        {"boss phase pays time left", 4, 40, 50, 21, 37, 2, 3, 5, 3, 777, 10, 100, 7770, "37", "7770", "77700"},
        {"huge products saturate", 4, 0, 1, 21, 100, 1500000000, 0, 500000000, 3, 2100, 2000000000, 100, INT_MAX, "100",
         "21000", "74836470"},  // eight cells show the low seven digits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        headless_call_log_clear();
        phase = c.phase;
        enemies_shot_down = c.shot;
        enemies_spawned = c.spawned;
        phase_level = c.level;
        time_left = c.time_left;
        starting_lives = c.lives;
        actors.f[PL_FRICT][P1] = c.frict;
        best_phase_combo[0] = c.combo;
        actors.f[A_GEMS][P1] = c.gems;
        game_max_multiplier = 0;
        // 170 frames after the end all nine rows are up. The product has to be formed in more than
        // 32 bits before it is limited: 2100 * 2000000000 is far beyond INT_MAX.
        stage_timer = DUR + 170;  // all nine rows
        draw_play_hud();
        EXPECT_EQ(tally_basic[0], c.basic);
        EXPECT_EQ(tally_magnify[0], c.magnify);
        EXPECT_EQ(tally_revised[0], c.revised);
        EXPECT_EQ(area_bonus[0], c.bonus);
        EXPECT_EQ(game_max_multiplier, c.magnify);
        EXPECT_EQ(row_value(0, 0), c.row0);
        EXPECT_EQ(row_value(2, 0), c.row2);
        EXPECT_EQ(row_value(8, 0), c.row8);
        EXPECT_EQ(text_at(ROW_Y[0], 240, 500), c.phase >= 4 ? "TIMELEFT" : "SHOOTDOWN");
    }
}

TEST_F(Hud, TallyRowsAppearOneBySixteenFrames)
{
    enemies_spawned = 10;
    enemies_shot_down = 5;
    actors.f[A_GEMS][P1] = 4;
    struct Case {
        int since_end, rows, tally_sounds;
        bool bonus_worked_out;
    };
    // Row i appears 16 * (i + 1) frames after the phase ends, so the ninth comes at 144, and all
    // of them go at 200. The sound falls on the exact frame of a new row: 17 is silent, and so is
    // 160, where no tenth row exists.
    const Case cases[] = {
        {0, 0, 0, false},  {1, 0, 0, false},   {15, 0, 0, false},  {16, 1, 1, false},
        {17, 1, 0, false}, {128, 8, 1, false}, {143, 8, 0, false}, {144, 9, 1, true},
        {160, 9, 0, true}, {199, 9, 0, true},  {200, 0, 0, false}, {-50, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.since_end);
        headless_call_log_clear();
        // -1 cannot come out of the bonus formula with these inputs, so any other value afterwards
        // shows that the bonus was worked out in this draw. That happens along with the ninth row,
        // not earlier.
        area_bonus[0] = -1;
        stage_timer = DUR + c.since_end;
        draw_play_hud();
        int rows = 0;
        for (int i = 0; i < TALLY_ROWS; i++) rows += !text_at(ROW_Y[i], 240, 500).empty();
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(played(SE_TALLY), c.tally_sounds);
        EXPECT_EQ(area_bonus[0] != -1, c.bonus_worked_out);
    }
}

TEST_F(Hud, PlayerOutOfLivesIsLeftOutOfTheTally)
{
    player_slots[1] = P2;
    add_player(P2, 200);
    actors.f[PL_LIVES][P2] = 0;
    actors.f[PL_FRICT][P1] = 10;
    actors.f[A_GEMS][P2] = 500;  // would win the game's largest multiplier
    enemies_spawned = 4;
    enemies_shot_down = 4;
    area_bonus[1] = 777;
    game_max_multiplier = 3;
    stage_timer = DUR + 150;
    draw_play_hud();
    // 4 of 4 is 100 %, times 11 / 10 makes 110, and the multiplier is the 10 from PL_FRICT alone.
    // Three lives leave it at 100 %.
    EXPECT_EQ(area_bonus[0], 110 * 10);
    // The bonus of a player without lives is left as it was, not set to 0.
    EXPECT_EQ(area_bonus[1], 777);
    EXPECT_EQ(game_max_multiplier, 10);
    for (int i = 0; i < TALLY_ROWS; i++) EXPECT_EQ(row_value(i, 1), "") << "row " << i;
    EXPECT_EQ(row_value(0, 0), "100");
    EXPECT_EQ(text_at(ROW_Y[0], 220, 232), ";");  // the percent glyph

    // A smaller multiplier later never lowers the game's largest.
    actors.f[PL_FRICT][P1] = 2;
    draw_play_hud();
    EXPECT_EQ(game_max_multiplier, 10);
}

TEST_F(Hud, FluuBreakBonusBlinksOverTheBossPhaseTally)
{
    phase = 4;
    fluu_break = 1;
    bonus_pool = 4321;
    time_left = 1;
    struct Case {
        int since_end, mod8;
        bool shown;
        int life_up;
    };
    // The line shows while frame_mod8 is 0 to 5 and hides at 6 and 7. Its sound belongs to the
    // single frame 8 after the end, so it does not repeat with the blinking. The figure is the
    // pool followed by a '0': 4321 reads 43210.
    for (const Case& c : {Case{8, 0, true, 1}, Case{9, 5, true, 0}, Case{9, 6, false, 0}, Case{40, 7, false, 0}}) {
        SCOPED_TRACE(c.since_end);
        headless_call_log_clear();
        frame_mod8 = c.mod8;
        stage_timer = DUR + c.since_end;
        draw_play_hud();
        EXPECT_EQ(text_at(400, 360, 460), c.shown ? "43210" : "");
        EXPECT_EQ(!text_at(400, 180, 360).empty(), c.shown);
        EXPECT_EQ(played(SE_LIFE_UP), c.life_up);
    }
}

TEST_F(Hud, BottomBarReadouts)
{
    struct Case {
        const char* what;
        int frame_rate, fps, blink_before, blink_after, level, phase, quota;
        const char *fps_text, *level_text, *area_text, *quota_text;
    };
    // The blink counter drops by one per draw and stops at 0, where the level is shown for good.
    // At 30 FPS the measured figure is halved and truncated, 3001 to 1500. Phases 1 to 4 give the
    // letters a to d after the stage number, phase 5 gives no area text, and a quota of 0 leaves
    // its place blank.
    const Case cases[] = {
        {"60 FPS", FRAME_RATE_60, 5987, 0, 0, 11, 2, 37, "5987", "11", "1b", "37"},
        {"30 FPS halves the figure", FRAME_RATE_30, 3001, 0, 0, 7, 1, 0, "1500", "7", "1a", ""},
        {"blink shows", FRAME_RATE_60, 6000, 60, 59, 12, 4, 120, "6000", "12", "1d", "120"},
        {"blink hides", FRAME_RATE_60, 6000, 5, 4, 12, 3, 1, "6000", "", "1c", "1"},
        {"blink ends shown", FRAME_RATE_60, 6000, 1, 0, 21, 5, 0, "6000", "21", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        headless_call_log_clear();
        settings.frame_rate = c.frame_rate;
        measured_fps = c.fps;
        phase_level_blink = c.blink_before;
        phase_level = c.level;
        phase = c.phase;
        actors.f[S_GEM_QUOTA][CTRL] = c.quota;
        draw_play_hud();
        EXPECT_EQ(phase_level_blink, c.blink_after);
        EXPECT_EQ(text_at(464, -20, 50), c.fps_text);
        EXPECT_EQ(drawn(picture(26, 464, 96)), 1);
        EXPECT_EQ(text_at(460, 600, 628), c.level_text);
        // The label beside the level blinks together with the figure, so it is expected exactly
        // when there is a level text.
        EXPECT_EQ(drawn(picture(488, 460, 81)), c.level_text[0] ? 1 : 0);
        EXPECT_EQ(text_at(440, 600, 640), c.area_text);
        EXPECT_EQ(text_at(460, 360, 408), c.quota_text);
    }
}

TEST_F(Hud, LowPlayerFadesTheBottomBar)
{
    struct Case {
        int y, alpha;
    };
    // From y 368 down the bar loses 6 of alpha per pixel and stops at 64: 390 gives 255 - 22 * 6 =
    // 123, while 400 would give 63 and is held at 64.
    for (const Case& c : {Case{368, 255}, Case{369, 249}, Case{390, 123}, Case{400, 64}, Case{470, 64}}) {
        SCOPED_TRACE(c.y);
        headless_call_log_clear();
        blend_mode_cache = -1;
        actors.f[A_Y][P1] = c.y;
        draw_play_hud();
        const auto blends = calls_starting("SetBlendMode(");
        ASSERT_FALSE(blends.empty());
        EXPECT_EQ(blends[0], "SetBlendMode(1," + std::to_string(c.alpha) + ")");
    }
}

TEST_F(Hud, PhaseTimeRunnerMovesAndFadesOutsideThePhase)
{
    struct Case {
        int t, dur, bar, x, frame, alpha;  // alpha -1: the bar's own
    };
    // During the phase the runner stands at x 259 + t / 30: 600 frames give 279 and 2400 give 339.
    // Outside it the alpha falls by 4 per frame down to 0, so 10 frames before the start or after
    // the end leave 255 - 40 = 215. The picture of the bar depends on the phase duration.
    const Case cases[] = {
        {-200, 2400, 1075, 255, 1, 0},  {-10, 2400, 1075, 259, 0, 215}, {0, 2400, 1075, 259, 2, -1},
        {600, 2400, 1075, 279, 5, -1},  {2400, 2400, 1075, 339, 2, -1}, {2410, 2400, 1075, 339, 3, 215},
        {3000, 3000, 1095, 359, 5, -1}, {3180, 3000, 1095, 362, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        headless_call_log_clear();
        blend_mode_cache = -1;
        stage_timer = c.t;
        actors.f[S_PHASE_DURATION][CTRL] = c.dur;
        draw_play_hud();
        EXPECT_EQ(drawn(picture(232, 448, c.bar)), 1);
        EXPECT_EQ(drawn(picture(c.x, 448, 1088 + c.frame)), 1);
        const auto blends = calls_starting("SetBlendMode(");
        // For alpha -1 the text searched for cannot occur in the log, so faded comes out false,
        // which is what the check below expects of a runner drawn with the bar's own alpha.
        const bool faded =
            std::count(blends.begin(), blends.end(), "SetBlendMode(1," + std::to_string(c.alpha) + ")") == 1;
        EXPECT_EQ(faded, c.alpha >= 0);
    }
}

TEST_F(Hud, BossGaugeShowsTheHighestLiveEntryAndEases)
{
    constexpr int A = 20, B = 21, WALL = 22;
    for (int s : {A, B, WALL}) actors.f[A_TYPE][s] = TYPE_RAPHAEL;
    // The gauge is 200 pixels wide, so the target is armour * 200 / full armour: 500 of 1000 gives
    // 100, 30 of 40 gives 150.
    actors.f[A_ARMOUR][A] = 500;
    actors.f[E_FULL_ARMOUR][A] = 1000;  // target 100
    actors.f[A_ARMOUR][B] = 30;
    actors.f[E_FULL_ARMOUR][B] = 40;  // target 150
    actors.f[A_ARMOUR][WALL] = INDESTRUCTIBLE_ARMOUR;
    actors.f[E_FULL_ARMOUR][WALL] = 5;
    // The order of registration decides which boss is shown: the last entry that can be damaged
    // wins, whatever its armour. WALL comes last but is indestructible, so B is shown.
    register_boss(A, KIND_RAPHAEL);
    register_boss(B, KIND_LE_PAILLE_AU_NEZ);
    register_boss(WALL, KIND_SHARLEY);

    std::vector<int> widths;
    // The gauge moves at most 4 pixels per draw, hence 4, 8 and 12 after three draws. The filled
    // part then runs from x 240 to 252.
    for (int i = 0; i < 3; i++) {
        headless_call_log_clear();
        draw_play_hud();
        widths.push_back(boss_gauge);
    }
    EXPECT_EQ(widths, (std::vector<int>{4, 8, 12}));
    // The spaces in the name leave no glyph behind, so the text read back has none.
    EXPECT_EQ(text_at(416, 192, 640), "LEPAILLEAUNEZ");
    EXPECT_EQ(drawn("DrawExtendGraph(240,437,252,444," + std::to_string(HANDLE_BASE + 109) + ",1)"), 1);
    EXPECT_EQ(drawn(picture(192, 432, 97)), 1);
    EXPECT_EQ(boss_slots[2], WALL);  // passed over, kept

    boss_gauge = 149;
    draw_play_hud();
    EXPECT_EQ(boss_gauge, 150);  // stops on its target

    // B is gone: its entry is freed and the gauge eases down to A from 150.
    reset_actors();
    actors.f[A_TYPE][CTRL] = OBJ_STAGE_CONTROLLER;
    actors.f[S_PHASE_DURATION][CTRL] = DUR;
    add_player(P1, 200);
    actors.f[A_TYPE][A] = TYPE_RAPHAEL;
    actors.f[A_ARMOUR][A] = 500;
    actors.f[E_FULL_ARMOUR][A] = 1000;
    actors.f[A_ARMOUR][WALL] = INDESTRUCTIBLE_ARMOUR;
    headless_call_log_clear();
    draw_play_hud();
    EXPECT_EQ(boss_slots[1], 0);
    EXPECT_EQ(boss_slots[0], A);
    EXPECT_EQ(boss_gauge, 146);
    EXPECT_EQ(text_at(416, 192, 640), "RAPHAEL");

    // Armour above full still fills the gauge to 200 at most.
    actors.f[A_ARMOUR][A] = 5000;
    boss_gauge = 198;
    draw_play_hud();
    EXPECT_EQ(boss_gauge, 200);

    // Nobody left: no gauge, and the width is kept for the next boss.
    actors.f[E_FULL_ARMOUR][A] = 0;
    headless_call_log_clear();
    draw_play_hud();
    EXPECT_EQ(boss_slots[0], 0);
    EXPECT_EQ(boss_gauge, 200);
    EXPECT_EQ(drawn(picture(192, 432, 97)), 0);
}

TEST_F(Hud, AlterbreakBannerCountsDownOverItsFrames)
{
    actors.f[S_ALTERBREAK_FLASH][CTRL] = 128;
    std::vector<std::string> rota;
    std::vector<std::string> blends;
    int frames = 0;
    // The limit of 200 ends the loop if the countdown ever stopped moving, so that shows up as a
    // failed count and not as a hang.
    while (actors.f[S_ALTERBREAK_FLASH][CTRL] > 0 && frames < 200) {
        headless_call_log_clear();
        blend_mode_cache = -1;
        draw_play_hud();
        frames++;
        const auto r = calls_starting("DrawRotaGraph(");
        ASSERT_EQ(r.size(), 1u);
        rota.push_back(r[0]);
        const auto b = calls_starting("SetBlendMode(1,");
        // The bottom bar sets an alpha of its own before the banner does, so the last such call in
        // the frame is the one taken.
        blends.push_back(b.empty() ? "" : b.back());
        // Frame n draws the counter at 129 - n, so the sound in frame 65 belongs to the counter at
        // 64.
        EXPECT_EQ(played(SE_LIFE_UP), frames == 128 - 64 + 1 ? 1 : 0) << frames;
    }
    EXPECT_EQ(frames, 128);
    const std::string banner = std::to_string(HANDLE_BASE + 107) + ",1,0)";
    // Entry i of the lists was drawn with k = 128 - i. The scale shrinks from 1.6 to 1, and the
    // alpha is 8 * k limited to 255: full at k 128, 160 at k 20 and 8 at k 1.
    EXPECT_EQ(rota[0], "DrawRotaGraph(320,432,1.6,0," + banner);         // k 128
    EXPECT_EQ(rota[28], "DrawRotaGraph(320,432,1.32,1.5708," + banner);  // k 100: r 32
    EXPECT_EQ(rota[127], "DrawRotaGraph(320,432,1,0," + banner);         // k 1
    EXPECT_EQ(blends[0], "SetBlendMode(1,255)");
    EXPECT_EQ(blends[108], "SetBlendMode(1,160)");  // k 20
    EXPECT_EQ(blends[127], "SetBlendMode(1,8)");
    headless_call_log_clear();
    draw_play_hud();
    EXPECT_EQ(count_calls_starting("DrawRotaGraph("), 0);
    // At 0 the counter stays put instead of going negative, and no banner is drawn.
    EXPECT_EQ(actors.f[S_ALTERBREAK_FLASH][CTRL], 0);
}

TEST_F(Hud, FirstPhaseStartFlashesTheAreaTitleOnce)
{
    struct Case {
        int phase, t, flashes;
    };
    // The flash hangs on one exact timer value, -120, in phase 1. The frames on either side spawn
    // nothing, so the title does not flash twice.
    for (const Case& c : {Case{1, -120, 1}, Case{1, -119, 0}, Case{1, -121, 0}, Case{2, -120, 0}}) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << " t " << c.t);
        reset_object_pools();
        phase = c.phase;
        stage_timer = c.t;
        draw_play_hud();
        int flashes = 0;
        for (int s = 0; s < OBJECT_SLOTS; s++) {
            if (objects.f[O_TYPE][s] == 0) continue;
            EXPECT_EQ(objects.f[O_TYPE][s], OBJ_FLASH);
            EXPECT_EQ(objects.f[O_X][s], 320);
            EXPECT_EQ(objects.f[O_Y][s], 208);
            // With stage 1 this is image 124; each stage has its own title picture.
            EXPECT_EQ(objects.f[O_IMAGE][s], 123 + stage);
            flashes++;
        }
        EXPECT_EQ(flashes, c.flashes);
    }
}

// At 30 FPS the display's countdowns run on drawn frames only.
TEST(HudInPlay, CountdownsAdvanceOnDrawnFramesOnly)
{
    game_fixture::set_up_machine();
    settings.frame_rate = FRAME_RATE_30;
    game_difficulty = settings.difficulty;
    starting_lives = settings.default_lives;
    spawn_player(0, CHARACTER_KALIX);
    PlayLoop loop{};
    ASSERT_TRUE(begin_play(loop));
    // Set after begin_play, which provides the controller that controller_slot points to.
    actors.f[S_ALTERBREAK_FLASH][controller_slot] = 128;
    phase_level_blink = 60;
    for (int i = 0; i < 10; i++) ASSERT_EQ(run_play_frame(loop), FRAME_GO_ON);
    // Ten frames at 30 FPS draw five times, so both counters lose 5: 128 to 123 and 60 to 55.
    EXPECT_EQ(actors.f[S_ALTERBREAK_FLASH][controller_slot], 123);
    EXPECT_EQ(phase_level_blink, 55);
    end_play();
    // The settings outlive this test, so the frame rate is put back for the next one.
    settings.frame_rate = FRAME_RATE_60;
}

// The bonus the tally works out is what the next phase pays.
TEST(HudInPlay, NextPhasePaysTheTallysAreaBonus)
{
    game_fixture::set_up_machine();
    game_difficulty = settings.difficulty;
    starting_lives = settings.default_lives;
    const int slot = spawn_player(0, CHARACTER_KALIX);
    PlayLoop loop{};
    ASSERT_TRUE(begin_play(loop));
    const int dur = actors.f[S_PHASE_DURATION][controller_slot];
    // Starting 100 frames past the end lets the loop pass frame 144, where the bonus is worked
    // out, and frame 200, where the tally ends, within the 110 frames allowed below.
    actors.f[S_PHASE_TIMER][controller_slot] = dur + 100;
    enemies_spawned = 8;
    enemies_shot_down = 6;
    actors.f[PL_FRICT][slot] = 9;
    const int score = actors.f[A_SCORE][slot];
    // 6 of 8 is 75 %. Every step truncates in the same order as in the tally, so the expected
    // score matches to the last point.
    const int64_t basic = 75 * phase_level / 10;
    const int64_t expected = basic * 9 * (175 - 25 * starting_lives) / 100;
    // With an expected bonus of 0 the score check would pass even if nothing were paid.
    ASSERT_GT(expected, 0);
    for (int i = 0; i < 110 && phase == 1; i++) ASSERT_EQ(run_play_frame(loop), FRAME_GO_ON);
    EXPECT_EQ(phase, 2);
    EXPECT_EQ(actors.f[A_SCORE][slot] - score, expected);
    // The bonus is set back to 0 once paid, so it cannot be paid again.
    EXPECT_EQ(area_bonus[0], 0);
    end_play();
}

// A tally frame with two players, a boss gauge, the ALTERBREAK banner and
// the bottom bar, drawn with the game's own art.
TEST_F(Hud, ScreenshotOfATallyFrame)
{
    if (const std::string why = missing_generated_archives(); !why.empty()) GTEST_SKIP() << why;
    TempFolder dir("vk_hud_frame");
    link_generated_data();
    headless_call_log_enable(false);
    // The made-up handles must be gone before the real images are loaded and drawn, and SetUp
    // turned drawing of pixels off, so it is turned on again below.
    std::fill(std::begin(image_handles), std::end(image_handles), 0);
    ASSERT_EQ(StartUpLibrary(), 0);
    load_images();
    headless_set_no_raster(false);
    blend_mode_cache = -1;
    set_blend(BLEND_NONE, 255);
    // A plain background gives the faded parts a known colour to blend with, which the stored
    // picture depends on.
    DrawRectangle(0, 0, 640, 480, MakeNativeColor(24, 32, 56), 1);

    auto& f = actors.f;
    player_slots[1] = P2;
    add_player(P2, 200);
    f[PL_FRICT][P1] = 321;
    f[A_GEMS][P1] = 187;
    f[PL_FRICT][P2] = 95;
    f[A_GEMS][P2] = 240;
    best_phase_combo[0] = 64;
    best_phase_combo[1] = 128;
    enemies_spawned = 50;
    enemies_shot_down = 43;
    phase_level = 14;
    phase = 3;
    fluu_break = 1;
    bonus_pool = 12345;
    measured_fps = 5998;
    f[S_GEM_QUOTA][CTRL] = 0;
    f[S_PHASE_DURATION][CTRL] = 3000;
    f[S_ALTERBREAK_FLASH][CTRL] = 90;
    f[A_TYPE][30] = TYPE_MARIENORE;
    f[A_ARMOUR][30] = 600;
    f[E_FULL_ARMOUR][30] = 1000;
    register_boss(30, KIND_MARIENORE);
    // 600 of 1000 gives a target of 120, so the one draw brings the gauge from 116 exactly to its
    // target.
    boss_gauge = 116;
    stage_timer = 3000 + 170;
    draw_play_hud();
    // 43 of 50 is 86 %, and 86 * 14 / 10 truncates to 120. The multiplier is 321 + 64 + 187 = 572,
    // and three lives leave the product as it is.
    EXPECT_EQ(area_bonus[0], 120 * 572);
    EXPECT_TRUE(matches_golden("hud_tally", headless_back_buffer()));
    ShutDownLibrary();
}

}  // namespace
