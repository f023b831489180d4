/*
 * Exercises loading, resetting and saving the high score record through real files, compared byte
 * by byte with expected contents or with the global high_scores. The expected files are built by
 * hand with empty_record and put, which fixes the layout on disk independently of the struct's
 * field names. The fixture clears the global before each test, so what a test finds there came
 * from its own calls.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "foundation/high_scores.h"
#include "platform/headless.h"
#include "../support/temp_folder.h"

namespace {

using Bytes = std::vector<uint8_t>;

class HighScoreFile : public ::testing::Test {
protected:
    void SetUp() override { std::memset(&high_scores, 0, sizeof high_scores); }
    TempFolder folder{"vk_scores"};
};

// Binary mode and stream buffer iterators keep every byte, whitespace included; a missing file
// gives an empty vector.
Bytes read_file(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void write_file(const char* path, const Bytes& b)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Stores v with the low byte first, so 11 becomes 0B 00 00 00. The vector must already hold off +
// 4 bytes, as put never grows it.
void put(Bytes& b, size_t off, int32_t v)
{
    for (int i = 0; i < 4; ++i) b[off + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

Bytes empty_record()
{
    Bytes b(0x9400, 0);
    // Four signature bytes, then the version 11 as a little-endian int; the other 37880 bytes stay
    // zero.
    const uint8_t head[8] = {0x56, 0x4B, 0x53, 0x43, 0x0B, 0, 0, 0};
    std::memcpy(b.data(), head, 8);
    return b;
}

TEST_F(HighScoreFile, FirstStartCreatesTheEmptyRecord)
{
    EXPECT_EQ(load_high_scores(), 0x9400);
    Bytes file = read_file(HIGH_SCORE_FILE);
    EXPECT_EQ(file.size(), 37888u);
    EXPECT_EQ(file, empty_record());
    EXPECT_EQ(std::memcmp(&high_scores, file.data(), file.size()), 0);
}

TEST_F(HighScoreFile, OnlyTheVersionDecides)
{
    // Another magic but version 11: accepted as it stands, not rewritten.
    Bytes file(0x9400, 0x5A);
    // The 0x5A filler covers the rest of the record, so a load that cleared or corrected anything
    // beyond the version would fail the comparison.
    put(file, 0, 0x12345678);
    put(file, 4, 11);
    write_file(HIGH_SCORE_FILE, file);
    EXPECT_EQ(load_high_scores(), 0x9400);
    EXPECT_EQ(std::memcmp(&high_scores, file.data(), file.size()), 0);
    EXPECT_EQ(read_file(HIGH_SCORE_FILE), file);

    // Version 10: everything is lost for an empty record, written at once.
    put(file, 4, 10);
    write_file(HIGH_SCORE_FILE, file);
    EXPECT_EQ(load_high_scores(), 0x9400);
    EXPECT_EQ(read_file(HIGH_SCORE_FILE), empty_record());
    // The accepted file had left 0x5A5A5A5A here, so 0 shows that the record in memory is replaced
    // along with the file.
    EXPECT_EQ(high_scores.total_time_s, 0);
}

TEST_F(HighScoreFile, ShortFileFillsTheRecordFromItsStart)
{
    Bytes file(16, 0);
    put(file, 4, 11);
    put(file, 8, 3600);  // total_time_s
    write_file(HIGH_SCORE_FILE, file);
    // The file holds only four ints, yet the result is the full record size and not the number of
    // bytes read.
    EXPECT_EQ(load_high_scores(), 0x9400);
    EXPECT_EQ(high_scores.total_time_s, 3600);
    EXPECT_EQ(high_scores.play_time_s, 0);
}

TEST_F(HighScoreFile, BoardsSitAtTheirOffsets)
{
    Bytes file = empty_record();
    // STANDARD, two players: 0x180 + 0x1800 + 10 * 0x200 = 0x2D80.
    put(file, 0x2D80, 777000);                      // entry 0's score
    put(file, 0x2D80 + 32 + 4, 0x21);               // entry 1's styles
    put(file, 0x180, 5);                            // NOVICE, style code 1
    put(file, 0x180 + 4 * 0x1800 + 11 * 0x200, 9);  // IMPERIAL, code 12
    write_file(HIGH_SCORE_FILE, file);
    ASSERT_EQ(load_high_scores(), 0x9400);

    // A board starts at 0x180 + difficulty * 0x1800 + (code - 1) * 0x200. For (4, 12) that is byte
    // 0x7780, and the int index is a quarter of it, 0x1DE0.
    ScoreBoard* duet = find_score_board(DIFFICULTY_STANDARD, STYLE_CODE_DUET);
    ASSERT_NE(duet, nullptr);
    EXPECT_EQ(reinterpret_cast<uint8_t*>(duet) - reinterpret_cast<uint8_t*>(&high_scores), 0x2D80);
    EXPECT_EQ(duet->entries[0].score, 777000);
    EXPECT_EQ(duet->entries[1].styles, 0x21);
    EXPECT_EQ(score_board_int_index(DIFFICULTY_STANDARD, STYLE_CODE_DUET) * 4, 0x2D80);
    EXPECT_EQ(find_score_board(0, 1)->entries[0].score, 5);
    EXPECT_EQ(find_score_board(4, 12)->entries[0].score, 9);
    int32_t first;
    std::memcpy(&first, reinterpret_cast<const char*>(&high_scores) + score_board_int_index(4, 12) * 4, 4);
    EXPECT_EQ(first, 9);

    struct Key {
        int d, code;
    };
    // Difficulties run from 0 to 4 and codes from 1 to 12. Without the range check, code 13 of
    // difficulty 0 would land on code 1 of difficulty 1.
    for (Key k : {Key{-1, 1}, Key{5, 1}, Key{0, 0}, Key{0, 13}, Key{2, -4}}) {
        EXPECT_EQ(find_score_board(k.d, k.code), nullptr) << k.d << "," << k.code;
        EXPECT_EQ(score_board_int_index(k.d, k.code), -1);
    }
}

TEST_F(HighScoreFile, SaveWritesTheWholeRecord)
{
    reset_high_scores();
    high_scores.play_counts[6][3] = 2;  // int 8 + 6*5 + 3
    high_scores.credits[3] = 2;
    EXPECT_EQ(save_high_scores(), 0x9400);
    Bytes want = empty_record();
    // This is int 41, byte 164. The header expected in the file must come from reset_high_scores,
    // since SetUp left only zeros.
    put(want, 4 * (8 + 6 * 5 + 3), 2);
    put(want, 0x114 + 4 * 3, 2);
    EXPECT_EQ(read_file(HIGH_SCORE_FILE), want);
}

}  // namespace
