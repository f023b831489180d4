// The replay stream: every live game's headers, one input word per frame
// and the end records, in one static buffer of ints; and replay files.
#pragma once

#include <cstdint>

#include "foundation/high_scores.h"

constexpr int REPLAY_CAPACITY = 131072;       // ints
constexpr int32_t REPLAY_MAGIC = 0x524B56FF;  // bytes FF 56 4B 52
constexpr int32_t QUIT_TAG = 0x54495551;      // bytes "QUIT"
constexpr int32_t RESULT_TAG = 0x50455254;    // bytes "TREP"
constexpr int REPLAY_VERSION = 11;
constexpr int32_t REPLAY_STAGE_MARKER = 0x00504552;  // + (stage << 24)

constexpr int REPLAY_GAME_HEADER_INTS = 33;
constexpr int REPLAY_STAGE_HEADER_INTS = 65;
constexpr int REPLAY_SNAPSHOT_INTS = 31;  // actor fields 1..31
// Int 98 stays unwritten: the frame counter steps before each word is stored.
constexpr int REPLAY_FIRST_FRAME_POS = 99;
// Ints a save writes after the stream (whatever the buffer holds there).
constexpr int REPLAY_TRAILING_PAD_INTS = 8;

// What must fit after the last frame word: the result tag, its entry and
// the save's trailing pad (a quit tag replaces the frame word itself).
constexpr int REPLAY_END_RESERVE = 1 + SCORE_ENTRY_INTS + REPLAY_TRAILING_PAD_INTS;
// The highest position a frame word may take in a recording.
constexpr int REPLAY_LAST_FRAME_POS = REPLAY_CAPACITY - 1 - REPLAY_END_RESERVE;

// Game header, int by int.
enum ReplayGameField : int {
    RGH_MAGIC = 0,
    RGH_P1_SLOT = 1,
    RGH_P1_STYLE = 2,
    RGH_P2_SLOT = 3,
    RGH_P2_STYLE = 4,
    RGH_DIFFICULTY = 5,
    RGH_STARTING_LIVES = 6,
    RGH_AUTO_BOMB = 7,
    RGH_VERSION = 8,
    RGH_RESERVED = 9,  // 24 zeros up to int 32
};

// Stage header, int by int from its start.
enum ReplayStageField : int {
    RSH_MARKER = 0,
    RSH_SEED = 1,
    RSH_PHASE_LEVEL = 2,
    RSH_P1_SNAPSHOT = 3,   // 31 ints
    RSH_P2_SNAPSHOT = 34,  // 31 ints
};

constexpr int32_t replay_stage_marker(int stage)
{
    return static_cast<int32_t>(static_cast<uint32_t>(REPLAY_STAGE_MARKER) + (static_cast<uint32_t>(stage) << 24));
}

extern int32_t replay_buffer[REPLAY_CAPACITY];
extern int replay_pos;
extern uint8_t replay_playing;
// Ints of the stream that are meaningful: what a recording has written, or
// what a load read. A playback reads QUIT_TAG at and beyond it.
extern int replay_length;

// Position 0 and a fresh quit state; the game header starts here.
void begin_replay_stream();

// Stores one int and moves on; past the buffer's end the int is dropped
// and the position stays.
void put_replay_int(int32_t value);
// Reads one int and moves on; at the stream's end it reads QUIT_TAG and
// the position stays.
int32_t get_replay_int();
// The int at the current position, QUIT_TAG past the stream's end.
int32_t peek_replay_int();

// A recording has reached its last frame word: the live game must end as if
// the quit chord were held.
bool replay_stream_full();

// The quit frame: a live game puts QUIT_TAG over this frame's word. Both
// players read no input on this frame, recording and playing back alike.
void mark_quit_frame();
// On playback: the int at the position is QUIT_TAG (or the stream ended);
// marks the quit frame too.
bool replay_quit_reached();
// Whether the players' input is muted for the quit frame.
bool replay_quit_frame();
// Called by each frame step: a quit mark lasts only for its own frame.
void note_replay_step();
// A live game that ended by its game-over fade: the position still points at
// the last frame's word, so step past it before the result record is put
// (a quit's tag already moved the position on; then it does nothing).
void close_replay_frames();

constexpr char REPLAY_FOLDER[] = "replay";  // the folder of the names below
// "replay/vkrpy%03d.rpy" for n in 1..999 into out (at least 24 bytes);
// false for other numbers.
bool replay_file_name(int n, char* out, int out_size);
constexpr int REPLAY_FILE_NAME_SIZE = 32;
constexpr int REPLAY_MAX_FILES = 999;

// Writes the stream and its trailing pad to the first free number, making
// the replay folder when it is missing. Returns replay_pos * 4 + 32, or -1.
int save_replay();

// Reads a whole replay file into replay_buffer from int 0. Returns the ints
// read (a trailing part int is dropped), or -1 when the file cannot be
// opened or is larger than the buffer (nothing is read then).
int load_replay_file(const char* path);
// After a load: int 8 is present and is the current version.
bool replay_is_listed();
// After a load: the 8 ints after the first RESULT_TAG, zeros when absent.
ScoreEntry replay_summary();
