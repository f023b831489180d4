// The headless state every menu screen test starts from and leaves behind.
#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/game_state.h"
#include "foundation/images.h"
#include "foundation/input.h"
#include "foundation/settings.h"
#include "foundation/sound.h"
#include "platform/headless.h"
#include "platform/platform.h"

constexpr int FAKE_SE = 9000;  // effect n plays as handle 9000 + n

// No raster, default settings, fake effect handles, no input held, a fresh
// call log that records from here on.
inline void begin_screen_test()
{
    headless_reset();
    headless_set_no_raster(true);
    settings = Settings{};
    reset_settings();
    for (int n = 1; n <= SE_COUNT; ++n) se_handles[n] = FAKE_SE + n;
    input_bits = 0;
    headless_call_log_clear();
    headless_call_log_enable(true);
}

// Drops the script and every fake handle so that the next test (or the
// library shut-down) never meets them.
inline void end_screen_test()
{
    headless_call_log_enable(false);
    headless_set_input_script(nullptr);
    std::fill(std::begin(se_handles), std::end(se_handles), 0);
    std::fill(std::begin(bgm_handles), std::end(bgm_handles), 0);
    std::fill(std::begin(image_handles), std::end(image_handles), 0);
    ShutDownLibrary();
}

// Call-log entries equal to entry since the log was last cleared.
inline int count_calls(const std::string& entry)
{
    const std::vector<std::string>& log = headless_call_log();
    return int(std::count(log.begin(), log.end(), entry));
}

// Times the fake handle of effect n was played once from its start.
inline int played_se(int effect)
{
    return count_calls("PlaySoundHandle(" + std::to_string(FAKE_SE + effect) + ",1,1)");
}
