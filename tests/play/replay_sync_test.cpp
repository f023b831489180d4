/*
 * Records the game and stage headers of a replay into replay_buffer, then plays them back whole,
 * altered or cut short. The same two sync functions write or read depending on replay_playing, so
 * the tests set that flag and the stream length before calling them. Most tests record a known
 * two-player game, change one int and look at the verdict or at the restored globals and actor
 * fields. The refusal tests rely on the game header's sync also judging the stage header that
 * follows it, before any player is restored from it.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include <vector>

#include "game_fixture.h"
#include "play/replay_sync.h"

using namespace game_fixture;

namespace {

// Shared steps for recording and replaying headers. record_two has to run before play_headers,
// which reads whatever the buffer holds.
class ReplayHeaders : public testing::Test {
protected:
    void SetUp() override
    {
        set_up_machine();
        // A nonzero filler tells an int recorded as 0 from one that was not written at all.
        for (int32_t& v : replay_buffer) v = 0x5A5A5A5A;
    }
    void TearDown() override { replay_playing = 0; }

    // A two-player recording's headers, as the loop writes them.
    static void record_two()
    {
        const int a = spawn_player(0, CHARACTER_KALIX);
        const int b = spawn_player(1, CHARACTER_AMORVINE);
        actors.f[A_STYLE][a] = STYLE_JET;
        actors.f[A_STYLE][b] = STYLE_AMORVINE;
        actors.f[A_SCORE][b] = 4321;
        // 2, 4 and 11 differ from each other and lie inside the ranges playback accepts, so
        // swapped fields show and the unaltered recording plays.
        game_difficulty = 2;
        starting_lives = 4;
        game_auto_bomb = SWITCH_ON;
        phase_level = 11;
        headless_set_clock(5555);
        replay_playing = 0;
        ASSERT_TRUE(sync_game_header());
        ASSERT_TRUE(sync_stage_header(1));
    }
    // Plays the buffer's headers back into an empty pool.
    static bool play_headers(int length = REPLAY_FIRST_FRAME_POS + 1)
    {
        // With the actors cleared, any player found after playback must have come from the buffer.
        reset_actors();
        replay_length = length;
        replay_playing = 1;
        const bool ok = sync_game_header();
        if (ok) sync_stage_header(1);
        // The result is the game header's verdict alone. A test that needs the stage header's own
        // verdict calls sync_stage_header itself.
        return ok;
    }
    static int snapshot_pos(int p, int field)
    {
        // A snapshot begins with field 1, hence the - 1: field 1 sits on the snapshot's first int.
        // Field 0 is not stored and must not be passed, as it would give the int before the
        // snapshot.
        return REPLAY_GAME_HEADER_INTS + (p == 0 ? RSH_P1_SNAPSHOT : RSH_P2_SNAPSHOT) + field - 1;
    }
};

}  // namespace

TEST_F(ReplayHeaders, RecordingWritesBothHeaders)
{
    record_two();
    const int a = player_slots[0], b = player_slots[1];
    const std::vector<int32_t> game(replay_buffer, replay_buffer + 9);
    EXPECT_EQ(game, (std::vector<int32_t>{REPLAY_MAGIC, a, STYLE_JET, b, STYLE_AMORVINE, 2, 4, SWITCH_ON, 11}));
    // The rest of the 33-int game header is written as zeros, so no filler from the buffer ends up
    // in a recording.
    for (int i = 9; i < 33; i++) EXPECT_EQ(replay_buffer[i], 0) << i;
    EXPECT_EQ(replay_buffer[33], 0x01504552);
    EXPECT_EQ(replay_buffer[34], 5555);
    EXPECT_EQ(replay_buffer[35], 11);
    for (int f = 1; f < POOL_FIELDS; f++) {
        EXPECT_EQ(replay_buffer[snapshot_pos(0, f)], actors.f[f][a]) << f;
        EXPECT_EQ(replay_buffer[snapshot_pos(1, f)], actors.f[f][b]) << f;
    }
    // The stage header takes ints 33 to 97, so recording goes on at 98.
    EXPECT_EQ(replay_pos, 98);
    EXPECT_EQ(replay_buffer[98], 0x5A5A5A5A);  // never written
}

TEST_F(ReplayHeaders, AbsentPlayerRecordsZerosAndIsNotRecreated)
{
    spawn_player(0, CHARACTER_KALIX);
    starting_lives = 3;  // a live game's copies of the settings
    // Playback refuses 0 for the lives and for the level, so both need a real value before the
    // headers are recorded.
    phase_level = 6;
    replay_playing = 0;
    ASSERT_TRUE(sync_game_header());
    ASSERT_TRUE(sync_stage_header(1));
    EXPECT_EQ(replay_buffer[RGH_P2_SLOT], 0);
    EXPECT_EQ(replay_buffer[RGH_P2_STYLE], 0);
    for (int f = 1; f < POOL_FIELDS; f++) EXPECT_EQ(replay_buffer[snapshot_pos(1, f)], 0);

    // A one-player replay after a two-player game leaves player 2 without a slot.
    player_slots[1] = 9;
    ASSERT_TRUE(play_headers());
    EXPECT_EQ(player_slots[1], 0);
    // An absent player's snapshot still takes its full room, so the position after the headers is
    // the same as for two players.
    EXPECT_EQ(replay_pos, 98);
}

TEST_F(ReplayHeaders, PlaybackRecreatesPlayersAtTheirSlotsWithTheirFields)
{
    record_two();
    const int a = player_slots[0], b = player_slots[1];
    std::vector<int> fields_b;
    for (int f = 0; f < POOL_FIELDS; f++) fields_b.push_back(actors.f[f][b]);
    // Zeroing these globals shows that the values checked below come from the stream and are not
    // left over from recording.
    game_difficulty = starting_lives = game_auto_bomb = phase_level = 0;
    ASSERT_TRUE(play_headers());
    EXPECT_EQ(player_slots[0], a);
    EXPECT_EQ(player_slots[1], b);
    EXPECT_EQ(actors.f[A_CHARACTER][a], CHARACTER_KALIX);
    EXPECT_EQ(actors.f[A_STYLE][a], STYLE_JET);
    // This loop starts at field 0, which the stream does not hold: recreating the player has to
    // set it before the snapshot fills the others.
    for (int f = 0; f < POOL_FIELDS; f++) EXPECT_EQ(actors.f[f][b], fields_b[size_t(f)]) << f;
    EXPECT_EQ((std::vector<int>{game_difficulty, starting_lives, game_auto_bomb, phase_level}),
              (std::vector<int>{2, 4, SWITCH_ON, 11}));
}

TEST_F(ReplayHeaders, FileValuesThatCouldNotHaveBeenRecordedRefuseThePlayback)
{
    struct Case {
        const char* what;
        int pos;
        int value;
    };
    const int style_1 = snapshot_pos(0, A_STYLE);
    // Some of these values are valid in themselves and refused for disagreeing with the rest.
    // STYLE_RUBY is a playable style, but the game header says STYLE_JET for that player. The
    // limits are inclusive: x may reach 65536 and fails at 65537, a count fails at 1048577, and a
    // drift fails at -1025.
    const Case cases[] = {
        {"wrong magic", RGH_MAGIC, 0x12345678},
        {"slot 3", RGH_P1_SLOT, 3},
        {"slot 125", RGH_P2_SLOT, 125},
        {"negative slot", RGH_P1_SLOT, -4},
        {"style 7", RGH_P1_STYLE, 7},
        {"negative style", RGH_P2_STYLE, -1},
        {"snapshot style", style_1, STYLE_RUBY},
        {"snapshot character", snapshot_pos(0, A_CHARACTER), CHARACTER_AMORVINE},
        {"snapshot player number", snapshot_pos(1, PL_NUMBER), 0},
        // Values no game reaches, on which play's arithmetic would overflow.
        {"x far off", snapshot_pos(0, A_X), (1 << 16) + 1},
        {"a count beyond any game", snapshot_pos(1, A_COMBO), (1 << 20) + 1},
        {"drift too fast", snapshot_pos(1, A_VY), -(1 << 10) - 1},
        {"facing 2", snapshot_pos(0, A_FACING), 2},
        {"gun toggle at the int's end", snapshot_pos(0, PL_GUN_TOGGLE), INT32_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh recording, so a refusal can be put down to the one int
        // changed.
        set_up_machine();
        record_two();
        replay_buffer[c.pos] = c.value;
        EXPECT_FALSE(play_headers());
    }
    set_up_machine();
    record_two();
    replay_buffer[RGH_P2_SLOT] = replay_buffer[RGH_P1_SLOT];
    EXPECT_FALSE(play_headers()) << "two players on one slot";
    set_up_machine();
    record_two();
    EXPECT_FALSE(play_headers(REPLAY_FIRST_FRAME_POS - 2)) << "a stream that ends in its stage header";

    // Other snapshot values are used as they stand, the reaches' ends too.
    set_up_machine();
    record_two();
    // 999999 lies under the count limit of 1 << 20 = 1048576.
    replay_buffer[snapshot_pos(0, A_SCORE)] = 999999;
    replay_buffer[snapshot_pos(0, A_X)] = 1 << 16;
    replay_buffer[snapshot_pos(1, A_VX)] = -(1 << 10);
    ASSERT_TRUE(play_headers());
    EXPECT_EQ(actors.f[A_SCORE][player_slots[0]], 999999);
    EXPECT_EQ(actors.f[A_X][player_slots[0]], 1 << 16);
    EXPECT_EQ(actors.f[A_VX][player_slots[1]], -(1 << 10));
}

// Each header int that play computes with or indexes by: the values no
// recording holds are refused, the ends of its range play.
TEST_F(ReplayHeaders, HeaderIntsOutsideWhatAGameRecordsAreRefused)
{
    // The level is stored in both headers. This is the stage header's copy.
    const int level_pos = REPLAY_GAME_HEADER_INTS + RSH_PHASE_LEVEL;
    struct Field {
        const char* what;
        int pos;
        std::vector<int> bad, good;
    };
    // Bad values sit just outside each range and at the ends of int, where a check that first adds
    // or subtracts would overflow. Slot 0 is in neither list, since it marks an absent player.
    // When a tested slot is the one player 1 holds, player 1's header slot is moved to a
    // neighbour, so that the two-players-on-one-slot rule does not decide the result.
    const Field fields[] = {
        {"difficulty", RGH_DIFFICULTY, {INT32_MIN, -1, 4, INT32_MAX}, {0, 3}},
        {"lives", RGH_STARTING_LIVES, {INT32_MIN, -1, 0, 6, INT32_MAX}, {1, 5}},
        {"PhaseLevel", level_pos, {INT32_MIN, -1, 0, 22, INT32_MAX}, {1, 21}},
        {"slot", RGH_P2_SLOT, {INT32_MIN, -1, 1, ACTOR_LAST_SLOT + 1, INT32_MAX}, {FIRST_SLOT, ACTOR_LAST_SLOT}},
        {"style", RGH_P1_STYLE, {INT32_MIN, -1, STYLE_AMORVINE + 1, INT32_MAX}, {STYLE_RUBY}},
        {"facing", snapshot_pos(0, A_FACING), {INT32_MIN, -1, 2, INT32_MAX}, {0, 1}},
        {"y", snapshot_pos(1, A_Y), {INT32_MIN, -(1 << 16) - 1, (1 << 16) + 1, INT32_MAX}, {-(1 << 16), 1 << 16}},
        {"age", snapshot_pos(0, A_AGE), {INT32_MIN, (1 << 20) + 1, INT32_MAX}, {-(1 << 20), 1 << 20}},
    };
    for (const Field& f : fields) {
        for (const bool good : {false, true}) {
            for (const int v : good ? f.good : f.bad) {
                SCOPED_TRACE(testing::Message() << f.what << " " << v);
                set_up_machine();
                record_two();
                // A slot or style is good only with a snapshot that matches it.
                if (f.pos == RGH_P2_SLOT && v == player_slots[0])
                    replay_buffer[RGH_P1_SLOT] = v == ACTOR_LAST_SLOT ? v - 1 : v + 1;
                // With the snapshot changed too, a bad style is refused for its range and not for
                // a mismatch, and STYLE_RUBY can pass.
                if (f.pos == RGH_P1_STYLE) replay_buffer[snapshot_pos(0, A_STYLE)] = v;
                replay_buffer[f.pos] = v;
                // The range check and the playback have to agree, or the list would accept a
                // replay that then refuses to play.
                EXPECT_EQ(replay_header_in_range(1), good);
                EXPECT_EQ(play_headers(), good);
                if (good && f.pos == level_pos) {
                    // The game header still holds 11 here, so this shows that the stage header's
                    // level is the one put into use.
                    EXPECT_EQ(phase_level, v);
                }
            }
        }
    }
}

// The replay list judges what a short file holds; a header past its end is
// the playback's to refuse.
TEST_F(ReplayHeaders, ShortStreamsAreJudgedByWhatTheyHold)
{
    record_two();
    replay_buffer[REPLAY_GAME_HEADER_INTS + RSH_PHASE_LEVEL] = 0;
    replay_length = REPLAY_FIRST_FRAME_POS - 2;  // ends inside the stage header
    // The bad PhaseLevel is near the front of the stage header and within the length, yet it is
    // not judged because that header is not there in full.
    EXPECT_TRUE(replay_header_in_range(1));
    replay_length = RGH_STARTING_LIVES;  // ends before the lives
    replay_buffer[RGH_STARTING_LIVES] = 0;
    EXPECT_TRUE(replay_header_in_range(1));
    // The length is a count, so an int at index i is held once the length is i + 1. This one step
    // brings the bad 0 into view.
    replay_length = RGH_STARTING_LIVES + 1;
    EXPECT_FALSE(replay_header_in_range(1));
    // Another stage's header is not read, so its PhaseLevel is not judged.
    record_two();
    replay_buffer[REPLAY_GAME_HEADER_INTS] = replay_stage_marker(2);
    replay_buffer[REPLAY_GAME_HEADER_INTS + RSH_PHASE_LEVEL] = INT32_MAX;
    replay_length = REPLAY_FIRST_FRAME_POS + 1;
    EXPECT_TRUE(replay_header_in_range(1));
    // Asked about stage 2, the same buffer matches its marker, so the INT32_MAX level is now
    // judged and refused.
    EXPECT_FALSE(replay_header_in_range(2));
}

TEST_F(ReplayHeaders, WrongStageMarkerStopsTheStageHeader)
{
    record_two();
    replay_buffer[REPLAY_GAME_HEADER_INTS] = replay_stage_marker(2);
    // The game header in the buffer carries level 11. That phase_level is still 3 at the end shows
    // that neither the game header nor a refused stage header changes it.
    phase_level = 3;
    reset_actors();
    // Any length past the 98 header ints would do: the refusal has to come from the marker, not
    // from a short stream.
    replay_length = 200;
    replay_playing = 1;
    ASSERT_TRUE(sync_game_header());  // the snapshot is not checked: it will not be read
    EXPECT_FALSE(sync_stage_header(1));
    // Just the marker was consumed before the refusal, so reading stops one int into the stage
    // header.
    EXPECT_EQ(replay_pos, REPLAY_GAME_HEADER_INTS + 1);
    EXPECT_EQ(phase_level, 3);
}
