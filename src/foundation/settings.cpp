/*
 * Keeps the one global settings record and moves it to and from disk as raw bytes. load_settings
 * reads the file, falls back to reset_settings when the version differs or the read fails, then
 * runs correct_settings before saving, so the file written back holds mended values. The
 * configuration rows are reached by index as a run of ints inside the same record.
 */
#include "foundation/settings.h"

#include <cstring>

#include "foundation/file_io.h"
#include "platform/platform.h"

Settings settings{};

namespace {

// In ButtonIndex order; shot and slow share 0x10, so one button sets both game bits.
constexpr ButtonMap DEFAULT_BUTTONS = {{0x10, 0x20, 0x40, 0x800, 0x10, 0x1000}};
constexpr size_t CONFIG_OFFSET = offsetof(Settings, default_lives);
// Eleven ints from 0x88 end at 0xb4; a field added or removed within the block stops the build
// here.
static_assert(CONFIG_OFFSET + 4 * CONFIG_VALUE_COUNT == offsetof(Settings, reserved_b4));

int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

// The rows are edited by index; memcpy keeps that within the record.
int get_config_value(int e)
{
    if (e < 0 || e >= CONFIG_VALUE_COUNT) return 0;
    int32_t v;
    // Row 7, for example, is read at 0x88 + 28 = 0xa4, which is bgm_volume.
    std::memcpy(&v, reinterpret_cast<const unsigned char*>(&settings) + CONFIG_OFFSET + 4 * e, 4);
    return v;
}

void set_config_value(int e, int value)
{
    if (e < 0 || e >= CONFIG_VALUE_COUNT) return;
    int32_t v = value;
    // The value is stored as given; ranges are applied by correct_settings during a load.
    std::memcpy(reinterpret_cast<unsigned char*>(&settings) + CONFIG_OFFSET + 4 * e, &v, 4);
}

// window_mode and style_cursor are among the fields left alone, so a caller wanting a fresh record
// must zero it first.
void reset_settings()
{
    settings.device_types[0] = 0x1001;
    settings.device_types[1] = 2;
    settings.device_types[2] = 3;
    settings.device_types[3] = 4;
    settings.show_third_character = 0;
    settings.reserved_flag_34 = 0;
    settings.reserved_flag_38 = 0;
    settings.show_imperial = 0;
    settings.p1_buttons = DEFAULT_BUTTONS;
    settings.p2_buttons = DEFAULT_BUTTONS;
    settings.p1_device_slot = 0;
    settings.p2_device_slot = 1;
    settings.reserved_7c = 500;
    settings.difficulty = 1;
    settings.default_lives = 3;
    settings.auto_bomb = SWITCH_ON;
    settings.frame_rate = FRAME_RATE_60;
    settings.frame_control = FRAME_VSYNC;
    settings.colour_mode = COLOUR_32;
    settings.play_sound = SWITCH_ON;
    settings.bgm_volume = 100;
    settings.se_volume = 90;
    settings.reserved_b8 = 16600;
    settings.version = SETTINGS_VERSION;
}

// The file is trusted only by its version: fields that index tables or
// count things are put back in range. Fields only compared stay as read.
void correct_settings()
{
    // Bad indexes and counts go to their default, not the nearest limit: 9 lives become 3, while a
    // volume of 130 becomes 100.
    if (settings.p1_device_slot < 0 || settings.p1_device_slot >= DEVICE_SLOTS) settings.p1_device_slot = 0;
    if (settings.p2_device_slot < 0 || settings.p2_device_slot >= DEVICE_SLOTS) settings.p2_device_slot = 1;
    if (settings.difficulty < 0 || settings.difficulty > 3) settings.difficulty = 1;
    if (settings.style_cursor < 0 || settings.style_cursor > 5) settings.style_cursor = 0;
    if (settings.default_lives < 1 || settings.default_lives > 5) settings.default_lives = 3;
    settings.bgm_volume = clamp(settings.bgm_volume, 0, 100);
    settings.se_volume = clamp(settings.se_volume, 0, 100);
}

int save_settings() { return write_whole_file(SETTINGS_FILE, &settings, static_cast<int>(sizeof(Settings))); }

int load_settings()
{
    int got = read_whole_file(SETTINGS_FILE, &settings, static_cast<int>(sizeof(Settings)));
    if (got >= 0) {
        // Fields without a default keep what was read from the other version's file;
        // correct_settings still checks style_cursor below.
        if (settings.version != SETTINGS_VERSION) reset_settings();
    } else {
        int answer = MessageBoxA(0, "ふるすくりーんできどーしまスカ？", "画面望度選択", MB_YESNOCANCEL | MB_TOPMOST);
        // Leaves before the record is reset or saved, so cancelling creates no settings file.
        if (answer == IDCANCEL) return -1;
        // Zeroing comes first because reset_settings skips some fields, and window_mode is set
        // last from the answer: Yes gives full screen, No a window.
        settings = Settings{};
        reset_settings();
        settings.window_mode = answer == IDYES ? SCREEN_FULL : SCREEN_WINDOW;
    }
    correct_settings();
    save_settings();
    return static_cast<int>(sizeof(Settings));
}
