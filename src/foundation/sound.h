// Sound effects and music: 32 effects decoded whole, three streamed music
// tracks, played by handle. play_sound mutes both; the volume settings
// (0..100) scale per-sound base volumes onto the 0..10000 scale.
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

enum BgmTrack : int {
    BGM_TITLE = 0,
    BGM_STAGE = 1,
    BGM_PHASE4 = 2,
    BGM_STAGE2 = 3,  // asked for by stage 2; no file is loaded for it
};

constexpr int SE_COUNT = 32;
constexpr int BGM_SLOTS = 10;
constexpr int BGM_FILES = 3;
// current_bgm values that mean no track.
constexpr int BGM_STOPPED = -1;
constexpr int BGM_NONE_YET = 99;

extern int se_handles[SE_COUNT + 1];  // index 0 unused
extern int bgm_handles[BGM_SLOTS];    // 3..9 stay 0
extern const int bgm_base_volume[BGM_SLOTS];
// The volume track t plays at under the settings' BGM VOLUME; 0 outside the table.
int bgm_volume_of(int track);
extern int current_bgm;
extern int current_bgm_volume;
extern int stage_bgm;

void load_sound_effects();
void load_bgm();
void apply_se_volumes();
void apply_bgm_volumes();
void play_se(int n);
void switch_bgm(int track);
void play_bgm(int track);
void stop_bgm();
void fade_bgm_down(int step);
