/*
 * Checks the weapons of both characters through update_player, from the button press to the shots,
 * casings, sparks and resources it leaves behind. What a press of the shot button does depends on
 * the cooldown: at rest it starts the normal fire, while a new press during the cooldown gives a
 * volley or a spread. The special button throws a projectile for one character and switches a slow
 * field for the other. Shots live in the object pools, apart from the actors, and live_shots is
 * counted separately, so tests that start over reset these one by one.
 */
#include "play/player_weapons.h"

#include <gtest/gtest.h>

#include "play/player.h"
#include "play/thrown_projectile.h"
#include "player_fixture.h"

namespace {

class Weapons : public PlayerSide {
protected:
    // The style is set to match the character, so results do not depend on whatever style the
    // fixture leaves.
    int controlled(int character, int x = 300, int y = 200)
    {
        const int slot = controlled_player(character, x, y, 1001);
        actors.f[A_STYLE][slot] = character == CHARACTER_AMORVINE ? STYLE_AMORVINE : STYLE_RUBY;
        return slot;
    }
    // Runs the player's update alone, so spawned shots keep their muzzle position and speed until
    // a test reads them. It also does not touch the frame counter: a value given to set_frame
    // holds for all following calls.
    static void frame(int slot, int bits)
    {
        set_input(bits);
        update_player(slot);
    }
    struct Shot {
        int x, y, angle, speed, kind, power;
    };
    // Copies the live player shots in the order objects_of lists them, which the tests rely on as
    // firing order when they index the result.
    static std::vector<Shot> shots()
    {
        std::vector<Shot> out;
        for (int s : objects_of(OBJ_PLAYER_SHOT)) {
            const auto& o = objects.f;
            out.push_back({o[O_X][s], o[O_Y][s], o[O_ANGLE][s], o[O_SPEED][s], o[SH_KIND][s], o[O_POWER][s]});
        }
        return out;
    }
};

}  // namespace

TEST_F(Weapons, FirstCharacterFiresAlternatingGunsEveryEighthFrame)
{
    const int slot = controlled(CHARACTER_KALIX, 300, 200);
    frame(slot, GAME_BIT_SHOT);
    auto fired = shots();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].x, 348);
    EXPECT_EQ(fired[0].y, 208);  // toggle flipped to 1 before the muzzle is taken
    EXPECT_EQ(fired[0].angle, 0);
    EXPECT_EQ(fired[0].speed, 4000);
    EXPECT_EQ(fired[0].power, 3);
    EXPECT_EQ(actors.f[PL_SHOT_COOLDOWN][slot], 7);  // not lowered in the frame it was set
    EXPECT_EQ(actors.f[PL_GUN0_FLASH][slot], 9);     // gun 0 flashed; its timer ran down once in drawing
    // Shot, casing and muzzle spark, in that order of slots.
    const int shot = objects_of(OBJ_PLAYER_SHOT)[0];
    ASSERT_EQ(objects_of(OBJ_DEBRIS).size(), 1u);
    EXPECT_EQ(objects_of(OBJ_DEBRIS)[0], shot + 1);
    EXPECT_EQ(objects_of(OBJ_JITTER_SPARK)[0], shot + 2);
    EXPECT_TRUE(played(SE_VOLLEY));

    // The cooldown of 7 loses one in each of frames 2 to 8 and reaches 0, so holding the button
    // fires again in frame 9, eight frames after the first shot.
    for (int n = 2; n <= 8; n++) frame(slot, GAME_BIT_SHOT);
    EXPECT_EQ(shots().size(), 1u);
    frame(slot, GAME_BIT_SHOT);
    fired = shots();
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[1].y - actors.f[A_Y][slot], 0);  // the other gun

    // Facing left the muzzle is on the other side and the shot flies left.
    reset_actors();
    // Without this the two earlier shots would still be in the pool and would be counted as fired
    // by the new player.
    reset_object_pools();
    const int left = controlled(CHARACTER_KALIX, 300, 200);
    actors.f[A_FACING][left] = 1;
    frame(left, GAME_BIT_SHOT);
    fired = shots();
    ASSERT_EQ(fired.size(), 1u);
    // The muzzle is not mirrored evenly: it lies 48 to the right of x = 300 but 80 to the left. A
    // full turn is 1024, so 512 points left.
    EXPECT_EQ(fired[0].x, 220);
    EXPECT_EQ(fired[0].angle, 512);
}

TEST_F(Weapons, TapsDuringTheCooldownFireVolleysThatHeatTheGuns)
{
    const int slot = controlled(CHARACTER_KALIX);
    set_frame(1);                // no cooling on these frames
    frame(slot, GAME_BIT_SHOT);  // single shot
    // The release makes the next press a new one while the cooldown is still running, which is
    // what selects the volley over the single shot.
    frame(slot, 0);
    reset_object_pools();
    frame(slot, GAME_BIT_SHOT);  // new press while the cooldown runs
    const auto fired = shots();
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0].power, 2);
    EXPECT_EQ(fired[1].power, 2);
    EXPECT_NE(fired[0].y, fired[1].y);
    EXPECT_EQ(actors.f[PL_GUN_HEAT][slot], 3);
    EXPECT_EQ(actors.f[PL_SHOT_COOLDOWN][slot], 14);
    frame(slot, GAME_BIT_SHOT);  // held: no volley
    EXPECT_EQ(actors.f[PL_GUN_HEAT][slot], 3);
}

TEST_F(Weapons, OverheatDrawsItsEightyNumbersThenTheLockSmoke)
{
    const int slot = controlled(CHARACTER_KALIX, 300, 200);
    // A running cooldown turns the coming press into a volley, whose 3 points lift the heat from
    // 98 to 101.
    actors.f[PL_SHOT_COOLDOWN][slot] = 5;
    actors.f[PL_GUN_HEAT][slot] = 98;
    const int level = phase_level;
    set_frame(4);  // a cooling frame: 101 cools to 100, still over
    SeedRandom(31);
    // This stands for the casing's draw, which comes before those of the overheat. Size, speed and
    // angle of the first spark follow in the order the game takes them.
    GetRandomUpTo(256);
    const int size = GetRandomUpTo(24);
    const int speed = GetRandomUpTo(1024);
    const int angle = GetRandomUpTo(1024);
    // Skips the other 15 sparks at three draws each to reach the first smoke piece. The bound of 1
    // does not matter as long as each call moves the generator on by one.
    for (int k = 0; k < 15 * 3; k++) GetRandomUpTo(1);
    const int smoke_speed = GetRandomUpTo(2048);
    const int smoke_angle = GetRandomUpTo(1024);
    SeedRandom(31);
    clear_log();
    frame(slot, GAME_BIT_SHOT);
    std::vector<int> expected = {256};  // the volley's casing
    // All 16 sparks draw before any smoke does: 16 * 3 + 16 * 2 gives the 80 numbers. Mixing the
    // two loops would keep the count but change every later value.
    for (int k = 0; k < 16; k++) expected.insert(expected.end(), {24, 1024, 1024});
    for (int k = 0; k < 16; k++) expected.insert(expected.end(), {2048, 1024});
    expected.push_back(64);  // the lock's smoke starts in the same frame
    EXPECT_EQ(random_draws(), expected);
    EXPECT_EQ(actors.f[PL_GUN_HEAT][slot], 0);
    EXPECT_EQ(actors.f[PL_OVERHEAT_LOCK][slot], 299);
    EXPECT_EQ(phase_level, level + 2);
    EXPECT_EQ(screen_shake, 15);
    EXPECT_TRUE(played(SE_EXPLOSION));
    // Sixteen sparks and seventeen smoke pieces (the last aimed upward).
    const auto sparks = objects_of(OBJ_JITTER_SPARK);
    // The first two sparks are the volley's muzzle sparks, so the overheat's own begin at index 2.
    ASSERT_EQ(sparks.size(), 2u + 16u);
    EXPECT_EQ(objects.f[O_ANGLE][sparks[2]], angle);
    EXPECT_EQ(objects.f[O_SPEED][sparks[2]], speed + 1024);
    EXPECT_EQ(objects.f[PT_SCALE][sparks[2]], size + 8);
    EXPECT_EQ(bullets.f[B_ANGLE][FIRST_SLOT], smoke_angle);
    EXPECT_EQ(bullets.f[B_SPEED][FIRST_SLOT], smoke_speed + 1024);
    // Smoke pieces are kept in the bullet pool, under the enemy bullet type, so they are counted
    // there: 16 from the overheat and one from the lock.
    int smoke = 0;
    for (int s = 0; s < BULLET_SLOTS; s++)
        if (bullets.f[B_TYPE][s] == OBJ_ENEMY_BULLET) smoke++;
    EXPECT_EQ(smoke, 17);

    // Locked: no shots, but the throw still works.
    reset_object_pools();
    // Alternating press and release gives ten new presses, so the lock is tested against taps as
    // well as a held button.
    for (int n = 0; n < 20; n++) frame(slot, n % 2 ? GAME_BIT_SHOT : 0);
    EXPECT_TRUE(shots().empty());
    frame(slot, GAME_BIT_SPECIAL);
    EXPECT_EQ(actors_of(OBJ_THROWN_PROJECTILE).size(), 1u);
}

TEST_F(Weapons, ThrowCostsUpTo33ManaAndWaitsForTheDrain)
{
    const int slot = controlled(CHARACTER_KALIX, 300, 200);
    actors.f[A_FACING][slot] = 1;
    frame(slot, GAME_BIT_SPECIAL);
    const auto thrown = actors_of(OBJ_THROWN_PROJECTILE);
    ASSERT_EQ(thrown.size(), 1u);
    EXPECT_EQ(actors.f[A_X][thrown[0]], 300);
    EXPECT_EQ(actors.f[TH_DIRECTION][thrown[0]], -1);  // thrown the way the player faces
    EXPECT_EQ(actors.f[A_OWNER][thrown[0]], slot);
    EXPECT_EQ(actors.f[A_MANA_DRAIN][slot], 33);
    EXPECT_TRUE(played(SE_THROW));
    // The odd frames are new presses and are refused because the drain is still running. One mana
    // goes per frame, starting the frame after the throw, so 32 frames leave 67.
    for (int n = 0; n < 32; n++) frame(slot, n % 2 ? GAME_BIT_SPECIAL : 0);
    EXPECT_EQ(actors_of(OBJ_THROWN_PROJECTILE).size(), 1u);
    EXPECT_EQ(actors.f[A_MANA][slot], 99 - 32);
    // This frame does two jobs: it takes the last point of the drain, leaving 66, and releases the
    // button, which was down in the loop's final frame.
    frame(slot, 0);
    frame(slot, GAME_BIT_SPECIAL);  // drain done, 66 mana: a second throw
    EXPECT_EQ(actors_of(OBJ_THROWN_PROJECTILE).size(), 2u);

    reset_actors();
    const int poor = controlled(CHARACTER_KALIX);
    // One point short of the 33 a throw takes.
    actors.f[A_MANA][poor] = 32;
    frame(poor, GAME_BIT_SPECIAL);
    EXPECT_TRUE(actors_of(OBJ_THROWN_PROJECTILE).empty());
}

TEST_F(Weapons, SecondCharacterBurstsThenFiresHeavyShotsEveryThirdFrame)
{
    const int slot = controlled(CHARACTER_AMORVINE, 300, 200);
    frame(slot, GAME_BIT_SHOT);
    auto fired = shots();
    ASSERT_EQ(fired.size(), 4u);
    for (int i = 0; i < 4; i++) {
        // The four shots share a muzzle but leave at 3250, 3500, 3750 and 4000, so they string out
        // in flight.
        EXPECT_EQ(fired[i].speed, 3250 + 250 * i);
        EXPECT_EQ(fired[i].power, 1);
        EXPECT_EQ(fired[i].x, 348);
    }
    EXPECT_EQ(live_shots, 4);
    EXPECT_EQ(actors.f[PL_SHOT_COOLDOWN][slot], 20);

    std::vector<int> heavy_frames;
    for (int n = 1; n <= 26; n++) {
        const size_t before = objects_of(OBJ_PLAYER_SHOT).size();
        frame(slot, GAME_BIT_SHOT);
        // No shot is removed here, so a longer list marks a frame that fired. After the burst the
        // heavy shots wait until the 17th further frame, then come three frames apart.
        if (objects_of(OBJ_PLAYER_SHOT).size() > before) heavy_frames.push_back(n);
    }
    EXPECT_EQ(heavy_frames, (std::vector<int>{17, 20, 23, 26}));
    const int held = objects_of(OBJ_PLAYER_SHOT).back();
    EXPECT_EQ(objects.f[SH_KIND][held], SHOT_HELD);
    EXPECT_EQ(objects.f[O_POWER][held], 3);
    EXPECT_EQ(objects.f[O_X][held], 332);
    EXPECT_EQ(target_list[0] > 0, true);
}

TEST_F(Weapons, SpreadPatternsByFacing)
{
    struct Case {
        int facing;
        std::vector<Shot> expected;
    };
    // Facing right, all five shots fan forward, 12 pixels and 32 angle units apart; 960 is 64
    // short of a full turn. Facing left, three go forward around 512 and two go backward from the
    // right-hand muzzle, and the middle forward shot has power 3 in place of 1.
    const Case cases[] = {
        {0,
         {{348, 176, 960, 3000, SHOT_PLAIN, 1},
          {348, 188, 992, 3000, SHOT_PLAIN, 1},
          {348, 200, 0, 3000, SHOT_PLAIN, 1},
          {348, 212, 32, 3000, SHOT_PLAIN, 1},
          {348, 224, 64, 3000, SHOT_PLAIN, 1}}},
        {1,
         {{220, 224, 448, 3000, SHOT_PLAIN, 1},
          {220, 200, 512, 3000, SHOT_PLAIN, 3},
          {220, 176, 576, 3000, SHOT_PLAIN, 1},
          {348, 176, 960, 3000, SHOT_PLAIN, 1},
          {348, 224, 64, 3000, SHOT_PLAIN, 1}}},
    };
    for (const Case& c : cases) {
        reset_actors();
        reset_object_pools();
        // The counter is separate from the pool, so it is cleared by hand; shots left over from
        // the case before would count against the limit.
        live_shots = 0;
        const int slot = controlled(CHARACTER_AMORVINE, 300, 200);
        actors.f[A_FACING][slot] = c.facing;
        actors.f[PL_SHOT_COOLDOWN][slot] = 9;  // cooldown running, no heavy shot
        clear_log();
        frame(slot, GAME_BIT_SHOT);
        const auto fired = shots();
        ASSERT_EQ(fired.size(), 5u);
        for (int i = 0; i < 5; i++) {
            EXPECT_EQ(fired[i].x, c.expected[i].x) << c.facing << " " << i;
            EXPECT_EQ(fired[i].y, c.expected[i].y) << c.facing << " " << i;
            EXPECT_EQ(fired[i].angle, c.expected[i].angle) << c.facing << " " << i;
            EXPECT_EQ(fired[i].power, c.expected[i].power) << c.facing << " " << i;
        }
        // The casing comes last and takes the frame's only number.
        EXPECT_EQ(random_draws(), (std::vector<int>{256}));
        const auto debris = objects_of(OBJ_DEBRIS);
        ASSERT_EQ(debris.size(), 1u);
        EXPECT_GT(debris[0], objects_of(OBJ_PLAYER_SHOT).back());
        EXPECT_EQ(objects.f[O_IMAGE][debris[0]], 1094);
        EXPECT_EQ(live_shots, 5);
        EXPECT_EQ(actors.f[PL_SHOT_COOLDOWN][slot], 19);
    }
}

TEST_F(Weapons, SpreadBudgetAndBoostedShots)
{
    struct Case {
        int live;
        int slow;
        int gems;
        size_t shots;
        int power;
        int gems_left;
        int live_after;
    };
    // A spread is fired whole or not at all, and at most 16 shots may be live: 11 + 5 fits, 12 + 5
    // does not. The first case keeps its three gems at slow level 0, while the third spends two at
    // slow level 4 and gets power 2 on all five shots.
    const Case cases[] = {
        {11, 0, 3, 5, 1, 3, 16},
        {12, 0, 3, 0, 0, 3, 12},
        {0, 4, 2, 5, 2, 0, 5},  // two gems boost all five shots
        {0, 4, 0, 5, 1, 0, 5},
    };
    for (const Case& c : cases) {
        reset_actors();
        reset_object_pools();
        live_shots = c.live;
        slow_level = c.slow;
        const int slot = controlled(CHARACTER_AMORVINE);
        actors.f[PL_SHOT_COOLDOWN][slot] = 9;
        actors.f[A_GEMS][slot] = c.gems;
        clear_log();
        frame(slot, GAME_BIT_SHOT);
        const auto fired = shots();
        ASSERT_EQ(fired.size(), c.shots) << c.live;
        for (const Shot& s : fired) EXPECT_EQ(s.power, c.power);
        EXPECT_EQ(actors.f[A_GEMS][slot], c.gems_left);
        EXPECT_EQ(live_shots, c.live_after);
        EXPECT_EQ(actors.f[PL_SHOT_COOLDOWN][slot], 19);  // cooldown 20 even with no shots
        EXPECT_TRUE(played(SE_VOLLEY));
    }
}

TEST_F(Weapons, SlowFieldSwitchesDrainsAndEnds)
{
    controller_slot = 3;
    // The controller actor holds the phase's length, which the field compares with stage_timer;
    // 100 is well inside 2400.
    actors.f[S_PHASE_DURATION][3] = 2400;
    stage_timer = 100;
    const int slot = controlled(CHARACTER_AMORVINE);
    actors.f[A_MANA][slot] = 15;
    frame(slot, GAME_BIT_SPECIAL);
    EXPECT_EQ(actors.f[PL_SLOW_FIELD][slot], 0);  // needs more than 15 mana

    actors.f[A_MANA][slot] = 60;
    // Releases the button after the refused press, so that the next one counts as new.
    frame(slot, 0);
    set_frame(4);
    frame(slot, GAME_BIT_SPECIAL);
    EXPECT_EQ(actors.f[PL_SLOW_FIELD][slot], 1);
    EXPECT_EQ(slow_field_on, 1);
    EXPECT_EQ(actors.f[A_MANA_DRAIN][slot], 16);
    EXPECT_EQ(actors.f[A_MANA][slot], 59);  // the frame_mod4 drain, this frame already
    EXPECT_EQ(slow_frames, 2);
    EXPECT_EQ(objects_of(OBJ_FLASH).size(), 1u);
    EXPECT_TRUE(played(SE_TIME_STOP));
    // Frame 5 is not a multiple of 4, so the field's own mana drain stays out of the next 20
    // frames.
    set_frame(5);
    for (int n = 0; n < 20; n++) frame(slot, 0);
    // The count rises by 2 a frame and stops at 30; 21 frames would otherwise have made it 42.
    EXPECT_EQ(slow_frames, 30);

    frame(slot, GAME_BIT_SPECIAL);  // off: needs no mana
    EXPECT_EQ(actors.f[PL_SLOW_FIELD][slot], 0);
    EXPECT_EQ(slow_field_on, 0);
    EXPECT_EQ(slow_frames, 0);

    // It goes off by itself once the phase's time is over, keeping slow_frames.
    frame(slot, 0);
    frame(slot, GAME_BIT_SPECIAL);
    ASSERT_EQ(actors.f[PL_SLOW_FIELD][slot], 1);
    stage_timer = 2401;
    clear_log();
    // Unlike switching off by button, which sets slow_frames to 0, running out of phase time must
    // keep the value, so it is saved before the frame.
    const int frames_before = slow_frames;
    frame(slot, 0);
    EXPECT_EQ(actors.f[PL_SLOW_FIELD][slot], 0);
    EXPECT_EQ(slow_frames, frames_before);
    EXPECT_FALSE(played(SE_TIME_STOP));
}
