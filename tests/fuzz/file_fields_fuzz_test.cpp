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
//                  list, or "all" of them (3)
// VK_FUZZ_RANDOM   random values in the list besides the fixed five: as
//                  many over the whole int and as many small ones (1)
// VK_FUZZ_PAIRS    random pairs per file (24)
// VK_FUZZ_FRAMES   frame words a mutated replay keeps (60)
// VK_FUZZ_SCORE_INTS  high-score ints past the totals taken one at a time:
//                  a number drawn at random, or "all" (32)
// VK_FUZZ_SECONDS  after the above, random pairs until this time is up (0)
// VK_FUZZ_SEED     seed of the random values (1)
// VK_FUZZ_VERBOSE  print every case before it runs
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "../support/temp_folder.h"
#include "foundation/frame.h"
#include "foundation/game_state.h"
#include "foundation/high_scores.h"
#include "foundation/input.h"
#include "foundation/replay.h"
#include "foundation/settings.h"
#include "frontend/config_screen.h"
#include "frontend/replay_select.h"
#include "frontend/score_boards.h"
#include "frontend/screens.h"
#include "frontend/title_menu.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "play/pools.h"

extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace {

namespace fs = std::filesystem;
using Ints = std::vector<int32_t>;

// Raw pad words under the default button map.
enum : int {
    DOWN = PAD_DOWN,
    LEFT = PAD_LEFT,
    RIGHT = PAD_RIGHT,
    UP = PAD_UP,
    SHOT = 0x10,
    SPECIAL = 0x20,
    BOMB = 0x40,
};

// A screen whose keys a mutated file has moved elsewhere never leaves by
// itself: the window closes after this many reads of a device.
constexpr int DEVICE_READS_PER_SCREEN = 4000;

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
    int values_per_int = env_int("VK_FUZZ_VALUES", 3);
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

// Menu words: press i of the screen now running comes on the screen's frame
// 4 + 2i, with an empty frame between presses so each one is new. Frames are
// counted by the reads of the first device, as screens restart frame_count.
struct ScreenKeys {
    std::vector<int> presses;
    int reads = 0;
    int frame = 0;

    void install()
    {
        headless_set_input_script([this](int source) {
            if (++reads > DEVICE_READS_PER_SCREEN) headless_close_window();
            if (source != settings.device_types[0]) return 0;
            const int f = ++frame;
            if (f >= 4 && f % 2 == 0 && (f - 4) / 2 < int(presses.size())) return presses[size_t((f - 4) / 2)];
            return 0;
        });
    }
    // headless_reset drops the script: each screen installs it again.
    void next(std::vector<int> words)
    {
        presses = std::move(words);
        reads = frame = 0;
        install();
    }
};

struct Mutation {
    int pos;
    int32_t value;
};

struct Tally {
    int runs = 0;
    int accepted = 0;  // replay: played back; files: read as they were
};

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

std::string describe(const char* what, const std::vector<Mutation>& m)
{
    std::string s = what;
    for (const Mutation& x : m) s += " int " + std::to_string(x.pos) + "=" + std::to_string(x.value);
    return s;
}

// Every int in fields one at a time with every value, then random pairs,
// then random pairs until VK_FUZZ_SECONDS is up.
template <typename Run>
Tally fuzz_fields(const char* what, const std::vector<int>& fields, Run run)
{
    std::mt19937 rng(knobs().seed);
    Tally t;
    auto one = [&](const std::vector<Mutation>& m) {
        current_case = describe(what, m);
        if (knobs().verbose) std::fprintf(stderr, "%s\n", current_case.c_str());
        t.runs += 1;
        if (run(m)) t.accepted += 1;
    };
    for (size_t k = 0; k < fields.size(); k++) {
        const std::vector<int32_t> values = values_for(rng);
        const size_t n = values.size();
        const size_t take = knobs().all_values ? n : std::min(n, size_t(std::max(1, knobs().values_per_int)));
        for (size_t j = 0; j < take; j++) one({{fields[k], values[(k * take + j) % n]}});
    }
    auto pair = [&] {
        const int a = fields[rng() % fields.size()];
        int b = fields[rng() % fields.size()];
        if (b == a) b = fields[(size_t(b) + 1) % fields.size()];
        one({{a, any_value(rng)}, {b, any_value(rng)}});
    };
    for (int i = 0; i < knobs().pairs; i++) pair();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(knobs().seconds);
    while (std::chrono::steady_clock::now() < until) pair();
    std::printf("%s: %d runs over %zu ints, %d accepted\n", what, t.runs, fields.size(), t.accepted);
    return t;
}

void write_file(const fs::path& path, const void* data, size_t bytes)
{
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(static_cast<const char*>(data), std::streamsize(bytes));
}

Ints read_ints(const fs::path& path)
{
    std::ifstream f(path, std::ios::binary);
    Ints v;
    int32_t x;
    while (f.read(reinterpret_cast<char*>(&x), 4)) v.push_back(x);
    return v;
}

std::vector<int> range_of(int from, int to)
{
    std::vector<int> v;
    for (int i = from; i < to; i++) v.push_back(i);
    return v;
}

// Headless, no pixels, default settings; nothing of the last case is left
// but what the files hold.
void fresh_machine()
{
    headless_reset();
    headless_set_no_raster(true);
    settings = Settings{};
    reset_settings();
    input_bits = previous_input = 0;
    replay_playing = 0;
    replay_length = 0;
    reset_actors();
    reset_object_pools();
}

class FileFieldsFuzz : public testing::Test {
protected:
    void SetUp() override
    {
        if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(print_current_case);
    }
    void TearDown() override
    {
        headless_set_input_script(nullptr);
        replay_playing = 0;
        current_case.clear();
        ShutDownLibrary();
    }

    TempFolder dir{"vk_fuzz"};
    ScreenKeys keys;
};

}  // namespace

// The replay list chooses the mutated file and plays it back; the stream
// keeps a few frames and then quits, as a quit game's file does.
TEST_F(FileFieldsFuzz, ReplayHeadersThroughTheListAndThePlayback)
{
    const std::string fixtures = std::string(VK_SOURCE_DIR) + "/tests/data/replays/";
    fs::create_directories("replay");
    for (const char* name : {"duet_quit", "solo_whole_game"}) {
        const Ints recorded = read_ints(fixtures + name + ".rpy");
        const int keep = REPLAY_FIRST_FRAME_POS + knobs().frames;
        ASSERT_GT(int(recorded.size()), keep) << name;
        Ints base(recorded.begin(), recorded.begin() + keep);
        base.push_back(QUIT_TAG);
        base.push_back(RESULT_TAG);
        base.insert(base.end(), SCORE_ENTRY_INTS + REPLAY_TRAILING_PAD_INTS, 0);

        int longest = 0;
        auto run = [&](const std::vector<Mutation>& m) {
            Ints file = base;
            for (const Mutation& x : m) file[size_t(x.pos)] = x.value;
            write_file("replay/vkrpy001.rpy", file.data(), file.size() * 4);
            fresh_machine();
            keys.next({SHOT});
            if (run_replay_select() || replay_playing == 0) return false;
            keys.next({});
            const int before = headless_flip_count();
            EXPECT_EQ(run_game(), 0) << current_case;
            longest = std::max(longest, headless_flip_count() - before);
            return true;
        };
        // The file as recorded plays.
        ASSERT_TRUE(run({})) << name;
        const Tally t = fuzz_fields(name, range_of(0, REPLAY_FIRST_FRAME_POS - 1), run);
        EXPECT_GT(t.accepted, 0);
        // Every playback ended with its stream (a wrong stage marker reads
        // the stage header's ints as frame words).
        EXPECT_LE(longest, knobs().frames + REPLAY_STAGE_HEADER_INTS) << name;
    }
}

// The settings file read at start-up, then the title menu and the
// configuration screen, each row nudged both ways, and the key assignment.
TEST_F(FileFieldsFuzz, SettingsThroughTheTitleAndTheConfiguration)
{
    fresh_machine();
    settings.window_mode = SCREEN_WINDOW;
    const Settings base = settings;
    std::vector<int> config_keys;
    for (int row = CONFIG_DEFAULT_LIVES; row < CONFIG_KEY_ASSIGN; row++) {
        config_keys.insert(config_keys.end(), {RIGHT, LEFT, LEFT, RIGHT, DOWN});
    }
    // On KEY ASSIGN: a new SPECIAL button for player 1, then its EXIT row.
    config_keys.insert(config_keys.end(), {SHOT, DOWN, BOMB, LEFT, 0x80, UP, UP, SHOT});
    config_keys.insert(config_keys.end(), 20, 0);  // its fade-out
    config_keys.insert(config_keys.end(), {DOWN, SHOT});

    bool screens_left = false;
    auto run = [&](const std::vector<Mutation>& m) {
        Ints file(sizeof(Settings) / 4);
        std::memcpy(file.data(), &base, sizeof base);
        for (const Mutation& x : m) file[size_t(x.pos)] = x.value;
        write_file(SETTINGS_FILE, file.data(), file.size() * 4);
        fresh_machine();
        settings = Settings{};
        EXPECT_EQ(load_settings(), int(sizeof(Settings)));
        const bool kept = std::memcmp(&settings, file.data(), sizeof settings) == 0;
        keys.next({DOWN, DOWN, DOWN, SHOT});
        screens_left = false;
        if (run_title_menu() != TITLE_CONFIG) return kept;
        keys.next(config_keys);
        screens_left = !run_config_screen();
        return kept;
    };
    // As written, the keys lead through every screen and out by EXIT.
    ASSERT_TRUE(run({}));
    ASSERT_TRUE(screens_left);
    EXPECT_EQ(settings.p1_buttons.mask[KEY_ROW_SPECIAL], BOMB);
    const Tally t = fuzz_fields("settings", range_of(0, int(sizeof(Settings) / 4)), run);
    EXPECT_GT(t.accepted, 0);
}

// The high-score file read at start-up, then the title menu, the score
// boards through every difficulty and style filter, and the records.
TEST_F(FileFieldsFuzz, HighScoresThroughTheTitleTheBoardsAndTheRecords)
{
    fresh_machine();
    std::memset(&high_scores, 0, sizeof high_scores);
    high_scores.magic = HIGH_SCORE_MAGIC;
    high_scores.version = HIGH_SCORE_VERSION;
    high_scores.total_time_s = 86400;
    high_scores.play_time_s = 3600;
    high_scores.total_score_billions = 2;
    high_scores.total_score_units = 123456789;
    for (int d = 0; d < 4; d++) {
        high_scores.credits[d] = 10 + d;
        for (int s = 0; s < 7; s++) high_scores.play_counts[s][d] = s + d;
        for (int code : {1, 3, 7, int(STYLE_CODE_DUET)}) {
            ScoreBoard* board = find_score_board(d, code);
            for (int e = 0; e < 4; e++) {
                const int styles = code == STYLE_CODE_DUET ? 7 | (3 << 4) : code;
                board->entries[e] = {100000 * (4 - e), styles, d * 256 + 6 + e, 3 + 16, e, 40 + e, 8, (1 << 8) | e};
            }
        }
    }
    const HighScores base = high_scores;

    // The totals and counts, then score-board ints: all of them, or a sample.
    std::vector<int> fields = range_of(0, 96);
    if (knobs().all_score_ints) {
        fields = range_of(0, HIGH_SCORE_INTS);
    } else {
        std::mt19937 pick(knobs().seed);
        for (int i = 0; i < knobs().score_ints; i++) fields.push_back(96 + int(pick() % (HIGH_SCORE_INTS - 96)));
        // The first entries of the boards that hold some.
        for (int i = 0; i < 2 * SCORE_ENTRY_INTS; i++) fields.push_back(score_board_int_index(1, 3) + i);
    }

    std::vector<int> board_keys;
    for (int i = 0; i < 6; i++) board_keys.insert(board_keys.end(), {RIGHT, 0});
    for (int i = 0; i < 13; i++) board_keys.insert(board_keys.end(), {DOWN, 0});
    board_keys.insert(board_keys.end(), {LEFT, UP, BOMB, 0, 0, SHOT});
    board_keys.insert(board_keys.end(), 20, 0);  // the records' fade-out
    board_keys.push_back(SHOT);

    bool screens_left = false;
    auto run = [&](const std::vector<Mutation>& m) {
        Ints file(HIGH_SCORE_INTS);
        std::memcpy(file.data(), &base, sizeof base);
        for (const Mutation& x : m) file[size_t(x.pos)] = x.value;
        write_file(HIGH_SCORE_FILE, file.data(), file.size() * 4);
        fresh_machine();
        std::memset(&high_scores, 0, sizeof high_scores);
        EXPECT_EQ(load_high_scores(), HIGH_SCORE_SIZE);
        const bool kept = std::memcmp(&high_scores, file.data(), sizeof high_scores) == 0;
        // Both hidden filters shown in some runs.
        settings.show_imperial = m.empty() ? 0 : m[0].pos % 2;
        settings.show_third_character = m.empty() ? 0 : m[0].value % 2;
        keys.next({DOWN, SHOT});
        screens_left = false;
        if (run_title_menu() != TITLE_RESULT) return kept;
        keys.next(board_keys);
        screens_left = !run_score_boards(0, 0);
        return kept;
    };
    ASSERT_TRUE(run({}));
    ASSERT_TRUE(screens_left);
    const Tally t = fuzz_fields("high scores", fields, run);
    EXPECT_GT(t.accepted, 0);
}
