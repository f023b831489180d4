/*
 * Checks how the 192-byte settings record is loaded, mended and written back, how config rows
 * reach its fields, and how the file helpers and the folder lock behave when things fail. Expected
 * records are built as byte images by file offset and compared with the whole file, so a change in
 * an unrelated field fails too. load_settings works on the global settings record, which the
 * fixture blanks before each test and restores after it.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/file_io.h"
#include "foundation/settings.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "../support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Each test runs in a fresh folder of its own.
class InTempFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless_reset();
        saved = settings;
        settings = Settings{};
    }
    void TearDown() override { settings = saved; }
    TempFolder folder{"vk_settings"};
    // Declared after folder because members are initialised in the order of their declaration, and
    // this one is bound from it.
    const fs::path& dir = folder.path();
    Settings saved;
};

// A missing file reads as empty, which never equals a 192-byte image, so a comparison fails
// plainly when nothing was written.
Bytes read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void write_file(const std::string& path, const Bytes& b)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Overwrites four bytes in little-endian order at a byte offset; the image must already reach that
// far. get is its inverse.
void put(Bytes& b, size_t off, int32_t v)
{
    for (int i = 0; i < 4; ++i) b[off + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

int32_t get(const Bytes& b, size_t off)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(b[off + i]) << (8 * i);
    return static_cast<int32_t>(v);
}

// Writes every default of the record into an image, by file offset.
void put_defaults(Bytes& b)
{
    put(b, 0x04, 0x1001);
    put(b, 0x08, 2);
    put(b, 0x0c, 3);
    put(b, 0x10, 4);
    for (size_t off : {0x30, 0x34, 0x38, 0x3c}) put(b, off, 0);
    // The same six masks go to both players. The first block runs from 0x44 to 0x5b and the second
    // starts right behind it at 0x5c; mask 3, the 0x800, lies at 0x50 and 0x68.
    const int32_t buttons[6] = {0x10, 0x20, 0x40, 0x800, 0x10, 0x1000};
    for (int k = 0; k < 6; ++k) {
        put(b, 0x44 + 4 * k, buttons[k]);
        put(b, 0x5c + 4 * k, buttons[k]);
    }
    put(b, 0x74, 0);
    put(b, 0x78, 1);
    put(b, 0x7c, 500);
    put(b, 0x84, 1);
    put(b, 0x88, 3);
    put(b, 0x8c, 0);
    for (size_t off : {0x94, 0x98, 0x9c, 0xa0}) put(b, off, 0);
    put(b, 0xa4, 100);
    put(b, 0xa8, 90);
    put(b, 0xb8, 16600);
    put(b, 0xbc, 11);
}

// A record whose every int differs (12 + 4 * index), version given.
Bytes patterned_image(int version)
{
    // 48 ints of 4 bytes. The int at offset n holds 12 + n, so the one at 0x28 is 52 and a field
    // read from the wrong place gives itself away. The version is the last int and replaces the
    // pattern there.
    Bytes b(192);
    for (size_t i = 0; i < 48; ++i) put(b, 4 * i, static_cast<int32_t>(12 + 4 * i));
    put(b, 0xbc, version);
    return b;
}

TEST_F(InTempFolder, FirstRunAsksAndWritesTheDefaults)
{
    struct Case {
        int answer, window_mode;
    };
    // Both answers have to count as a first run, so the file is removed and the record blanked on
    // each round. The answer is set after headless_reset, so that the reset cannot undo it.
    for (Case c : {Case{IDNO, 1}, Case{IDYES, 0}}) {
        fs::remove(SETTINGS_FILE);
        settings = Settings{};
        headless_reset();
        headless_set_message_box_answer(c.answer);
        ASSERT_EQ(load_settings(), 192);

        Bytes want(192, 0);
        put_defaults(want);
        // put_defaults leaves window_mode out, since it has no fixed default: on a first run it
        // comes from the answer.
        put(want, 0x90, c.window_mode);
        EXPECT_EQ(read_file(SETTINGS_FILE), want) << c.answer;
        ASSERT_EQ(headless_message_boxes().size(), 1u);
        EXPECT_EQ(headless_message_boxes()[0].text, "ふるすくりーんできどーしまスカ？");
        EXPECT_EQ(headless_message_boxes()[0].caption, "画面望度選択");
        EXPECT_EQ(headless_message_boxes()[0].flags, MB_YESNOCANCEL | MB_TOPMOST);
    }
}

TEST_F(InTempFolder, FirstRunQuestionHasNoOwner)
{
    headless_call_log_clear();
    headless_call_log_enable(true);
    load_settings();
    headless_call_log_enable(false);
    bool seen = false;
    for (const std::string& s : headless_call_log())
        if (s.rfind("MessageBoxA(", 0) == 0) seen = s.rfind("MessageBoxA(0,", 0) == 0;
    // The flag stays false when no box was opened at all, so this also shows that the question was
    // asked.
    EXPECT_TRUE(seen);
}

TEST_F(InTempFolder, CancelOnTheFirstRunLeavesNoFile)
{
    headless_set_message_box_answer(IDCANCEL);
    EXPECT_EQ(load_settings(), -1);
    EXPECT_FALSE(fs::exists(SETTINGS_FILE));
    // An empty folder also rules out a temporary file left by a write that was begun and given up.
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(InTempFolder, OtherVersionGetsDefaultsOverTheKeptFields)
{
    Bytes file = patterned_image(10);
    // The pattern would put 56 here, which is outside 0 to 5 and would be mended to 0. A value in
    // range lets the test see that the field is kept.
    put(file, 0x2c, 3);  // style_cursor, in range
    write_file(SETTINGS_FILE, file);
    ASSERT_EQ(load_settings(), 192);
    // Kept from the file: slots 4..9, style_cursor, window_mode and the
    // words without a default.
    Bytes want = file;
    put_defaults(want);
    EXPECT_EQ(read_file(SETTINGS_FILE), want);
    EXPECT_EQ(settings.default_lives, 3);
    EXPECT_EQ(settings.p1_buttons.mask[BUTTON_FLIP], 0x800);
    // The pattern leaves 156 here, which is no ordinary mode, yet it is kept: an old file's
    // window_mode is neither replaced by a default nor asked for again.
    EXPECT_EQ(settings.window_mode, get(file, 0x90));
    EXPECT_EQ(settings.style_cursor, 3);
    EXPECT_EQ(settings.device_types[9], get(file, 0x28));
    EXPECT_TRUE(headless_message_boxes().empty());
}

TEST_F(InTempFolder, ShortFileFillsTheRecordFromItsStart)
{
    Bytes file = patterned_image(11);
    put(file, 0x2c, 2);  // style_cursor in range
    // 100 bytes hold the ints up to offset 0x60. The version at 0xbc is cut off, so the file
    // counts as another version although the image was made with 11.
    file.resize(100);
    write_file(SETTINGS_FILE, file);
    ASSERT_EQ(load_settings(), 192);
    // The version was not in the file: defaults over the 100 bytes read.
    Bytes want(192, 0);
    std::memcpy(want.data(), file.data(), 100);
    put_defaults(want);
    EXPECT_EQ(read_file(SETTINGS_FILE), want);
    EXPECT_TRUE(headless_message_boxes().empty());
}

TEST_F(InTempFolder, OutOfRangeIndexesAndCountsAreMendedOthersKept)
{
    struct Case {
        size_t off;
        int32_t stored, loaded;
    };
    // Two kinds of mending meet here. A bad index or count goes back to its default, so 6 lives
    // become 3, while a volume moves to the nearest bound: se_volume 1000 becomes 100 and not its
    // default of 90. The edge values that must be kept stand beside them.
    const Case cases[] = {
        {0x74, 10, 0},
        {0x74, -1, 0},
        {0x74, 9, 9},  // p1_device_slot
        {0x78, 10, 1},
        {0x78, INT32_MIN, 1},
        {0x78, 0, 0},  // p2_device_slot
        {0x84, 4, 1},
        {0x84, -1, 1},
        {0x84, 3, 3},  // difficulty
        {0x2c, 6, 0},
        {0x2c, -1, 0},
        {0x2c, 5, 5},  // style_cursor
        {0x88, 0, 3},
        {0x88, 6, 3},
        {0x88, 1, 1},
        {0x88, 5, 5},  // default_lives
        {0xa4, 101, 100},
        {0xa4, -3, 0},
        {0xa4, 0, 0},  // bgm_volume
        {0xa8, 1000, 100},
        {0xa8, -1, 0},
        {0xa8, 100, 100},  // se_volume
        // Only compared: kept as they are.
        {0x8c, 7, 7},
        {0x90, 5, 5},
        {0x94, -2, -2},
        {0x98, 9, 9},
        {0x9c, 3, 3},
        {0xa0, 4, 4},
        {0x44, 0x7FFF0000, 0x7FFF0000},
        {0x04, -77, -77},
    };
    for (const Case& c : cases) {
        Bytes file(192, 0);
        // The defaults carry version 11, so the load keeps the stored fields and the mending alone
        // can change the one int under test.
        put_defaults(file);
        put(file, c.off, c.stored);
        write_file(SETTINGS_FILE, file);
        settings = Settings{};
        ASSERT_EQ(load_settings(), 192);
        Bytes want = file;
        put(want, c.off, c.loaded);
        // The comparison is with the file, so a mended value has to be written back, not only
        // corrected in memory.
        EXPECT_EQ(read_file(SETTINGS_FILE), want) << std::hex << c.off << " " << std::dec << c.stored;
    }
}

TEST_F(InTempFolder, ReadOnlySettingsFileIsStillRewritten)
{
    // Opening a read-only file for writing fails for an ordinary user, but renaming a new file
    // over it needs write access to the folder only. Starting from version 10 makes the 11 below
    // proof that the file was rewritten.
    write_file(SETTINGS_FILE, patterned_image(10));
    fs::permissions(SETTINGS_FILE, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ASSERT_EQ(load_settings(), 192);
    EXPECT_EQ(get(read_file(SETTINGS_FILE), 0xbc), 11);
}

TEST(ConfigValues, RowsAddressTheBlockFromDefaultLives)
{
    // A plain TEST has no fixture to protect the global record, so it is saved here and put back
    // at the end. The checks between do not leave the function early.
    Settings keep = settings;
    settings = Settings{};
    settings.default_lives = 4;
    settings.se_volume = 55;
    settings.exit_value = -9;
    EXPECT_EQ(get_config_value(0), 4);
    EXPECT_EQ(get_config_value(8), 55);
    EXPECT_EQ(get_config_value(10), -9);
    // Row n is the int at 0x88 + 4 * n, so row 7 is bgm_volume at 0xa4 and row 10, the last, is at
    // 0xb0. Writes to rows -1 and 11 must change nothing in the record, and reading row 11 gives
    // 0.
    set_config_value(7, 33);
    EXPECT_EQ(settings.bgm_volume, 33);
    Settings before = settings;
    set_config_value(11, 1);
    set_config_value(-1, 1);
    EXPECT_EQ(std::memcmp(&before, &settings, sizeof settings), 0);
    EXPECT_EQ(get_config_value(11), 0);
    settings = keep;
}

// ---- write_whole_file ----

using WholeFile = InTempFolder;

// The count matters as much as the name: a temporary file left beside the target would make it two
// entries.
bool only_entry_is(const fs::path& dir, const std::string& name)
{
    int n = 0;
    bool found = false;
    for (const auto& e : fs::directory_iterator(dir)) {
        ++n;
        found = found || e.path().filename() == name;
    }
    return n == 1 && found;
}

TEST_F(WholeFile, ReplacesTheWholeContentAndLeavesNoTemporaryFile)
{
    // The old content is longer than the new, so writing over it without cutting it would leave a
    // tail of old bytes. A length of zero is a valid write and leaves an empty file.
    write_file("f.dat", Bytes(300, 0xAA));
    const Bytes data = {1, 2, 3, 4, 5};
    EXPECT_EQ(write_whole_file("f.dat", data.data(), 5), 5);
    EXPECT_EQ(read_file("f.dat"), data);
    EXPECT_TRUE(only_entry_is(dir, "f.dat"));
    EXPECT_EQ(write_whole_file("f.dat", data.data(), 0), 0);
    EXPECT_TRUE(read_file("f.dat").empty());
}

TEST_F(WholeFile, FailureReportsMinusOneAndKeepsTheOldFile)
{
    fs::create_directory("folder.dat");
    write_file("plain", Bytes{9, 9});
    const Bytes data(64, 7);
    EXPECT_EQ(write_whole_file("folder.dat", data.data(), 64), -1);  // a folder in its place
    EXPECT_TRUE(fs::is_directory("folder.dat"));
    EXPECT_EQ(write_whole_file("plain/inside.dat", data.data(), 64), -1);  // parent is a file
    EXPECT_EQ(write_whole_file("missing/x.dat", data.data(), 64), -1);
    EXPECT_EQ(read_file("plain"), (Bytes{9, 9}));
    // Only folder.dat and plain may be left, so the failed writes have cleaned up after
    // themselves.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST_F(WholeFile, ReadOnlyFolderFailsAndKeepsTheOldFile)
{
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    fs::create_directory("ro");
    write_file("ro/f.dat", Bytes{1});
    // Without write permission on the folder no temporary file can be made in it, so the write
    // must fail before it touches the old file. Root is not held back by these bits, hence the
    // skip above.
    fs::permissions("ro", fs::perms::owner_read | fs::perms::owner_exec);
    const Bytes data(8, 2);
    EXPECT_EQ(write_whole_file("ro/f.dat", data.data(), 8), -1);
    EXPECT_EQ(read_file("ro/f.dat"), Bytes{1});
}

TEST_F(WholeFile, BoundedReads)
{
    write_file("f.dat", Bytes{1, 2, 3, 4, 5, 6});
    uint8_t buf[8] = {};
    // Starts as true so that the first read has to clear it. The flag tells a full buffer from a
    // cut one: a limit of 4 on 6 bytes sets it, a limit of exactly 6 does not.
    bool longer = true;
    EXPECT_EQ(read_whole_file("f.dat", buf, 8, &longer), 6);
    EXPECT_FALSE(longer);
    EXPECT_EQ(read_whole_file("f.dat", buf, 4, &longer), 4);
    EXPECT_TRUE(longer);
    EXPECT_EQ(buf[4], 5);  // untouched beyond the bound: left from the first read
    EXPECT_EQ(read_whole_file("f.dat", buf, 6, &longer), 6);
    EXPECT_FALSE(longer);
    EXPECT_EQ(read_whole_file("none", buf, 8), -1);
    EXPECT_EQ(file_size("f.dat"), 6);
    EXPECT_EQ(file_size("none"), -1);
}

// What write_whole_file leaves when it is killed between its open and its
// rename, and names that only look like it.
TEST_F(WholeFile, LeftoverTemporaryFilesOfTheGamesOwnFilesAreRemoved)
{
    struct Case {
        const char* name;
        bool removed;
    };
    // The accepted form is the target's name, then .tmp, a process number from 1 up without
    // leading zeros, an underscore and an attempt from 0 to 99, with nothing behind it. Three rows
    // fit.
    const Case cases[] = {
        {"a.dat.tmp4242_0", true},
        {"a.dat.tmp1_99", true},
        {"b.dat.tmp2147483647_12", true},
        {"a.dat", false},              // the file itself
        {"c.dat.tmp4242_0", false},    // another program's file
        {"a.dat.tmp", false},          // no process number
        {"a.dat.tmp4242", false},      // no attempt
        {"a.dat.tmp4242_", false},     // nor here
        {"a.dat.tmp0_0", false},       // no process has number 0
        {"a.dat.tmp04242_0", false},   // written with a leading zero
        {"a.dat.tmp4242_100", false},  // past the attempts made
        {"a.dat.tmp4242_0x", false},   // something after
        {"a.dat.tmp-1_0", false},      // a sign
        {"a.dat.tmp4242_0.tmp", false},
        {".tmp4242_0", false},  // no target name
    };
    for (const Case& c : cases) write_file(c.name, Bytes{1});
    fs::create_directory("a.dat.tmp77_0");                 // a folder by such a name
    fs::create_symlink("a.dat", "b.dat.tmp78_0");          // a link: neither it nor its target goes
    fs::create_symlink("b.dat.tmp79_0", "b.dat.tmp79_0");  // a link loop
    // The callback decides by the target's name, the part before .tmp; that is why the leftover of
    // c.dat stays although its form is right.
    auto ours = [](const char* name) { return std::strcmp(name, "a.dat") == 0 || std::strcmp(name, "b.dat") == 0; };
    EXPECT_EQ(remove_temp_files(".", ours), 3);
    for (const Case& c : cases) EXPECT_EQ(fs::exists(c.name), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory("a.dat.tmp77_0"));
    // is_symlink looks at the link itself. A check that follows links would see the target instead
    // and would get nowhere with the loop.
    EXPECT_TRUE(fs::is_symlink("b.dat.tmp78_0"));
    EXPECT_TRUE(fs::is_symlink("b.dat.tmp79_0"));
    EXPECT_EQ(read_file("a.dat"), Bytes{1});
    EXPECT_EQ(remove_temp_files("no such folder", ours), 0);
}

// The lock is the folder's own: a second holder is refused, and a holder
// that dies, however it dies, holds nothing.
TEST_F(WholeFile, OneHolderOfTheFolderLock)
{
    // The results tell three cases apart: 1 when the lock is ours, 0 when another holder has it,
    // -1 when the folder cannot be locked at all.
    ASSERT_EQ(lock_game_folder("."), 1);
    EXPECT_EQ(lock_game_folder("."), 1);  // taking it again replaces our own
    // Another open of the folder is another holder, as another process is.
    const int other = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    // A flock belongs to the open file description, not to the process, so a second open in this
    // same process competes for it. LOCK_NB makes it fail at once instead of waiting.
    EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
    unlock_game_folder();
    EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(lock_game_folder("."), 0);
    ::close(other);

    // A copy killed while it holds the lock.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // By now our own lock has been released and the other descriptor closed. A description
    // inherited through fork would share its lock with the child and blur who holds it.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child reports whether it got the lock and then sleeps until it is killed. It must not
    // return from here, or it would run the rest of the tests a second time; _exit skips the exit
    // handlers it shares with the parent.
    if (child == 0) {
        const char taken = lock_game_folder(".") == 1 ? 'y' : 'n';
        if (::write(ready[1], &taken, 1) != 1) ::_exit(1);
        for (;;) ::pause();
    }
    char taken = 0;
    // The read blocks until the child has tried the lock, so the refusal expected next does not
    // depend on timing.
    EXPECT_EQ(::read(ready[0], &taken, 1), 1);
    EXPECT_EQ(taken, 'y');
    EXPECT_EQ(lock_game_folder("."), 0);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // waitpid has returned, so the child is really gone and its descriptors are closed. kill alone
    // only sends the signal, and the lock could still be held for a moment.
    EXPECT_EQ(lock_game_folder("."), 1);
    unlock_game_folder();
    EXPECT_EQ(lock_game_folder("no such folder"), -1);
}

}  // namespace
