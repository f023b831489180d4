// Plays whole stage-1 games headless and prints what the stage did: per
// phase the enemy kinds seen and how each went, when each large enemy and
// boss part left or fell, how the boss fight ran, and the phase that
// newcomer-pilot and random-pad games reach on each difficulty.
//
//   stage_report [--games N] [--seed S] [--players 1|2] [--difficulty D]
//                [--level L] [--no-idle] [--no-random] [--no-newcomer]
//                [--shots PREFIX --every N --game G --random-pads]
//                [--trace-waits]
//
// By default: one shielded firing game and one shielded idle game each at
// NOVICE, ADVANCED and DEMONIC (PhaseLevel 1, 11 and 21 at the start), then
// N = 20 newcomer games and N random-pad games per difficulty. --difficulty
// (0 NOVICE .. 3 DEMONIC) and --level (a starting PhaseLevel, on STANDARD
// unless a difficulty is given) play the shielded games of that one set-up
// instead. --shots saves every Nth frame (300 unless told) of newcomer game
// G (1 unless told; random-pad game G with --random-pads) of each difficulty
// as PREFIX<difficulty>_<frame>.png, with the pictures from dat/ in the
// working folder, and plays nothing else. --trace-waits prints, in the
// shielded games, when each wait-until-clear of the timeline ended.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "play/boss_registry.h"
#include "stage/stage_run.h"
#include "tables/enemy_kind_ids.h"

using namespace stage_run;

namespace {

const char* const DIFFICULTY_NAMES[] = {"NOVICE", "STANDARD", "ADVANCED", "DEMONIC"};

// The kinds the first stage should bring: all but the second boss and its control.
constexpr int FIRST_STAGE_KIND = KIND_KABOCHA_DART;
constexpr int LAST_STAGE_KIND = KIND_SCARABE_SPIRAL;

std::string kind_label(int kind)
{
    const char* name = kind >= 0 && kind < 64 && boss_names[kind] ? boss_names[kind] : "";
    return std::string(name) + " (" + std::to_string(kind) + ")";
}

std::string where(int frame, int timer)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, "frame %d, phase timer %d", frame, timer);
    return buf;
}

void print_phases(const GameResult& r)
{
    for (int p = 1; p <= 5; p++) {
        const PhaseStats& ps = r.phases[p];
        if (ps.first_frame < 0) continue;
        std::printf("  phase %d (from frame %d):", p, ps.first_frame);
        int kinds = 0;
        for (int k = 0; k < 64; k++)
            if (ps.spawned[k]) kinds++;
        std::printf(" %d kinds\n", kinds);
        if (kinds == 0) continue;
        std::printf("    %-26s %7s %9s %5s %6s %6s %5s\n", "kind", "spawned", "destroyed", "left", "script", "parent",
                    "alive");
        for (int k = 0; k < 64; k++) {
            if (!ps.spawned[k]) continue;
            // Endings count where they came (a kind may end in the next phase).
            int ended[5] = {};
            for (const EnemyLife& e : r.enemies)
                if (e.kind == k && e.phase == p) ended[e.end] += 1;
            std::printf("    %-26s %7d %9d %5d %6d %6d %5d\n", kind_label(k).c_str(), ps.spawned[k],
                        ended[END_DESTROYED], ended[END_LEFT], ended[END_BY_SCRIPT], ended[END_WITH_PARENT],
                        ended[END_ALIVE]);
        }
    }
}

// Per phase 1-3: when the closing stream began and whether it ran to the
// phase end; the large enemies destroyed, gone and cut off.
void print_streams(const GameResult& r)
{
    for (int p = 1; p <= 3; p++) {
        const PhaseStats& ps = r.phases[p];
        if (ps.first_frame < 0) continue;
        int destroyed = 0, left = 0, cut = 0;
        for (const EnemyLife& e : r.enemies) {
            if (!e.large || e.boss_part || e.phase != p) continue;
            if (e.cut_off) cut++;
            else if (e.end == END_DESTROYED) destroyed++;
            else left++;
        }
        std::printf("  phase %d of %d frames: ", p, ps.duration);
        if (ps.stream_start < 0) std::printf("closing stream never began");
        else
            std::printf("closing stream from phase timer %d (%d left), %d enemies, %s", ps.stream_start,
                        ps.duration - ps.stream_start, ps.stream_spawns,
                        ps.stream_last >= ps.duration - 2 ? "to the end" : "stopped early");
        std::printf("; large enemies %d destroyed, %d left, %d cut off\n", destroyed, left, cut);
    }
    if (r.unseen_shots > 0) std::printf("  bullets fired unseen: %d\n", r.unseen_shots);
    for (const EnemyLife& e : r.enemies)
        if (e.bar_frames > 120)
            std::printf("  %s of phase %d stayed over the bottom bar for %d frames\n", kind_label(e.kind).c_str(),
                        e.phase, e.bar_frames);
}

void print_large(const GameResult& r)
{
    int destroyed = 0, early = 0, after_time = 0, total = 0, cut = 0;
    for (const EnemyLife& e : r.enemies) {
        if (!e.large && !e.boss_part) continue;
        total++;
        destroyed += e.end == END_DESTROYED;
        early += e.left_early();
        cut += e.cut_off;
        after_time += e.end != END_DESTROYED && e.end_after_time;
    }
    std::printf(
        "  large enemies and boss parts: %d, %d destroyed, %d left early, %d cut off by the phase end, %d went once "
        "the phase time was over\n",
        total, destroyed, early, cut, after_time);
    for (const EnemyLife& e : r.enemies) {
        if (!e.large && !e.boss_part) continue;
        std::printf("    %-26s phase %d %s%s: ", kind_label(e.kind).c_str(), e.phase, where(e.frame, e.timer).c_str(),
                    e.child ? (" under " + kind_label(e.parent_kind)).c_str() : "");
        if (e.end == END_ALIVE) {
            std::printf("alive at the end, armour %d of %d\n", e.armour, e.full_armour);
            continue;
        }
        std::printf("%s at age %d, %s, at (%d, %d), armour %d of %d, script record %d of %d%s%s\n", ending_name(e.end),
                    e.age, where(e.end_frame, e.end_timer).c_str(), e.x, e.y, e.armour, e.full_armour,
                    e.script_record + 1, e.script_records, e.end_after_time ? ", phase time over" : "",
                    e.left_early() ? "  << LEFT EARLY" : "");
        if (e.cut_off)
            std::printf("      << CUT OFF by the phase end at script record %d of %d\n", e.cut_off_record + 1,
                        e.script_records);
    }
}

void print_boss(const BossFight& b)
{
    if (!b.control_seen) {
        std::printf("  boss fight: not reached\n");
        return;
    }
    std::printf("  boss fight: control at frame %d; parts brought:", b.control_frame);
    for (int k : b.parts) std::printf(" %d", k);
    std::printf(" (%zu)\n", b.parts.size());
    if (b.final_form)
        std::printf("    final form at frame %d (boss age %d) with %d enemies alive and %d of the parts brought\n",
                    b.final_form_frame, b.final_form_age, b.final_form_live, b.final_form_parts);
    else std::printf("    final form never began\n");
    std::printf("    boss: %s", ending_name(b.boss_end));
    if (b.boss_end != END_ALIVE) std::printf(" at frame %d", b.boss_end_frame);
    std::printf("; phase ended %s", b.ended_by_control  ? "through the control"
                                    : b.phase_timed_out ? "by its time"
                                                        : "not at all");
    if (b.ended_by_control) std::printf(" at frame %d", b.control_end_frame);
    std::printf("\n");
}

void print_game(const GameResult& r, bool detail)
{
    std::printf("== %s: %d frames, reached phase %d, PhaseLevel %d at the end%s\n", describe(r.options).c_str(),
                r.frames, r.highest_phase, r.final_level, r.faded_out ? "" : " (frame limit)");
    if (detail) print_phases(r);
    print_streams(r);
    print_large(r);
    print_boss(r.boss);
    std::printf("  kinds 2-55 never spawned:");
    int missing = 0;
    for (int k = FIRST_STAGE_KIND; k <= LAST_STAGE_KIND; k++)
        if (!r.kind_spawned(k)) std::printf(" %d", k), missing++;
    std::printf(missing ? " (%d)\n" : " none\n", missing);
}

// Unshielded games of one pilot, `games` per difficulty: the phase each
// reached and, for the newcomer, the lives lost per phase.
void print_reach(Pilot pilot, int games, int players, int seed)
{
    const bool newcomer = pilot == PILOT_NEWCOMER;
    if (newcomer)
        std::printf(
            "== newcomer pilot, unshielded, %d games per difficulty: phase reached (frames played), lives lost "
            "per phase in all games\n",
            games);
    else std::printf("== random pads, unshielded, %d games per difficulty: phase reached (frames played)\n", games);
    for (int d = 0; d < 4; d++) {
        int reached[6] = {};
        int lost[6] = {};
        int level_sum[6] = {}, level_games[6] = {};
        // Of the games that played a phase to its end: the least time its
        // closing stream had, and how many never reached it.
        int least_left[4] = {1 << 30, 1 << 30, 1 << 30, 1 << 30};
        int no_stream[4] = {};
        int short_stream[4] = {};
        int cut_off = 0;
        std::printf("  %-9s", DIFFICULTY_NAMES[d]);
        for (int g = 0; g < games; g++) {
            GameOptions o;
            o.players = players;
            o.difficulty = d;
            o.pilot = pilot;
            o.shielded = false;
            o.seed = seed * 1000 + g + 1;
            const GameResult r = play_stage(o);
            reached[r.highest_phase] += 1;
            for (int p = 1; p <= 5; p++) lost[p] += r.lives_lost[p];
            for (int p = 1; p <= 5; p++)
                if (r.phases[p].first_frame >= 0) level_sum[p] += r.phases[p].first_level, level_games[p] += 1;
            for (int p = 1; p <= 3; p++) {
                const PhaseStats& ps = r.phases[p];
                if (r.highest_phase <= p) continue;
                if (ps.stream_start < 0) no_stream[p]++;
                else least_left[p] = std::min(least_left[p], ps.duration - ps.stream_start);
                if (ps.stream_start >= 0 && ps.stream_last < ps.duration - 2) short_stream[p]++;
            }
            for (const EnemyLife& e : r.enemies) cut_off += e.cut_off;
            std::printf(" %d(%d)", r.highest_phase, r.frames);
        }
        std::printf("\n           ");
        for (int p = 1; p <= 5; p++) std::printf(" phase %d: %d", p, reached[p]);
        if (newcomer) {
            std::printf("\n            lives lost:");
            for (int p = 1; p <= 5; p++) std::printf(" %d", lost[p]);
            // Tenths: the PhaseLevel the scripts see as each phase begins.
            std::printf("; mean PhaseLevel at the phase start:");
            for (int p = 1; p <= 5; p++)
                if (level_games[p])
                    std::printf(" %d.%d", level_sum[p] * 10 / level_games[p] / 10,
                                level_sum[p] * 10 / level_games[p] % 10);
                else std::printf(" -");
        }
        std::printf("\n            closing streams of the phases played out:");
        for (int p = 1; p <= 3; p++) {
            std::printf(" phase %d: ", p);
            if (least_left[p] < (1 << 30)) std::printf("at least %d frames left", least_left[p]);
            else std::printf("-");
            if (no_stream[p]) std::printf(", %d never began", no_stream[p]);
            if (short_stream[p]) std::printf(", %d stopped early", short_stream[p]);
            std::printf(";");
        }
        std::printf(" large enemies cut off: %d\n", cut_off);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    int games = 20;
    int seed = 1;
    int players = 1;
    bool idle = true;
    bool random_games = true;
    bool newcomer_games = true;
    std::string shots;
    int every = 300;
    int shot_game = 1;
    Pilot shot_pilot = PILOT_NEWCOMER;
    int difficulty = -1;
    int level = 0;
    bool trace_waits = false;
    for (int i = 1; i < argc; i++) {
        const bool more = i + 1 < argc;
        if (!std::strcmp(argv[i], "--games") && more) games = std::max(0, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--seed") && more) seed = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--players") && more) players = std::atoi(argv[++i]) == 2 ? 2 : 1;
        else if (!std::strcmp(argv[i], "--difficulty") && more) difficulty = std::clamp(std::atoi(argv[++i]), 0, 3);
        else if (!std::strcmp(argv[i], "--level") && more) level = std::clamp(std::atoi(argv[++i]), 1, 21);
        else if (!std::strcmp(argv[i], "--no-idle")) idle = false;
        else if (!std::strcmp(argv[i], "--no-random")) random_games = false;
        else if (!std::strcmp(argv[i], "--no-newcomer")) newcomer_games = false;
        else if (!std::strcmp(argv[i], "--shots") && more) shots = argv[++i];
        else if (!std::strcmp(argv[i], "--every") && more) every = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--game") && more) shot_game = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--random-pads")) shot_pilot = PILOT_RANDOM;
        else if (!std::strcmp(argv[i], "--trace-waits")) trace_waits = true;
        else {
            std::fprintf(
                stderr,
                "usage: %s [--games N] [--seed S] [--players 1|2] [--difficulty 0-3] [--level 1-21] [--no-idle] "
                "[--no-random] [--no-newcomer] [--shots PREFIX --every N --game G --random-pads] "
                "[--trace-waits]\n",
                argv[0]);
            return 2;
        }
    }

    if (!shots.empty()) {
        for (int d = difficulty >= 0 ? difficulty : 0; d <= (difficulty >= 0 ? difficulty : 3); d++) {
            GameOptions o;
            o.players = players;
            o.difficulty = d;
            o.pilot = shot_pilot;
            o.shielded = false;
            o.seed = seed * 1000 + shot_game;
            for (int f = every; f < o.max_frames; f += every) o.shot_frames.push_back(f);
            o.shot_prefix = shots + std::to_string(d) + "_";
            const GameResult r = play_stage(o);
            std::printf("%s: %d frames, reached phase %d\n", describe(o).c_str(), r.frames, r.highest_phase);
        }
        return 0;
    }

    std::vector<int> difficulties = {0, 2, 3};
    if (difficulty >= 0 || level > 0) difficulties = {difficulty >= 0 ? difficulty : 1};
    bool seen[64] = {};
    for (int d : difficulties) {
        GameOptions o;
        o.players = players;
        o.difficulty = d;
        o.start_level = level;
        o.seed = seed;
        o.pilot = PILOT_FIRING;
        o.trace_waits = trace_waits;
        const GameResult fired = play_stage(o);
        print_game(fired, true);
        for (int k : fired.kinds_spawned()) seen[k] = true;
        if (idle) {
            o.pilot = PILOT_IDLE;
            const GameResult still = play_stage(o);
            print_game(still, false);
            for (int k : still.kinds_spawned()) seen[k] = true;
        }
    }
    std::printf("== kinds 2-55 never spawned in any of these games:");
    int missing = 0;
    for (int k = FIRST_STAGE_KIND; k <= LAST_STAGE_KIND; k++)
        if (!seen[k]) std::printf(" %d", k), missing++;
    std::printf(missing ? " (%d)\n" : " none\n", missing);

    if (newcomer_games && games > 0) print_reach(PILOT_NEWCOMER, games, players, seed);
    if (random_games && games > 0) print_reach(PILOT_RANDOM, games, players, seed);
    return 0;
}
