#include "file_cases.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

#include "foundation/frame.h"
#include "foundation/game_state.h"
#include "foundation/high_scores.h"
#include "foundation/input.h"
#include "foundation/replay.h"
#include "foundation/settings.h"
#include "frontend/config_screen.h"
#include "frontend/replay_select.h"
#include "frontend/score_boards.h"
#include "frontend/screens.h"
#include "frontend/title_menu.h"
#include "game/game_session.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "play/pools.h"

namespace {

namespace fs = std::filesystem;

// Raw pad words under the default button map.
enum : int {
    DOWN = PAD_DOWN,
    LEFT = PAD_LEFT,
    RIGHT = PAD_RIGHT,
    UP = PAD_UP,
    SHOT = 0x10,
    SPECIAL = 0x20,
    BOMB = 0x40,
    BUTTON_4 = 0x80,
};

// A screen whose keys a mutated file has moved elsewhere never leaves by
// itself: the window closes after this many reads of a device.
constexpr int DEVICE_READS_PER_SCREEN = 4000;

// Menu words: press i of the screen now running comes on the screen's frame
// 4 + 2i, with an empty frame between presses so each one is new. Frames are
// counted by the reads of the first device, as screens restart frame_count.
struct ScreenKeys {
    std::vector<int> presses;
    int reads = 0;
    int frame = 0;
    int most_reads = DEVICE_READS_PER_SCREEN;

    // headless_reset drops the script: each screen installs it again.
    void next(std::vector<int> words, int reads_allowed = DEVICE_READS_PER_SCREEN)
    {
        presses = std::move(words);
        reads = frame = 0;
        most_reads = reads_allowed;
        headless_set_input_script([this](int source) {
            if (++reads > most_reads) headless_close_window();
            if (source != settings.device_types[0]) return 0;
            const int f = ++frame;
            if (f >= 4 && f % 2 == 0 && (f - 4) / 2 < int(presses.size())) return presses[size_t((f - 4) / 2)];
            return 0;
        });
    }
};

ScreenKeys keys;

void write_file(const char* path, const Ints& ints)
{
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(ints.data()), std::streamsize(ints.size() * 4));
}

Ints with_sets(const Ints& base, const std::vector<IntSet>& sets)
{
    Ints file = base;
    for (const IntSet& s : sets)
        if (s.pos >= 0 && s.pos < int(file.size())) file[size_t(s.pos)] = s.value;
    return file;
}

// Headless, no pixels, default settings; nothing of the last case is left
// but what the files hold.
void fresh_machine()
{
    headless_reset();
    headless_set_no_raster(true);
    settings = Settings{};
    reset_settings();
    input_bits = previous_input = 0;
    replay_playing = 0;
    replay_length = 0;
    reset_actors();
    reset_object_pools();
}

std::vector<int> config_keys()
{
    std::vector<int> k;
    // Each value row up and down, ending where it began when it can.
    for (int row = CONFIG_DEFAULT_LIVES; row < CONFIG_KEY_ASSIGN; row++)
        k.insert(k.end(), {RIGHT, LEFT, LEFT, RIGHT, DOWN});
    // On KEY ASSIGN: new SPECIAL buttons for both players, then its EXIT row.
    k.insert(k.end(), {SHOT, DOWN, BOMB, LEFT, BUTTON_4, UP, UP, SHOT});
    k.insert(k.end(), 20, 0);  // its fade-out
    k.insert(k.end(), {DOWN, SHOT});
    return k;
}

std::vector<int> board_keys()
{
    std::vector<int> k;
    for (int i = 0; i < 6; i++) k.insert(k.end(), {RIGHT, 0});
    for (int i = 0; i < 13; i++) k.insert(k.end(), {DOWN, 0});
    k.insert(k.end(), {LEFT, UP, BOMB, 0, 0, SHOT});
    k.insert(k.end(), 20, 0);  // the records' fade-out
    k.push_back(SHOT);
    return k;
}

}  // namespace

Ints replay_case_base(const std::string& path, int frames)
{
    std::ifstream f(path, std::ios::binary);
    Ints recorded;
    int32_t x;
    while (f.read(reinterpret_cast<char*>(&x), 4)) recorded.push_back(x);
    int keep = REPLAY_FIRST_FRAME_POS;
    while (keep < int(recorded.size()) && keep < REPLAY_FIRST_FRAME_POS + frames &&
           recorded[size_t(keep)] != QUIT_TAG && recorded[size_t(keep)] != RESULT_TAG)
        keep += 1;
    if (keep <= REPLAY_FIRST_FRAME_POS) return {};
    Ints base(recorded.begin(), recorded.begin() + keep);
    base.push_back(QUIT_TAG);
    base.push_back(RESULT_TAG);
    base.insert(base.end(), SCORE_ENTRY_INTS + REPLAY_TRAILING_PAD_INTS, 0);
    return base;
}

Ints settings_case_base()
{
    fresh_machine();
    settings.window_mode = SCREEN_WINDOW;
    Ints v(sizeof(Settings) / 4);
    std::memcpy(v.data(), &settings, sizeof settings);
    return v;
}

Ints high_score_case_base()
{
    HighScores& h = high_scores;
    std::memset(&h, 0, sizeof h);
    h.magic = HIGH_SCORE_MAGIC;
    h.version = HIGH_SCORE_VERSION;
    h.total_time_s = 86400;
    h.play_time_s = 3600;
    h.total_score_billions = 2;
    h.total_score_units = 123456789;
    for (int d = 0; d < 4; d++) {
        h.credits[d] = 10 + d;
        for (int s = 0; s < 7; s++) h.play_counts[s][d] = s + d;
        for (int code : {1, 3, 7, int(STYLE_CODE_DUET)}) {
            ScoreBoard* board = find_score_board(d, code);
            const int styles = code == STYLE_CODE_DUET ? 7 | (3 << 4) : code;
            for (int e = 0; e < 4; e++)
                board->entries[e] = {100000 * (4 - e), styles, d * 256 + 6 + e, 3 + 16, e, 40 + e, 8, (1 << 8) | e};
        }
    }
    Ints v(HIGH_SCORE_INTS);
    std::memcpy(v.data(), &h, sizeof h);
    return v;
}

CaseEnd run_replay_case(const Ints& base, const std::vector<IntSet>& sets)
{
    CaseEnd end;
    fs::create_directories("replay");
    write_file("replay/vkrpy001.rpy", with_sets(base, sets));
    fresh_machine();
    keys.next({SHOT});
    if (run_replay_select() || replay_playing == 0) return end;
    end.accepted = true;
    // A playback reads both devices every frame, and pauses read them too.
    keys.next({}, DEVICE_READS_PER_SCREEN + 4 * replay_length);
    const int before = headless_flip_count();
    end.screens_left = run_game() == 0;
    end.play_flips = headless_flip_count() - before;
    return end;
}

ListEnd run_replay_list_case(int choose)
{
    ListEnd end;
    fresh_machine();
    ReplayPage page{};
    page.page_start = 1;
    scan_replay_page(page);
    end.entries = page.entries;
    end.error_files = page.error_files;
    std::vector<int> presses(size_t(choose), DOWN);
    presses.push_back(SHOT);
    keys.next(presses);
    if (run_replay_select() || replay_playing == 0) return end;
    end.chosen.accepted = true;
    keys.next({}, DEVICE_READS_PER_SCREEN + 4 * replay_length);
    const int before = headless_flip_count();
    end.chosen.screens_left = run_game() == 0;
    end.chosen.play_flips = headless_flip_count() - before;
    return end;
}

CaseEnd run_settings_case(const Ints& base, const std::vector<IntSet>& sets)
{
    CaseEnd end;
    const Ints file = with_sets(base, sets);
    write_file(SETTINGS_FILE, file);
    fresh_machine();
    settings = Settings{};
    if (load_settings() != int(sizeof(Settings))) return end;
    end.accepted = std::memcmp(&settings, file.data(), sizeof settings) == 0;
    keys.next({DOWN, DOWN, DOWN, SHOT});
    if (run_title_menu() != TITLE_CONFIG) return end;
    keys.next(config_keys());
    end.screens_left = !run_config_screen();
    return end;
}

CaseEnd run_high_score_case(const Ints& base, const std::vector<IntSet>& sets)
{
    CaseEnd end;
    const Ints file = with_sets(base, sets);
    write_file(HIGH_SCORE_FILE, file);
    fresh_machine();
    std::memset(&high_scores, 0, sizeof high_scores);
    if (load_high_scores() != HIGH_SCORE_SIZE) return end;
    end.accepted = std::memcmp(&high_scores, file.data(), sizeof high_scores) == 0;
    // Both hidden filters shown in some cases.
    settings.show_imperial = sets.empty() ? 0 : sets[0].pos % 2;
    settings.show_third_character = sets.empty() ? 0 : sets[0].value % 2;
    keys.next({DOWN, SHOT});
    if (run_title_menu() != TITLE_RESULT) return end;
    keys.next(board_keys());
    end.screens_left = !run_score_boards(0, 0);
    return end;
}

void end_file_cases()
{
    headless_set_input_script(nullptr);
    replay_playing = 0;
    replay_length = 0;
    ShutDownLibrary();
}
