/*
 * Compares a rendered frame with a stored PNG, or stores the frame when the environment asks for
 * it, and prepares the working folder for tests that draw generated art. Such tests can ask
 * missing_generated_archives() for a reason to stop before link_generated_data() makes the files
 * reachable as dat/.
 */
#include "golden.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "tables/sprite_rects.h"

testing::AssertionResult matches_golden(const std::string& name, const uint32_t* frame)
{
    const std::string path = std::string(VK_SOURCE_DIR) + "/tests/data/golden/" + name + ".png";
    const char* update = std::getenv("VK_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        if (headless_write_png(path.c_str(), frame) != 0) return testing::AssertionFailure() << "cannot write " << path;
        return testing::AssertionSuccess() << "wrote " << path;
    }
    int w = 0, h = 0;
    const std::vector<uint32_t> want = headless_read_png(path.c_str(), &w, &h);
    // Both sizes start at 0, so a read that leaves them untouched fails here, before want is
    // indexed.
    if (w != SCREEN_W || h != SCREEN_H)
        return testing::AssertionFailure() << "no 640x480 golden " << path << " (make it with VK_UPDATE_GOLDEN=1)";
    long diff = 0;
    int first = -1;
    for (int i = 0; i < SCREEN_W * SCREEN_H; ++i)
        if ((frame[i] & 0x00FFFFFFu) != want[size_t(i)]) {
            if (first < 0) first = i;
            ++diff;
        }
    if (diff == 0) return testing::AssertionSuccess();
    mkdir("golden-actual", 0755);
    const std::string actual = "golden-actual/" + name + ".png";
    headless_write_png(actual.c_str(), frame);
    // Pixels are stored row by row: index 1290 is reported as (10,2), from 1290 % 640 and 1290 /
    // 640.
    char where[96];
    std::snprintf(where, sizeof where, "first at (%d,%d): got %06X, want %06X", first % SCREEN_W, first / SCREEN_W,
                  frame[first] & 0x00FFFFFFu, want[size_t(first)]);
    return testing::AssertionFailure() << name << ": " << diff << " pixels differ, " << where << "; actual frame in "
                                       << actual;
}

std::string missing_generated_archives()
{
    for (int s = 0; s < SHEET_LOADED_COUNT; ++s)
        if (!std::filesystem::exists(std::filesystem::path(VK_GAME_DIR) / sheet_paths[s]))
            return std::string("no generated picture archives in ") + VK_GAME_DIR + " (build the game_data target)";
    return "";
}

void link_generated_data()
{
    // Throws when dat already exists, so the working folder must not have one yet.
    std::filesystem::create_directory_symlink(std::filesystem::path(VK_GAME_DIR) / "dat", "dat");
}
