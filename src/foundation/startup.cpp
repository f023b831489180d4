/*
 * Applies the screen settings before StartUpLibrary, then loads images, sound effects and music
 * between two loading-screen draws; a failed start returns before any of them is loaded.
 */
#include "foundation/startup.h"

#include "foundation/game_state.h"
#include "foundation/images.h"
#include "foundation/loading_screen.h"
#include "foundation/settings.h"
#include "foundation/sound.h"
#include "platform/platform.h"

namespace {

constexpr int LOADING_STEP_DONE = 4;

}  // namespace

int start_up()
{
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

    // measured_fps carries the loading step here: 0 for the first loading screen,
    // LOADING_STEP_DONE for the last.
    measured_fps = 0;
    draw_loading_screen();
    load_images();
    joypad_count = CountJoypads();
    load_sound_effects();
    load_bgm();
    // A button held through loading is already in input_bits, so a screen that copies it to
    // previous_input does not take it for a new press.
    input_bits = ReadPadInput(settings.device_types[0]);
    measured_fps = LOADING_STEP_DONE;
    draw_loading_screen();
    WaitMilliseconds(240);
    return 0;
}
