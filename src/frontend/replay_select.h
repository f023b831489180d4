// The replay list: the saved replay files 24 to a page with a summary of
// each game, and loading the chosen one for playback.
#pragma once

#include "foundation/high_scores.h"
#include "frontend/screens.h"

constexpr int REPLAY_PAGE_ENTRIES = 24;

struct ReplayListEntry {
    int number;          // 1..999
    ScoreEntry summary;  // after the file's first result tag; zeros without one
};

struct ReplayPage {
    int page_start;  // first number the scan looks at
    int last_listed;
    int entries;
    int error_files;  // files met on this page that cannot be played back
    ReplayListEntry entry[REPLAY_PAGE_ENTRIES];
};

// Lists up to 24 playable files from page_start on. Returns false when it
// met none before 999 (the caller then goes back to the first page, or
// shows "NO DATA" when this was it). Leaves the last file read in the
// replay buffer.
bool scan_replay_page(ReplayPage& page);
