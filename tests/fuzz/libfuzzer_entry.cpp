// libFuzzer over the file cases of file_fields_fuzz_test.cpp. The first byte
// picks the file (the duet or the solo replay, the settings, the high-score
// image); every six bytes after it set one int: a 16-bit int number (taken
// modulo the ints the file has, the replays' headers only) and its value.
// Built with clang by -DVK_LIBFUZZER=ON (add -DVK_SANITIZE=ON for ASan and
// UBSan); run from the build folder, e.g.
//   tests/fuzz_files -max_total_time=600 -max_len=64 -fork=4
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "../support/temp_folder.h"
#include "file_cases.h"
#include "foundation/replay.h"

namespace {

// How many ints one input may set.
constexpr size_t MAX_SETS = 8;

struct Bases {
    Ints duet, solo, settings, high_scores;
};

const Bases& bases()
{
    static TempFolder dir("vk_libfuzzer");
    static const Bases b = [] {
        const std::string fixtures = std::string(VK_SOURCE_DIR) + "/tests/data/replays/";
        return Bases{replay_case_base(fixtures + "duet_quit.rpy", 120),
                     replay_case_base(fixtures + "solo_whole_game.rpy", 120), settings_case_base(),
                     high_score_case_base()};
    }();
    return b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Bases& b = bases();
    if (size < 1) return 0;
    const int file = data[0] % 4;
    const Ints& base = file == 0 ? b.duet : file == 1 ? b.solo : file == 2 ? b.settings : b.high_scores;
    const int ints = file < 2 ? REPLAY_FIRST_FRAME_POS - 1 : int(base.size());
    std::vector<IntSet> sets;
    for (size_t at = 1; at + 6 <= size && sets.size() < MAX_SETS; at += 6) {
        const int pos = (data[at] | data[at + 1] << 8) % ints;
        int32_t value;
        std::memcpy(&value, data + at + 2, 4);
        sets.push_back({pos, value});
    }
    if (file < 2) run_replay_case(base, sets);
    else if (file == 2) run_settings_case(base, sets);
    else run_high_score_case(base, sets);
    end_file_cases();
    return 0;
}
