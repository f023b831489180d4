/*
 * Follows input from raw pad words through the button maps to device states, menu words and the
 * recorded frame word. poll_devices refreshes the slot states that is_pressed compares with the
 * previous poll, while advance_frame_input packs both players into one replay_buffer entry that
 * get_player_input splits again. All of this lives in globals, so the fixture clears the states,
 * restores default settings and restarts the replay stream before each test. Keys and pads are set
 * on the headless platform before the call that reads them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/game_state.h"
#include "foundation/input.h"
#include "foundation/replay.h"
#include "foundation/settings.h"
#include "platform/headless.h"
#include "../support/call_log.h"

namespace {

class Input : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless_reset();
        saved = settings;
        saved_pads = joypad_count;
        settings = Settings{};
        reset_settings();
        std::memset(device_state, 0, sizeof device_state);
        std::memset(device_prev_state, 0, sizeof device_prev_state);
        replay_playing = 0;
        begin_replay_stream();
    }
    void TearDown() override
    {
        settings = saved;
        joypad_count = saved_pads;
        headless_call_log_enable(false);
        begin_replay_stream();
    }
    int pad_reads() { return count_calls_starting("ReadPadInput("); }
    Settings saved;
    int saved_pads = 0;
};

TEST_F(Input, MapPadBitsThroughEachRowsButtonMap)
{
    // The entries are the raw bits for SHOT, SPECIAL, BOMB, FLIP, SLOW and PAUSE in that order.
    // Raw 0x2400 thus gives SPECIAL through 0x400 and SLOW through 0x2000, together 0x120.
    settings.p2_buttons = ButtonMap{{0x200, 0x400, 0x40, 0x80, 0x2000, 0x1000}};
    settings.p1_buttons.mask[BUTTON_BOMB] = 0x40 | 0x400;  // either button bombs
    struct Case {
        int raw, row, want;
    };
    // The low four bits are directions and pass through unmapped: 0x208 in row 1 keeps 0x8 and
    // turns 0x200 into SHOT, giving 0x18.
    const Case cases[] = {
        {0x10, 0, 0x110},                                              // Z: SHOT and SLOW share a button
        {0x3F, 0, 0x13F}, {0x800, 0, 0x80},                            // FLIP on W
        {0x400, 0, 0x40}, {0x1000, -3, 0x1000},                        // rows below 1 use player 1's map
        {0x10, 1, 0x0},   {0x200 | 0x8, 1, 0x18}, {0x2400, 7, 0x120},  // rows above 1 use player 2's map
        {-1, 0, 0x11FF},                                               // never 0x200, 0x400, 0x800, 0x2000 or above
        {0, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(map_pad_bits(c.raw, c.row), c.want) << std::hex << c.raw << " row " << c.row;
}

TEST_F(Input, KeyboardOnlyPlayersAreStillPolled)
{
    joypad_count = 0;
    headless_set_keys(0x1000);  // Escape on source 0x1001 (slot 0)
    poll_devices();
    EXPECT_EQ(device_state[0], GAME_BIT_PAUSE);
    EXPECT_TRUE(is_pressed(GAME_BIT_PAUSE, 0, false));
}

TEST_F(Input, PollsOnlyTheSlotsThatExistAndThePlayersSlots)
{
    struct Case {
        int pads, p1, p2, reads;
    };
    // The reads are the union of the first pads slots and both players' slots. {2, 7, 1} reads 0,
    // 1 and 7, so three; {0, 3, 3} reads slot 3 once; 50 pads stop at the ten slots there are.
    const Case cases[] = {
        {0, 0, 1, 2}, {0, 3, 3, 1}, {2, 0, 1, 2}, {2, 7, 1, 3}, {2, 7, 9, 4}, {50, 0, 9, 10},
    };
    headless_call_log_enable(true);
    for (const Case& c : cases) {
        joypad_count = c.pads;
        settings.p1_device_slot = c.p1;
        settings.p2_device_slot = c.p2;
        headless_call_log_clear();
        poll_devices();
        EXPECT_EQ(pad_reads(), c.reads) << c.pads << " " << c.p1 << " " << c.p2;
    }
    EXPECT_EQ(device_source(10), 0);
    EXPECT_EQ(device_source(-1), 0);
    EXPECT_FALSE(is_pressed(-1, 11, true));
}

TEST_F(Input, PressesNeedNothingStillDownUnlessHeld)
{
    joypad_count = 1;
    auto poll_with = [](int keys) {
        headless_set_keys(keys);
        poll_devices();
    };
    // SetUp cleared both state arrays, so this first poll has an empty previous state and the
    // press counts as new.
    poll_with(0x10);
    EXPECT_TRUE(is_pressed(GAME_BIT_SHOT, 0, false));
    poll_with(0x10);
    EXPECT_FALSE(is_pressed(GAME_BIT_SHOT, 0, false));  // still down
    EXPECT_TRUE(is_pressed(GAME_BIT_SHOT, 0, true));
    poll_with(0x10 | 0x1000);
    EXPECT_FALSE(is_pressed(GAME_BIT_PAUSE, 0, false));  // another button was held
    EXPECT_TRUE(is_pressed(GAME_BIT_PAUSE, 0, true));
    // The empty poll is what lets the next PAUSE count as new; going straight on from the poll
    // above would still find buttons held.
    poll_with(0);
    poll_with(0x1000);
    EXPECT_TRUE(is_pressed(GAME_BIT_PAUSE, 0, false));
    EXPECT_FALSE(is_pressed(GAME_BIT_SHOT, 0, true));
}

TEST_F(Input, FrameWordFromThePlayersOwnDevices)
{
    headless_set_joypad_count(4);
    settings.p1_device_slot = 2;  // pad 3
    settings.p2_device_slot = 0;  // keyboard and pad 1
    headless_set_pad(3, 0x1);
    headless_set_keys(0x20);
    headless_set_pad(2, 0x8);  // slot 1: not a player's device
    replay_pos = 98;
    // The position moves on before the word is stored, so entry 99 is written and not 98. Player 1
    // fills the low half and player 2 the high half: 0x20 << 16 | 0x1.
    advance_frame_input();
    EXPECT_EQ(replay_pos, 99);
    EXPECT_EQ(replay_buffer[99], 0x00200001);
    EXPECT_EQ(input_bits, 0x00200001);
    EXPECT_EQ(get_player_input(0), 0x1);
    EXPECT_EQ(get_player_input(1), 0x20);
    // get_player_input leaves the half it returned in input_bits, replacing the full word, so the
    // player asked for last decides its value.
    EXPECT_EQ(input_bits, 0x20);
}

TEST_F(Input, SecondPlayersHalfIsNeverNegative)
{
    replay_pos = 200;
    // The top bit makes the stored int negative. A shift that kept the sign would return
    // 0xFFFF91FF for player 2 instead of 0x91FF.
    replay_buffer[200] = static_cast<int32_t>(0x91FFu << 16 | 0x0110u);
    EXPECT_EQ(get_player_input(1), 0x91FF);
    EXPECT_EQ(get_player_input(0), 0x0110);
    EXPECT_EQ(get_player_input(-2), 0x0110);
}

TEST_F(Input, MenusReadTheFirstTwoSlotsWhateverThePlayersUse)
{
    headless_set_joypad_count(3);
    settings.p1_device_slot = 2;
    settings.p2_buttons.mask[BUTTON_SHOT] = 0x40;
    headless_set_keys(0x10);    // slot 0, player 1's map: SHOT + SLOW
    headless_set_pad(2, 0x44);  // slot 1, player 2's map: SHOT + BOMB + RIGHT
    headless_set_pad(3, 0x8);   // slot 2: not read by menus
    // Both slots are mapped first and then combined. Slot 1's 0x40 matches SHOT and BOMB in player
    // 2's map and gives 0x50, its 0x4 passes through, and slot 0 adds 0x110, together 0x154.
    EXPECT_EQ(read_menu_input(), 0x110 | 0x50 | 0x4);
    // The raw word skips the maps, so the same buttons give just 0x54.
    EXPECT_EQ(read_raw_menu_input(), 0x10 | 0x44);
}

}  // namespace
