/*
 * Turns raw pad words into game bits along two paths. For play, advance_frame_input steps the
 * replay position and, in a live game, stores both players' words there; get_player_input then
 * reads them back from the buffer, so live play and playback share one source. For press tests,
 * poll_devices keeps the current and previous bits of each slot, which is_pressed compares.
 */
#include "foundation/input.h"

#include "foundation/game_state.h"
#include "foundation/replay.h"
#include "platform/platform.h"

int device_state[DEVICE_STATE_SLOTS];
int device_prev_state[DEVICE_STATE_SLOTS];

namespace {

constexpr int GAME_BUTTON_BITS[BUTTON_COUNT] = {
    GAME_BIT_SHOT, GAME_BIT_SPECIAL, GAME_BIT_BOMB, GAME_BIT_FLIP, GAME_BIT_SLOW, GAME_BIT_PAUSE,
};

void poll_slot(int s)
{
    // Save the old bits before reading new ones, or is_pressed would have no earlier poll to
    // compare with.
    device_prev_state[s] = device_state[s];
    // The slot doubles as the row, so slot 0 uses player 1's buttons and higher slots player 2's.
    device_state[s] = map_pad_bits(ReadPadInput(device_source(s)), s);
}

}  // namespace

int device_source(int slot)
{
    if (slot < 0 || slot >= DEVICE_SLOTS) return 0;
    return settings.device_types[slot];
}

int map_pad_bits(int raw, int row)
{
    const ButtonMap& map = row < 1 ? settings.p1_buttons : settings.p2_buttons;
    int bits = raw & PAD_DIRECTIONS;
    // Masks may overlap: with the default map raw 0x11 gives 0x111, down plus shot and slow.
    for (int k = 0; k < BUTTON_COUNT; ++k)
        if ((raw & map.mask[k]) != 0) bits |= GAME_BUTTON_BITS[k];
    return bits;
}

// Only the 10 slots that exist; the players' own slots always, so that a
// keyboard-only player can pause and quit too.
void poll_devices()
{
    int pads = joypad_count < DEVICE_SLOTS ? joypad_count : DEVICE_SLOTS;
    for (int s = 0; s < pads; ++s) poll_slot(s);
    int p1 = settings.p1_device_slot;
    int p2 = settings.p2_device_slot;
    if (p1 >= pads && p1 < DEVICE_SLOTS) poll_slot(p1);
    // A shared slot must not be polled twice, since the second poll would make both states equal
    // and hide a new press.
    if (p2 >= pads && p2 < DEVICE_SLOTS && p2 != p1) poll_slot(p2);
}

bool is_pressed(int mask, int slot, bool held)
{
    if (slot < 0 || slot >= DEVICE_STATE_SLOTS) return false;
    int cur = device_state[slot];
    int prev = device_prev_state[slot];
    // The whole word is compared, not just mask: going from 0x01 to 0x11 is no new press of 0x10.
    return (cur & mask) != 0 && (held || (cur & prev) == 0);
}

void advance_frame_input()
{
    if (replay_pos < REPLAY_CAPACITY) replay_pos += 1;
    if (!replay_playing) {
        int p1 = map_pad_bits(ReadPadInput(device_source(settings.p1_device_slot)), 0);
        int p2 = map_pad_bits(ReadPadInput(device_source(settings.p2_device_slot)), 1);
        // Player 1 takes the low half: 0x11 and 0x100 pack into 0x01000011.
        uint32_t word = (static_cast<uint32_t>(p1) & 0xFFFFu) | ((static_cast<uint32_t>(p2) & 0xFFFFu) << 16);
        input_bits = static_cast<int>(word);
        if (replay_pos < REPLAY_CAPACITY) {
            replay_buffer[replay_pos] = static_cast<int32_t>(word);
            replay_length = replay_pos + 1;
        }
    }
    // Must follow the position step, which is what ends a quit mark.
    note_replay_step();
    poll_devices();
}

int get_player_input(int player)
{
    int bits = 0;
    bool readable = replay_pos >= 0 && replay_pos < (replay_playing ? replay_length : REPLAY_CAPACITY);
    if (!replay_quit_frame() && readable) {
        uint32_t word = static_cast<uint32_t>(replay_buffer[replay_pos]);
        bits = static_cast<int>(player < 1 ? (word & 0xFFFFu) : (word >> 16));
    }
    input_bits = bits;
    return bits;
}

int read_menu_input()
{
    return map_pad_bits(ReadPadInput(settings.device_types[0]), 0) |
           map_pad_bits(ReadPadInput(settings.device_types[1]), 1);
}

int read_raw_menu_input() { return ReadPadInput(settings.device_types[0]) | ReadPadInput(settings.device_types[1]); }
