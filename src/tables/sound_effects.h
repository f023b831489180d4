// The sound effect numbers: the foundation plays them, the enemy scripts
// name them in their sound commands.
#pragma once

enum SoundEffect : int {
    SE_HIT = 1,
    SE_CURSOR = 2,
    SE_GRAZE = 3,
    SE_CRASH = 4,
    SE_GEM = 5,
    SE_THROW = 6,
    SE_BOMB = 7,
    SE_FLIP = 8,
    SE_MISS = 9,
    SE_ALARM = 10,
    SE_BOMB_ATTACK = 11,
    SE_BLAST = 12,
    SE_FIRE = 13,
    SE_CONFIRM = 16,
    SE_TALLY = 18,
    SE_COUNTER = 19,
    SE_FAN = 20,
    SE_EXPLOSION = 21,
    SE_TIME_STOP = 22,
    SE_LOCK_ON = 24,  // 24 + (sight count mod 3)
    SE_VOLLEY = 28,
    SE_HEAT_WARNING = 29,
    SE_ALTERBREAK = 30,
    SE_LIFE_UP = 32,
};
