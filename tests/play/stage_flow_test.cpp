/*
 * Drives the stage controller without the rest of the play loop: frame() advances the frame
 * counter and runs the stage timeline, and the tests then read the controller's fields, the global
 * phase state and the headless call log. S_PHASE_TIMER climbs from a negative intro through the
 * phase duration and a tally to the next phase, and several tests set it directly to jump close to
 * an event. start_game has to run before field() is used, since field() looks in controller_slot.
 * The later tests examine the built-in timeline's markers and jumps and step run_timeline_commands
 * through small hand-made tables.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "foundation/images.h"
#include "foundation/sound.h"
#include "game_fixture.h"
#include "play/blasts.h"
#include "tables/enemy_kind_ids.h"
#include "tables/stage_timeline.h"
#include "../support/call_log.h"

using namespace game_fixture;

namespace {

// A made-up picture handle, distinctive enough to recognise the banner in the logged draw calls.
constexpr int BANNER_HANDLE = 7794;

class StageFlow : public testing::Test {
protected:
    void SetUp() override
    {
        set_up_machine();
        image_handles[IMG_INTRO_BANNER] = BANNER_HANDLE;
        time_stop = 0;
        slow_level = 0;
    }
    void TearDown() override
    {
        // The handle table and the call log are global, so they are put back here to keep them
        // from leaking into other tests.
        image_handles[IMG_INTRO_BANNER] = 0;
        headless_call_log_enable(false);
        headless_call_log_clear();
    }
    static int k() { return controller_slot; }
    // Returns a reference, so tests can also write controller fields through it. The slot is
    // looked up on each call and therefore follows controller_slot if a new game moves it.
    static int& field(int f) { return actors.f[f][controller_slot]; }
    // One play frame as far as the stage flow sees it.
    static void frame()
    {
        advance_frame_counter();
        run_stage_timeline();
    }
    static int count_actors(int type)
    {
        int n = 0;
        for (int s = 0; s < ACTOR_SLOTS; s++) n += actors.f[A_TYPE][s] == type;
        return n;
    }
    static std::vector<std::string> calls(const char* prefix) { return calls_starting(prefix); }
};

}  // namespace

TEST_F(StageFlow, PhasesStartOnTheirFramesWithTheirQuotasAndDurations)
{
    start_game();
    struct Start {
        int phase, frame, quota, duration;
    };
    // Phases 2 to 5 begin 2802 frames apart: 2803, 5605, 8407, 11209. The gap covers the intro and
    // the tally as well as the 2400 frames of duration.
    const Start want[] = {{2, 2803, 240, 2400}, {3, 5605, 240, 2400}, {4, 8407, 120, 2400}, {5, 11209, 0, 3000}};
    std::vector<Start> seen;
    // The frame limit ends the loop if a phase never arrives; the size check below then fails
    // instead of the test hanging.
    while (phase < 5 && frame_count < 20000) {
        const int before = phase;
        frame();
        // Quota and duration are read in the very frame the phase number changes, so they must
        // already be loaded by then.
        if (phase != before) seen.push_back({phase, frame_count, field(S_GEM_QUOTA), field(S_PHASE_DURATION)});
        if (phase == 4 && before == 3) {
            EXPECT_EQ(current_bgm, BGM_PHASE4);
        }
    }
    ASSERT_EQ(seen.size(), 4u);
    for (size_t i = 0; i < 4; i++) {
        EXPECT_EQ(seen[i].frame, want[i].frame) << "phase " << want[i].phase;
        EXPECT_EQ(seen[i].quota, want[i].quota) << "phase " << want[i].phase;
        EXPECT_EQ(seen[i].duration, want[i].duration) << "phase " << want[i].phase;
    }
    // The loop stopped on the frame that started phase 5, so the timer still has its fresh intro
    // value.
    EXPECT_EQ(field(S_PHASE_TIMER), -PHASE_INTRO_FRAMES);
}

TEST_F(StageFlow, BannerSlidesInAndLeaves)
{
    struct Case {
        int t, off, upper_y, lower_y, alpha, strips;
    };
    // The two rows of strips mirror each other: upper_y and lower_y add up to 440 in each case,
    // and the lower row's x is 640 minus off, so off -248 puts its first strip at 888.
    const Case cases[] = {
        {-200, -248, 60, 380, 8, 5},
        {-30, -166, 80, 360, 192, 5},
        {-1, -28, -7, 447, 18, 4},
    };
    start_game();
    headless_call_log_enable(true);
    for (const Case& c : cases) {
        while (field(S_PHASE_TIMER) < c.t) frame();
        headless_call_log_clear();
        // The loop above stops with the timer at t, and this frame copies that value to
        // stage_timer before stepping the timer on. The log is cleared in between so that it holds
        // this frame's strips and no others.
        frame();
        SCOPED_TRACE(c.t);
        EXPECT_EQ(stage_timer, c.t);
        EXPECT_EQ(blend_mode_cache, BLEND_ADD);
        EXPECT_EQ(blend_param_cache, c.alpha);
        const auto upper = calls("DrawGraph(");
        const auto lower = calls("DrawMirrorGraph(");
        ASSERT_EQ(upper.size(), size_t(c.strips));
        ASSERT_EQ(lower.size(), size_t(c.strips));
        char want[64];
        std::snprintf(want, sizeof want, "DrawGraph(%d,%d,%d,1)", c.off, c.upper_y, BANNER_HANDLE);
        // The first strip fixes the row's position; the others are checked by number alone.
        EXPECT_EQ(upper[0], want);
        std::snprintf(want, sizeof want, "DrawMirrorGraph(%d,%d,%d,1)", 640 - c.off, c.lower_y, BANNER_HANDLE);
        EXPECT_EQ(lower[0], want);
    }
    // Once the phase runs, nothing more is drawn.
    headless_call_log_clear();
    frame();
    EXPECT_TRUE(calls("DrawGraph(").empty());
}

TEST_F(StageFlow, TimeStopHoldsThePhaseEndUntilItExpires)
{
    const int p = spawn_player(0, CHARACTER_KALIX);
    start_game();
    const int dur = field(S_PHASE_DURATION);
    field(S_PHASE_TIMER) = dur;
    // An arbitrary marker value: if it survives the stopped frames, the stage flow did not publish
    // a new timer value during them.
    stage_timer = 1234;
    time_stop = 3;
    for (int i = 0; i < 6; i++) {
        frame();
        // An upper bound is enough, because the timer's exact value during the stop does not
        // matter as long as it does not get past the phase end.
        EXPECT_LE(field(S_PHASE_TIMER), dur);
    }
    EXPECT_EQ(stage_timer, 1234);
    EXPECT_EQ(fluu_break, 1);
    EXPECT_EQ(count_actors(OBJ_BOMB_BLAST), 0);
    EXPECT_NE(actors.f[A_INVULNERABLE][p], PHASE_END_INVULNERABLE);

    time_stop = 0;
    while (field(S_PHASE_TIMER) <= dur) frame();
    // The end of the phase is handled in the frame whose stage_timer equals the duration, which is
    // why the blast and the invulnerability appear now and not earlier.
    EXPECT_EQ(stage_timer, dur);
    EXPECT_EQ(fluu_break, 0);  // a quota phase ended without its ALTERBREAK
    EXPECT_EQ(count_actors(OBJ_BOMB_BLAST), 1);
    EXPECT_EQ(actors.f[A_INVULNERABLE][p], PHASE_END_INVULNERABLE);
}

TEST_F(StageFlow, ExtraStepAtSlowLevel16CanSkipThePhaseEnd)
{
    const int p = spawn_player(0, CHARACTER_KALIX);
    start_game();
    // One frame at this slow level moves the timer two steps, from dur - 1 to dur + 1. No frame
    // then sees stage_timer equal to dur, so the phase-end work is passed over: no blast, no
    // invulnerability, and fluu_break keeps its 1.
    const int dur = field(S_PHASE_DURATION);
    field(S_PHASE_TIMER) = dur - 1;
    slow_level = 16;
    frame();
    EXPECT_EQ(field(S_PHASE_TIMER), dur + 1);
    slow_level = 0;
    frame();
    EXPECT_EQ(stage_timer, dur + 1);
    EXPECT_EQ(fluu_break, 1);
    EXPECT_EQ(count_actors(OBJ_BOMB_BLAST), 0);
    EXPECT_NE(actors.f[A_INVULNERABLE][p], PHASE_END_INVULNERABLE);
}

TEST_F(StageFlow, NextPhasePaysTheAreaBonusAndTheFluuBreakPool)
{
    struct Case {
        const char* what;
        int from_phase;
        bool fluu;
        int score;
        int want_score, want_life_slots, want_pool;
    };
    // The area bonus is paid on each change: 1000 + 100 = 1100. Entering phase 5 with fluu_break
    // set adds the pool of 5000 for 6100 and one more life slot; without it the pool is emptied
    // unpaid. INT_MAX - 50 plus 100 would overflow, so the score has to stop at INT_MAX.
    const Case cases[] = {
        {"phase 2", 1, true, 1000, 1100, 3, 5000},
        {"phase 5 with FLUU BREAK", 4, true, 1000, 6100, 4, 0},
        {"phase 5 without", 4, false, 1000, 1100, 3, 0},
        {"score saturates", 4, true, INT_MAX - 50, INT_MAX, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Score, life slots and pool change in each case, so the machine is rebuilt to keep one
        // case from feeding the next.
        set_up_machine();
        const int p = spawn_player(0, CHARACTER_KALIX);
        start_game();
        phase = c.from_phase;
        actors.f[A_SCORE][p] = c.score;
        actors.f[A_GEMS][p] = 77;
        area_bonus[0] = 100;
        area_bonus[1] = 999;  // player 2 is absent
        bonus_pool = 5000;
        fluu_break = c.fluu;
        // One past the tally is the value at which the next frame changes phase. The duration is
        // the one start_game loaded, even though phase was overwritten above.
        field(S_PHASE_TIMER) = field(S_PHASE_DURATION) + PHASE_TALLY_FRAMES + 1;
        frame();
        EXPECT_EQ(phase, c.from_phase + 1);
        EXPECT_EQ(actors.f[A_SCORE][p], c.want_score);
        EXPECT_EQ(actors.f[PL_LIFE_SLOTS][p], c.want_life_slots);
        EXPECT_EQ(actors.f[A_GEMS][p], 0);
        EXPECT_EQ(bonus_pool, c.want_pool);
        // Entering phase 5 sets the flag again even if it was lost; the change to phase 2 leaves
        // it as it was.
        EXPECT_EQ(fluu_break, c.from_phase == 4 ? 1 : c.fluu);
        EXPECT_EQ(area_bonus[0], 0);
        EXPECT_EQ(field(S_PHASE_TIMER), -PHASE_INTRO_FRAMES);
        EXPECT_EQ(field(S_CURSOR), find_stage_timeline(phase));
    }
}

TEST_F(StageFlow, FirstWaveBlockRunsTwiceThenOnceAsItsCounterStaysAtTheLimit)
{
    start_game();
    while (field(S_PHASE_TIMER) < 1900) frame();
    // frame() does not move or remove enemies, so the count in the pool is the total spawned so
    // far.
    EXPECT_EQ(count_actors(TYPE_KABOCHA_DART), 18);  // three passes of six
    // Once every later wave is gone as soon as it came, the closing stream
    // begins well before the phase ends.
    while (field(S_PHASE_TIMER) < 2300) {
        // Clear-waits depend on live enemies, and nothing here destroys any, so the counter is
        // zeroed before each frame to let the list move on.
        live_enemies = 0;
        frame();
    }
    EXPECT_GT(count_actors(TYPE_ASSROCK_LEFTWARD), 0);
}

TEST_F(StageFlow, MarkersAndJumpsOfTheBuiltInTimeline)
{
    struct Case {
        int n, want;
    };
    std::vector<int> markers;
    for (int i = 0; i < STAGE_TIMELINE_RECORDS; i++)
        if (stage_timeline[i].op == TL_MARKER) markers.push_back(i);
    ASSERT_EQ(markers.size(), 11u);
    EXPECT_EQ(markers[0], 0);
    // A cursor counts integers, four to a record, so the list after marker record m starts at 4 *
    // (m + 1). Numbers below 1 give the start of the table, and one past the last marker gives -1.
    const Case cases[] = {{-3, 0}, {0, 0}, {1, 4}, {2, 4 * (markers[1] + 1)}, {11, 4 * (markers[10] + 1)}, {12, -1}};
    for (const Case& c : cases) EXPECT_EQ(find_stage_timeline(c.n), c.want) << c.n;
    // Stage 3 phase 1 is the zero record: it waits out its phase.
    const TimelineRecord& after = stage_timeline[markers[10] + 1];
    EXPECT_EQ(after.op, TL_WAIT);
    EXPECT_EQ(after.a3, 0);
    // Every jump lands inside its own list.
    for (size_t m = 0; m + 1 < markers.size(); m++)
        for (int i = markers[m] + 1; i < markers[m + 1]; i++) {
            if (stage_timeline[i].op != TL_COUNT_JUMP) continue;
            // The jump distance is counted in records relative to the jump itself, and landing on
            // a marker would already be outside the list.
            const int to = i + stage_timeline[i].a3;
            EXPECT_GT(to, markers[m]) << "record " << i;
            EXPECT_LT(to, markers[m + 1]) << "record " << i;
        }
}

TEST_F(StageFlow, InterpreterStaysInsideItsTable)
{
    // A wait of 0 never completes, so the last record holds the list where it is.
    const TimelineRecord wait_then_spawn[] = {
        {TL_WAIT, 0, 0, 1}, {TL_SPAWN, TYPE_KABOCHA_DART, 100, 100}, {TL_WAIT, 0, 0, 0}};
    const TimelineRecord random_spawns[] = {{TL_SPAWN, TYPE_KABOCHA_DART, RANDOM_POSITION, RANDOM_POSITION},
                                            {TL_SPAWN, TYPE_KABOCHA_DART, 100, RANDOM_POSITION},
                                            {TL_WAIT_CLEAR, 0, 0, 500}};
    // The first three records name fields 40, -1 and 32 and must have no effect, which for the
    // jump means falling through to the next record. Field 26 is valid, and 7 is no known command.
    const TimelineRecord bad_fields[] = {{TL_SET_FIELD, 40, 5, 0},
                                         {TL_SET_FIELD, -1, 5, 0},
                                         {TL_COUNT_JUMP, 32, 10, -2},
                                         {TL_SET_FIELD, 26, 5, 0},
                                         {7, 0, 0, 0}};
    // The jump distance of 0 leads back to the jump itself, so without a limit on steps one call
    // would repeat it up to a million times.
    const TimelineRecord no_wait_loop[] = {{TL_SET_FIELD, 26, 0, 0}, {TL_COUNT_JUMP, 25, 1000000, 0}};
    const TimelineRecord jump_out[] = {{TL_COUNT_JUMP, 25, 10, -5}, {TL_SPAWN, TYPE_KABOCHA_DART, 0, 0}};
    const TimelineRecord runs_off[] = {{TL_SPAWN, TYPE_KABOCHA_DART, 1, 1}, {TL_SPAWN, TYPE_KABOCHA_DART, 2, 2}};

    set_up_machine();
    start_game();
    const int K = k();
    // The cursor is passed by reference and carries the position from call to call; the return
    // value is the number of commands run in that call.
    int cursor = 0, count = 0;
    headless_call_log_enable(true);

    // A wait of 1 completes at once, but the next record runs next frame.
    EXPECT_EQ(run_timeline_commands(wait_then_spawn, 3, K, cursor, count), 1);
    EXPECT_EQ(cursor, 4);
    EXPECT_EQ(count_actors(TYPE_KABOCHA_DART), 0);
    EXPECT_EQ(run_timeline_commands(wait_then_spawn, 3, K, cursor, count), 2);
    EXPECT_EQ(count_actors(TYPE_KABOCHA_DART), 1);

    // x is drawn before y; a fixed x draws once; the clear-wait ends the frame
    // even though enemies live.
    headless_call_log_clear();
    cursor = count = 0;
    EXPECT_EQ(run_timeline_commands(random_spawns, 3, K, cursor, count), 3);
    EXPECT_EQ(calls("GetRandomUpTo("),
              (std::vector<std::string>{"GetRandomUpTo(608)", "GetRandomUpTo(384)", "GetRandomUpTo(384)"}));
    // Cursor 8 is record 2: the clear-wait was counted as run but keeps its place while enemies
    // live.
    EXPECT_EQ(cursor, 8);

    // Field numbers outside 0..31 are ignored; an unknown command ends the list.
    cursor = count = 0;
    EXPECT_EQ(run_timeline_commands(bad_fields, 5, K, cursor, count), 5);
    // Cursor 16 is record 4, the unknown command. It is counted but not passed, so the next call
    // runs one command and stays there.
    EXPECT_EQ(cursor, 16);
    EXPECT_EQ(actors.f[26][K], 5);
    EXPECT_EQ(run_timeline_commands(bad_fields, 5, K, cursor, count), 1);
    EXPECT_EQ(cursor, 16);

    // A loop without a wait is cut and goes on next frame.
    cursor = count = 0;
    EXPECT_EQ(run_timeline_commands(no_wait_loop, 2, K, cursor, count), TIMELINE_STEPS_PER_FRAME);
    EXPECT_EQ(cursor, 4);

    // A jump off the table leaves the list for good; so does its end.
    actors.f[25][K] = 0;
    cursor = count = 0;
    // Field 25 was counted up by the loop above and has to be back at 0, or the limit of 10 could
    // already be reached and the jump not taken. From record 0 a distance of -5 leads to -5,
    // outside the table, and the cursor becomes -1.
    EXPECT_EQ(run_timeline_commands(jump_out, 2, K, cursor, count), 1);
    EXPECT_EQ(cursor, -1);
    EXPECT_EQ(run_timeline_commands(jump_out, 2, K, cursor, count), 0);
    cursor = 0;
    EXPECT_EQ(run_timeline_commands(runs_off, 2, K, cursor, count), 2);
    EXPECT_EQ(run_timeline_commands(runs_off, 2, K, cursor, count), 0);
    // Record 2 of a two-record table is just past its end, so the call must stop before reading
    // anything.
    cursor = 4 * 2;
    EXPECT_EQ(run_timeline_commands(runs_off, 2, K, cursor, count), 0);
}

TEST_F(StageFlow, ControllerWithoutListRunsNoCommands)
{
    start_game();
    // With timer 0 the phase is running and a list would normally be read, so the cursor of -1 is
    // what keeps the 300 frames free of spawns.
    field(S_CURSOR) = -1;
    field(S_PHASE_TIMER) = 0;
    // The comparison is with the count at this point, so enemies counted earlier do not matter.
    const int spawned = enemies_spawned;
    for (int i = 0; i < 300; i++) frame();
    EXPECT_EQ(enemies_spawned, spawned);
    EXPECT_EQ(field(S_CURSOR), -1);
}
