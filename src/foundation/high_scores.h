// The high-score record and its file "vkhiscore.dat": a byte image of
// HighScores.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr const char* HIGH_SCORE_FILE = "vkhiscore.dat";
constexpr int32_t HIGH_SCORE_MAGIC = 0x43534B56;  // bytes "VKSC"
constexpr int HIGH_SCORE_VERSION = 11;
constexpr int HIGH_SCORE_SIZE = 0x9400;

enum Difficulty : int {
    DIFFICULTY_NOVICE = 0,
    DIFFICULTY_STANDARD = 1,
    DIFFICULTY_ADVANCED = 2,
    DIFFICULTY_DEMONIC = 3,
    DIFFICULTY_IMPERIAL = 4,  // only a records column and a board row
};

// Style + 1 of a single player; two players share one code.
enum StyleCode : int {
    STYLE_CODE_NONE = 0,
    STYLE_CODE_DUET = 11,
    STYLE_CODE_LAST = 12,  // never filled
};
inline int style_code_of(int style) { return style + 1; }

constexpr int BOARD_DIFFICULTIES = 5;
constexpr int BOARD_STYLE_CODES = 12;
constexpr int BOARD_ENTRIES = 16;
constexpr int PLAY_COUNT_STYLES = 10;

// One place on a board; the same 8 ints close a replay after its result tag.
struct ScoreEntry {
    int32_t score;
    int32_t styles;            // bits 0-3 player 1's StyleCode, 4-7 player 2's
    int32_t difficulty_level;  // Difficulty * 256 + final PhaseLevel
    int32_t lives_auto_bomb;   // lives, + 16 with auto bomb ON
    int32_t slowdown_percent;
    int32_t max_hits;
    int32_t max_multiplier;
    int32_t stage_info;  // suffix << 16 | stage << 8 | ALTERBREAKs
};
constexpr int SCORE_ENTRY_INTS = 8;

struct ScoreBoard {
    ScoreEntry entries[BOARD_ENTRIES];  // best first
};

struct HighScores {
    int32_t magic;
    int32_t version;
    int32_t total_time_s;
    int32_t play_time_s;
    int32_t total_shoot_downs;
    int32_t total_gems;
    int32_t total_score_billions;
    int32_t total_score_units;                  // 0..999,999,999
    int32_t play_counts[PLAY_COUNT_STYLES][5];  // [style][difficulty]
    int32_t reserved_e8[6];
    int32_t max_alterbreak[5];
    int32_t credits[5];
    int32_t clear_counts[5];
    int32_t practice_counts[5];
    int32_t reserved_150[12];
    ScoreBoard boards[BOARD_DIFFICULTIES][BOARD_STYLE_CODES];  // [d][code - 1]
    int32_t reserved_tail[1696];
};

static_assert(sizeof(ScoreEntry) == 32);
static_assert(sizeof(ScoreBoard) == 0x200);
static_assert(sizeof(HighScores) == HIGH_SCORE_SIZE);
static_assert(offsetof(HighScores, total_time_s) == 0x008);
static_assert(offsetof(HighScores, play_time_s) == 0x00c);
static_assert(offsetof(HighScores, total_shoot_downs) == 0x010);
static_assert(offsetof(HighScores, total_gems) == 0x014);
static_assert(offsetof(HighScores, total_score_billions) == 0x018);
static_assert(offsetof(HighScores, total_score_units) == 0x01c);
static_assert(offsetof(HighScores, play_counts) == 0x020);
static_assert(offsetof(HighScores, reserved_e8) == 0x0e8);
static_assert(offsetof(HighScores, max_alterbreak) == 0x100);
static_assert(offsetof(HighScores, credits) == 0x114);
static_assert(offsetof(HighScores, clear_counts) == 0x128);
static_assert(offsetof(HighScores, practice_counts) == 0x13c);
static_assert(offsetof(HighScores, reserved_150) == 0x150);
static_assert(offsetof(HighScores, boards) == 0x180);
static_assert(offsetof(HighScores, reserved_tail) == 0x7980);

extern HighScores high_scores;

// The board of difficulty 0..4 and style code 1..12; nullptr outside.
ScoreBoard* find_score_board(int difficulty, int style_code);
// Index of that board's first int in the record (96 + d*1536 + (code-1)*128),
// -1 outside.
int score_board_int_index(int difficulty, int style_code);
constexpr int HIGH_SCORE_INTS = HIGH_SCORE_SIZE / 4;

// Empties the record (magic, version 11) and writes the file; 0x9400.
int reset_high_scores();
// Reads the file; a missing file or another version is replaced by an empty
// record. 0x9400.
int load_high_scores();
// Writes the whole record: 0x9400 or -1.
int save_high_scores();
