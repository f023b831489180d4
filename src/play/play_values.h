// The play-wide values in one list: what a game start does to each, and which
// of them the replay tests' state hash takes. start_game and the result
// counters' reset are built from it, so a new value is added here once.
#pragma once

#include <cstdint>

enum PlayValueStart : uint8_t {
    SET_BY_START_GAME,  // start_game sets it to start_value
    RESULT_COUNTER,     // zeroed by run_game before start_game; read by the result screen
    SET_ELSEWHERE,      // set for a game by its own code (see its row)
};

// Taken by the replay fixtures' state hash, in list order: adding one to the
// hash, or moving one, changes every recorded hash.
enum PlayValueHash : bool { NOT_HASHED = false, HASHED = true };

struct PlayValue {
    int* ints;      // count ints from here, or nullptr for a one-byte switch
    uint8_t* byte;  // the one-byte switch
    int count;
    PlayValueStart start;
    int start_value;
    PlayValueHash hash;

    constexpr PlayValue(int& v, PlayValueStart s, int value, PlayValueHash h)
        : ints(&v), byte(nullptr), count(1), start(s), start_value(value), hash(h)
    {}
    template <int N>
    constexpr PlayValue(int (&v)[N], PlayValueStart s, int value, PlayValueHash h)
        : ints(v), byte(nullptr), count(N), start(s), start_value(value), hash(h)
    {}
    constexpr PlayValue(uint8_t& v, PlayValueStart s, int value, PlayValueHash h)
        : ints(nullptr), byte(&v), count(1), start(s), start_value(value), hash(h)
    {}

    int read() const { return ints != nullptr ? ints[0] : *byte; }
    void set(int v) const
    {
        if (ints == nullptr) {
            *byte = static_cast<uint8_t>(v);
            return;
        }
        for (int i = 0; i < count; i++) ints[i] = v;
    }
};

constexpr int PLAY_WIDE_VALUE_COUNT = 43;
constexpr int HASHED_PLAY_VALUE_COUNT = 17;
extern const PlayValue play_wide_values[PLAY_WIDE_VALUE_COUNT];

// Sets every value of that kind to its start value.
void reset_play_values(PlayValueStart which);
