/*
 * Drives the replay stream the way a game does: headers go in with put_replay_int, one word per
 * frame through advance_frame_input, then an ending, a result record and save_replay. Most checks
 * rest on replay_pos, which counts ints in the global replay_buffer. Setting replay_playing to 1
 * and calling begin_replay_stream turns the same buffer into a playback. Because buffer, position,
 * mode and settings are globals, the fixture resets them before each test and puts the settings
 * back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "foundation/input.h"
#include "foundation/replay.h"
#include "foundation/settings.h"
#include "platform/headless.h"
#include "../support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// A file that cannot be opened gives an empty result, not an error, so tests check the size before
// they index into the bytes.
Bytes read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The ints go out in the machine's own byte order, while int_at reads little-endian, so the two
// agree on a little-endian machine. extra_bytes makes the length no multiple of 4; the stream
// closes on return, so a load may follow at once.
void write_ints(const std::string& path, const std::vector<int32_t>& ints, int extra_bytes = 0)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(ints.data()), static_cast<std::streamsize>(ints.size() * 4));
    for (int i = 0; i < extra_bytes; ++i) out.put('\x7f');
}

// The index counts ints, not bytes: index 99 reads bytes 396 to 399. Nothing is bounds-checked
// here. The bytes are joined in an unsigned value so that a high bit in the top byte does not
// shift into a sign.
int32_t int_at(const Bytes& b, size_t index)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(b[4 * index + i]) << (8 * i);
    return static_cast<int32_t>(v);
}

class ReplayStream : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless_reset();
        saved = settings;
        // The record is blanked before the defaults go in, so a field that reset_settings might
        // leave alone cannot carry a value over from an earlier test.
        settings = Settings{};
        reset_settings();
        std::memset(replay_buffer, 0, sizeof replay_buffer);
        replay_playing = 0;
        begin_replay_stream();
    }
    void TearDown() override
    {
        settings = saved;
        replay_playing = 0;
        begin_replay_stream();
    }
    // A recorded game's headers: 33 + 65 ints, the position then at 98.
    void put_headers()
    {
        put_replay_int(REPLAY_MAGIC);
        // Each int holds its own index, so a shifted or skipped int shows up on reading. The
        // version slot needs 11 instead, or replay_is_listed would turn the recording down. The
        // stage header counts from 1001, which keeps it apart from the game header.
        for (int i = 1; i < REPLAY_GAME_HEADER_INTS; ++i) put_replay_int(i == RGH_VERSION ? 11 : i);
        put_replay_int(replay_stage_marker(1));
        for (int i = 1; i < REPLAY_STAGE_HEADER_INTS; ++i) put_replay_int(1000 + i);
    }
    TempFolder folder{"vk_replay"};
    Settings saved;
};

TEST_F(ReplayStream, PutAndGetRoundTripWithinTheBuffer)
{
    put_headers();
    EXPECT_EQ(replay_pos, 98);
    EXPECT_EQ(replay_stage_marker(1), 0x01504552);
    replay_playing = 1;
    // The mode is set first and the stream then restarted at int 0, so the reads below meet the
    // ints just written. They take 33 header ints and one stage marker, which leaves the position
    // at 34.
    begin_replay_stream();
    EXPECT_EQ(get_replay_int(), REPLAY_MAGIC);
    for (int i = 1; i < REPLAY_GAME_HEADER_INTS; ++i) EXPECT_EQ(get_replay_int(), i == RGH_VERSION ? 11 : i);
    EXPECT_EQ(get_replay_int(), 0x01504552);
    EXPECT_EQ(replay_pos, 34);
}

TEST_F(ReplayStream, NeverPastTheBuffer)
{
    // One slot is left: 5 fills it and brings the position to the capacity. From there a read
    // yields QUIT_TAG instead of memory behind the buffer, and a frame neither moves the position
    // nor reports input.
    replay_pos = REPLAY_CAPACITY - 1;
    put_replay_int(5);
    put_replay_int(6);  // dropped
    EXPECT_EQ(replay_pos, REPLAY_CAPACITY);
    EXPECT_EQ(replay_buffer[REPLAY_CAPACITY - 1], 5);
    EXPECT_EQ(get_replay_int(), QUIT_TAG);
    EXPECT_EQ(peek_replay_int(), QUIT_TAG);
    advance_frame_input();
    EXPECT_EQ(replay_pos, REPLAY_CAPACITY);
    EXPECT_EQ(get_player_input(0), 0);
}

TEST_F(ReplayStream, FullRecordingKeepsRoomForItsEndAndSave)
{
    fs::create_directory("replay");
    // Three frames short of the limit, and fullness is asked before each frame, so the loop must
    // run three times and stop exactly on REPLAY_LAST_FRAME_POS.
    replay_pos = REPLAY_LAST_FRAME_POS - 3;
    int frames = 0;
    while (!replay_stream_full()) {
        advance_frame_input();
        ++frames;
    }
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(replay_pos, REPLAY_LAST_FRAME_POS);
    // The play loop then ends the game as by the quit chord.
    mark_quit_frame();
    put_replay_int(RESULT_TAG);
    for (int k = 0; k < SCORE_ENTRY_INTS; ++k) put_replay_int(k + 1);
    // The reserve is used up exactly: the quit tag replaces the last frame's word and steps on by
    // one, the result tag takes one int, the entry takes SCORE_ENTRY_INTS, and only the trailing
    // pad remains.
    EXPECT_EQ(replay_pos, REPLAY_CAPACITY - REPLAY_TRAILING_PAD_INTS);
    // A nonzero value here shows that the pad is saved out of the buffer and not made up as zeros.
    // The file is then as long as the buffer, the largest size that load_replay_file still
    // accepts.
    replay_buffer[REPLAY_CAPACITY - 1] = 0x0BADF00D;  // the last pad int
    EXPECT_EQ(save_replay(), REPLAY_CAPACITY * 4);
    Bytes file = read_file("replay/vkrpy001.rpy");
    ASSERT_EQ(file.size(), static_cast<size_t>(REPLAY_CAPACITY) * 4);
    EXPECT_EQ(std::memcmp(file.data(), replay_buffer, file.size()), 0);
    EXPECT_EQ(int_at(file, REPLAY_LAST_FRAME_POS), QUIT_TAG);
    EXPECT_EQ(load_replay_file("replay/vkrpy001.rpy"), REPLAY_CAPACITY);
}

// A one-player game quit on its 100th frame.
TEST_F(ReplayStream, QuitGameImageAndItsPlayback)
{
    fs::create_directory("replay");
    headless_set_joypad_count(2);
    put_headers();
    std::vector<int32_t> words;
    for (int f = 1; f <= 100; ++f) {
        headless_set_keys(f % 3 == 0 ? 0x10 : 0x0);  // Z every third frame
        headless_set_pad(2, f % 2 == 0 ? 0x6 : 0x0);
        advance_frame_input();
        if (f == 100) mark_quit_frame();
        // A frame first steps the position and then stores its word, so frame 1 lands at int 99
        // and int 98 stays unwritten. On frame 100 the word pushed is already the quit tag; the
        // playback loop breaks before comparing it.
        words.push_back(replay_buffer[98 + f]);
    }
    EXPECT_EQ(get_player_input(0), 0);  // the quit frame reads nothing
    put_replay_int(RESULT_TAG);
    const int32_t entry[8] = {123450, 1, 0x106, 0x13, 4, 17, 9, 0x00010300};
    for (int32_t v : entry) put_replay_int(v);
    // 98 header ints and 100 frames bring the position to 198; the quit steps to 199, the result
    // tag to 200 and the eight entry ints to 208. With 8 pad ints that makes 216 ints, or 864
    // bytes.
    ASSERT_EQ(replay_pos, 208);
    EXPECT_EQ(save_replay(), 864);

    Bytes file = read_file("replay/vkrpy001.rpy");
    ASSERT_EQ(file.size(), 864u);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 4), (Bytes{0xFF, 0x56, 0x4B, 0x52}));
    // Byte 792 is int 198, the slot of frame 100, so the quit tag took the place of that frame's
    // input and the result tag follows without a gap.
    EXPECT_EQ(Bytes(file.begin() + 792, file.begin() + 800), (Bytes{'Q', 'U', 'I', 'T', 'T', 'R', 'E', 'P'}));
    EXPECT_EQ(int_at(file, 99), 0x0);
    // Int 101 is frame 3, the first with the key down. Frame 2 has only the pad, whose bits sit in
    // the upper half of the word, and frame 6 at int 104 has both.
    EXPECT_EQ(int_at(file, 101), 0x110);    // Z: SHOT and SLOW for player 1
    EXPECT_EQ(int_at(file, 100), 0x60000);  // pad 2: LEFT and RIGHT for player 2
    EXPECT_EQ(int_at(file, 104), 0x60110);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(int_at(file, 200 + k), entry[k]);
    EXPECT_EQ(std::memcmp(file.data(), replay_buffer, 864), 0);

    // Played back from the file: the same words, the quit on frame 100.
    std::memset(replay_buffer, 0, sizeof replay_buffer);
    // The buffer was cleared first, so what is read from here on must have come from the file. The
    // result counts ints: 864 / 4 = 216.
    ASSERT_EQ(load_replay_file("replay/vkrpy001.rpy"), 216);
    EXPECT_TRUE(replay_is_listed());
    ScoreEntry summary = replay_summary();
    EXPECT_EQ(std::memcmp(&summary, entry, sizeof entry), 0);
    replay_playing = 1;
    begin_replay_stream();
    // Skipping the 98 header ints leaves the position where it stood when recording of frames
    // began. The first advance then lands on int 99, the word of frame 1.
    for (int i = 0; i < 98; ++i) get_replay_int();
    headless_set_keys(0x7F);  // live devices are not read on playback
    for (int f = 1; f <= 100; ++f) {
        advance_frame_input();
        bool quit = replay_quit_reached();
        ASSERT_EQ(quit, f == 100) << f;
        if (quit) {
            advance_frame_input();
            EXPECT_EQ(get_player_input(0), 0);
            EXPECT_EQ(get_player_input(1), 0);
            break;
        }
        // The word is made unsigned before the split, because shifting a negative int right would
        // smear its sign over the second player's half.
        uint32_t w = static_cast<uint32_t>(words[f - 1]);
        EXPECT_EQ(get_player_input(0), static_cast<int>(w & 0xFFFF));
        EXPECT_EQ(get_player_input(1), static_cast<int>(w >> 16));
    }
    EXPECT_EQ(replay_pos, 199);  // stepped past the tag as the recording did
}

TEST_F(ReplayStream, GameOverKeepsItsLastFrameWordBeforeTheResult)
{
    put_headers();
    for (int f = 1; f <= 10; ++f) {
        headless_set_keys(0x10);
        advance_frame_input();
    }
    // Ten frames after the headers the position is 108, still on the word of frame 10.
    // close_replay_frames has to step past it, or the result tag would overwrite that frame's
    // input.
    const int32_t last_word = replay_buffer[replay_pos];
    ASSERT_NE(last_word, 0);
    close_replay_frames();  // the game-over fade ended the game after frame 10
    put_replay_int(RESULT_TAG);
    EXPECT_EQ(replay_buffer[108], last_word);
    EXPECT_EQ(replay_buffer[109], RESULT_TAG);

    // A playback steps nowhere.
    replay_playing = 1;
    // On playback the stream is only read, so closing the frames must leave the position alone.
    const int pos = replay_pos;
    close_replay_frames();
    EXPECT_EQ(replay_pos, pos);
}

// How a recording's last frame can end: the quit chord, the game-over fade,
// or both on the same frame; at an ordinary length and at a full stream. The
// end records follow the last frame directly, and the file stays loadable.
TEST_F(ReplayStream, EveryEndingPutsItsResultRecordRightAfterTheLastFrame)
{
    fs::create_directory("replay");
    // One row per ending. quit calls mark_quit_frame, fade calls close_replay_frames, and full
    // starts close enough to the limit that the five frames fill the stream.
    struct Case {
        const char* what;
        bool quit, fade, full;
    };
    const Case cases[] = {
        {"quit", true, false, false},
        {"fade", false, true, false},
        {"quit on the fade's last frame", true, true, false},
        {"full stream", true, false, true},
        {"full stream on the fade's last frame", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With old ints all over the buffer, a slot that the ending forgot to write cannot pass as
        // a zero. In the full cases they also lie between headers and frames, and the search for
        // the result tag has to get over them.
        std::memset(replay_buffer, 0x5A, sizeof replay_buffer);  // stale ints of an older game
        begin_replay_stream();
        put_headers();
        if (c.full) replay_pos = REPLAY_LAST_FRAME_POS - 5;
        headless_set_keys(0x10);
        for (int f = 0; f < 5; ++f) advance_frame_input();
        if (c.full) {
            ASSERT_TRUE(replay_stream_full());
        }
        // Index of the last frame's word: 103 at the ordinary length, REPLAY_LAST_FRAME_POS when
        // full. With both endings on one frame the position may still step only once, so the
        // result tag is expected at last + 1 in each case.
        const int last = replay_pos;
        if (c.quit) mark_quit_frame();
        if (c.fade) close_replay_frames();
        put_replay_int(RESULT_TAG);
        for (int k = 0; k < SCORE_ENTRY_INTS; ++k) put_replay_int(k + 1);

        EXPECT_EQ(replay_buffer[last], c.quit ? QUIT_TAG : 0x110);
        EXPECT_EQ(replay_buffer[last + 1], RESULT_TAG);
        EXPECT_EQ(replay_pos, last + 2 + SCORE_ENTRY_INTS);
        EXPECT_LE(replay_pos + REPLAY_TRAILING_PAD_INTS, REPLAY_CAPACITY);
        const int size = save_replay();
        EXPECT_EQ(size, (replay_pos + REPLAY_TRAILING_PAD_INTS) * 4);
        EXPECT_EQ(load_replay_file("replay/vkrpy001.rpy"), size / 4);
        const ScoreEntry e = replay_summary();
        EXPECT_EQ(e.score, 1);
        EXPECT_EQ(e.stage_info, SCORE_ENTRY_INTS);
        // Saving takes the first free number. If the file stayed, the next case would be saved as
        // 002 and the load above would read this case's recording again.
        fs::remove("replay/vkrpy001.rpy");
    }
}

TEST_F(ReplayStream, PlaybackPastTheEndOfTheLoadedStreamReadsQuit)
{
    std::vector<int32_t> ints(120, 0x10);
    ints[0] = REPLAY_MAGIC;
    write_ints("short.rpy", ints);
    // The file fills ints 0 to 119. Bounding reads by the buffer's capacity instead of the loaded
    // length would take this int for one more frame of input.
    replay_buffer[120] = 0x10;  // stale content after the loaded ints
    ASSERT_EQ(load_replay_file("short.rpy"), 120);
    replay_playing = 1;
    begin_replay_stream();
    replay_pos = 118;
    EXPECT_FALSE(replay_quit_reached());
    advance_frame_input();
    EXPECT_EQ(replay_pos, 119);
    EXPECT_EQ(get_player_input(0), 0x10);
    advance_frame_input();
    EXPECT_EQ(peek_replay_int(), QUIT_TAG);
    EXPECT_EQ(get_replay_int(), QUIT_TAG);
    EXPECT_EQ(replay_pos, 120);
    EXPECT_TRUE(replay_quit_reached());
    EXPECT_EQ(get_player_input(0), 0);
    EXPECT_FALSE(replay_stream_full());  // a playback never asks to end for room
}

TEST_F(ReplayStream, QuitMutesOnlyItsOwnFrame)
{
    put_headers();
    headless_set_keys(0x10);
    advance_frame_input();
    mark_quit_frame();
    EXPECT_EQ(get_player_input(0), 0);
    // The next game, even if it moves the position by itself.
    replay_pos = 98;
    advance_frame_input();
    EXPECT_FALSE(replay_quit_frame());
    EXPECT_EQ(get_player_input(0), 0x110);
}

TEST_F(ReplayStream, RecordedQuitIsOnlyLookedForOnPlayback)
{
    put_headers();
    advance_frame_input();
    // The stream is still recording here, so a word that happens to equal the tag must not end the
    // game.
    replay_buffer[replay_pos] = QUIT_TAG;
    EXPECT_FALSE(replay_quit_reached());
    EXPECT_FALSE(replay_quit_frame());
}

TEST_F(ReplayStream, SaveTakesTheFirstFreeNumber)
{
    fs::create_directory("replay");
    for (const char* n : {"replay/vkrpy001.rpy", "replay/vkrpy002.rpy", "replay/vkrpy004.rpy"}) write_ints(n, {1});
    put_headers();
    // Headers without frames: 98 ints and 32 bytes of pad make 424 bytes. Number 003 is the first
    // gap, and the 4-byte file behind it must survive.
    EXPECT_EQ(save_replay(), 98 * 4 + 32);
    EXPECT_EQ(read_file("replay/vkrpy003.rpy").size(), 424u);
    EXPECT_EQ(read_file("replay/vkrpy004.rpy").size(), 4u);

    char name[REPLAY_FILE_NAME_SIZE];
    EXPECT_TRUE(replay_file_name(999, name, sizeof name));
    EXPECT_STREQ(name, "replay/vkrpy999.rpy");
    // Numbers run from 1 to 999. Outside that range the function reports false.
    EXPECT_FALSE(replay_file_name(0, name, sizeof name));
    EXPECT_FALSE(replay_file_name(1000, name, sizeof name));
}

TEST_F(ReplayStream, SaveMakesAMissingReplayFolder)
{
    put_headers();
    EXPECT_EQ(save_replay(), 98 * 4 + 32);
    EXPECT_TRUE(fs::is_directory("replay"));
    EXPECT_EQ((fs::status("replay").permissions() & fs::perms::owner_all), fs::perms::owner_all);
    EXPECT_EQ(read_file("replay/vkrpy001.rpy").size(), 424u);

    // A file in the folder's place is left alone and the save fails.
    fs::remove_all("replay");
    write_ints("replay", {7});
    EXPECT_EQ(save_replay(), -1);
    EXPECT_EQ(read_file("replay").size(), 4u);
}

TEST_F(ReplayStream, LoadsAreBoundedAndChecked)
{
    std::vector<int32_t> header(33, 0);
    header[0] = REPLAY_MAGIC;
    header[8] = 11;

    write_ints("big.rpy", std::vector<int32_t>(REPLAY_CAPACITY + 1, 7));
    // The file holds only sevens and is one int too long, so a 42 that is still here shows that
    // nothing was copied before the refusal.
    replay_buffer[0] = 42;
    EXPECT_EQ(load_replay_file("big.rpy"), -1);
    EXPECT_EQ(replay_buffer[0], 42);  // refused before reading

    write_ints("odd.rpy", header, 3);  // a trailing part int is dropped
    EXPECT_EQ(load_replay_file("odd.rpy"), 33);
    EXPECT_TRUE(replay_is_listed());

    // Only ints 0 to 7 are loaded, while the buffer may still hold the version 11 of the load
    // before. The answer must therefore come from the loaded length, not from what int 8 contains.
    write_ints("tiny.rpy", std::vector<int32_t>(header.begin(), header.begin() + 8));
    EXPECT_EQ(load_replay_file("tiny.rpy"), 8);
    EXPECT_FALSE(replay_is_listed());  // int 8 is missing

    header[8] = 10;
    write_ints("v10.rpy", header);
    EXPECT_EQ(load_replay_file("v10.rpy"), 33);
    EXPECT_FALSE(replay_is_listed());

    EXPECT_EQ(load_replay_file("none.rpy"), -1);
}

TEST_F(ReplayStream, SummaryFromTheFirstResultRecord)
{
    struct Case {
        std::vector<int32_t> ints;
        std::vector<int32_t> want;
    };
    // In the first row a second tag follows the eight ints and must be ignored; without a tag the
    // summary is zero; in the last row only two ints follow the tag and the other six must read as
    // zero.
    const Case cases[] = {
        {{1, RESULT_TAG, 10, 11, 12, 13, 14, 15, 16, 17, RESULT_TAG, 99}, {10, 11, 12, 13, 14, 15, 16, 17}},
        {{1, 2, 3}, {0, 0, 0, 0, 0, 0, 0, 0}},
        {{1, RESULT_TAG, 10, 11}, {10, 11, 0, 0, 0, 0, 0, 0}},  // cut short by the file's end
    };
    for (const Case& c : cases) {
        // The filler after the loaded ints makes a summary that reads beyond the loaded length
        // differ from the expected zeros.
        std::memset(replay_buffer, 0x33, 64 * 4);
        write_ints("s.rpy", c.ints);
        ASSERT_EQ(load_replay_file("s.rpy"), static_cast<int>(c.ints.size()));
        ScoreEntry e = replay_summary();
        EXPECT_EQ(std::memcmp(&e, c.want.data(), sizeof e), 0);
    }
}

}  // namespace
