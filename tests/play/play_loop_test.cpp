/*
 * The tests drive the play loop one frame at a time on the headless platform, feeding it input
 * through a script or a recorded replay stream and setting how far the clock moves. Most call
 * set-up first, then spawn players, then begin_play, and only then change the globals under test,
 * so that starting the loop cannot overwrite them. Results are read from the loop's own flags, the
 * global play state, the replay buffer, the flip count and the call log. Tests with several cases
 * set the machine up again for each.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/high_scores.h"
#include "foundation/images.h"
#include "foundation/sound.h"
#include "game/game_session.h"
#include "game_fixture.h"
#include "tables/sprite_rects.h"
#include "../support/call_log.h"

using namespace game_fixture;

namespace {

// The number is repeated as text in the expected DrawGraph call further down, so the two must
// change together.
constexpr int SLOW_MARK_HANDLE = 6099;

class PlayLoopTest : public testing::Test {
protected:
    void SetUp() override { set_up_machine(); }
    void TearDown() override
    {
        // The script has to go before the next test: one of them captures local variables by
        // reference, and these are gone once its body returns.
        headless_set_input_script(nullptr);
        headless_call_log_enable(false);
        headless_call_log_clear();
        image_handles[IMG_SLOW_MARK] = 0;
        replay_playing = 0;
    }
    static int calls(const char* prefix) { return count_calls_starting(prefix); }
};

}  // namespace

TEST_F(PlayLoopTest, FullStreamEndsTheGameAsAQuitWithRoomForItsEndRecords)
{
    spawn_player(0, CHARACTER_KALIX);
    headless_set_input_script([](int source) { return source == 1 ? RAW_UP | RAW_SHOT : 0; });
    PlayLoop loop{};
    ASSERT_TRUE(begin_play(loop));
    // Each frame steps the position and then writes, so from here two frames record input and the
    // third lands on the last frame position.
    replay_pos = REPLAY_LAST_FRAME_POS - 3;
    int frames = 0;
    // The limit of 10 frames keeps the test from hanging if the loop does not stop.
    while (loop.running && frames < 10) {
        // Even the quitting frame returns FRAME_GO_ON; the end shows only in loop.running.
        ASSERT_EQ(run_play_frame(loop), FRAME_GO_ON);
        frames++;
    }
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(replay_buffer[REPLAY_LAST_FRAME_POS], QUIT_TAG);
    EXPECT_EQ(replay_buffer[REPLAY_LAST_FRAME_POS - 1], RAW_UP | RAW_SHOT);
    EXPECT_EQ(actors.f[PL_LAST_BITS][player_slots[0]], 0);  // no input on the quit frame
    // The result tag, its entry and a save's pad still fit.
    EXPECT_LE(replay_pos + 1 + SCORE_ENTRY_INTS + REPLAY_TRAILING_PAD_INTS, REPLAY_CAPACITY);
}

TEST_F(PlayLoopTest, PlaybackReadsQuitWhereItsStreamEnds)
{
    const int character[2] = {CHARACTER_AMORVINE, 0};
    const int style[2] = {STYLE_AMORVINE, 0};
    const GameRun recorded = record(
        character, style, [](int f, int pad) { return f % 3 ? RAW_DOWN : RAW_SHOT; }, 40);
    ASSERT_EQ(recorded.frames, 40);
    // Cuts the 40 recorded frames down to 20. Playback then runs 21: the 20 that are left and one
    // that finds the end and reads it as a quit.
    replay_length = REPLAY_FIRST_FRAME_POS + 20;
    const GameRun played = play_back(1000);
    EXPECT_TRUE(played.quit);
    EXPECT_EQ(played.frames, 21);
    // Equal hashes frame by frame show that playback follows the recording up to the cut.
    for (int i = 0; i < 20; i++) EXPECT_EQ(played.hashes[size_t(i)], recorded.hashes[size_t(i)]) << i;
}

TEST_F(PlayLoopTest, GameOverFadeEndsTheLoopMidFrame)
{
    struct Case {
        const char* what;
        int frame_rate;
        bool dead_player;
        int end_frame, flips;
    };
    // The last frame stops before its flip, so 191 frames give 190 flips. At 30 FPS only every
    // second frame flips: the 318 full frames give 159.
    const Case cases[] = {
        {"60 FPS, nobody", FRAME_RATE_60, false, 191, 190},
        // At 30 FPS the count grows on drawn frames only.
        {"30 FPS, a player out of lives", FRAME_RATE_30, true, 319, 159},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set_up_machine();
        settings.frame_rate = c.frame_rate;
        // Spawning and then taking the lives away leaves a player in its slot who is not alive,
        // which must end the game just as an empty stage does.
        if (c.dead_player) actors.f[PL_LIVES][spawn_player(0, CHARACTER_KALIX)] = 0;
        PlayLoop loop{};
        ASSERT_TRUE(begin_play(loop));
        const int flips = headless_flip_count();
        int n = 0;
        FrameEnd end = FRAME_GO_ON;
        while (end == FRAME_GO_ON && n < 1000) {
            end = run_play_frame(loop);
            n++;
            // Looks at the fade one frame before the end, to show that the loop stops when the
            // fade is complete and not earlier.
            if (n == c.end_frame - 1) {
                EXPECT_EQ(screen_fade, -248);
            }
        }
        EXPECT_EQ(end, FRAME_FADED_OUT);
        EXPECT_EQ(n, c.end_frame);
        EXPECT_EQ(headless_flip_count() - flips, c.flips);
        EXPECT_FALSE(loop.running);
    }
}

TEST_F(PlayLoopTest, FpsIsFirstMeasuredAfter60FramesAndKeptOverAZeroSpan)
{
    spawn_player(0, CHARACTER_KALIX);
    PlayLoop loop{};
    ASSERT_TRUE(begin_play(loop));
    // 59 frames are one short of a measurement, so the figure is still 0; the next frame makes the
    // first one.
    for (int i = 0; i < 59; i++) run_play_frame(loop);
    EXPECT_EQ(measured_fps, 0);
    run_play_frame(loop);
    const int first = measured_fps;
    EXPECT_GT(first, 0);
    headless_set_clock_step(0);  // the clock stands still
    for (int i = 0; i < 60; i++) run_play_frame(loop);
    const int last = measured_fps;
    // This window still gives a figure, unlike the first one. The window after it spans 0 ms,
    // where a rate would mean dividing by zero, so the old figure stays.
    EXPECT_NE(last, first);
    for (int i = 0; i < 60; i++) run_play_frame(loop);  // these 60 frames take 0 ms
    EXPECT_EQ(measured_fps, last);
    // The frame counter starts again even when no new figure could be worked out.
    EXPECT_EQ(fps_frames, 0);
}

TEST_F(PlayLoopTest, SlowFramesAgainstTheirBudget)
{
    struct Case {
        int ms;
        bool half;
        int frame_rate;
        bool slow;
    };
    // The limit is 18 ms at 60 FPS, and 18 itself is still in time. Half speed doubles it to 36,
    // 30 FPS doubles it too, and both together give 72.
    const Case cases[] = {
        {18, false, FRAME_RATE_60, false}, {19, false, FRAME_RATE_60, true},  {36, true, FRAME_RATE_60, false},
        {37, true, FRAME_RATE_60, true},   {36, false, FRAME_RATE_30, false}, {72, true, FRAME_RATE_30, false},
        {73, true, FRAME_RATE_30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        set_up_machine();
        settings.frame_rate = c.frame_rate;
        spawn_player(0, CHARACTER_KALIX);
        PlayLoop loop{};
        ASSERT_TRUE(begin_play(loop));
        half_speed = c.half;
        // Set after begin_play, so that the chosen step applies to the single frame measured.
        headless_set_clock_step(c.ms);
        run_play_frame(loop);
        EXPECT_EQ(slow_frame_count, c.slow ? 1 : 0);
        EXPECT_EQ(loop.slow_marker, c.slow ? SLOW_MARKER_ALPHA : 0);
    }
    // One slow frame shows the marker for 30 frames.
    set_up_machine();
    image_handles[IMG_SLOW_MARK] = SLOW_MARK_HANDLE;
    spawn_player(0, CHARACTER_KALIX);
    PlayLoop loop{};
    ASSERT_TRUE(begin_play(loop));
    headless_set_clock_step(19);
    run_play_frame(loop);
    // All later frames are fast, so nothing renews the marker. Of the 40 frames run, just the
    // first 30 may show it.
    headless_set_clock_step(1);
    headless_call_log_enable(true);
    for (int i = 0; i < 40; i++) run_play_frame(loop);
    EXPECT_EQ(calls("DrawGraph(96,468,6099,1)"), 30);
}

TEST_F(PlayLoopTest, TimeStopFadesTheMusicThenItClimbsBack)
{
    spawn_player(0, CHARACTER_KALIX);
    PlayLoop loop{};
    ASSERT_TRUE(begin_play(loop));
    stage_bgm = BGM_STAGE;
    settings.bgm_volume = 100;
    const int full = bgm_base_volume[BGM_STAGE] * 100;
    current_bgm_volume = full;
    time_stop = 180;
    for (int i = 0; i < 79; i++) run_play_frame(loop);
    // The music loses 100 a frame for 79 frames, or 7900. The 80th frame already adds 100, and the
    // remaining 7800 need 78 more, so 100 frames are enough to reach full volume and show that it
    // stops there.
    EXPECT_EQ(current_bgm_volume, full - 7900);
    run_play_frame(loop);
    EXPECT_EQ(current_bgm_volume, full - 7800);
    for (int i = 0; i < 100; i++) run_play_frame(loop);
    EXPECT_EQ(current_bgm_volume, full);
}

TEST_F(PlayLoopTest, SlowMotionClimbsToFifteenAndHalvesTheSpeedAboveTen)
{
    settings.window_mode = SCREEN_FULL;
    spawn_player(0, CHARACTER_KALIX);
    PlayLoop loop{};
    ASSERT_TRUE(begin_play(loop));
    slow_frames = 30;
    headless_call_log_enable(true);
    std::vector<int> levels, extra_waits;
    for (int i = 0; i < 50; i++) {
        // Clearing the log before every frame makes the count below belong to that frame alone.
        headless_call_log_clear();
        run_play_frame(loop);
        levels.push_back(slow_level);
        extra_waits.push_back(calls("WaitVerticalBlanks(2)"));
    }
    // The level gains 1 a frame up to 15, stays there until the 30 slow frames are used up, then
    // loses 1 a frame. It is above 10 from index 10 to 33, and just those frames wait longer.
    EXPECT_EQ(levels[0], 1);
    EXPECT_EQ(levels[14], 15);
    EXPECT_EQ(levels[29], 15);
    EXPECT_EQ(levels[30], 14);
    for (int i = 0; i < 50; i++) EXPECT_EQ(extra_waits[size_t(i)], levels[size_t(i)] > 10 ? 1 : 0) << i;
}

TEST_F(PlayLoopTest, PauseWaitsForANewPressOfTheSameDevice)
{
    spawn_player(0, CHARACTER_KALIX);
    PlayLoop loop{};
    ASSERT_TRUE(begin_play(loop));
    int polls_paused = 0;
    bool close = false;
    // Source 2 presses pause on frame 3. While paused it reports four polls of nothing and presses
    // again on the 5th and 6th, so the game can only go on after a release and a new press.
    headless_set_input_script([&](int source) {
        if (source == 2 && pause_request == 0 && script_frame == 3) return int(RAW_PAUSE);
        if (source != 2 || pause_request == 0) return 0;
        polls_paused += 1;
        // The window closes on the third poll, before the new press, so the pause cannot have
        // ended in the ordinary way.
        if (close && polls_paused == 3) headless_close_window();
        return polls_paused >= 5 && polls_paused <= 6 ? int(RAW_PAUSE) : 0;
    });
    // The script reads script_frame, so the loop counts with that shared variable; it is put back
    // to 0 at the end.
    for (script_frame = 1; script_frame <= 4; script_frame++) ASSERT_EQ(run_play_frame(loop), FRAME_GO_ON);
    EXPECT_EQ(pause_request, 0);
    EXPECT_GE(polls_paused, 5);

    // A window closed while paused ends the game at once.
    polls_paused = 0;
    close = true;
    script_frame = 3;
    EXPECT_EQ(run_play_frame(loop), FRAME_CLOSED);
    script_frame = 0;
}

TEST_F(PlayLoopTest, SetupCountsPlaysUntilAStyleSelectionIsCancelled)
{
    spawn_player(0, CHARACTER_AMORVINE);
    spawn_player(1, CHARACTER_KALIX);
    settings.difficulty = 2;
    high_scores.play_counts[STYLE_AMORVINE][2] = 5;
    high_scores.credits[2] = 7;
    headless_set_input_script([](int source) { return source == 2 ? int(RAW_SPECIAL) : 0; });
    // The first player already has a style and has been counted when the cancel makes set-up fail.
    // Those counts are kept: plays go from 5 to 6 and credits from 7 to 8.
    EXPECT_FALSE(setup_players());
    EXPECT_EQ(game_difficulty, 2);
    EXPECT_EQ(actors.f[A_STYLE][player_slots[0]], STYLE_AMORVINE);
    EXPECT_EQ(high_scores.play_counts[STYLE_AMORVINE][2], 6);
    EXPECT_EQ(high_scores.credits[2], 8);
}

TEST_F(PlayLoopTest, ReplayWithWrongMagicIsNotPlayed)
{
    replay_buffer[0] = 0x11111111;
    replay_length = 500;
    replay_playing = 1;
    const int flips = headless_flip_count();
    EXPECT_EQ(run_game(), 0);
    // No flip took place, so the stream was turned down before any frame was shown.
    EXPECT_EQ(headless_flip_count(), flips);
}
