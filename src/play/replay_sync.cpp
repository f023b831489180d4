#include "play/replay_sync.h"

#include <cstdint>

#include "foundation/replay.h"
#include "platform/platform.h"
#include "play/phase_level.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/pools.h"
#include "play/stage_flow.h"

namespace {

constexpr int NO_STYLE = 0;

int character_of_style(int style) { return style == STYLE_AMORVINE ? CHARACTER_AMORVINE : CHARACTER_KALIX; }

bool valid_slot(int slot) { return slot == 0 || (slot >= FIRST_SLOT && slot <= ACTOR_LAST_SLOT); }

// How far from zero a recorded player field may lie. No game comes near
// these, and within them no arithmetic of play on a field can overflow.
struct FieldRange {
    int lo, hi;
};
constexpr int FIELD_REACH = 1 << 16;  // positions and timers, scaled by up to 8 * 256
constexpr int COUNT_REACH = 1 << 20;  // counts that only grow or are compared
constexpr int DRIFT_REACH = 1 << 10;  // drift adds up over many frames

FieldRange snapshot_range(int field)
{
    switch (field) {
    case A_VX:
    case A_VY: return {-DRIFT_REACH, DRIFT_REACH};
    case PL_FRICT:
    case A_GEMS:
    case A_AGE:
    case PL_SLOW_HELD:
    case A_COMBO:
    case A_SERIAL: return {-COUNT_REACH, COUNT_REACH};
    case A_FACING: return {0, 1};
    // Scores are summed in 64 bits; the previous frame's bits are only
    // tested; style, character and player number are matched exactly.
    case A_SCORE:
    case PL_LAST_BITS:
    case A_MUZZLE_ANGLE:
    case A_STYLE:
    case A_CHARACTER:
    case PL_NUMBER: return {INT32_MIN, INT32_MAX};
    default: return {-FIELD_REACH, FIELD_REACH};
    }
}

// What the settings can hold when a live game copies them: loading puts
// difficulty and lives back in these ranges.
constexpr int RECORDED_DIFFICULTY_MAX = DIFFICULTY_DEMONIC;
constexpr int RECORDED_LIVES_MIN = 1;
constexpr int RECORDED_LIVES_MAX = 5;

// The int at pos of the loaded stream; false past its end.
bool stream_int(int pos, int& out)
{
    if (pos < 0 || pos >= replay_length) return false;
    out = replay_buffer[pos];
    return true;
}

}  // namespace

bool replay_header_in_range(int stage_no)
{
    int slot[2] = {}, style[2] = {};
    for (int p = 0; p < 2; p++) {
        if (stream_int(p == 0 ? RGH_P1_SLOT : RGH_P2_SLOT, slot[p]) && !valid_slot(slot[p])) return false;
        if (stream_int(p == 0 ? RGH_P1_STYLE : RGH_P2_STYLE, style[p]) &&
            (style[p] < STYLE_RUBY || style[p] > STYLE_AMORVINE))
            return false;
    }
    if (slot[0] > 0 && slot[0] == slot[1]) return false;
    int v = 0;
    if (stream_int(RGH_DIFFICULTY, v) && (v < 0 || v > RECORDED_DIFFICULTY_MAX)) return false;
    if (stream_int(RGH_STARTING_LIVES, v) && (v < RECORDED_LIVES_MIN || v > RECORDED_LIVES_MAX)) return false;

    // The stage header is judged only when the playback will read it.
    const int base = REPLAY_GAME_HEADER_INTS;
    if (replay_length < base + REPLAY_STAGE_HEADER_INTS) return true;
    if (replay_buffer[base + RSH_MARKER] != replay_stage_marker(stage_no)) return true;
    const int level = replay_buffer[base + RSH_PHASE_LEVEL];
    if (level < PHASE_LEVEL_MIN || level > PHASE_LEVEL_MAX) return false;
    for (int p = 0; p < 2; p++) {
        if (slot[p] == 0) continue;
        const int* snap = replay_buffer + base + (p == 0 ? RSH_P1_SNAPSHOT : RSH_P2_SNAPSHOT) - 1;
        if (snap[A_STYLE] != style[p] || snap[A_CHARACTER] != character_of_style(style[p]) || snap[PL_NUMBER] != p)
            return false;
        for (int field = 1; field < POOL_FIELDS; field++) {
            const FieldRange r = snapshot_range(field);
            if (snap[field] < r.lo || snap[field] > r.hi) return false;
        }
    }
    return true;
}

bool replay_playable(int stage_no)
{
    // Every recording writes both headers and then its first frame's word
    // (or the quit tag in its place). A stream that ends inside the headers
    // would fill the players' fields from its end; one that ends with them
    // would be a playback of no frame at all.
    if (replay_length <= REPLAY_FIRST_FRAME_POS) return false;
    return replay_buffer[RGH_MAGIC] == REPLAY_MAGIC && replay_header_in_range(stage_no);
}

bool sync_game_header()
{
    begin_replay_stream();
    if (!replay_playing) {
        put_replay_int(REPLAY_MAGIC);
        for (int p = 0; p < 2; p++) {
            const int slot = player_slots[p];
            put_replay_int(slot);
            put_replay_int(holds_player(slot) ? actors.f[A_STYLE][slot] : NO_STYLE);
        }
        // The game's own copies, which a live game took from the settings.
        put_replay_int(game_difficulty);
        put_replay_int(starting_lives);
        put_replay_int(game_auto_bomb);
        put_replay_int(REPLAY_VERSION);
        for (int i = RGH_RESERVED; i < REPLAY_GAME_HEADER_INTS; i++) put_replay_int(0);
        return true;
    }

    if (get_replay_int() != REPLAY_MAGIC) return false;
    player_slots[0] = player_slots[1] = 0;
    int slot[2], style[2];
    for (int p = 0; p < 2; p++) {
        slot[p] = get_replay_int();
        style[p] = get_replay_int();
    }
    if (!replay_playable(stage)) return false;
    for (int p = 0; p < 2; p++) {
        if (slot[p] == 0) continue;
        if (spawn_replay_player(p, character_of_style(style[p]), slot[p]) < 0) return false;
        actors.f[A_STYLE][slot[p]] = style[p];
    }
    game_difficulty = get_replay_int();
    starting_lives = get_replay_int();
    game_auto_bomb = get_replay_int();
    get_replay_int();  // version: the list offers only the current one
    for (int i = RGH_RESERVED; i < REPLAY_GAME_HEADER_INTS; i++) get_replay_int();
    return true;
}

bool sync_stage_header(int stage_no)
{
    background_scroll = 0;
    background_speed = BACKGROUND_START_SPEED;
    background_view_y = stage_no == 2 ? -560 : 0;
    background_frame = 0;
    const int32_t marker = replay_stage_marker(stage_no);

    if (!replay_playing) {
        put_replay_int(marker);
        const int seed = GetTimeMs(0);
        put_replay_int(seed);
        SeedRandom(seed);
        put_replay_int(phase_level);
        for (int p = 0; p < 2; p++) {
            const int slot = player_slots[p];
            const bool present = holds_player(slot);
            for (int field = 1; field < POOL_FIELDS; field++) put_replay_int(present ? actors.f[field][slot] : 0);
        }
        return true;
    }

    if (get_replay_int() != marker) return false;
    const int seed = get_replay_int();
    SeedRandom(seed);
    phase_level = get_replay_int();
    for (int p = 0; p < 2; p++) {
        const int slot = player_slots[p];
        const bool present = holds_player(slot);
        for (int field = 1; field < POOL_FIELDS; field++) {
            const int v = get_replay_int();
            if (present) actors.f[field][slot] = v;
        }
    }
    return true;
}
