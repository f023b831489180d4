// One case of the file fuzzing: a file of the game with a few of its ints
// set, written to the working folder and read back through the screens and
// the playback that read it, with scripted keys. Shared by the short run in
// the tests and the libFuzzer target.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using Ints = std::vector<int32_t>;

struct IntSet {
    int pos;
    int32_t value;
};

struct CaseEnd {
    bool accepted = false;      // replay: played back; other files: read as written
    bool screens_left = false;  // every screen was left by its keys, not a closed window
    int play_flips = 0;         // frames the playback showed
};

// A recorded replay file cut after at most frames frame words (or where its
// game ended), then quit and closed by a zero result record.
Ints replay_case_base(const std::string& path, int frames);
// The settings a first run writes (window mode), as ints.
Ints settings_case_base();
// A high-score image with totals, play counts and a few filled boards.
Ints high_score_case_base();

// The replay list chooses the file (the only one) and plays it back.
CaseEnd run_replay_case(const Ints& base, const std::vector<IntSet>& sets);
// Start-up reads the file; the title menu goes to the configuration, where
// each row is nudged both ways and the key assignment is visited.
CaseEnd run_settings_case(const Ints& base, const std::vector<IntSet>& sets);
// Start-up reads the file; the title menu goes to the score boards, whose
// filters go round, and the records open.
CaseEnd run_high_score_case(const Ints& base, const std::vector<IntSet>& sets);

// The replay list over the replay folder as it stands: what its first page
// lists and counts as error files; then it chooses the listed entry choose
// (from 0) and, when that loads, plays it back.
struct ListEnd {
    int entries = 0;
    int error_files = 0;
    CaseEnd chosen;
};
ListEnd run_replay_list_case(int choose);

// Leaves the headless machine as a test found it.
void end_file_cases();
