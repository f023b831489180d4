// Structure-aware fuzzing of the three files the game reads back: each int
// of a recorded replay's headers, of the settings file and of the high-score
// image is set to the ends of the int, to -1, 0, 1 and to random values, one
// at a time and in random pairs, and the file goes through the screens that
// read it: the replay list choosing it and its playback, the title menu and
// the configuration screens, the title, score boards and records. Under the
// sanitizer builds any fault stops the run.
//
// The short run is part of the tests. Longer runs by hand, for example
//   VK_FUZZ_VALUES=all VK_FUZZ_SCORE_INTS=all VK_FUZZ_FRAMES=600 VK_FUZZ_SECONDS=600 fuzz_tests
// VK_FUZZ_VALUES   values each int takes one at a time, in turn from the
//                  list, or "all" of them (2)
// VK_FUZZ_RANDOM   random values in the list besides the fixed five: as
//                  many over the whole int and as many small ones (1)
// VK_FUZZ_PAIRS    random pairs per file (24)
// VK_FUZZ_FRAMES   frame words a mutated replay keeps (60)
// VK_FUZZ_SCORE_INTS  high-score ints past the totals taken one at a time:
//                  a number drawn at random, or "all" (32)
// VK_FUZZ_SECONDS  after the above, random pairs until this time is up (0)
// VK_FUZZ_SEED     seed of the random values (1)
// VK_FUZZ_VERBOSE  print every case before it runs
// With clang and -DVK_LIBFUZZER=ON the same cases build as fuzz_files, a
// libFuzzer target (tests/fuzz/libfuzzer_entry.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "../support/temp_folder.h"
#include "file_cases.h"
#include "foundation/high_scores.h"
#include "foundation/replay.h"
#include "foundation/settings.h"
#include "frontend/config_screen.h"

extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace {

int env_int(const char* name, int fallback)
{
    const char* s = std::getenv(name);
    return s != nullptr && *s != '\0' ? std::atoi(s) : fallback;
}

bool env_is(const char* name, const char* value)
{
    const char* s = std::getenv(name);
    return s != nullptr && std::strcmp(s, value) == 0;
}

struct Knobs {
    bool all_values = env_is("VK_FUZZ_VALUES", "all");
    int values_per_int = env_int("VK_FUZZ_VALUES", 2);
    int random_values = env_int("VK_FUZZ_RANDOM", 1);
    int pairs = env_int("VK_FUZZ_PAIRS", 24);
    int frames = env_int("VK_FUZZ_FRAMES", 60);
    bool all_score_ints = env_is("VK_FUZZ_SCORE_INTS", "all");
    int score_ints = env_int("VK_FUZZ_SCORE_INTS", 32);
    int seconds = env_int("VK_FUZZ_SECONDS", 0);
    unsigned seed = unsigned(env_int("VK_FUZZ_SEED", 1));
    bool verbose = std::getenv("VK_FUZZ_VERBOSE") != nullptr;
};

const Knobs& knobs()
{
    static const Knobs k;
    return k;
}

// What the run was doing, for a sanitizer report.
std::string current_case;
void print_current_case() { std::fprintf(stderr, "\nfuzz case: %s\n", current_case.c_str()); }

// The values an int is set to: both ends, -1, 0, 1, then random ones, half
// over the whole int and half small enough to pass range checks.
std::vector<int32_t> values_for(std::mt19937& rng)
{
    std::vector<int32_t> v = {INT32_MIN, -1, 0, 1, INT32_MAX};
    for (int i = 0; i < knobs().random_values; i++) v.push_back(int32_t(rng()));
    for (int i = 0; i < knobs().random_values; i++) v.push_back(int32_t(rng() % 129) - 64);
    return v;
}

int32_t any_value(std::mt19937& rng)
{
    switch (rng() % 4) {
    case 0: {
        const int32_t ends[] = {INT32_MIN, -1, 0, 1, INT32_MAX};
        return ends[rng() % 5];
    }
    case 1: return int32_t(rng() % 129) - 64;
    default: return int32_t(rng());
    }
}

std::string describe(const char* what, const std::vector<IntSet>& sets)
{
    std::string s = what;
    for (const IntSet& x : sets) s += " int " + std::to_string(x.pos) + "=" + std::to_string(x.value);
    return s;
}

struct Tally {
    int runs = 0;
    int accepted = 0;
};

// Every int of fields one at a time, with VK_FUZZ_VALUES values taken in
// turn from the list, then random pairs, then random pairs until
// VK_FUZZ_SECONDS is up. run returns whether the file was accepted.
template <typename Run>
Tally fuzz_fields(const char* what, const std::vector<int>& fields, Run run)
{
    std::mt19937 rng(knobs().seed);
    Tally t;
    const auto start = std::chrono::steady_clock::now();
    auto one = [&](const std::vector<IntSet>& sets) {
        current_case = describe(what, sets);
        if (knobs().verbose) std::fprintf(stderr, "%s\n", current_case.c_str());
        t.runs += 1;
        if (run(sets)) t.accepted += 1;
    };
    for (size_t k = 0; k < fields.size(); k++) {
        const std::vector<int32_t> values = values_for(rng);
        const size_t n = values.size();
        const size_t take = knobs().all_values ? n : std::min(n, size_t(std::max(1, knobs().values_per_int)));
        for (size_t j = 0; j < take; j++) one({{fields[k], values[(k * take + j) % n]}});
    }
    auto pair = [&] {
        const size_t a = rng() % fields.size();
        size_t b = rng() % fields.size();
        if (b == a) b = (b + 1) % fields.size();
        one({{fields[a], any_value(rng)}, {fields[b], any_value(rng)}});
    };
    for (int i = 0; i < knobs().pairs; i++) pair();
    const auto until = start + std::chrono::seconds(knobs().seconds);
    while (std::chrono::steady_clock::now() < until) pair();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s: %d runs over %zu ints in %.1f s, %d accepted\n", what, t.runs, fields.size(), s, t.accepted);
    current_case.clear();
    return t;
}

std::vector<int> range_of(int from, int to)
{
    std::vector<int> v;
    for (int i = from; i < to; i++) v.push_back(i);
    return v;
}

class FileFieldsFuzz : public testing::Test {
protected:
    void SetUp() override
    {
        if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(print_current_case);
    }
    void TearDown() override { end_file_cases(); }

    TempFolder dir{"vk_fuzz"};
};

}  // namespace

// The replay list chooses the mutated file and plays it back; the stream
// keeps a few frames and then quits, as a quit game's file does.
TEST_F(FileFieldsFuzz, ReplayHeadersThroughTheListAndThePlayback)
{
    const std::string fixtures = std::string(VK_SOURCE_DIR) + "/tests/data/replays/";
    for (const char* name : {"duet_quit", "solo_whole_game"}) {
        const Ints base = replay_case_base(fixtures + name + ".rpy", knobs().frames);
        ASSERT_FALSE(base.empty()) << name;
        // The frame words and the quit tag, and the stage header's ints read as
        // frame words after a wrong stage marker.
        const int most_frames = int(base.size()) - REPLAY_FIRST_FRAME_POS - 1 - SCORE_ENTRY_INTS -
                                REPLAY_TRAILING_PAD_INTS + REPLAY_STAGE_HEADER_INTS;
        auto run = [&](const std::vector<IntSet>& sets) {
            const CaseEnd end = run_replay_case(base, sets);
            if (end.accepted) {
                EXPECT_TRUE(end.screens_left) << current_case;
                EXPECT_LE(end.play_flips, most_frames) << current_case;
            }
            return end.accepted;
        };
        // The file as recorded plays to its quit.
        const CaseEnd as_recorded = run_replay_case(base, {});
        ASSERT_TRUE(as_recorded.accepted) << name;
        EXPECT_GE(as_recorded.play_flips, std::min(knobs().frames, 60)) << name;
        const Tally t = fuzz_fields(name, range_of(0, REPLAY_FIRST_FRAME_POS - 1), run);
        EXPECT_GT(t.accepted, 0);
    }
}

// The settings file read at start-up, then the title menu and the
// configuration screen, each row nudged both ways, and the key assignment.
TEST_F(FileFieldsFuzz, SettingsThroughTheTitleAndTheConfiguration)
{
    const Ints base = settings_case_base();
    // As written, the keys lead through every screen and out by EXIT.
    const CaseEnd as_written = run_settings_case(base, {});
    ASSERT_TRUE(as_written.accepted);
    ASSERT_TRUE(as_written.screens_left);
    EXPECT_EQ(settings.p1_buttons.mask[KEY_ROW_SPECIAL], 0x40);
    EXPECT_EQ(settings.p2_buttons.mask[KEY_ROW_SPECIAL], 0x80);
    const Tally t =
        fuzz_fields("settings", range_of(0, int(sizeof(Settings) / 4)),
                    [&](const std::vector<IntSet>& sets) { return run_settings_case(base, sets).accepted; });
    EXPECT_GT(t.accepted, 0);
}

// The high-score file read at start-up, then the title menu, the score
// boards through every difficulty and style filter, and the records.
TEST_F(FileFieldsFuzz, HighScoresThroughTheTitleTheBoardsAndTheRecords)
{
    const Ints base = high_score_case_base();
    // The totals and counts, then score-board ints: all of them, or a sample.
    std::vector<int> fields = range_of(0, 96);
    if (knobs().all_score_ints) {
        fields = range_of(0, HIGH_SCORE_INTS);
    } else {
        std::mt19937 pick(knobs().seed);
        for (int i = 0; i < knobs().score_ints; i++) fields.push_back(96 + int(pick() % (HIGH_SCORE_INTS - 96)));
        // The first entries of a board that holds some.
        for (int i = 0; i < 2 * SCORE_ENTRY_INTS; i++) fields.push_back(score_board_int_index(1, 3) + i);
    }
    const CaseEnd as_written = run_high_score_case(base, {});
    ASSERT_TRUE(as_written.accepted);
    ASSERT_TRUE(as_written.screens_left);
    const Tally t = fuzz_fields("high scores", fields, [&](const std::vector<IntSet>& sets) {
        return run_high_score_case(base, sets).accepted;
    });
    EXPECT_GT(t.accepted, 0);
}
