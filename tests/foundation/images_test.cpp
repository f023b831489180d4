/*
 * Runs archive decoding and image loading on the headless platform and judges them by handles,
 * flip counts and the call log. TempGameDir supplies the masked sheets; load_image_archive turns
 * one into a graph handle, and load_images goes through the sheets and fills image_handles with
 * pictures cut from them, which graph_of looks up. The log keeps the order of calls, so a test can
 * tell when a picture was cut and from which sheet. It is cleared and enabled just before the
 * calls under test.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "archive_fixture.h"
#include "foundation/frame.h"
#include "foundation/game_state.h"
#include "foundation/images.h"
#include "platform/headless.h"
#include "../support/call_log.h"
#include "platform/platform.h"

namespace {

class Images : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless_reset();
        std::fill(std::begin(image_handles), std::end(image_handles), 0);
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_EQ(StartUpLibrary(), 0);
    }
    void TearDown() override
    {
        headless_call_log_enable(false);
        ShutDownLibrary();
        // The handles belong to the library that was just shut down, so none may stay in the table
        // for a later test.
        std::fill(std::begin(image_handles), std::end(image_handles), 0);
        measured_fps = 0;
        frame_count = 0;
    }
};

int count_prefix(const std::vector<std::string>& log, const std::string& prefix)
{
    return count_calls_starting(prefix, log);
}

// The last argument of the first logged call that starts with prefix.
int sheet_of_cut(const std::vector<std::string>& log, const std::string& prefix)
{
    // Finding the prefix at position 0 means the call starts with it. For a call ending in
    // ",144,7)" the text after the last comma is "7)", and stoi stops at the bracket and gives 7.
    for (const std::string& s : log)
        if (s.rfind(prefix, 0) == 0) return std::stoi(s.substr(s.rfind(',') + 1));
    // The failure is recorded without ending the test. The 0 returned is no valid handle.
    ADD_FAILURE() << "no " << prefix;
    return 0;
}

TEST_F(Images, HandlesOutsideTheTableAreNoPicture)
{
    image_handles[0] = 11;
    image_handles[4095] = 22;
    EXPECT_EQ(graph_of(0), 11);
    EXPECT_EQ(graph_of(4095), 22);
    for (int id : {-1, 4096, INT_MIN, INT_MAX}) EXPECT_EQ(graph_of(id), 0) << id;
    // The two names share memory: entries 4082 to 4095 of the table are picture_handles[0] to
    // [13].
    EXPECT_EQ(picture_handles, &image_handles[4082]);
}

TEST_F(Images, ArchiveIsDecodedWithoutTouchingTheFile)
{
    TempGameDir dir("vk_images_archive");
    dir.write_archives();
    const std::string path = sheet_paths[SHEET_MENU];
    const std::string before = TempGameDir::read(path);
    ASSERT_EQ(before.substr(0, 4), "VKAR");
    ::chmod(path.c_str(), 0444);  // a read-only install

    int flips = headless_flip_count();
    int sheet = load_image_archive(SHEET_MENU);
    EXPECT_GT(sheet, 0);
    int w = 0, h = 0;
    GetGraphSize(sheet, &w, &h);
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 1024);
    // File permissions do not stop a root user from writing, so the bytes are compared as well.
    EXPECT_EQ(TempGameDir::read(path), before);
    EXPECT_EQ(headless_flip_count(), flips + 1);  // one loading frame per archive
}

TEST_F(Images, UnreadableArchivesGiveMinusOne)
{
    TempGameDir dir("vk_images_bad");
    std::filesystem::create_directories("dat");
    {  // three bytes: not even a signature
        std::ofstream(sheet_paths[0], std::ios::binary) << "VKA";
    }
    {  // larger than any sheet: refused before reading
        std::ofstream f(sheet_paths[1], std::ios::binary);
    }
    // Growing the file fills it with zeros, so 65 MB exist without being written out here. The
    // stream above has to be closed first, hence its own block.
    std::filesystem::resize_file(sheet_paths[1], 65 * 1024 * 1024);
    {  // masked but not a picture
        std::ofstream(sheet_paths[3], std::ios::binary) << "VKAR not a picture";
    }
    headless_call_log_clear();
    headless_call_log_enable(true);
    int flips = headless_flip_count();
    EXPECT_EQ(load_image_archive(0), -1);
    EXPECT_EQ(load_image_archive(1), -1);
    EXPECT_EQ(load_image_archive(2), -1);  // missing
    EXPECT_EQ(load_image_archive(3), -1);
    EXPECT_EQ(load_image_archive(-1), -1);
    EXPECT_EQ(load_image_archive(SHEET_PATH_COUNT), -1);
    // Only archive 3 gets as far as the decoder: 0 is too short, 1 too large, 2 missing, and the
    // last two indices lie outside the path table.
    EXPECT_EQ(count_prefix(headless_call_log(), "LoadGraphMemory("), 1);
    // Each of the six calls shows its loading frame, even when nothing can be loaded.
    EXPECT_EQ(headless_flip_count(), flips + 6);
}

TEST_F(Images, SheetsLoadInOrderAndCutsComeFromTheirSheets)
{
    TempGameDir dir("vk_images_load");
    dir.write_archives();
    headless_call_log_clear();
    headless_call_log_enable(true);
    // A stale count shows that load_images starts again from zero: it ends at 49, not at 77 + 49.
    frame_count = 77;
    measured_fps = 0;
    load_images();
    const std::vector<std::string> log = headless_call_log();

    EXPECT_EQ(log.front(), "SetTransparentColor(0,255,0)");
    EXPECT_EQ(measured_fps, 2);
    EXPECT_EQ(count_prefix(log, "LoadGraphMemory("), 6);
    // Six archive frames, then one every eighth of the 348 table records
    // (closing records included) and the pictures' last count.
    EXPECT_EQ(frame_count, 6 + 43);
    // 348 / 8 gives 43 whole steps with four records left over, so 49 flips in all, matching
    // frame_count.
    EXPECT_EQ(count_prefix(log, "FlipScreen("), 6 + 43);
    EXPECT_EQ(count_prefix(log, "CreateSubGraph("), 1 + 80 + 88 + 256 + 98 + 153 + 5 + 9);

    // The loading picture is cut right after the first archive's frame, and
    // the next frame shows it.
    auto first_load =
        std::find_if(log.begin(), log.end(), [](const std::string& s) { return s.rfind("LoadGraphMemory(", 0) == 0; });
    // Searching from the first load call skips any earlier flip, so the iterator stands on the
    // first archive's own frame.
    auto first_flip = std::find(first_load, log.end(), "FlipScreen()");
    ASSERT_NE(first_flip, log.end());
    ASSERT_TRUE(std::next(first_flip)->rfind("CreateSubGraph(824,880,200,144,", 0) == 0) << *std::next(first_flip);
    int sheet2 = sheet_of_cut(log, "CreateSubGraph(824,880,200,144,");
    EXPECT_EQ(std::count(log.begin(), first_flip,
                         "DrawGraph(220,168," + std::to_string(picture_handles[PIC_LOADING]) + ",0)"),
              0);
    // Three log entries lie between that flip and this draw, the cut being the first. Any call
    // added to or removed from the loading frame shifts this offset.
    EXPECT_EQ(*(first_flip + 4), "DrawGraph(220,168," + std::to_string(picture_handles[PIC_LOADING]) + ",0)");
    int sheet0 = sheet_of_cut(log, "CreateSubGraph(16,960,16,16,");   // glyph "A"
    int sheet1 = sheet_of_cut(log, "CreateSubGraph(0,896,640,128,");  // title banner
    int sheet4 = sheet_of_cut(log, "CreateSubGraph(0,0,640,480,");    // title background
    EXPECT_EQ(sheet_of_cut(log, "CreateSubGraph(928,464,48,72,"), sheet2);
    EXPECT_EQ(sheet_of_cut(log, "CreateSubGraph(512,0,512,512,"), sheet0);  // emblem
    EXPECT_EQ(sheet_of_cut(log, "CreateSubGraph(640,920,384,64,"), sheet4);
    std::vector<int> sheets = {sheet0, sheet1, sheet2, sheet4};
    // Sorting puts equal handles next to each other, so adjacent_find reaches the end only if the
    // four sheets are distinct.
    std::sort(sheets.begin(), sheets.end());
    EXPECT_EQ(std::adjacent_find(sheets.begin(), sheets.end()), sheets.end());
    for (int s : sheets) EXPECT_GT(s, 0);

    EXPECT_NE(graph_of(17), 0);
    EXPECT_NE(graph_of(IMG_EMBLEM), 0);
    EXPECT_NE(graph_of(IMG_TITLE_BANNER), 0);
    EXPECT_EQ(graph_of(168), 0);  // nothing fills 168..767
    for (int i : {4, 5, 6, 7}) EXPECT_EQ(picture_handles[i], 0) << i;
    for (int i : {0, 1, 2, 3, 8, 9, 10, 11, 12, 13}) EXPECT_GT(picture_handles[i], 0) << i;
    // The archives on disk keep their mask.
    for (int s = 0; s < SHEET_LOADED_COUNT; ++s) EXPECT_EQ(TempGameDir::read(sheet_paths[s]).substr(0, 4), "VKAR");
}

}  // namespace
