// Scripted games recorded through the play loop and played back from the
// stream and from a saved file: the state hash must agree after every frame.
// The games in tests/data/replays are played back to their recorded hashes
// under every build; VK_RERECORD_REPLAYS=1 records them anew (only when a
// rule of play changed on purpose).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "game_fixture.h"
#include "foundation/images.h"
#include "play/blasts.h"
#include "play/player_shots.h"
#include "../support/golden.h"
#include "../support/temp_folder.h"

using namespace game_fixture;

namespace {

constexpr int WHOLE_GAME_FRAMES = 13000;

// Weaving flight, tapped shots, throws or slow fields, SLOW MOVE, FLIP TURN
// and an occasional bomb; the pads run the same pattern out of step.
int busy_pad(int f, int pad)
{
    const int g = f + (pad == 1 ? 0 : 97);
    static const int course[] = {RAW_UP, RAW_UP | RAW_RIGHT, RAW_DOWN, RAW_DOWN | RAW_LEFT, RAW_RIGHT, RAW_LEFT};
    int bits = course[(g / 50) % 6];
    if (g % 4 < 2) bits |= RAW_SHOT;
    if (g % 310 == 150) bits |= RAW_SPECIAL;
    if (g % 500 >= 300 && g % 500 < 340) bits |= RAW_SLOW;
    if (g % 230 == 115) bits |= RAW_FLIP;
    if (g % 850 == 800) bits |= RAW_BOMB;
    return bits;
}

// The quit chord is built up over two frames, so PAUSE is never a new press.
Script with_quit(int quit_frame, int quit_pad, Script base)
{
    return [=](int f, int pad) {
        if (pad == quit_pad && f >= quit_frame - 2 && f <= quit_frame)
            return f == quit_frame ? int(RAW_QUIT_CHORD) : RAW_SHOT | RAW_SPECIAL | RAW_BOMB;
        return base(f, pad);
    };
}

// A hit's stun, as the enemy weapons will give it.
void stun(int p)
{
    const int s = player_slots[p];
    if (s > 0 && actors.f[PL_LIVES][s] > 0) actors.f[A_STUN][s] = PLAYER_STUN_FRAMES;
}

// Keeps a player out of reach of enemy weapons for this frame.
void shield(int p)
{
    const int s = player_slots[p];
    if (s > 0 && actors.f[PL_LIVES][s] > 0) actors.f[A_INVULNERABLE][s] = std::max(actors.f[A_INVULNERABLE][s], 2);
}

struct Seen {
    bool thrown = false, blast = false, shot = false;
};

void look(Seen& seen)
{
    for (int s = 0; s < ACTOR_SLOTS; s++) {
        const int t = actors.f[A_TYPE][s];
        seen.thrown |= t == OBJ_THROWN_PROJECTILE;
        seen.blast |= t == OBJ_BOMB_BLAST;
    }
    for (int s = 0; s < OBJECT_SLOTS; s++) seen.shot |= objects.f[O_TYPE][s] == OBJ_PLAYER_SHOT;
}

int first_difference(const GameRun& a, const GameRun& b)
{
    const size_t n = std::min(a.hashes.size(), b.hashes.size());
    for (size_t i = 0; i < n; i++)
        if (a.hashes[i] != b.hashes[i]) return int(i) + 1;
    return a.hashes.size() == b.hashes.size() ? 0 : int(n) + 1;
}

// Saves the stream in a scratch folder and loads it back as the replay list
// would; false when either step failed.
bool save_and_reload()
{
    TempFolder dir("vk-replay");
    mkdir("replay", 0755);
    const int saved = save_replay();
    for (int i = 0; i < REPLAY_CAPACITY; i++) replay_buffer[i] = 0;
    const int loaded = load_replay_file("replay/vkrpy001.rpy");
    return saved > 0 && loaded == saved / 4;
}

const int KALIX_AMORVINE[2] = {CHARACTER_KALIX, CHARACTER_AMORVINE};

}  // namespace

TEST(RecordPlayback, DuetGameToItsEndPlaysBackFromStreamAndFile)
{
    const int style[2] = {STYLE_PEARL, STYLE_AMORVINE};
    Seen seen;
    int phases_seen = 0;
    // Stuns lead to a manual counter bomb (BOMB pressed while stunned), an
    // automatic one at the stun's end, and a lost life once the gauge is low.
    const Events events = [&](int f) {
        if (f == 400) stun(0);
        if (f == 700) stun(1);
        if (f == 1500) stun(1);
        if (f == 2600) stun(0);
        if (f > 300 && f < 2000 && f % 5 == 0) look(seen);
        // The bot never dodges: shield it through the first phase so the game
        // also covers the phase change; enemy fire takes over after that.
        if (f < 3000) shield(0), shield(1);
        phases_seen = std::max(phases_seen, phase);
    };
    const Script script = [](int f, int pad) {
        int bits = busy_pad(f, pad);
        if (pad == 1 && (f == 402 || f == 404)) bits |= RAW_BOMB;
        if (pad == 1 && (f == 401 || f == 403)) bits &= ~RAW_BOMB;
        return bits;
    };
    settings.auto_bomb = SWITCH_OFF;
    const GameRun recorded = record(KALIX_AMORVINE, style, script, WHOLE_GAME_FRAMES, events);
    const int counters[3] = {counter_bombs, bombs_used, misses};

    // The game runs to its game-over fade, however far the players get.
    ASSERT_EQ(recorded.end, FRAME_FADED_OUT) << "frames " << recorded.frames;
    EXPECT_GE(phases_seen, 2);
    EXPECT_GE(counters[0], 1);
    EXPECT_GE(counters[1], 1);
    EXPECT_GE(counters[2], 1);
    EXPECT_TRUE(seen.thrown && seen.blast && seen.shot) << seen.thrown << seen.blast << seen.shot;
    EXPECT_EQ(replay_pos, REPLAY_FIRST_FRAME_POS + recorded.frames - 1);

    // Other settings must not matter: the game's own values come from the header.
    const GameRun from_stream = play_back(WHOLE_GAME_FRAMES, events, [] {
        settings.difficulty = 3;
        settings.default_lives = 5;
        settings.auto_bomb = SWITCH_ON;
    });
    EXPECT_EQ(first_difference(recorded, from_stream), 0);
    EXPECT_EQ(from_stream.final_hash, recorded.final_hash);
    EXPECT_EQ(from_stream.end, FRAME_FADED_OUT);
    EXPECT_EQ((std::vector<int>{counter_bombs, bombs_used, misses}), std::vector<int>(counters, counters + 3));

    ASSERT_TRUE(save_and_reload());
    const GameRun from_file = play_back(WHOLE_GAME_FRAMES, events);
    EXPECT_EQ(first_difference(recorded, from_file), 0);
}

TEST(RecordPlayback, QuitChordOnTheAbsentPlayersDeviceEndsAfterItsFrame)
{
    const int character[2] = {CHARACTER_KALIX, 0};
    const int style[2] = {STYLE_DIAMOND, 0};
    const int quit_frame = 700;
    // Player 1 holds a direction and SHOT into the quit frame.
    const Script script =
        with_quit(quit_frame, 2, [](int f, int pad) { return pad == 1 ? RAW_UP | (f % 2 ? RAW_SHOT : 0) : 0; });
    const GameRun recorded = record(character, style, script, 5000);

    ASSERT_TRUE(recorded.quit);
    EXPECT_EQ(recorded.frames, quit_frame);
    const int quit_pos = REPLAY_FIRST_FRAME_POS + quit_frame - 1;
    EXPECT_EQ(replay_buffer[quit_pos], QUIT_TAG);
    EXPECT_EQ(replay_pos, quit_pos + 1);
    // On the quit frame the player read no input (not the int after the tag).
    EXPECT_EQ(actors.f[PL_LAST_BITS][player_slots[0]], 0);

    const GameRun played = play_back(5000);
    EXPECT_TRUE(played.quit);
    EXPECT_EQ(first_difference(recorded, played), 0);
    EXPECT_EQ(replay_pos, quit_pos + 1);
}

// ---- Fixtures ----

namespace {

struct Fixture {
    const char* name;
    int character[2];
    int style[2];
    Script script;
};

const Fixture FIXTURES[] = {
    {"duet_quit", {CHARACTER_KALIX, CHARACTER_AMORVINE}, {STYLE_RUBY, STYLE_AMORVINE}, with_quit(1800, 1, busy_pad)},
    {"solo_whole_game", {0, CHARACTER_KALIX}, {0, STYLE_EMERALD}, busy_pad},
};

std::string fixture_dir() { return std::string(VK_SOURCE_DIR) + "/tests/data/replays/"; }

struct Expected {
    int frames = -1;
    uint64_t hash = 0;
};

Expected expected_for(const std::string& name)
{
    std::ifstream in(fixture_dir() + "hashes.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream row(line);
        std::string n, hash;
        int frames = 0;
        if (row >> n >> frames >> hash && n == name) return {frames, std::stoull(hash, nullptr, 16)};
    }
    return {};
}

bool rerecord() { return std::getenv("VK_RERECORD_REPLAYS") != nullptr; }

}  // namespace

TEST(ReplayFixtures, PlayBackToTheirRecordedHashes)
{
    if (rerecord()) {
        std::ofstream manifest(fixture_dir() + "hashes.txt");
        manifest << "# name frames final-hash (written by VK_RERECORD_REPLAYS=1 play_tests)\n";
        for (const Fixture& fx : FIXTURES) {
            for (int32_t& v : replay_buffer) v = 0;
            const GameRun r = record(fx.character, fx.style, fx.script, WHOLE_GAME_FRAMES);
            ASSERT_FALSE(r.hashes.empty());
            // As a save writes it: a game-over stream's last word lies in the pad.
            const std::string path = fixture_dir() + fx.name + ".rpy";
            std::ofstream out(path, std::ios::binary);
            out.write(reinterpret_cast<const char*>(replay_buffer),
                      std::streamsize(replay_pos + REPLAY_TRAILING_PAD_INTS) * 4);
            char hash[32];
            std::snprintf(hash, sizeof hash, "%016" PRIx64, r.final_hash);
            manifest << fx.name << ' ' << r.frames << ' ' << hash << '\n';
        }
    }
    for (const Fixture& fx : FIXTURES) {
        SCOPED_TRACE(fx.name);
        const Expected want = expected_for(fx.name);
        ASSERT_GT(want.frames, 0) << "no entry in hashes.txt";
        const std::string path = fixture_dir() + fx.name + ".rpy";
        ASSERT_GT(load_replay_file(path.c_str()), REPLAY_FIRST_FRAME_POS);
        const GameRun r = play_back(WHOLE_GAME_FRAMES);
        EXPECT_EQ(r.frames, want.frames);
        EXPECT_EQ(r.final_hash, want.hash);
    }
}

// One frame of the duet fixture as a player sees it: both characters and
// their panels, enemies, bullets, shots and sparks over the stage, drawn
// with the generated pictures through the whole play loop.
TEST(ReplayFixtures, ScreenshotOfABusyDuetFrame)
{
    if (const std::string why = missing_generated_archives(); !why.empty()) GTEST_SKIP() << why;
    TempFolder dir("vk_duet_frame");
    link_generated_data();
    const std::string path = fixture_dir() + "duet_quit.rpy";
    ASSERT_GT(load_replay_file(path.c_str()), REPLAY_FIRST_FRAME_POS);
    // Pixels only for the last frame: the game runs the same without them,
    // and each frame covers the whole screen.
    const auto last_frame_drawn = [](int frame) { headless_set_no_raster(frame < 1500); };
    const GameRun r = play_back(1500, last_frame_drawn, [] {
        std::fill(std::begin(image_handles), std::end(image_handles), 0);
        load_images();
    });
    ASSERT_EQ(r.frames, 1500);
    EXPECT_TRUE(matches_golden("play_duet", headless_presented_frame()));
    headless_set_no_raster(true);
}
