#include "game/mode_loop.h"

#include <cstdlib>
#include <cstring>

#include "foundation/file_io.h"
#include "foundation/game_state.h"
#include "foundation/high_scores.h"
#include "foundation/replay.h"
#include "foundation/settings.h"
#include "foundation/startup.h"
#include "frontend/screens.h"
#include "frontend/title_menu.h"
#include "game/game_session.h"
#include "platform/platform.h"

namespace {

constexpr const char* FOLDER_IN_USE_TEXT = "このふぉるだのげーむはもうきどーしてまスよぉ";
constexpr const char* FAILURE_CAPTION = "ズぎゅｰン";

bool is_data_file(const char* name)
{
    return std::strcmp(name, SETTINGS_FILE) == 0 || std::strcmp(name, HIGH_SCORE_FILE) == 0;
}

// "vkrpy%03d.rpy" for 1..999, checked by writing the name again.
bool is_replay_file(const char* name)
{
    if (std::strncmp(name, "vkrpy", 5) != 0) return false;
    const long n = std::strtol(name + 5, nullptr, 10);
    char path[REPLAY_FILE_NAME_SIZE];
    return n >= 1 && n <= REPLAY_MAX_FILES && replay_file_name(int(n), path, sizeof path) &&
           std::strcmp(path + sizeof REPLAY_FOLDER, name) == 0;
}

// The lock goes with every way out of game_main; an exec drops it too.
struct FolderLock {
    int taken = lock_game_folder(".");
    ~FolderLock() { unlock_game_folder(); }
};

}  // namespace

int game_main()
{
    // Two copies in one folder would each write their own high scores over
    // the other's: the second one says so and ends before it writes a byte.
    const FolderLock lock;
    if (lock.taken == 0) {
        MessageBoxA(0, FOLDER_IN_USE_TEXT, FAILURE_CAPTION, MB_OK);
        return -1;
    }
    // Only a folder known to be ours: another copy may be saving right now.
    if (lock.taken == 1) {
        remove_temp_files(".", is_data_file);
        remove_temp_files(REPLAY_FOLDER, is_replay_file);
    }
    if (load_settings() == -1) return -1;
    load_high_scores();
    run_start_time = GetTimeMs(0);
    if (start_up() == -1) return -1;
    restart_requested = 0;
    run_mode_loop();
    FlipScreen();
    ShutDownLibrary();
    // The configuration screen changed the screen mode: start again so it
    // takes effect. A failed relaunch is ignored.
    if (restart_requested != 0) RelaunchProgram();
    return 0;
}

void run_mode_loop()
{
    int item = run_title_menu();
    while (item < TITLE_QUIT_GAME) {
        bool ended = false;
        switch (item) {
        case TITLE_NEW_GAME:
            replay_playing = 0;
            ended = run_game() != 0;
            break;
        case TITLE_RESULT: ended = run_score_boards(0, 0); break;
        case TITLE_REPLAY:
            // After a watched replay the list comes back, not the title.
            for (;;) {
                ended = run_replay_select();
                if (ended || replay_playing == 0) break;
                run_game();
            }
            break;
        case TITLE_CONFIG: ended = run_config_screen(); break;
        default:  // CONTINUE, PRACTICE, MISSION MODE have no screen
            break;
        }
        if (ended) break;
        item = run_title_menu();
    }
}
