/*
 * Runs text popups, number popups and trails one update at a time and checks what they draw, how
 * they move and when they free their slot. Drawing is read back from the headless platform's call
 * log as text, so the fixture switches the log on and gives each image a handle that can be told
 * apart. Tests clear the log before an update when they need the calls of that frame alone. Pool
 * fields are read directly for position, age and type.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "foundation/frame.h"
#include "foundation/images.h"
#include "foundation/settings.h"
#include "platform/headless.h"
#include "play/play_state.h"
#include "play/pools.h"
#include "../support/call_log.h"
#include "play/popups.h"

namespace {

struct Graph {
    int x, y, handle;
};

// Entries that don't yield three integers after "DrawGraph(" are skipped. Draw order is kept, and
// further arguments are ignored.
std::vector<Graph> graph_draws()
{
    std::vector<Graph> out;
    for (const std::string& e : headless_call_log()) {
        Graph g{};
        if (std::sscanf(e.c_str(), "DrawGraph(%d,%d,%d", &g.x, &g.y, &g.handle) == 3) out.push_back(g);
    }
    return out;
}

std::vector<std::string> blend_calls() { return calls_starting("SetBlendMode("); }

class Popups : public testing::Test {
protected:
    void SetUp() override
    {
        reset_object_pools();
        reset_actors();
        // These two values make each update draw. The test of undrawn frames changes both.
        settings.frame_rate = FRAME_RATE_60;
        frame_mod2 = 0;
        // A mode remembered from an earlier test could keep a SetBlendMode call out of the log
        // that a test counts.
        blend_mode_cache = -1;
        // Offsetting by 100000 lets a logged handle be traced to its image: 102095 is image 2095.
        for (int i = 0; i < IMAGE_COUNT; i++) image_handles[i] = 100000 + i;
        headless_call_log_clear();
        headless_call_log_enable(true);
    }
    void TearDown() override
    {
        headless_call_log_enable(false);
        headless_call_log_clear();
        for (int i = 0; i < IMAGE_COUNT; i++) image_handles[i] = 0;
        controller_slot = 0;
        stage_timer = 0;
    }
};

}  // namespace

TEST_F(Popups, TextPopupRisesAndFadesOverSixtyFourFrames)
{
    const int slot = spawn_text_popup(200, 100, 39);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(popups.f[P_TYPE][slot], OBJ_TEXT_POPUP);
    EXPECT_EQ(popups.f[TX_STRING][slot], 39);
    std::vector<int> heights;
    int updates = 0;
    // The limit of 100 turns a popup that never frees itself into a failed count instead of an
    // endless loop.
    while (popups.f[P_TYPE][slot] != 0 && updates < 100) {
        headless_call_log_clear();
        update_text_popup(slot);
        updates++;
        const auto draws = graph_draws();
        if (!draws.empty()) heights.push_back(draws.front().y);
    }
    // The popup is drawn at 100, 99 and so on down to 100 - 63 = 37, which makes 64 draws. The
    // 65th update draws nothing and frees the slot.
    EXPECT_EQ(updates, 65);
    ASSERT_EQ(heights.size(), 64u);
    EXPECT_EQ(heights.front(), 100);
    EXPECT_EQ(heights[1], 99);
    EXPECT_EQ(heights.back(), 37);
}

TEST_F(Popups, NumberPopupShowsValueWithTrailingZero)
{
    const int slot = spawn_number_popup(300, 50, 0, 5);
    EXPECT_EQ(popups.f[P_TYPE][slot], OBJ_NUMBER_POPUP);
    EXPECT_EQ(popups.f[NP_CELLS][slot], 5);
    update_number_popup(slot);
    auto draws = graph_draws();
    ASSERT_EQ(draws.size(), 1u);  // value 0: only the trailing glyph of digit 0
    EXPECT_EQ(draws[0].handle, image_handles[0]);
    EXPECT_EQ(draws[0].y, 50);
    const auto blends = blend_calls();
    ASSERT_FALSE(blends.empty());
    EXPECT_EQ(blends.back(), "SetBlendMode(1,255)");

    headless_call_log_clear();
    update_number_popup(slot);
    const auto second = blend_calls();
    ASSERT_EQ(second.size(), 1u);
    // Opacity drops by 4 from the first update to the second: 255, then 251.
    EXPECT_EQ(second[0], "SetBlendMode(1,251)");
}

TEST_F(Popups, TrailScrollsRisesIntoPlaceAndLeavesAtTheLeft)
{
    controller_slot = 5;
    actors.f[A_TYPE][5] = OBJ_STAGE_CONTROLLER;
    actors.f[S_PHASE_DURATION][5] = 2400;
    // Time 100 is far from the phase's end at 2400, so no fade-out mixes with the fade-in checked
    // here.
    stage_timer = 100;
    const int slot = spawn_trail(-20, 200, 17);
    EXPECT_EQ(backdrops.f[D_TYPE][slot], OBJ_TRAIL);
    EXPECT_EQ(backdrops.f[TR_ENEMY][slot], 17);
    std::vector<Graph> seen;
    int updates = 0;
    while (backdrops.f[D_TYPE][slot] != 0 && updates < 100) {
        headless_call_log_clear();
        update_trail(slot);
        updates++;
        for (const Graph& g : graph_draws()) seen.push_back(g);
    }
    // Drawn at x0 = -20, -24, -28, -32; freed when x0 is -36.
    EXPECT_EQ(updates, 5);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].x, -20);
    // The trail starts low and rises as it gains opacity, 16 per frame of age. Integer division
    // gives 200 + 31 = 231 at age 0 and 200 + 239 / 8 = 229 at age 1.
    EXPECT_EQ(seen[0].y, 200 + 255 / 8);  // alpha 0 at age 0
    EXPECT_EQ(seen[1].y, 200 + (255 - 16) / 8);
    EXPECT_EQ(seen[3].x, -32);
    EXPECT_EQ(seen[0].handle, 100000 + 2095);
}

TEST_F(Popups, TrailFadesOutOnceThePhaseTimeIsOver)
{
    controller_slot = 5;
    actors.f[S_PHASE_DURATION][5] = 2400;

    stage_timer = 2400 + 16;  // already 16 frames over: 16 a0 - 256 < 0
    const int late = spawn_trail(300, 100, 9);
    update_trail(late);
    EXPECT_EQ(backdrops.f[D_TYPE][late], 0);
    EXPECT_TRUE(graph_draws().empty());

    stage_timer = 2000;
    const int slot = spawn_trail(300, 100, 9);
    // Twenty updates take the age past 16, where the fade-in reaches its cap of 255. At 4 pixels a
    // frame the trail is then at x = 220, still well on the screen.
    for (int i = 0; i < 20; i++) update_trail(slot);
    stage_timer = 2400 + 1;  // one frame over: min(16 a0, 255) - 16
    headless_call_log_clear();
    blend_mode_cache = -1;
    update_trail(slot);  // a0 = 20: min(320, 255) - 16
    const auto blends = blend_calls();
    ASSERT_EQ(blends.size(), 1u);
    EXPECT_EQ(blends[0], "SetBlendMode(1,239)");
}

// Skipping a drawing must not slow the popup or trail down, or their motion would depend on the
// frame rate setting.
TEST_F(Popups, UndrawnFramesStillAgeAndMove)
{
    settings.frame_rate = FRAME_RATE_30;
    frame_mod2 = 1;
    const int text = spawn_text_popup(10, 100, 39);
    const int trail = spawn_trail(300, 100, 9);
    update_text_popup(text);
    update_trail(trail);
    EXPECT_EQ(popups.f[P_Y][text], 99);
    EXPECT_EQ(popups.f[P_AGE][text], 1);
    EXPECT_EQ(backdrops.f[D_X][trail], 296);
    EXPECT_TRUE(graph_draws().empty());
}

TEST_F(Popups, FullPoolsSpawnNothing)
{
    // Other types fill the pools, so a spawn that overwrote a taken slot could not pass for a
    // success.
    for (int s = FIRST_SLOT; s <= POPUP_LAST_SLOT; s++) popups.f[P_TYPE][s] = OBJ_LOCK_SIGHT;
    for (int s = FIRST_SLOT; s <= BACKDROP_LAST_SLOT; s++) backdrops.f[D_TYPE][s] = OBJ_BACKGROUND_PARTICLE;
    EXPECT_EQ(spawn_text_popup(1, 1, 39), -1);
    EXPECT_EQ(spawn_number_popup(1, 1, 5, 5), -1);
    EXPECT_EQ(spawn_trail(1, 1, 4), -1);
    // A failed spawn must not fall back on the reserved slots at either end.
    for (int s : {0, 1, 2, 3, 254, 255}) {
        EXPECT_EQ(popups.f[P_TYPE][s], 0);
        EXPECT_EQ(backdrops.f[D_TYPE][s], 0);
    }
}
