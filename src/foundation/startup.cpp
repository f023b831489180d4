#include "foundation/startup.h"

#include "foundation/frame.h"
#include "foundation/game_state.h"
#include "foundation/images.h"
#include "foundation/settings.h"
#include "foundation/sound.h"
#include "platform/platform.h"
#include "tables/display_strings.h"
#include "tables/sprite_rects.h"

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

void draw_loading_screen()
{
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
