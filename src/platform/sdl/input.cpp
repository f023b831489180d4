// Pads and keyboard through SDL. Pads are counted and opened once at
// start-up; pad n is SDL device n - 1.
//
// Game controllers (pads SDL has a mapping for): d-pad or left stick for the
// directions, then buttons in this order from 0x10 up: A, B, X, Y, LB, LT,
// RT, RB, START, BACK, L3, R3, GUIDE (triggers count past half-way). Button
// 8 is RB and 9 is START, where the default keys put FLIP TURN and pause,
// as W and Esc on the keyboard.
// Other joysticks: hat 0 or axes 0/1 for the directions, raw buttons 0..27.
// Keys go by scancode, so the keyboard layout does not move them.
#include <vector>

#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace platform::sdl {
namespace {

constexpr int HALF_WAY = 16384;
constexpr uint32_t DOWN = 0x1, LEFT = 0x2, RIGHT = 0x4, UP = 0x8;

struct Pad {
    SDL_GameController* controller = nullptr;
    SDL_Joystick* joystick = nullptr;
};
std::vector<Pad> g_pads;

// A button, or a trigger axis when button is INVALID.
struct ControllerInput {
    SDL_GameControllerButton button;
    SDL_GameControllerAxis trigger;
};
const ControllerInput CONTROLLER_INPUTS[] = {
    {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_AXIS_INVALID},
    {SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_AXIS_INVALID},
    {SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_AXIS_INVALID},
    {SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_AXIS_INVALID},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_AXIS_INVALID},
    {SDL_CONTROLLER_BUTTON_INVALID, SDL_CONTROLLER_AXIS_TRIGGERLEFT},
    {SDL_CONTROLLER_BUTTON_INVALID, SDL_CONTROLLER_AXIS_TRIGGERRIGHT},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_AXIS_INVALID},
    {SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_AXIS_INVALID},
    {SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_AXIS_INVALID},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, SDL_CONTROLLER_AXIS_INVALID},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, SDL_CONTROLLER_AXIS_INVALID},
    {SDL_CONTROLLER_BUTTON_GUIDE, SDL_CONTROLLER_AXIS_INVALID},
};

const struct {
    SDL_Scancode key;
    uint32_t bit;
} KEYS[] = {
    {SDL_SCANCODE_DOWN, DOWN},     {SDL_SCANCODE_KP_2, DOWN},    {SDL_SCANCODE_LEFT, LEFT}, {SDL_SCANCODE_KP_4, LEFT},
    {SDL_SCANCODE_RIGHT, RIGHT},   {SDL_SCANCODE_KP_6, RIGHT},   {SDL_SCANCODE_UP, UP},     {SDL_SCANCODE_KP_8, UP},
    {SDL_SCANCODE_Z, 0x10},        {SDL_SCANCODE_X, 0x20},       {SDL_SCANCODE_C, 0x40},    {SDL_SCANCODE_A, 0x80},
    {SDL_SCANCODE_S, 0x100},       {SDL_SCANCODE_D, 0x200},      {SDL_SCANCODE_Q, 0x400},   {SDL_SCANCODE_W, 0x800},
    {SDL_SCANCODE_ESCAPE, 0x1000}, {SDL_SCANCODE_SPACE, 0x2000},
};

uint32_t axis_bits(int x, int y)
{
    uint32_t bits = 0;
    if (x < -HALF_WAY) bits |= LEFT;
    if (x > HALF_WAY) bits |= RIGHT;
    if (y < -HALF_WAY) bits |= UP;
    if (y > HALF_WAY) bits |= DOWN;
    return bits;
}

uint32_t controller_bits(SDL_GameController* c)
{
    uint32_t bits = axis_bits(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX),
                              SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
    if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_DOWN)) bits |= DOWN;
    if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT)) bits |= LEFT;
    if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) bits |= RIGHT;
    if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_UP)) bits |= UP;
    int i = 0;
    for (const ControllerInput& in : CONTROLLER_INPUTS) {
        const bool down = in.button != SDL_CONTROLLER_BUTTON_INVALID
                              ? SDL_GameControllerGetButton(c, in.button) != 0
                              : SDL_GameControllerGetAxis(c, in.trigger) > HALF_WAY;
        if (down) bits |= 0x10u << i;
        ++i;
    }
    return bits;
}

uint32_t joystick_bits(SDL_Joystick* j)
{
    uint32_t bits = 0;
    if (SDL_JoystickNumHats(j) > 0) {
        Uint8 hat = SDL_JoystickGetHat(j, 0);
        if (hat & SDL_HAT_DOWN) bits |= DOWN;
        if (hat & SDL_HAT_LEFT) bits |= LEFT;
        if (hat & SDL_HAT_RIGHT) bits |= RIGHT;
        if (hat & SDL_HAT_UP) bits |= UP;
    }
    if (SDL_JoystickNumAxes(j) >= 2) bits |= axis_bits(SDL_JoystickGetAxis(j, 0), SDL_JoystickGetAxis(j, 1));
    int buttons = SDL_JoystickNumButtons(j);
    if (buttons > 28) buttons = 28;  // 0x10 << 27 is the last bit of the word
    for (int i = 0; i < buttons; ++i)
        if (SDL_JoystickGetButton(j, i)) bits |= 0x10u << i;
    return bits;
}

int pad_word(int pad)
{
    const Pad& p = g_pads[static_cast<size_t>(pad) - 1];
    uint32_t bits = p.controller ? controller_bits(p.controller) : p.joystick ? joystick_bits(p.joystick) : 0;
    return static_cast<int>(bits);
}

int key_word()
{
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    uint32_t bits = 0;
    for (const auto& k : KEYS)
        if (k.key < count && state[k.key]) bits |= k.bit;
    return static_cast<int>(bits);
}

}  // namespace

void open_pads()
{
    close_pads();
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) != 0) return;
    int n = SDL_NumJoysticks();
    for (int i = 0; i < n; ++i) {
        Pad p;
        if (SDL_IsGameController(i)) p.controller = SDL_GameControllerOpen(i);
        if (!p.controller) p.joystick = SDL_JoystickOpen(i);
        g_pads.push_back(p);  // keeps pad numbers in device order even if one failed
    }
}

void close_pads()
{
    for (Pad& p : g_pads) {
        if (p.controller) SDL_GameControllerClose(p.controller);
        if (p.joystick) SDL_JoystickClose(p.joystick);
    }
    g_pads.clear();
}

}  // namespace platform::sdl

int CountJoypads()
{
    platform::log_op("CountJoypads");
    return static_cast<int>(platform::sdl::g_pads.size());
}

int ReadPadInput(int source)
{
    platform::log_op("ReadPadInput", source);
    if (!platform::sdl::started) return 0;
    return platform::combine_pad_input(source, static_cast<int>(platform::sdl::g_pads.size()), platform::sdl::pad_word,
                                       platform::sdl::key_word);
}
