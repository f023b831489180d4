// Sound effects and music: 32 effects decoded whole, three streamed music
// tracks, played by handle. play_sound mutes both; the volume settings
// (0..100) scale per-sound base volumes onto the 0..10000 scale.
#pragma once

#include "tables/sound_effects.h"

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
