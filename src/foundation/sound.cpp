#include "foundation/sound.h"

#include <cstdio>

#include "foundation/game_state.h"
#include "foundation/settings.h"
#include "foundation/loading_screen.h"
#include "platform/platform.h"

int se_handles[SE_COUNT + 1];
int bgm_handles[BGM_SLOTS];
const int bgm_base_volume[BGM_SLOTS] = {90, 90, 95, 95, 90, 90, 90, 90, 90, 90};
int current_bgm = BGM_NONE_YET;
int current_bgm_volume;
int stage_bgm;

namespace {

int se_base_volume(int n)
{
    if (n == SE_ALARM) return 98;
    if (n == SE_EXPLOSION) return 97;
    return 90;
}

// -1, 99, a track number outside the table or a track without a loaded file
// is "no track": nothing is played, stopped or indexed for it.
bool has_track(int track) { return track >= 0 && track < BGM_SLOTS && bgm_handles[track] > 0; }

// Any value from 1 up is OFF.
bool sound_off() { return settings.play_sound >= SWITCH_OFF; }

// Every track of the table has a volume, also those without a file (stage
// 2's); only -1, 99 and numbers outside the table keep the last one.
void choose_bgm(int track)
{
    if (track >= 0 && track < BGM_SLOTS) current_bgm_volume = bgm_volume_of(track);
    current_bgm = track;
}

}  // namespace

int bgm_volume_of(int track)
{
    return track >= 0 && track < BGM_SLOTS ? bgm_base_volume[track] * settings.bgm_volume : 0;
}

void load_sound_effects()
{
    measured_fps += 1;
    SetSoundLoadMode(SOUND_LOAD_WHOLE);
    for (int n = 1; n <= SE_COUNT; ++n) {
        char path[32];
        std::snprintf(path, sizeof path, "se/se%d.wav", n);
        se_handles[n] = LoadSoundFile(path);
        draw_loading_screen();
    }
    apply_se_volumes();
}

void load_bgm()
{
    SetSoundLoadMode(SOUND_LOAD_STREAM);
    for (int t = 0; t < BGM_FILES; ++t) {
        char path[32];
        std::snprintf(path, sizeof path, "vkbgm%d.ogg", t);
        bgm_handles[t] = LoadSoundFile(path);
    }
    apply_bgm_volumes();
    current_bgm = BGM_NONE_YET;
}

void apply_se_volumes()
{
    for (int n = 1; n <= SE_COUNT; ++n) SetSoundVolume(se_base_volume(n) * settings.se_volume, se_handles[n]);
}

void apply_bgm_volumes()
{
    for (int t = 0; t < BGM_FILES; ++t) SetSoundVolume(bgm_volume_of(t), bgm_handles[t]);
}

void play_se(int n)
{
    // Enemy scripts play effects by number.
    if (n < 1 || n > SE_COUNT) return;
    int handle = se_handles[n];
    if (IsSoundPlaying(handle) > 0) StopSoundHandle(handle);
    if (!sound_off()) PlaySoundHandle(handle, PLAY_BACK, 1);
}

void switch_bgm(int track)
{
    if (track != current_bgm) {
        stop_bgm();
        if (!sound_off() && has_track(track)) PlaySoundHandle(bgm_handles[track], PLAY_LOOP, 1);
    }
    choose_bgm(track);
}

void play_bgm(int track)
{
    if (has_track(track)) PlaySoundHandle(bgm_handles[track], PLAY_LOOP, 1);
    choose_bgm(track);
}

void stop_bgm()
{
    if (has_track(current_bgm) && IsSoundPlaying(bgm_handles[current_bgm]) != 0)
        StopSoundHandle(bgm_handles[current_bgm]);
    if (IsMidiMusicPlaying()) StopMidiMusic();
    current_bgm = BGM_STOPPED;
}

void fade_bgm_down(int step)
{
    current_bgm_volume -= step;
    if (current_bgm_volume < 0) current_bgm_volume = 0;
    if (has_track(stage_bgm)) SetSoundVolume(current_bgm_volume, bgm_handles[stage_bgm]);
}
