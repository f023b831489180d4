/*
 * Calls draw_enemy and update_enemy on one hand-filled actor slot and reads the result back from
 * the headless platform: its call log, its count of random draws, and the slot's own fields. The
 * fixture resets settings and timers, opens enemy drawing and turns the log on; place fills the
 * slot. The tests clear the log just before the step under test, so what they compare is that
 * single step. Flash countdown, tint and shake are checked together because they belong to one
 * drawing step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/frame.h"
#include "foundation/images.h"
#include "foundation/settings.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "play/enemy_draw.h"
#include "play/enemy_update.h"
#include "play/play_loop.h"
#include "play/play_state.h"
#include "play/pools.h"
#include "tables/enemy_kind_ids.h"
#include "../support/call_log.h"
#include "stage_world.h"

namespace {

constexpr int ENEMY = 12;
constexpr int SEED = 99;
constexpr int ROCK = KIND_ASSROCK_LEFTWARD;  // one turned picture, image 2113
constexpr int CONTROL = KIND_BOSS_CTRL1;     // draws nothing

class EnemyDraw : public testing::Test {
protected:
    void SetUp() override
    {
        reset_settings();
        begin_enemy_drawing();
        controller_slot = 0;
        stage_timer = 0;
        time_stop = 0;
        SeedRandom(SEED);
        headless_call_log_enable(true);
    }
    // The update test changes the frame rate, frame_mod2 and time_stop, which outlive a test; left
    // as they are, they would decide whether a later test draws.
    void TearDown() override
    {
        end_enemy_drawing();
        settings.frame_rate = FRAME_RATE_60;
        frame_mod2 = 0;
        time_stop = 0;
    }
    static void place(int kind, int x, int y, int flash)
    {
        actors.f[A_TYPE][ENEMY] = OBJ_ENEMY + kind;
        actors.f[A_X][ENEMY] = x;
        actors.f[A_Y][ENEMY] = y;
        actors.f[A_FLASH][ENEMY] = flash;
        actors.f[A_ARMOUR][ENEMY] = 100;
        // -1 lies outside any script, so there is no record to run that could move the enemy or
        // draw random numbers.
        actors.f[E_SCRIPT_POS][ENEMY] = -1;
    }
    // The brightness and drawing calls of the last step.
    static std::vector<std::string> picture_calls()
    {
        std::vector<std::string> out;
        // rfind with start 0 can match at the front alone, which makes it a prefix test. Any call
        // beginning with Draw counts, so an extra picture breaks the comparison.
        for (const std::string& e : headless_call_log())
            if (e.rfind("Draw", 0) == 0 || e.rfind("SetDrawBrightness", 0) == 0 || e.rfind("SetBlendMode", 0) == 0)
                out.push_back(e);
        return out;
    }
};

}  // namespace

// A fresh hit: red tint, a shake of -1..+2 on each axis (x drawn first),
// the blend reset, the kind's picture, the tint lifted.
TEST_F(EnemyDraw, HitEnemyIsTintedShakenAndRestored)
{
    // Takes the shake values from the seed beforehand, then seeds again so that draw_enemy draws
    // the same pair.
    SeedRandom(SEED);
    const int dx = GetRandomUpTo(3) - 1;
    const int dy = GetRandomUpTo(3) - 1;
    ASSERT_NE(dx, dy) << "the seed must tell the two axes apart";
    SeedRandom(SEED);
    place(ROCK, 300, 200, ENEMY_FLASH_FRAMES);
    // Set before the log is cleared, so the SetBlendMode(0,255) expected below can come from
    // draw_enemy alone.
    set_blend(BLEND_ADD, 255);
    headless_call_log_clear();
    draw_enemy(ENEMY);
    const std::vector<std::string> expected = {
        "SetDrawBrightness(255,175,175)",
        "SetBlendMode(0,255)",
        "DrawRotaGraph(" + std::to_string(300 + dx) + "," + std::to_string(200 + dy) + ",1,0,102113,1,0)",
        "SetDrawBrightness(255,255,255)",
    };
    EXPECT_EQ(picture_calls(), expected);
    EXPECT_EQ(actors.f[A_FLASH][ENEMY], 19);
    // The shake goes into the drawn coordinates; the stored position must not drift with it.
    EXPECT_EQ(actors.f[A_X][ENEMY], 300);
    EXPECT_EQ(actors.f[A_Y][ENEMY], 200);
}

TEST_F(EnemyDraw, FlashCountsDownWithItsTintAndShakes)
{
    struct Case {
        int kind, flash, flash_after, draws;
        const char* tint;  // nullptr: no brightness call at all
        bool picture;
    };
    // Both tints fit 255 - 4 * flash, taken before the countdown: 20 gives 175 and 1 gives 251.
    // The frame that counts 1 down to 0 is therefore still tinted and shaken.
    const Case cases[] = {
        {ROCK, 0, 0, 0, nullptr, true},
        {ROCK, 1, 0, 2, "SetDrawBrightness(255,251,251)", true},
        {ROCK, 20, 19, 2, "SetDrawBrightness(255,175,175)", true},
        // A kind without a picture still shakes and counts down.
        {CONTROL, 20, 19, 2, "SetDrawBrightness(255,175,175)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " flash " << c.flash);
        place(c.kind, 300, 200, c.flash);
        headless_call_log_clear();
        const int before = headless_random_draw_count();
        draw_enemy(ENEMY);
        EXPECT_EQ(actors.f[A_FLASH][ENEMY], c.flash_after);
        EXPECT_EQ(headless_random_draw_count() - before, c.draws);
        const std::vector<std::string> tints = calls_starting("SetDrawBrightness");
        if (c.tint == nullptr) {
            EXPECT_TRUE(tints.empty());
        } else {
            EXPECT_EQ(tints, (std::vector<std::string>{c.tint, "SetDrawBrightness(255,255,255)"}));
        }
        EXPECT_EQ(count_calls_starting("DrawRotaGraph"), c.picture ? 1 : 0);
    }
}

// At 30 FPS the update draws only on even frames, and with the drawing go
// the flash countdown and the shake's draws; a time stop still draws.
TEST_F(EnemyDraw, UpdateDrawsOnlyOnDrawnFrames)
{
    struct Case {
        int frame_rate, mod2, stop;
        bool drawn;
    };
    // Age moves on even in a frame that is not drawn (30 FPS, mod2 1: 100 to 101) and stands still
    // in a time stop, drawn or not.
    const Case cases[] = {
        {FRAME_RATE_60, 1, 0, true},  {FRAME_RATE_30, 0, 0, true},
        {FRAME_RATE_30, 1, 0, false}, {FRAME_RATE_60, 0, 5, true},
        {FRAME_RATE_30, 1, 5, false}, {2, 1, 0, false},  // a damaged settings value paces and draws as 30 FPS
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rate " << c.frame_rate << " mod2 " << c.mod2 << " stop " << c.stop);
        settings.frame_rate = c.frame_rate;
        frame_mod2 = c.mod2;
        time_stop = c.stop;
        place(ROCK, 300, 200, 20);
        actors.f[A_AGE][ENEMY] = 100;
        headless_call_log_clear();
        const int before = headless_random_draw_count();
        update_enemy(ENEMY);
        EXPECT_EQ(actors.f[A_FLASH][ENEMY], c.drawn ? 19 : 20);
        EXPECT_EQ(headless_random_draw_count() - before, c.drawn ? 2 : 0);
        EXPECT_EQ(count_calls_starting("DrawRotaGraph"), c.drawn ? 1 : 0);
        EXPECT_EQ(actors.f[A_AGE][ENEMY], c.stop > 0 ? 100 : 101);
    }
}
