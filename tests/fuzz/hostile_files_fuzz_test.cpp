// Whatever stands in the game folder under the name of one of its files: a
// FIFO, a folder, a link loop, a device, a socket, a file cut at each
// header boundary or with a header the playback refuses. Each is listed and
// played, or counted as an error file, or read as a missing file; none may
// block or stop the game. A watchdog ends the run if anything hangs.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "../support/temp_folder.h"
#include "file_cases.h"
#include "foundation/file_io.h"
#include "foundation/high_scores.h"
#include "foundation/replay.h"
#include "foundation/settings.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "play/pools.h"

namespace {

namespace fs = std::filesystem;

// Far more than the whole table takes under the sanitizers.
constexpr unsigned WATCHDOG_SECONDS = 120;

const char* const HOSTILE_NAME = "replay/vkrpy002.rpy";

void write_bytes(const char* path, const Ints& ints, size_t bytes)
{
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(ints.data()), std::streamsize(std::min(bytes, ints.size() * 4)));
}

void make_socket(const char* path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path, sizeof addr.sun_path - 1);
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);  // the socket file stays
}

// Every kind of thing that is no regular file, made at path.
struct Oddity {
    const char* what;
    std::function<void(const char*)> make;
};
const Oddity ODDITIES[] = {
    {"a FIFO", [](const char* p) { ASSERT_EQ(::mkfifo(p, 0644), 0); }},
    {"a folder", [](const char* p) { fs::create_directory(p); }},
    {"a link loop", [](const char* p) { fs::create_symlink(fs::path(p).filename(), p); }},
    {"a link to a device", [](const char* p) { fs::create_symlink("/dev/zero", p); }},
    {"a broken link", [](const char* p) { fs::create_symlink("nowhere", p); }},
    {"a socket", [](const char* p) { make_socket(p); }},
};

class HostileFiles : public testing::Test {
protected:
    void SetUp() override { ::alarm(WATCHDOG_SECONDS); }
    void TearDown() override
    {
        ::alarm(0);
        end_file_cases();
    }

    TempFolder dir{"vk_hostile"};
};

}  // namespace

// A good replay at number 1 and the case at number 2: the list goes on past
// a bad file, counts it as an error file, and plays whatever it lists.
TEST_F(HostileFiles, ReplayListListsWhatPlaysAndCountsTheRest)
{
    const Ints base = replay_case_base(std::string(VK_SOURCE_DIR) + "/tests/data/replays/duet_quit.rpy", 60);
    ASSERT_FALSE(base.empty());
    const size_t headers = size_t(REPLAY_GAME_HEADER_INTS + REPLAY_STAGE_HEADER_INTS) * 4;
    const size_t first_frame_end = size_t(REPLAY_FIRST_FRAME_POS + 1) * 4;
    auto with = [&](int pos, int32_t value) {
        Ints v = base;
        v[size_t(pos)] = value;
        return v;
    };
    const int stage_header = REPLAY_GAME_HEADER_INTS;
    const int p1_facing = stage_header + RSH_P1_SNAPSHOT + A_FACING - 1;
    struct Case {
        std::string what;
        Ints ints;
        size_t bytes;
        bool listed;
        int min_flips;  // frames its playback shows at least
    };
    std::vector<Case> cases = {
        {"as recorded", base, base.size() * 4, true, 60},
        {"magic 0", with(RGH_MAGIC, 0), base.size() * 4, false, 0},
        {"another version", with(RGH_VERSION, REPLAY_VERSION - 1), base.size() * 4, false, 0},
        {"difficulty 4", with(RGH_DIFFICULTY, 4), base.size() * 4, false, 0},
        {"PhaseLevel 0", with(stage_header + RSH_PHASE_LEVEL, 0), base.size() * 4, false, 0},
        {"first snapshot facing 2", with(p1_facing, 2), base.size() * 4, false, 0},
        // The stage header stops reading and the game plays on without it,
        // through the header's ints as frame words and then the recorded ones.
        {"wrong stage marker", with(stage_header + RSH_MARKER, replay_stage_marker(2)), base.size() * 4, true,
         60 + REPLAY_STAGE_HEADER_INTS - 1},
        {"one int more than the buffer", Ints(REPLAY_CAPACITY + 1, 0), size_t(REPLAY_CAPACITY + 1) * 4, false, 0},
    };
    // Cut at each header boundary, a byte either side.
    for (size_t cut : {size_t(0), size_t(1), size_t(RGH_VERSION * 4), size_t(RGH_VERSION * 4 + 4),
                       size_t(REPLAY_GAME_HEADER_INTS * 4 - 1), size_t(REPLAY_GAME_HEADER_INTS * 4),
                       size_t(REPLAY_GAME_HEADER_INTS * 4 + 1), headers - 1, headers, headers + 4, first_frame_end - 1,
                       first_frame_end}) {
        // Listed from the first frame's word on: a playback of that frame.
        cases.push_back({"cut at " + std::to_string(cut) + " bytes", base, cut, cut >= first_frame_end, 1});
    }
    for (const Case& c : cases) {
        fs::remove_all("replay");
        fs::create_directories("replay");
        write_bytes("replay/vkrpy001.rpy", base, base.size() * 4);
        write_bytes(HOSTILE_NAME, c.ints, c.bytes);
        const ListEnd end = run_replay_list_case(1);
        EXPECT_EQ(end.entries, c.listed ? 2 : 1) << c.what;
        EXPECT_EQ(end.error_files, c.listed ? 0 : 1) << c.what;
        if (!c.listed) continue;
        EXPECT_TRUE(end.chosen.accepted) << c.what;
        EXPECT_TRUE(end.chosen.screens_left) << c.what;
        EXPECT_GE(end.chosen.play_flips, c.min_flips) << c.what;
    }
    for (const Oddity& o : ODDITIES) {
        fs::remove_all("replay");
        fs::create_directories("replay");
        write_bytes("replay/vkrpy001.rpy", base, base.size() * 4);
        o.make(HOSTILE_NAME);
        const ListEnd end = run_replay_list_case(0);
        EXPECT_EQ(end.entries, 1) << o.what;
        EXPECT_EQ(end.error_files, 1) << o.what;
        EXPECT_TRUE(end.chosen.accepted) << o.what;  // the good one still plays
        // And a save never takes the number of something standing there.
        replay_pos = REPLAY_FIRST_FRAME_POS;
        EXPECT_GT(save_replay(), 0) << o.what;
        EXPECT_TRUE(fs::is_regular_file("replay/vkrpy003.rpy")) << o.what;
    }
}

// The settings and the high-score file read at start-up: anything that is
// no regular file is a missing file, so the first-run question comes and
// defaults are written in its place where a file can go.
TEST_F(HostileFiles, SettingsAndHighScoresThatAreNoFilesCountAsMissing)
{
    for (const Oddity& o : ODDITIES) {
        for (const char* name : {SETTINGS_FILE, HIGH_SCORE_FILE}) {
            fs::remove_all(name);
            o.make(name);
            headless_reset();
            const bool is_settings = std::strcmp(name, SETTINGS_FILE) == 0;
            if (is_settings) {
                settings = Settings{};
                EXPECT_EQ(load_settings(), int(sizeof(Settings))) << o.what;
                EXPECT_EQ(headless_message_boxes().size(), 1u) << o.what << ": the first-run question";
                EXPECT_EQ(settings.version, SETTINGS_VERSION) << o.what;
            } else {
                std::memset(&high_scores, 0xEE, sizeof high_scores);
                EXPECT_EQ(load_high_scores(), HIGH_SCORE_SIZE) << o.what;
                EXPECT_EQ(high_scores.version, HIGH_SCORE_VERSION) << o.what;
                EXPECT_EQ(high_scores.play_time_s, 0) << o.what;
            }
            // Written over a FIFO, socket or link by the rename; a folder stays.
            const bool folder = std::string(o.what) == "a folder";
            EXPECT_EQ(fs::is_regular_file(fs::symlink_status(name)), !folder) << o.what << " " << name;
            fs::remove_all(name);
        }
    }
}

// Pictures and sounds: the loaders refuse what is no regular file, at once;
// the folders the game looks into are not opened as folders either.
TEST_F(HostileFiles, PicturesAndSoundsThatAreNoFilesDoNotLoad)
{
    for (const Oddity& o : ODDITIES) {
        fs::remove_all("thing");
        o.make("thing");
        EXPECT_EQ(LoadGraphFile("thing"), -1) << o.what;
        for (int mode : {0, 2}) {
            SetSoundLoadMode(mode);
            EXPECT_EQ(LoadSoundFile("thing"), -1) << o.what << " mode " << mode;
        }
        EXPECT_EQ(OpenFileForReading("thing"), -1) << o.what;
        char buf[8];
        EXPECT_EQ(read_whole_file("thing", buf, sizeof buf), -1) << o.what;
        EXPECT_EQ(file_size("thing"), -1) << o.what;
        EXPECT_TRUE(path_taken("thing")) << o.what;
        // Nor as the game folder or the replay folder.
        EXPECT_EQ(remove_temp_files("thing", [](const char*) { return true; }), 0) << o.what;
        const bool folder = std::string(o.what) == "a folder";
        EXPECT_EQ(lock_game_folder("thing"), folder ? 1 : -1) << o.what;
    }
    unlock_game_folder();
    fs::remove_all("thing");
    EXPECT_FALSE(path_taken("thing"));
}
