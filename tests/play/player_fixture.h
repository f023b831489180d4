// Shared set-up of the player-side tests: clean pools and play state, named
// picture and sound handles, a logged platform, and input fed through the
// replay stream the way the play loop does.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "foundation/frame.h"
#include "foundation/game_state.h"
#include "foundation/images.h"
#include "foundation/input.h"
#include "foundation/replay.h"
#include "foundation/settings.h"
#include "foundation/sound.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "play/phase_level.h"
#include "play/play_loop.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/player_shots.h"
#include "play/player_weapons.h"
#include "play/pools.h"
#include "play/stage_flow.h"
#include "tables/enemy_kind_ids.h"
#include "../support/call_log.h"

constexpr int IMAGE_HANDLE_BASE = 100000;
constexpr int SE_HANDLE_BASE = 200000;
constexpr int INPUT_POS = 200;

class PlayerSide : public testing::Test {
protected:
    void SetUp() override
    {
        reset_actors();
        reset_object_pools();
        reset_bullets();
        spawn_serial = SPAWN_SERIAL_START;
        player_slots[0] = player_slots[1] = 0;
        phase = 1;
        phase_level = 6;
        game_difficulty = 1;
        stage_timer = 0;
        controller_slot = 0;
        slow_level = slow_frames = screen_shake = 0;
        time_stop = 0;
        frict_total = 0;
        bonus_pool = 0;
        counter_bombs = bombs_used = misses = enemies_shot_down = 0;
        live_shots = 0;
        slow_field_on = 0;
        game_auto_bomb = SWITCH_OFF;
        starting_lives = 3;
        settings.default_lives = 3;
        settings.frame_rate = FRAME_RATE_60;
        settings.play_sound = SWITCH_ON;
        frame_count = 2;
        frame_mod2 = frame_mod4 = frame_mod8 = 0;
        blend_mode_cache = -1;
        for (int i = 0; i < IMAGE_COUNT; i++) image_handles[i] = IMAGE_HANDLE_BASE + i;
        for (int i = 1; i <= SE_COUNT; i++) se_handles[i] = SE_HANDLE_BASE + i;
        replay_playing = 0;
        begin_replay_stream();
        replay_pos = INPUT_POS;
        replay_buffer[INPUT_POS] = 0;
        SeedRandom(4242);
        headless_call_log_clear();
        headless_call_log_enable(true);
    }
    void TearDown() override
    {
        time_stop = 0;
        headless_call_log_enable(false);
        headless_call_log_clear();
        for (int i = 0; i < IMAGE_COUNT; i++) image_handles[i] = 0;
        for (int i = 1; i <= SE_COUNT; i++) se_handles[i] = 0;
    }

    // Both players' bits for the frame the next update reads.
    static void set_input(int p1, int p2 = 0)
    {
        replay_buffer[INPUT_POS] = static_cast<int32_t>((static_cast<uint32_t>(p2) << 16) | (p1 & 0xFFFF));
    }
    // Player 1 at rest at (x, y), under control (age past its entry) and no
    // longer invulnerable.
    static int controlled_player(int character, int x, int y, int age)
    {
        const int slot = spawn_player(0, character);
        auto& a = actors.f;
        a[A_X][slot] = x;
        a[A_Y][slot] = y;
        a[A_VX][slot] = 0;
        a[A_INVULNERABLE][slot] = 0;
        a[A_AGE][slot] = age;
        return slot;
    }
    // Frame counter and remainders as the play loop keeps them.
    static void set_frame(int n)
    {
        frame_count = n;
        frame_mod2 = n % 2;
        frame_mod4 = n & 3;
        frame_mod8 = n & 7;
        frame_mod16 = n & 15;
    }

    // n of every GetRandomUpTo(n) since the last clear, in order.
    static std::vector<int> random_draws()
    {
        std::vector<int> out;
        for (const std::string& e : headless_call_log()) {
            int n = 0;
            if (std::sscanf(e.c_str(), "GetRandomUpTo(%d)", &n) == 1) out.push_back(n);
        }
        return out;
    }
    // Scale of every DrawRotaGraph since the last clear, in order.
    static std::vector<double> rota_scales()
    {
        std::vector<double> out;
        for (const std::string& e : headless_call_log()) {
            int x = 0, y = 0;
            double scale = 0;
            if (std::sscanf(e.c_str(), "DrawRotaGraph(%d,%d,%lf", &x, &y, &scale) == 3) out.push_back(scale);
        }
        return out;
    }
    // Sound effects started since the last clear, by number.
    static std::vector<int> sounds()
    {
        std::vector<int> out;
        for (const std::string& e : headless_call_log()) {
            int h = 0;
            if (std::sscanf(e.c_str(), "PlaySoundHandle(%d", &h) == 1) out.push_back(h - SE_HANDLE_BASE);
        }
        return out;
    }
    static bool played(int se)
    {
        for (int n : sounds())
            if (n == se) return true;
        return false;
    }
    static int count_calls(const char* prefix) { return count_calls_starting(prefix); }
    static void clear_log() { headless_call_log_clear(); }

    // Object slots of one type, in slot order.
    static std::vector<int> objects_of(int type)
    {
        std::vector<int> out;
        for (int s = 0; s < OBJECT_SLOTS; s++)
            if (objects.f[O_TYPE][s] == type) out.push_back(s);
        return out;
    }
    static std::vector<int> actors_of(int type)
    {
        std::vector<int> out;
        for (int s = 0; s < ACTOR_SLOTS; s++)
            if (actors.f[A_TYPE][s] == type) out.push_back(s);
        return out;
    }

    // A plain enemy with a squared hit radius and armour.
    static int put_enemy(int slot, int x, int y, int radius_sq, int armour)
    {
        actors.f[A_TYPE][slot] = TYPE_KABOCHA_DART;
        actors.f[A_X][slot] = x;
        actors.f[A_Y][slot] = y;
        actors.f[A_HIT_RADIUS][slot] = radius_sq;
        actors.f[A_ARMOUR][slot] = armour;
        actors.f[E_FULL_ARMOUR][slot] = armour;
        actors.f[A_SERIAL][slot] = 50000 + slot;
        return slot;
    }
    static int put_bullet(int slot, int x, int y)
    {
        bullets.f[B_TYPE][slot] = OBJ_ENEMY_BULLET;
        bullets.f[B_X][slot] = x;
        bullets.f[B_Y][slot] = y;
        bullets.f[B_FINE_X][slot] = x * 256;
        bullets.f[B_FINE_Y][slot] = y * 256;
        bullets.f[B_HIT_RADIUS][slot] = 64;
        return slot;
    }
};
