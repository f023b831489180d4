// The play loop: one whole game, live or played back from the replay stream,
// one logic frame per 1/60 s over the five pools in their fixed order.
#pragma once

// Set by players, their actions, enemies and the background; counted down
// and applied by the loop.
extern int time_stop;      // frames the game's time stands still
extern int half_speed;     // set: the loop waits an extra blank each frame
extern int screen_fade;    // -255 (black) .. 255 (white), eases toward 0
extern int pause_request;  // 0, or number + 1 of the player who asked

// Result counters, zeroed at every game start and read by the result screen.
extern int gem_multiplier;
extern int score_suffix;
extern int frict_total;
extern int gems_total;
extern int game_max_multiplier;
extern int alterbreak_count;
extern int shoot_down_total;
extern int game_slowdown_percent;
extern int frames_played;
extern int slow_frame_count;

extern int game_start_time;   // clock at the game start, for play time
extern int fps_frames;        // frames since the last FPS measurement
extern int fps_time;          // clock of the last FPS measurement
extern int frame_start_time;  // clock at the top of the current frame

constexpr int GAME_OVER_DELAY = 128;  // frames with nobody in play before the fade
constexpr int SLOW_FRAME_BUDGET_MS = 18;
constexpr int SLOW_MARKER_ALPHA = 240;

// Locals of one game's loop, kept together so a frame can run on its own.
struct PlayLoop {
    bool running;
    int game_over_frames;
    int slow_marker;
    int wait_turn;
};

enum FrameEnd : int {
    FRAME_GO_ON = 0,      // the next frame follows (or the loop ends normally)
    FRAME_FADED_OUT = 1,  // the game-over fade ended the loop mid-frame
    FRAME_CLOSED = 2,     // the window was closed
};

// After the players exist: game header, PhaseLevel, counters, the stage.
// false when a replay's header is refused.
bool begin_play(PlayLoop& loop);
// One logic frame. loop.running turns false after a quit frame.
FrameEnd run_play_frame(PlayLoop& loop);
// After the loop: the music of a replay stops.
void end_play();
