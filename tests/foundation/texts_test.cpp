/*
 * Pins the display string table from three sides: chosen texts at exact indexes, the complete set
 * of empty entries, and the lookup function's answer for indexes outside the table.
 */
#include <climits>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "tables/display_strings.h"

TEST(DisplayStrings, EntriesAtTheirFixedIndexes)
{
    struct Case {
        int index;
        const char* text;
    };
    // Cases written as a group constant plus an offset fail if either the constant or the table
    // shifts. Escaped bytes keep wide characters apart from their ASCII look-alikes: the
    // full-width colon is EF BC 9A.
    const Case cases[] = {
        {0, "NEW GAME"},
        {7, "QUIT GAME"},
        {10, "FLUUSCREEN MODE"},
        {STR_DIFFICULTY + 3, "DEMONIC"},
        {STR_CHARACTER_NAMES + 2, "amorvine chrome matrix proxy"},
        {STR_CHARACTER_NAMES + 7, "duet play"},
        {STR_LIFE_UP, "LIFE UP"},
        {STR_TALLY_LABELS + 9, "TIME LEFT"},
        {STR_DIFFICULTY_ABBR + 5, "TOTAL"},
        // Full-width colon, ideographic space and full-width C.
        {STR_BOARD_HELP,
         "\xE2\x86\x91\xE2\x86\x93\xEF\xBC\x9A\xE3\x82\xAD\xE3\x83\xA3\xE3\x83\xA9\xE3\x82\xAF\xE3\x82\xBF\xE5\x88\x87"
         "\xE3\x82\x8A\xE6\x9B\xBF\xE3\x81\x88"},
        {90,
         "\xE3\x80\x80\xEF\xBC\xA3\xEF\xBC\x9A\xE5\x90\x84\xE7\xA8\xAE\xE8\xA8\x98\xE9\x8C\xB2\xE8\xA9\xB3\xE7\xB4\xB0"
         "\xE4\xB8\x80\xE8\xA6\xA7"},
        {STR_CHARACTER_DESC + 2, "\xE3\x80\x80重火力広範囲タイプ・初級者向け"},
        {STR_STYLE_DESC + 5, "Circle of Destiny: 耐弾障壁 / Silent Judgement: 貫通連斬\xE3\x80\x80RELOAD:遅"},
        {STR_STYLE_NAMES + 1, "MATRIX RUBY"},
        {STR_STYLE_NAMES + 7, "CRAVENSPIRE"},
        {STR_STYLE_NAMES + 10, "IKARUGA"},
        {STR_LOADING_LINES, "VELKANTHORIS ver0.13"},
        {STR_LOADING_LINES + 1, "DirectX初期化成功"},
        {STR_LOADING_LINES + 5, "ゲーム起動開始..."},
        {STR_RECORD_ROWS, "kalix///RUBY"},
        {151, "CLEAR COUNTS"},
    };
    for (const Case& c : cases) EXPECT_STREQ(display_strings[c.index], c.text) << c.index;
    // Entry 152 repeats the text of entry 2; content is compared, so the two need not share a
    // pointer.
    EXPECT_STREQ(display_strings[152], display_strings[2]);
}

TEST(DisplayStrings, EmptyEntriesAreEmptyAndNoneIsNull)
{
    const int empty[] = {87,  91,  93,  94,  95,  99,  100, 101, 102, 103, 110,
                         118, 119, 136, 137, 153, 154, 155, 156, 157, 158, 159};
    int empties = 0;
    for (int i = 0; i < DISPLAY_STRING_COUNT; ++i) {
        // ASSERT ends the test on a null entry, as the next line reads through the pointer.
        ASSERT_NE(display_strings[i], nullptr) << i;
        if (display_strings[i][0] == '\0') ++empties;
    }
    for (int i : empty) EXPECT_STREQ(display_strings[i], "") << i;
    // The loop above shows the 22 listed entries to be empty; an equal total shows that no other
    // entry is.
    EXPECT_EQ(empties, int(std::size(empty)));
}

TEST(DisplayStrings, LookupOutsideTheTableGivesEmptyText)
{
    for (int i : {-1, DISPLAY_STRING_COUNT, INT_MIN, INT_MAX}) EXPECT_STREQ(display_string(i), "") << i;
    // Compares pointers, not text: inside the table the lookup returns the entry itself.
    EXPECT_EQ(display_string(64), display_strings[64]);
}
