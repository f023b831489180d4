#include "foundation/startup.h"

#include "foundation/frame.h"
#include "foundation/game_state.h"
#include "foundation/high_scores.h"
#include "foundation/images.h"
#include "foundation/replay.h"
#include "foundation/settings.h"
#include "foundation/sound.h"
#include "frontend/screens.h"
#include "frontend/title_menu.h"
#include "platform/platform.h"
#include "tables/display_strings.h"
#include "tables/sprite_rects.h"

namespace {

constexpr int LOADING_STEP_DONE = 4;

}  // namespace

int game_main() {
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

int start_up() {
  if (settings.window_mode > 0) ChangeWindowMode(1);
  SetScreenMode(640, 480, settings.colour_mode < 1 ? 32 : 16, -1);
  SetFlipWaitVSync(settings.frame_control < 1 ? 1 : 0);
  SetColorReductionDither(1);
  SetWindowCaption("ヴェルカン");
  SetAppLogEnabled(0);
  if (StartUpLibrary() == -1) {
    MessageBoxA(GetAppWindowHandle(), "だいれくとえっくすのしょきかにしっぱいしましたぁ", "ズぎゅｰン", MB_OK);
    return -1;
  }
  SetGraphCreateFlag(1);
  ShowMouseCursor(0);
  SetDrawTarget(-2);
  SetDefaultFontSize(12);
  SetDefaultFontType(1);
  colour_white = MakeNativeColor(255, 255, 255);
  colour_purple = MakeNativeColor(63, 0, 127);

  measured_fps = 0;
  draw_loading_screen();
  load_images();
  joypad_count = CountJoypads();
  load_sound_effects();
  load_bgm();
  input_bits = ReadPadInput(settings.device_types[0]);
  measured_fps = LOADING_STEP_DONE;
  draw_loading_screen();
  WaitMilliseconds(240);
  return 0;
}

void draw_loading_screen() {
  DrawRectangle(0, 0, 640, 480, colour_black, 1);
  int loading = picture_handles[PIC_LOADING];
  if (loading != 0) DrawGraph(220, 168, loading, 0);
  frame_count += 1;
  for (int i = 0; i < frame_count; ++i) {
    DrawRectangle(8 + 2 * i, 464, 11 + 2 * i, 479, colour_purple, 1);
    DrawRectangle(9 + 2 * i, 465, 10 + 2 * i, 478, colour_white, 1);
  }
  // The newest line stands at y 450; older ones move up a line per step.
  int step = measured_fps;
  for (int i = 0; i <= step + 1; ++i)
    DrawStringDefaultFont(4, 436 - 14 * step + 14 * i, display_string(STR_LOADING_LINES + i), colour_white,
                          colour_purple);
  FlipScreen();
}

void run_mode_loop() {
  int item = run_title_menu();
  while (item < TITLE_QUIT_GAME) {
    bool ended = false;
    switch (item) {
      case TITLE_NEW_GAME:
        replay_playing = 0;
        ended = run_game() != 0;
        break;
      case TITLE_RESULT:
        ended = run_score_boards(0, 0);
        break;
      case TITLE_REPLAY:
        // After a watched replay the list comes back, not the title.
        for (;;) {
          ended = run_replay_select();
          if (ended || replay_playing == 0) break;
          run_game();
        }
        break;
      case TITLE_CONFIG:
        ended = run_config_screen();
        break;
      default:  // CONTINUE, PRACTICE, MISSION MODE have no screen
        break;
    }
    if (ended) break;
    item = run_title_menu();
  }
}
