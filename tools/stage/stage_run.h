// Whole stage-1 games played headless through the real play loop, with a
// watch on the actor pool after every frame: what each enemy was, when it
// came, and how it went. The stage report and the whole-game play tests
// read these records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace stage_run {

enum Pilot : int {
    PILOT_IDLE,      // no input at all
    PILOT_FIRING,    // sweeps up and down the field, tapping SHOT
    PILOT_RANDOM,    // random pad words from the game's seed
    PILOT_NEWCOMER,  // fires, follows enemies' heights, steps away from near shots, a little late
};

struct GameOptions {
    int players = 1;  // 1 or 2
    Pilot pilot = PILOT_IDLE;
    bool shielded = true;  // enemy weapons never reach the players
    int difficulty = 1;    // DIFFICULTY_NOVICE .. DIFFICULTY_DEMONIC
    int start_level = 0;   // PhaseLevel at the start; 0 = the difficulty's
    int seed = 1;          // the stage's random seed (and the random pads')
    int max_frames = 20000;
    // Frames drawn and saved as PNG files (shot_prefix + frame + ".png"),
    // with the pictures loaded from dat/ in the working folder.
    std::vector<int> shot_frames;
    std::string shot_prefix;
    // Prints each wait-until-clear of the timeline as it ends.
    bool trace_waits = false;
};

enum Ending : int {
    END_ALIVE,        // still in the field when the game ended
    END_DESTROYED,    // killed by damage (its own, or its parent's death)
    END_LEFT,         // freed by the leaving rule off the field
    END_BY_SCRIPT,    // its script's leave step
    END_WITH_PARENT,  // freed because its parent left the field
};
const char* ending_name(Ending e);

struct EnemyLife {
    int slot = 0, serial = 0, kind = 0;
    int parent_kind = 0;                  // kind of the parent at spawn; 0 = none
    bool child = false;                   // spawned with a parent
    bool boss_part = false;               // a boss control, or spawned under one
    bool large = false;                   // more gems than LARGE_ENEMY_GEMS
    int phase = 0, frame = 0, timer = 0;  // at spawn
    Ending end = END_ALIVE;
    int end_phase = 0, end_frame = 0, end_timer = 0;  // frame it went
    bool end_after_time = false;                      // the phase time was over when it went
    // Last seen before it went.
    int x = 0, y = 0, age = 0, armour = 0;
    int full_armour = 0;     // armour at spawn (a missile's is its speed)
    int script_record = 0;   // record of its own script (0 = the first)
    int script_records = 0;  // records in its script before the next marker
    // Still in the field, short of its script's last record, when its
    // phase time ran out (set for phases 1-3 only).
    bool cut_off = false;
    // The longest run of frames it spent in the field over the bottom bar.
    int bar_frames = 0, bar_run = 0;
    int cut_off_record = 0;  // the record it stood at then (0 = the first)
    // Went off the field (or with a parent that did) while its phase time
    // ran and before its script's last record.
    bool left_early() const;
};

// The first stage's boss fight: its control (KIND_BOSS_CTRL1) and boss (KIND_CHATNOIR).
struct BossFight {
    bool control_seen = false;
    int control_frame = 0;
    std::vector<int> parts;  // kinds the control brought as children, in order
    bool boss_seen = false;  // KIND_CHATNOIR under the control
    int boss_serial = 0;
    // Final form: the boss left its parent while the phase time ran.
    bool final_form = false;
    int final_form_frame = 0, final_form_age = 0;
    int final_form_live = 0;   // live_enemies at the end of that frame
    int final_form_parts = 0;  // parts brought by then (the boss not counted)
    Ending boss_end = END_ALIVE;
    int boss_end_frame = 0;
    // How the boss phase ended: by the control's phase end, or by its time.
    bool ended_by_control = false;
    int control_end_frame = 0;
    bool phase_timed_out = false;
};

struct PhaseStats {
    int first_frame = -1;
    int first_level = 0;  // PhaseLevel on its first frame
    int duration = 0;     // the phase's length in running frames, as it ended
    // The list's closing loop (phases 1-3): the phase timer at which it
    // began (-1 = never), and the last running frame the list was in it.
    int stream_start = -1;
    int stream_last = -1;
    int stream_spawns = 0;  // enemies the closing loop brought
    int spawned[64] = {};
    int ended[64][5] = {};  // by kind and Ending (END_ALIVE: never went)
};

struct GameResult {
    GameOptions options;
    int frames = 0;
    int highest_phase = 1;
    bool faded_out = false;  // ended by the game-over fade
    int final_level = 0;
    std::vector<EnemyLife> enemies;
    // Bullets fired by an enemy while nothing of it was drawn (L ETOIRS
    // once its spiral is over).
    int unseen_shots = 0;
    PhaseStats phases[6];    // 1..5
    int lives_lost[6] = {};  // by the phase they were lost in
    BossFight boss;

    bool kind_spawned(int kind) const;
    std::vector<int> kinds_spawned() const;
};

// Plays one game from a fresh machine; draws pixels only for shot_frames.
GameResult play_stage(const GameOptions& options);

// One line per option set, for traces and the report.
std::string describe(const GameOptions& options);

}  // namespace stage_run
