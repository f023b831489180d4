// The settings record and its file "vkconfig.cfg": a byte image of Settings.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr const char* SETTINGS_FILE = "vkconfig.cfg";
constexpr int SETTINGS_VERSION = 11;
constexpr int DEVICE_SLOTS = 10;

enum ScreenMode : int { SCREEN_FULL = 0, SCREEN_WINDOW = 1 };  // window when > 0
enum FrameRate : int { FRAME_RATE_60 = 0, FRAME_RATE_30 = 1 };
enum FrameControl : int { FRAME_VSYNC = 0, FRAME_TIMER = 1, FRAME_NONWAIT = 2 };
enum ColourMode : int { COLOUR_32 = 0, COLOUR_16 = 1 };  // 16-bit when >= 1
enum Switch : int { SWITCH_ON = 0, SWITCH_OFF = 1 };     // OFF when >= 1

// Index of each mask in a ButtonMap, in game-bit order.
enum ButtonIndex : int {
    BUTTON_SHOT = 0,
    BUTTON_SPECIAL = 1,
    BUTTON_BOMB = 2,
    BUTTON_FLIP = 3,
    BUTTON_SLOW = 4,
    BUTTON_PAUSE = 5,
    BUTTON_COUNT = 6,
};

// Raw pad masks per game button; any raw bit of a mask sets its game bit.
struct ButtonMap {
    int32_t mask[BUTTON_COUNT];
};

struct Settings {
    int32_t reserved_00;
    int32_t device_types[DEVICE_SLOTS];  // InputSource of each device slot
    int32_t style_cursor;                // 0..5
    int32_t show_third_character;
    int32_t reserved_flag_34;
    int32_t reserved_flag_38;
    int32_t show_imperial;
    int32_t reserved_40;
    ButtonMap p1_buttons;
    ButtonMap p2_buttons;
    int32_t p1_device_slot;  // index into device_types
    int32_t p2_device_slot;
    int32_t reserved_7c;
    int32_t reserved_80;
    int32_t difficulty;  // 0..3
    // The eleven configuration rows, in row order (row e at 0x88 + 4e).
    int32_t default_lives;  // 1..5
    int32_t auto_bomb;      // Switch
    int32_t window_mode;    // ScreenMode
    int32_t frame_rate;     // FrameRate
    int32_t frame_control;  // FrameControl
    int32_t colour_mode;    // ColourMode
    int32_t play_sound;     // Switch
    int32_t bgm_volume;     // 0..100
    int32_t se_volume;      // 0..100
    int32_t key_assign_value;
    int32_t exit_value;
    int32_t reserved_b4;
    int32_t reserved_b8;
    int32_t version;
};

static_assert(sizeof(ButtonMap) == 24);
static_assert(sizeof(Settings) == 192);
static_assert(offsetof(Settings, device_types) == 0x04);
static_assert(offsetof(Settings, style_cursor) == 0x2c);
static_assert(offsetof(Settings, show_third_character) == 0x30);
static_assert(offsetof(Settings, show_imperial) == 0x3c);
static_assert(offsetof(Settings, p1_buttons) == 0x44);
static_assert(offsetof(Settings, p2_buttons) == 0x5c);
static_assert(offsetof(Settings, p1_device_slot) == 0x74);
static_assert(offsetof(Settings, p2_device_slot) == 0x78);
static_assert(offsetof(Settings, reserved_7c) == 0x7c);
static_assert(offsetof(Settings, difficulty) == 0x84);
static_assert(offsetof(Settings, default_lives) == 0x88);
static_assert(offsetof(Settings, window_mode) == 0x90);
static_assert(offsetof(Settings, frame_control) == 0x98);
static_assert(offsetof(Settings, play_sound) == 0xa0);
static_assert(offsetof(Settings, bgm_volume) == 0xa4);
static_assert(offsetof(Settings, se_volume) == 0xa8);
static_assert(offsetof(Settings, exit_value) == 0xb0);
static_assert(offsetof(Settings, reserved_b8) == 0xb8);
static_assert(offsetof(Settings, version) == 0xbc);

extern Settings settings;

// Number of configuration rows held from default_lives on.
constexpr int CONFIG_VALUE_COUNT = 11;
// Row e of the configuration block (0..10); out-of-range rows read 0 and
// ignore writes.
int get_config_value(int e);
void set_config_value(int e, int value);

// Writes the defaults; the fields without a default keep their values.
void reset_settings();

// Reads the file (or asks the first-run question), mends out-of-range
// fields and writes the file back. 192, or -1 when the question was
// cancelled (nothing is written then).
int load_settings();

// Writes the whole record to the settings file: 192 or -1.
int save_settings();

// Puts fields used as indexes or counts back in range (the defaults, or the
// nearest volume).
void correct_settings();
