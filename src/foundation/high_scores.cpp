/*
 * Keeps the record in one global that is saved and loaded as a whole; loading falls back to an
 * empty record, which is written out at once.
 */
#include "foundation/high_scores.h"

#include <cstring>

#include "foundation/file_io.h"

HighScores high_scores{};

ScoreBoard* find_score_board(int difficulty, int style_code)
{
    if (difficulty < 0 || difficulty >= BOARD_DIFFICULTIES) return nullptr;
    if (style_code < 1 || style_code > BOARD_STYLE_CODES) return nullptr;
    return &high_scores.boards[difficulty][style_code - 1];
}

int score_board_int_index(int difficulty, int style_code)
{
    if (find_score_board(difficulty, style_code) == nullptr) return -1;
    // Counted in 4-byte ints: boards start at 0x180 / 4 = 96, each takes 128, and 12 make a row of
    // 1536. Difficulty 1 with code 11 gives 96 + 1536 + 1280 = 2912.
    return 96 + difficulty * 1536 + (style_code - 1) * 128;
}

int save_high_scores() { return write_whole_file(HIGH_SCORE_FILE, &high_scores, HIGH_SCORE_SIZE); }

int reset_high_scores()
{
    std::memset(&high_scores, 0, sizeof high_scores);
    high_scores.magic = HIGH_SCORE_MAGIC;
    high_scores.version = HIGH_SCORE_VERSION;
    save_high_scores();
    return HIGH_SCORE_SIZE;
}

// Only the version decides; the magic is not checked.
int load_high_scores()
{
    int got = read_whole_file(HIGH_SCORE_FILE, &high_scores, HIGH_SCORE_SIZE);
    if (got >= 0 && high_scores.version == HIGH_SCORE_VERSION) return HIGH_SCORE_SIZE;
    return reset_high_scores();
}
