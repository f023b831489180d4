// The SDL backend with a virtual game controller: what a pad's buttons,
// d-pad, stick and triggers become under the default keys.
#include <gtest/gtest.h>
#include <SDL.h>

#include <cstdlib>

#include "foundation/input.h"
#include "foundation/settings.h"
#include "platform/platform.h"

namespace {

class Pad : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The dummy window never has focus, and SDL drops pad input without it.
        setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "virtual pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        stick = SDL_JoystickOpen(index);
        ASSERT_NE(stick, nullptr);
        ASSERT_EQ(StartUpLibrary(), 0);
        reset_settings();
    }
    void TearDown() override
    {
        ShutDownLibrary();
        if (stick) SDL_JoystickClose(stick);
        SDL_JoystickDetachVirtual(0);
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
    // Game bits of pad 1 under player 1's keys with one button (or one axis) held.
    int game_bits(int button, int axis = -1, int value = 0)
    {
        for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) SDL_JoystickSetVirtualButton(stick, b, b == button);
        // A virtual trigger rests at the bottom of its axis, a stick in the middle.
        for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a) {
            const bool trigger = a == SDL_CONTROLLER_AXIS_TRIGGERLEFT || a == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
            SDL_JoystickSetVirtualAxis(stick, a, a == axis ? value : trigger ? SDL_JOYSTICK_AXIS_MIN : 0);
        }
        SDL_JoystickUpdate();
        return map_pad_bits(ReadPadInput(1), 0);
    }
    SDL_Joystick* stick = nullptr;
};

TEST_F(Pad, ButtonsSticksAndTriggersUnderTheDefaultKeys)
{
    ASSERT_EQ(CountJoypads(), 1);
    struct Case {
        const char* what;
        int button, axis, value, bits;
    } cases[] = {
        {"nothing", -1, -1, 0, 0},
        {"A shoots (and holds SLOW MOVE)", SDL_CONTROLLER_BUTTON_A, -1, 0, GAME_BIT_SHOT | GAME_BIT_SLOW},
        {"B", SDL_CONTROLLER_BUTTON_B, -1, 0, GAME_BIT_SPECIAL},
        {"X bombs", SDL_CONTROLLER_BUTTON_X, -1, 0, GAME_BIT_BOMB},
        {"RB turns", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, -1, 0, GAME_BIT_FLIP},
        {"START pauses", SDL_CONTROLLER_BUTTON_START, -1, 0, GAME_BIT_PAUSE},
        {"Y is free", SDL_CONTROLLER_BUTTON_Y, -1, 0, 0},
        {"d-pad up", SDL_CONTROLLER_BUTTON_DPAD_UP, -1, 0, GAME_BIT_UP},
        {"d-pad left", SDL_CONTROLLER_BUTTON_DPAD_LEFT, -1, 0, GAME_BIT_LEFT},
        {"stick right past half way", -1, SDL_CONTROLLER_AXIS_LEFTX, 20000, GAME_BIT_RIGHT},
        {"stick down short of half way", -1, SDL_CONTROLLER_AXIS_LEFTY, 12000, 0},
        {"stick down past half way", -1, SDL_CONTROLLER_AXIS_LEFTY, 30000, GAME_BIT_DOWN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(game_bits(c.button, c.axis, c.value), c.bits);
    }
    // The triggers are buttons 6 and 7 (no default key), pressed past half way.
    EXPECT_EQ(game_bits(-1, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000), 0);
    EXPECT_EQ(ReadPadInput(1), 0x400);
    EXPECT_EQ(game_bits(-1, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000), 0);
    EXPECT_EQ(ReadPadInput(1), 0x200);
    EXPECT_EQ(game_bits(-1, SDL_CONTROLLER_AXIS_TRIGGERLEFT, -10000), 0);  // a quarter of the way
    EXPECT_EQ(ReadPadInput(1), 0);
}

}  // namespace
