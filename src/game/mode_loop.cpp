#include "game/mode_loop.h"

#include "foundation/game_state.h"
#include "foundation/high_scores.h"
#include "foundation/replay.h"
#include "foundation/settings.h"
#include "foundation/startup.h"
#include "frontend/screens.h"
#include "frontend/title_menu.h"
#include "game/game_session.h"
#include "platform/platform.h"

int game_main()
{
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
