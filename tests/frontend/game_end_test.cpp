// A live game's last frames through the play loop, the result screen's save
// and the replay list: however the quit chord and the game-over fade meet,
// the stream ends with its last frame (or "QUIT"), then the result record,
// and the saved file lists with this game's summary.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "../foundation/menu_script.h"
#include "../play/game_fixture.h"
#include "../support/temp_folder.h"
#include "screen_fixture.h"
#include "foundation/high_scores.h"
#include "foundation/replay.h"
#include "frontend/game_result.h"
#include "frontend/replay_select.h"

namespace {

constexpr int SCORE = 4321;

// Frame of the loop (1 = the first) on which pad 1 completes the quit chord;
// the chord is built up over the frames before it so PAUSE is never new.
int quit_frame = 0;
int loop_frame = 0;

struct Ending {
    FrameEnd end = FRAME_GO_ON;
    int frames = 0;
    int last_frame_pos = 0;  // where the last frame's word went
};

// A one-player game whose player is out from the start, so the fade comes on
// a known frame; full: the stream fills on the frame given.
Ending play_to_the_end(int full_on_frame)
{
    game_fixture::set_up_machine();
    high_scores = HighScores{};
    high_scores.magic = HIGH_SCORE_MAGIC;
    high_scores.version = HIGH_SCORE_VERSION;
    game_difficulty = settings.difficulty;
    starting_lives = settings.default_lives;
    game_auto_bomb = settings.auto_bomb;
    const int slot = spawn_player(0, CHARACTER_KALIX);
    actors.f[A_STYLE][slot] = STYLE_PEARL;
    actors.f[PL_LIVES][slot] = 0;
    actors.f[A_SCORE][slot] = SCORE;
    headless_set_input_script([](int source) {
        if (source != 1 || quit_frame == 0) return 0;
        if (loop_frame == quit_frame) return int(game_fixture::RAW_QUIT_CHORD);
        if (loop_frame >= quit_frame - 2 && loop_frame < quit_frame)
            return game_fixture::RAW_SHOT | game_fixture::RAW_SPECIAL | game_fixture::RAW_BOMB;
        return 0;
    });
    PlayLoop loop{};
    Ending e;
    if (!begin_play(loop)) return e;
    if (full_on_frame > 0) replay_pos = REPLAY_LAST_FRAME_POS - full_on_frame;
    while (loop.running && e.frames < 1000) {
        loop_frame = e.frames + 1;
        e.end = run_play_frame(loop);
        e.frames += 1;
        if (e.end != FRAME_GO_ON) break;
    }
    e.last_frame_pos = REPLAY_FIRST_FRAME_POS - 1 + e.frames;
    if (full_on_frame > 0) e.last_frame_pos = REPLAY_LAST_FRAME_POS - full_on_frame + e.frames;
    // As the game session ends a game that faded out.
    if (e.end == FRAME_FADED_OUT) close_replay_frames();
    headless_set_input_script(nullptr);
    return e;
}

class GameEnd : public ::testing::Test {
protected:
    void TearDown() override
    {
        quit_frame = 0;
        replay_playing = 0;
        end_screen_test();
    }
};

}  // namespace

TEST_F(GameEnd, QuitAndFadeOnAnyFrameEndTheStreamWithItsResultRecord)
{
    quit_frame = 0;
    const Ending faded = play_to_the_end(0);
    ASSERT_EQ(faded.end, FRAME_FADED_OUT);
    const int fade_end = faded.frames;

    struct Case {
        const char* what;
        int quit_on;
        bool full;
        bool quit, faded;
    };
    const Case cases[] = {
        {"quit on the frame before the fade's last", fade_end - 1, false, true, false},
        {"quit on the fade's last frame", fade_end, false, true, true},
        {"chord after the fade's last frame", fade_end + 1, false, false, true},
        {"stream full on the fade's last frame", 0, true, true, true},
        {"stream full and the chord on the fade's last frame", fade_end, true, true, true},
        {"stream full before the fade", 0, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir("vk_game_end");
        std::memset(replay_buffer, 0x5A, sizeof replay_buffer);  // an older game's ints
        quit_frame = c.quit_on;
        const Ending e = play_to_the_end(c.full ? (c.faded ? fade_end : fade_end - 10) : 0);
        EXPECT_EQ(e.end, c.faded ? FRAME_FADED_OUT : FRAME_GO_ON);
        EXPECT_EQ(e.frames, c.faded ? fade_end : c.full ? fade_end - 10 : c.quit_on);

        MenuScript script;
        script.visits = {pressing({RAW_UP, RAW_SHOT}), pressing({RAW_SHOT})};
        script.install();
        EXPECT_FALSE(run_game_result());

        const int p = e.last_frame_pos;
        EXPECT_EQ(replay_buffer[p] == QUIT_TAG, c.quit);
        EXPECT_NE(replay_buffer[p], 0x5A5A5A5A);
        EXPECT_EQ(replay_buffer[p + 1], RESULT_TAG);
        EXPECT_EQ(replay_buffer[p + 2], SCORE);
        EXPECT_EQ(replay_pos, p + 2 + SCORE_ENTRY_INTS);
        EXPECT_LE(replay_pos + REPLAY_TRAILING_PAD_INTS, REPLAY_CAPACITY);

        // The list reads the file back whole with this game's summary.
        ReplayPage page{};
        page.page_start = 1;
        ASSERT_TRUE(scan_replay_page(page));
        EXPECT_EQ(page.entries, 1);
        EXPECT_EQ(page.error_files, 0);
        EXPECT_EQ(replay_length, replay_pos + REPLAY_TRAILING_PAD_INTS);
        EXPECT_EQ(page.entry[0].summary.score, SCORE);
        EXPECT_EQ(page.entry[0].summary.styles, STYLE_PEARL + 1);
        EXPECT_EQ(page.entry[0].summary.difficulty_level, settings.difficulty * 256 + phase_level);
    }
}
