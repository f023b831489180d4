/*
 * Checks the sound layer by the platform calls it makes: the headless platform logs them, and the
 * tests compare those lines with lines built by call. The fixture loads a real wave file into the
 * handle tables and sets the track globals to a known start. Tests clear the log between steps, so
 * each comparison sees just the calls since the last clear. Track number and volume live in
 * globals and carry over from one step to the next within a test.
 */
#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "foundation/settings.h"
#include "foundation/sound.h"
#include "platform/headless.h"
#include "../support/call_log.h"
#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;

// One second of 8-bit mono silence: long enough to still be playing.
void write_wav(const fs::path& path)
{
    // At one byte per sample, 8000 samples last one second, and the data chunk's size equals the
    // sample count.
    const uint32_t rate = 8000, samples = 8000;
    std::string b = "RIFF";
    auto u32 = [&b](uint32_t v) {
        for (int i = 0; i < 4; ++i) b += char((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&b](uint16_t v) {
        b += char(v & 0xFF);
        b += char(v >> 8);
    };
    // The size field counts what follows it: 36 bytes of headers and the samples.
    u32(36 + samples);
    b += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    // The sample rate and then the bytes per second, which are the same number for one channel of
    // one byte.
    u32(rate);
    u32(rate);
    u16(1);
    u16(8);
    b += "data";
    u32(samples);
    // 8-bit samples are unsigned, so silence is the middle value 128 and not 0.
    b += std::string(samples, char(128));
    std::ofstream(path, std::ios::binary) << b;
}

// Builds a line in the form of the log, with commas and no spaces, such as PlaySoundHandle(5,3,1)
// for handle 5.
std::string call(const char* name, std::vector<int> args)
{
    std::string s = std::string(name) + "(";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) s += ',';
        s += std::to_string(args[i]);
    }
    return s + ")";
}

class Sound : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless_reset();
        // The process number keeps test programs that run at the same time out of each other's
        // folder.
        dir_ = fs::temp_directory_path() / ("vk_sound_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        write_wav(dir_ / "s.wav");
        reset_settings();
        // Effects are numbered from 1, so index 0 is not loaded.
        for (int n = 1; n <= SE_COUNT; ++n) se_handles[n] = LoadSoundFile((dir_ / "s.wav").c_str());
        // Tracks beyond BGM_FILES keep handle 0, which is how the tests get a track without a
        // file.
        std::fill(std::begin(bgm_handles), std::end(bgm_handles), 0);
        for (int t = 0; t < BGM_FILES; ++t) bgm_handles[t] = LoadSoundFile((dir_ / "s.wav").c_str());
        current_bgm = BGM_NONE_YET;
        current_bgm_volume = 1234;
        stage_bgm = 0;
        // Cleared after loading, so the calls made by the setup do not appear in any comparison.
        headless_call_log_clear();
        headless_call_log_enable(true);
    }
    void TearDown() override
    {
        headless_call_log_enable(false);
        fs::remove_all(dir_);
    }
    // The added parenthesis makes the name match in full, so a longer function name with the same
    // beginning is not counted.
    static std::vector<std::string> calls(const char* name) { return calls_starting(std::string(name) + "("); }
    static void clear() { headless_call_log_clear(); }
    fs::path dir_;
};

TEST_F(Sound, VolumesScaleEachBaseBySetting)
{
    settings.se_volume = 50;
    apply_se_volumes();
    std::vector<std::string> expected;
    // The volume is a base times the setting: 90 * 50 = 4500 for most effects, 98 * 50 for number
    // 10 and 97 * 50 for number 21. Tracks work the same way, with 95 as the base of the third.
    for (int n = 1; n <= SE_COUNT; ++n)
        expected.push_back(call("SetSoundVolume", {n == 10 ? 4900 : n == 21 ? 4850 : 4500, se_handles[n]}));
    EXPECT_EQ(calls("SetSoundVolume"), expected);

    clear();
    settings.bgm_volume = 100;
    apply_bgm_volumes();
    EXPECT_EQ(calls("SetSoundVolume"), (std::vector<std::string>{call("SetSoundVolume", {9000, bgm_handles[0]}),
                                                                 call("SetSoundVolume", {9000, bgm_handles[1]}),
                                                                 call("SetSoundVolume", {9500, bgm_handles[2]})}));
}

TEST_F(Sound, EffectRestartsAndObeysPlaySound)
{
    const int h = se_handles[SE_CURSOR];
    play_se(SE_CURSOR);
    EXPECT_EQ(calls("PlaySoundHandle"), std::vector<std::string>{call("PlaySoundHandle", {h, 1, 1})});
    EXPECT_TRUE(calls("StopSoundHandle").empty());
    clear();
    play_se(SE_CURSOR);  // still sounding: stopped, then played from the start
    EXPECT_EQ(calls("StopSoundHandle"), std::vector<std::string>{call("StopSoundHandle", {h})});
    EXPECT_EQ(calls("PlaySoundHandle").size(), 1u);
    EXPECT_EQ(IsSoundPlaying(h), 1);

    for (int off : {1, 2}) {  // any value from 1 up is OFF
        settings.play_sound = SWITCH_ON;
        // Played while ON so that the effect is sounding when the switch goes off. The call after
        // that must still stop it and only leave out the new start.
        play_se(SE_CURSOR);
        clear();
        settings.play_sound = off;
        play_se(SE_CURSOR);
        EXPECT_EQ(calls("StopSoundHandle").size(), 1u) << off;
        EXPECT_TRUE(calls("PlaySoundHandle").empty()) << off;
    }
    clear();
    settings.play_sound = SWITCH_ON;
    // Numbers outside the table must not reach the platform at all, not even to ask whether
    // something is playing.
    for (int n : {0, -1, 33, INT_MIN}) play_se(n);
    EXPECT_TRUE(headless_call_log().empty());
}

TEST_F(Sound, SwitchingTracks)
{
    settings.bgm_volume = 80;
    switch_bgm(BGM_TITLE);  // the first switch after loading: no track to stop
    EXPECT_EQ(calls("PlaySoundHandle"), std::vector<std::string>{call("PlaySoundHandle", {bgm_handles[0], 3, 1})});
    EXPECT_TRUE(calls("StopSoundHandle").empty());
    EXPECT_EQ(current_bgm, 0);
    // The track's base times the setting, 90 * 80 = 7200; the third track below has base 95 and
    // gives 7600.
    EXPECT_EQ(current_bgm_volume, 90 * 80);

    clear();
    switch_bgm(BGM_TITLE);  // the playing track again: nothing audible
    EXPECT_TRUE(calls("PlaySoundHandle").empty());
    EXPECT_TRUE(calls("StopSoundHandle").empty());

    clear();
    switch_bgm(BGM_PHASE4);
    EXPECT_EQ(calls("StopSoundHandle"), std::vector<std::string>{call("StopSoundHandle", {bgm_handles[0]})});
    EXPECT_EQ(calls("PlaySoundHandle"), std::vector<std::string>{call("PlaySoundHandle", {bgm_handles[2], 3, 1})});
    EXPECT_EQ(current_bgm_volume, 95 * 80);

    // A track without a file stops the music and plays nothing, but takes
    // its volume from the table like any other.
    clear();
    // The new setting takes effect with the next switch, which works the volume out afresh: 95 *
    // 50 = 4750 for this track and 90 * 50 = 4500 for track 9.
    settings.bgm_volume = 50;
    switch_bgm(BGM_STAGE2);
    EXPECT_EQ(calls("StopSoundHandle"), std::vector<std::string>{call("StopSoundHandle", {bgm_handles[2]})});
    EXPECT_TRUE(calls("PlaySoundHandle").empty());
    EXPECT_EQ(current_bgm, 3);
    EXPECT_EQ(current_bgm_volume, 95 * 50);
    switch_bgm(9);
    EXPECT_EQ(current_bgm_volume, 90 * 50);
}

TEST_F(Sound, NoTrackValuesIndexNothing)
{
    for (int t : {-1, 99, 10, INT_MIN, INT_MAX}) {
        // Track 0 is set playing by hand on each round, so the switch has something to stop and
        // exactly one stop is expected.
        current_bgm = 0;
        PlaySoundHandle(bgm_handles[0], PLAY_LOOP, 1);
        clear();
        // A marker that no base times setting gives here. It must survive, because a number
        // outside 0 to 9 has no entry in the volume table.
        current_bgm_volume = 777;
        switch_bgm(t);
        EXPECT_EQ(calls("StopSoundHandle").size(), 1u) << t;
        EXPECT_TRUE(calls("PlaySoundHandle").empty()) << t;
        EXPECT_EQ(current_bgm, t);
        EXPECT_EQ(current_bgm_volume, 777) << t;
        clear();
        play_bgm(t);
        stop_bgm();  // current_bgm is t: nothing of the tables is asked
        EXPECT_TRUE(calls("PlaySoundHandle").empty()) << t;
        EXPECT_TRUE(calls("IsSoundPlaying").empty()) << t;
        EXPECT_EQ(current_bgm, -1);
        EXPECT_EQ(current_bgm_volume, 777) << t;
    }
}

TEST_F(Sound, PlaySoundOffAndOnAgain)
{
    settings.bgm_volume = 100;
    settings.play_sound = SWITCH_OFF;
    switch_bgm(BGM_STAGE);  // silent, but remembered
    EXPECT_TRUE(calls("PlaySoundHandle").empty());
    EXPECT_EQ(current_bgm, 1);
    EXPECT_EQ(current_bgm_volume, 9000);

    // Switching ON plays the remembered track whatever play_sound says.
    clear();
    // play_sound is still OFF here: play_bgm does not look at it, unlike switch_bgm above.
    play_bgm(current_bgm);
    EXPECT_EQ(calls("PlaySoundHandle"), std::vector<std::string>{call("PlaySoundHandle", {bgm_handles[1], 3, 1})});

    // OFF stops it; ON again leaves the music silent until the next change.
    settings.play_sound = SWITCH_OFF;
    stop_bgm();
    // stop_bgm forgets the track, so the play_bgm call after switching ON gets -1 and stays silent
    // until switch_bgm names a track.
    EXPECT_EQ(current_bgm, -1);
    EXPECT_EQ(IsSoundPlaying(bgm_handles[1]), 0);
    settings.play_sound = SWITCH_ON;
    clear();
    play_bgm(current_bgm);
    EXPECT_TRUE(calls("PlaySoundHandle").empty());
    switch_bgm(BGM_TITLE);
    EXPECT_EQ(calls("PlaySoundHandle"), std::vector<std::string>{call("PlaySoundHandle", {bgm_handles[0], 3, 1})});
}

TEST_F(Sound, FadeLowersTheStageTrackToSilence)
{
    settings.bgm_volume = 100;
    stage_bgm = BGM_STAGE;
    switch_bgm(BGM_STAGE);
    clear();
    // The steps add up: 9000 - 100 = 8900, then 8900 - 8850 = 50, and the last would fall to -100
    // but stops at 0.
    fade_bgm_down(100);
    fade_bgm_down(8850);
    fade_bgm_down(150);
    EXPECT_EQ(calls("SetSoundVolume"), (std::vector<std::string>{call("SetSoundVolume", {8900, bgm_handles[1]}),
                                                                 call("SetSoundVolume", {50, bgm_handles[1]}),
                                                                 call("SetSoundVolume", {0, bgm_handles[1]})}));
    EXPECT_EQ(current_bgm_volume, 0);
    clear();
    // current_bgm is still the loaded track, so the missing call shows that the fade follows
    // stage_bgm. The stored volume goes down all the same, from 500 to 400.
    stage_bgm = BGM_STAGE2;  // no file for it
    current_bgm_volume = 500;
    fade_bgm_down(100);
    EXPECT_TRUE(calls("SetSoundVolume").empty());
    EXPECT_EQ(current_bgm_volume, 400);
}

}  // namespace
