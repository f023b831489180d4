#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/frame.h"
#include "foundation/images.h"
#include "foundation/settings.h"
#include "foundation/sound.h"
#include "foundation/startup.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "play/background.h"
#include "play/play_loop.h"
#include "play/play_state.h"
#include "play/pools.h"
#include "play/stage_flow.h"
#include "../foundation/archive_fixture.h"
#include "../support/call_log.h"
#include "../support/golden.h"

namespace {

constexpr int HANDLE_BASE = 100000;  // image i is drawn as handle 100000 + i
constexpr int FAKE_SE = 9000;

struct Graph {
    int x, y, handle;
};

// DrawGraph calls of one image since the last log clear.
std::vector<Graph> graph_draws(int image)
{
    std::vector<Graph> out;
    for (const std::string& e : calls_starting("DrawGraph(")) {
        Graph g{};
        if (std::sscanf(e.c_str(), "DrawGraph(%d,%d,%d", &g.x, &g.y, &g.handle) == 3 && g.handle == HANDLE_BASE + image)
            out.push_back(g);
    }
    return out;
}

class Background : public testing::Test {
protected:
    void SetUp() override
    {
        reset_actors();
        reset_object_pools();
        player_slots[0] = player_slots[1] = 0;
        settings.frame_rate = FRAME_RATE_60;
        settings.play_sound = SWITCH_ON;
        frame_count = 0;
        frame_mod2 = frame_mod4 = frame_mod8 = frame_mod16 = 0;
        time_stop = slow_level = screen_shake = screen_fade = half_speed = 0;
        phase = 1;
        stage_timer = 100;
        gravity_sign = 1;
        background_scroll = 0;
        background_speed = 5;
        background_view_y = 0;
        background_frame = 0;
        blend_mode_cache = -1;
        for (int i = 0; i < IMAGE_COUNT; i++) image_handles[i] = HANDLE_BASE + i;
        for (int n = 1; n <= SE_COUNT; n++) se_handles[n] = FAKE_SE + n;
        headless_set_no_raster(true);
        headless_call_log_clear();
        headless_call_log_enable(true);
        SeedRandom(77);
    }
    void TearDown() override
    {
        headless_call_log_enable(false);
        headless_call_log_clear();
        std::fill(std::begin(image_handles), std::end(image_handles), 0);
        std::fill(std::begin(se_handles), std::end(se_handles), 0);
    }
    static void place_player(int p, int slot, int y)
    {
        actors.f[A_TYPE][slot] = OBJ_PLAYER;
        actors.f[A_Y][slot] = y;
        player_slots[p] = slot;
    }
    // One frame as the loop runs it: counter first, then the background.
    static void frame(int stage_no)
    {
        advance_frame_counter();
        headless_call_log_clear();
        draw_background(stage_no);
    }
    static int played(int effect)
    {
        return count_calls_starting("PlaySoundHandle(" + std::to_string(FAKE_SE + effect) + ",");
    }
};

}  // namespace

// The shake takes x then y, each -15..18, once per frame while it lasts; the
// scenery also follows the players' height (1/24 of their sum on stage 1).
TEST_F(Background, ShakeDrawsXThenYAndTheSceneryFollowsThePlayers)
{
    place_player(0, 4, 240);
    place_player(1, 5, 480);
    screen_shake = 3;
    for (int n = 1; n <= 5; n++) {
        SeedRandom(1000 + n);
        int want_sx = 0;
        int want_sy = 0;
        if (n <= 3) {
            want_sx = GetRandomUpTo(33) - 15;
            want_sy = GetRandomUpTo(33) - 15;
            SeedRandom(1000 + n);
        }
        const int draws = headless_random_draw_count();
        const int scroll = background_scroll;
        frame(1);
        EXPECT_EQ(headless_random_draw_count() - draws, n <= 3 ? 2 : 0) << n;
        EXPECT_EQ(screen_shake, std::max(0, 3 - n));
        const int bx = want_sx + (scroll + background_speed) % 256;
        const int by = want_sy + 720 / 24;
        const auto far = graph_draws(IMG_BACKDROP_COLUMNS);
        ASSERT_EQ(far.size(), 6u) << n;
        EXPECT_EQ(far[0].x, ((256 - bx) % 128) - 128) << n;
        EXPECT_EQ(far[0].y, -by + 32) << n;
        const auto near = graph_draws(IMG_BACKDROP_NEAR_COLUMNS);
        ASSERT_FALSE(near.empty());
        EXPECT_EQ(near[0].x, ((256 - 3 * bx / 2) % 128) - 128) << n;
        EXPECT_EQ(near[0].y, 352 - by) << n;
    }
}

TEST_F(Background, ShakeOffsetsCoverMinus15To18)
{
    screen_shake = 3000;
    int lo = 1000;
    int hi = -1000;
    for (int n = 0; n < 2000; n++) {
        frame(1);
        const auto far = graph_draws(IMG_BACKDROP_COLUMNS);
        ASSERT_FALSE(far.empty());
        const int sy = 32 - far[0].y;
        lo = std::min(lo, sy);
        hi = std::max(hi, sy);
    }
    EXPECT_EQ(lo, -15);
    EXPECT_EQ(hi, 18);
}

// Each phase start adds 15 to the speed; it falls back to 5 by one every 16
// frames. Stage 1 wraps its scroll at 256, stage 2 keeps counting.
TEST_F(Background, ScrollAndSpeedDecay)
{
    for (int stage_no : {1, 2}) {
        SCOPED_TRACE(stage_no);
        background_scroll = 0;
        background_speed = BACKGROUND_START_SPEED + BACKGROUND_PHASE_BOOST;
        frame_count = 0;
        phase = 3;
        stage_timer = 0;
        int64_t total = 0;
        for (int n = 1; n <= 400; n++) {
            const int speed = background_speed;
            frame(stage_no);
            total += speed;
            if (stage_no == 1) {
                ASSERT_EQ(background_scroll, total % 256) << n;
            } else {
                ASSERT_EQ(background_scroll, total) << n;
            }
            if (n == 16 || n == 17) {
                EXPECT_EQ(background_speed, 22) << n;
            }
            if (n == 32) {
                EXPECT_EQ(background_speed, 21);
            }
        }
        EXPECT_EQ(background_speed, 5);
    }
}

// Over the 200-frame intros stage 1's view goes 0, 200, -800, 0, -200 and
// the debris gravity flips for phase 3; the update also runs on the frames
// 30 FPS does not draw, and stands still outside the intros.
TEST_F(Background, IntroViewOffsetsAndGravity)
{
    struct Case {
        int stage, start;
        int view[5];
        int gravity[5];
    };
    const Case cases[] = {
        {1, 0, {0, 200, -800, 0, -200}, {1, 1, -1, 1, 1}},
        {2, -560, {40, -360, -160, 40, -160}, {1, 1, 1, 1, 1}},
    };
    settings.frame_rate = FRAME_RATE_30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        background_view_y = c.start;
        gravity_sign = -1;
        frame_count = 0;
        for (int p = 1; p <= 5; p++) {
            phase = p;
            for (stage_timer = -200; stage_timer < 0; stage_timer++) frame(c.stage);
            for (stage_timer = 0; stage_timer < 20; stage_timer++) frame(c.stage);
            EXPECT_EQ(background_view_y, c.view[p - 1]) << "phase " << p;
            EXPECT_EQ(gravity_sign, c.gravity[p - 1]) << "phase " << p;
        }
    }
}

// A time stop freezes the scenery: no shake, scroll, intro motion, count or
// spawn; the sky turns grey and the layers are drawn subtracted.
TEST_F(Background, TimeStopSkipsTheUpdate)
{
    for (int stage_no : {1, 2}) {
        SCOPED_TRACE(stage_no);
        reset_object_pools();
        blend_mode_cache = -1;
        time_stop = 5;
        screen_shake = 9;
        phase = 3;
        stage_timer = -50;
        background_frame = 1;  // the next count would spawn a streak
        background_scroll = 7;
        background_view_y = 33;
        const int draws = headless_random_draw_count();
        frame(stage_no);
        EXPECT_EQ(headless_random_draw_count(), draws);
        EXPECT_EQ(screen_shake, 9);
        EXPECT_EQ(background_frame, 1);
        EXPECT_EQ(background_scroll, 7);
        EXPECT_EQ(background_view_y, 33);
        EXPECT_EQ(backdrops.f[D_TYPE][FIRST_SLOT], 0);
        const std::string grey = std::to_string(MakeNativeColor(95, 95, 127));
        EXPECT_EQ(count_calls_starting("DrawRectangle(0,0,640,480," + grey + ",1)"), 1);
        EXPECT_EQ(count_calls_starting("SetBlendMode(3,127)"), 1);
    }
}

// Every fourth frame of stage 2 (outside phase 1's play) a streak enters from
// the right; its draws come after the shake's: image, then speed, then y.
TEST_F(Background, StreakSpawnsAndDrawOrder)
{
    struct Case {
        int phase, timer, frame_before;
        bool spawns;
    };
    const Case cases[] = {
        {1, -10, 1, true}, {1, 10, 1, false}, {2, 10, 1, true}, {5, -10, 1, true}, {3, 10, 2, false}, {3, 10, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << " timer " << c.timer << " frame " << c.frame_before);
        reset_object_pools();
        phase = c.phase;
        stage_timer = c.timer;
        background_frame = c.frame_before;
        screen_shake = 1;
        SeedRandom(31);
        GetRandomUpTo(33);
        GetRandomUpTo(33);
        const int image = GetRandomUpTo(3);
        const int speed = GetRandomUpTo(1024);
        const int y = GetRandomUpTo(480);
        SeedRandom(31);
        const int draws = headless_random_draw_count();
        settings.frame_rate = FRAME_RATE_30;
        frame_count = 0;  // the next frame is odd: not drawn, so nothing moves
        frame(2);
        settings.frame_rate = FRAME_RATE_60;
        EXPECT_EQ(headless_random_draw_count() - draws, c.spawns ? 5 : 2);
        const int s = FIRST_SLOT;
        if (!c.spawns) {
            EXPECT_EQ(backdrops.f[D_TYPE][s], 0);
            continue;
        }
        ASSERT_EQ(backdrops.f[D_TYPE][s], OBJ_BACKGROUND_PARTICLE);
        EXPECT_EQ(backdrops.f[D_IMAGE][s], IMG_LIGHT_STREAK_FIRST + image);
        EXPECT_EQ(backdrops.f[D_SPEED][s], 1024 + speed);
        EXPECT_EQ(backdrops.f[D_Y][s], y);
        EXPECT_EQ(backdrops.f[D_X][s], 704);
        EXPECT_EQ(backdrops.f[D_FINE_Y][s], y * 256);
        EXPECT_EQ(backdrops.f[D_VX][s], polar_x(512, 1024 + speed));
        EXPECT_LE(backdrops.f[D_VX][s], -1023);
        EXPECT_EQ(backdrops.f[D_BLEND][s], BLEND_ADD);
        EXPECT_EQ(backdrops.f[D_SCALE][s], 100);
        EXPECT_EQ(backdrops.f[D_FRAMES][s], 1);
    }
}

// A particle moves by its velocity, animates every 8 frames, is drawn half
// the view's offset lower, and leaves the pool only once older than 64
// frames and off the field.
TEST_F(Background, ParticleMovesAnimatesAndLeavesOnlyWhenOldAndOutside)
{
    background_view_y = -100;
    const int s = spawn_background_particle(-100, 200, 0, 256, 500, 3, 100, 10, 256, BLEND_ALPHA);
    ASSERT_GE(s, 0);
    EXPECT_EQ(backdrops.f[D_FINE_X][s], -100 * 256);
    for (int t = 0; t <= 64; t++) {
        headless_call_log_clear();
        update_background_particle(s);
        ASSERT_EQ(backdrops.f[D_TYPE][s], OBJ_BACKGROUND_PARTICLE) << t;
        EXPECT_EQ(backdrops.f[D_X][s], -100 + t + 1);
        EXPECT_EQ(backdrops.f[D_SCALE][s], 100 + 10 * (t + 1));
        const auto rota = calls_starting("DrawRotaGraph(");
        ASSERT_EQ(rota.size(), 1u);
        char want[96];
        std::snprintf(want, sizeof want, "DrawRotaGraph(%d,250,", -100 + t + 1);
        EXPECT_EQ(rota[0].rfind(want, 0), 0u) << rota[0];
        const std::string handle =
            std::string(",").append(std::to_string(HANDLE_BASE + 500 + (t / 8) % 3)).append(",1,0)");
        EXPECT_NE(rota[0].find(handle), std::string::npos) << rota[0];
    }
    // Now 65 frames old at x -35: the next update frees it.
    update_background_particle(s);
    EXPECT_EQ(backdrops.f[D_TYPE][s], 0);
}

// Stage 2's particles move only on drawn frames; a particle with no frame
// count still draws its first image.
TEST_F(Background, ParticlesMoveOnlyOnDrawnFrames)
{
    phase = 1;
    stage_timer = 10;  // no streaks
    const int s = spawn_background_particle(300, 200, 0, 512, 600, 0, 100, 0, 0, BLEND_ADD);
    settings.frame_rate = FRAME_RATE_30;
    for (int n = 0; n < 10; n++) frame(2);
    EXPECT_EQ(backdrops.f[D_X][s], 310);
    EXPECT_EQ(backdrops.f[D_AGE][s], 5);
    settings.frame_rate = FRAME_RATE_60;
    frame(2);
    EXPECT_EQ(count_calls_starting("DrawRotaGraph(312,200,1,0," + std::to_string(HANDLE_BASE + 600)), 1);
}

// Stage 2's phase 2 intro: the blast sound, a sweeping ray of sparks with
// shake, slow-down and whitening, a rolling flash, then the explosion.
TEST_F(Background, ExplosionEventFrames)
{
    phase = 2;
    background_view_y = 0;
    std::vector<int> sparks_at(100, 0);
    std::vector<int> flash_x;
    for (stage_timer = -200; stage_timer < 0; stage_timer++) {
        const int e = stage_timer + 100;
        const int fade = screen_fade;
        frame(2);
        if (e >= 0 && e < 100) {
            EXPECT_EQ(played(SE_BLAST), e == 4 ? 1 : 0) << e;
            EXPECT_EQ(played(SE_EXPLOSION), e == 80 ? 1 : 0) << e;
            const int want_fade = (e > 0 && e < 28) ? 8 : (e > 48 && e < 60) ? 12 : 0;
            EXPECT_EQ(screen_fade - fade, want_fade) << e;
            if (e > 0 && e < 28) {
                EXPECT_EQ(half_speed, 1);
                EXPECT_EQ(screen_shake, 60);
            }
            if (e == 80) {
                EXPECT_EQ(half_speed, 0);
            }
        } else {
            EXPECT_EQ(screen_fade, fade) << e;
        }
        int count = 0;
        for (int s = 0; s < OBJECT_SLOTS; s++) {
            if (objects.f[O_TYPE][s] == OBJ_JITTER_SPARK && objects.f[O_SPEED][s] == 0 && objects.f[O_AGE][s] == 0 &&
                objects.f[O_ANGLE][s] == e) {
                count += 1;
                EXPECT_GE(objects.f[O_X][s], 0);
                EXPECT_LE(objects.f[O_X][s], 640);
                EXPECT_LE(objects.f[O_Y][s], 480);
                objects.f[O_AGE][s] = 1;  // counted
            }
            if (objects.f[O_TYPE][s] == OBJ_FLASH && objects.f[O_AGE][s] == 0) {
                flash_x.push_back(objects.f[O_X][s]);
                EXPECT_EQ(e > 48 && e < 60, true) << e;
                objects.f[O_AGE][s] = 1;
            }
        }
        if (e >= 0 && e < 100) sparks_at[e] = count;
    }
    EXPECT_EQ(sparks_at[0], 0);
    EXPECT_EQ(sparks_at[1], 1);   // only the corner point, the ray points off screen
    EXPECT_EQ(sparks_at[8], 17);  // straight down the right edge to y 480
    for (int e = 1; e < 28; e++) EXPECT_GE(sparks_at[e], 1) << e;
    for (int e = 28; e < 100; e++) EXPECT_EQ(sparks_at[e], 0) << e;
    const std::vector<int> want_flash = {560, 480, 400, 320, 240, 160, 80, 0, -80, -160, -240};
    EXPECT_EQ(flash_x, want_flash);
    EXPECT_EQ(background_view_y, -400);
}

// Stage 1's looks: slow motion's tint, phase 5's fade and the lower disc's
// flicker, which draws only on drawn frames with the near row low enough.
TEST_F(Background, Stage1TintFadeAndFlicker)
{
    slow_level = 16;
    frame(1);
    EXPECT_EQ(count_calls_starting("SetDrawBrightness(32,0,255)"), 1);
    slow_level = 0;

    struct Fade {
        int timer, alpha;
    };
    for (const Fade& c : {Fade{-200, 245}, Fade{-100, 45}, Fade{-78, 1}, Fade{-77, 0}, Fade{3000, 0}}) {
        phase = 5;
        stage_timer = c.timer;
        background_view_y = 0;
        blend_mode_cache = -1;
        frame(1);
        EXPECT_EQ(count_calls_starting("SetBlendMode(1," + std::to_string(c.alpha) + ")"), 1) << c.timer;
    }

    struct Flicker {
        int phase, view_y;
        bool undrawn;
        int draws;
    };
    const Flicker cases[] = {
        {2, 121, false, 1}, {2, 120, false, 0}, {2, 200, true, 0}, {4, 200, false, 0}, {4, 241, false, 1},
    };
    for (const Flicker& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << " view " << c.view_y);
        phase = c.phase;
        stage_timer = 10;
        background_view_y = c.view_y;
        settings.frame_rate = c.undrawn ? FRAME_RATE_30 : FRAME_RATE_60;
        frame_count = 0;
        const int draws = headless_random_draw_count();
        frame(1);
        EXPECT_EQ(headless_random_draw_count() - draws, c.draws);
        EXPECT_EQ(count_calls_starting("DrawExtendGraph("), c.draws);
        EXPECT_EQ(count_calls_starting("DrawRectangle(0,"), c.undrawn ? 0 : 1 + (c.view_y > 120 ? 1 : 0));
    }
}

// A stage 1 frame in phase 2's intro with the game's own pictures: the sky,
// the disc, the far and near columns, the black ground and the low disc.
TEST_F(Background, Stage1Screenshot)
{
    if (const std::string why = missing_generated_archives(); !why.empty()) GTEST_SKIP() << why;
    headless_call_log_enable(false);
    TempGameDir dir("vk_background_golden");
    link_generated_data();
    headless_reset();
    headless_set_no_raster(false);
    ASSERT_EQ(start_up(), 0);
    SeedRandom(5);
    place_player(0, 4, 400);
    phase = 2;
    stage_timer = 10;
    background_view_y = 150;
    background_scroll = 40;
    background_frame = 600;
    frame(1);
    EXPECT_TRUE(matches_golden("background_stage1", headless_back_buffer()));
    ShutDownLibrary();
}
