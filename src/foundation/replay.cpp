#include "foundation/replay.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "foundation/file_io.h"

int32_t replay_buffer[REPLAY_CAPACITY];
int replay_pos = 0;
uint8_t replay_playing = 0;
int replay_length = 0;

namespace {

// The players read no input at the position that follows a quit tag: the
// tag has moved the position on, recording and playing back alike.
bool quit_frame = false;
int quit_input_pos = -1;

// A recording may use the whole buffer; a playback only what was loaded.
int stream_limit() { return replay_playing ? replay_length : REPLAY_CAPACITY; }

bool in_stream(int pos) { return pos >= 0 && pos < stream_limit(); }

}  // namespace

void begin_replay_stream()
{
    replay_pos = 0;
    quit_frame = false;
    quit_input_pos = -1;
    if (!replay_playing) replay_length = 0;
}

void put_replay_int(int32_t value)
{
    if (replay_pos < 0 || replay_pos >= REPLAY_CAPACITY) return;
    replay_buffer[replay_pos] = value;
    replay_pos += 1;
    if (!replay_playing && replay_pos > replay_length) replay_length = replay_pos;
}

int32_t get_replay_int()
{
    if (!in_stream(replay_pos)) return QUIT_TAG;
    return replay_buffer[replay_pos++];
}

int32_t peek_replay_int()
{
    if (!in_stream(replay_pos)) return QUIT_TAG;
    return replay_buffer[replay_pos];
}

bool replay_stream_full() { return !replay_playing && replay_pos >= REPLAY_LAST_FRAME_POS; }

void close_replay_frames()
{
    if (replay_playing || replay_pos < 0 || replay_pos >= REPLAY_CAPACITY) return;
    // A quit on the fade's last frame: its tag has already moved the position
    // past the frame, and stepping again would leave a stale int before the
    // result record.
    if (quit_frame && replay_pos == quit_input_pos) return;
    replay_pos += 1;
    if (replay_pos > replay_length) replay_length = replay_pos;
}

void mark_quit_frame()
{
    if (!replay_playing) {
        put_replay_int(QUIT_TAG);
        quit_input_pos = replay_pos;
    } else {
        quit_input_pos = replay_pos < REPLAY_CAPACITY ? replay_pos + 1 : REPLAY_CAPACITY;
    }
    quit_frame = true;
}

bool replay_quit_reached()
{
    if (!replay_playing || peek_replay_int() != QUIT_TAG) return false;
    quit_input_pos = replay_pos < REPLAY_CAPACITY ? replay_pos + 1 : REPLAY_CAPACITY;
    quit_frame = true;
    return true;
}

bool replay_quit_frame() { return quit_frame && replay_pos == quit_input_pos; }

void note_replay_step()
{
    if (replay_pos != quit_input_pos) quit_frame = false;
}

bool replay_file_name(int n, char* out, int out_size)
{
    if (n < 1 || n > REPLAY_MAX_FILES || out == nullptr || out_size < 1) return false;
    int len = std::snprintf(out, static_cast<size_t>(out_size), "replay/vkrpy%03d.rpy", n);
    return len > 0 && len < out_size;
}

// A number is taken when any file of that name exists, so a save never
// writes over a replay that merely cannot be read.
int save_replay()
{
    if (replay_pos < 0 || replay_pos > REPLAY_CAPACITY) return -1;
    const int ints = replay_pos + REPLAY_TRAILING_PAD_INTS;
    const int size = ints * 4;
    const int32_t* data = replay_buffer;
    std::vector<int32_t> copy;
    if (ints > REPLAY_CAPACITY) {
        copy.assign(replay_buffer, replay_buffer + replay_pos);
        copy.resize(static_cast<size_t>(ints), 0);
        data = copy.data();
    }
    // The folder may have been deleted, or the game started from a folder
    // that never had one; only this one fixed name is ever made.
    if (::mkdir(REPLAY_FOLDER, 0755) != 0 && errno != EEXIST) return -1;
    char path[REPLAY_FILE_NAME_SIZE];
    for (int n = 1; n <= REPLAY_MAX_FILES; ++n) {
        if (!replay_file_name(n, path, sizeof path)) return -1;
        if (path_taken(path)) continue;
        return write_whole_file(path, data, size) == size ? size : -1;
    }
    return -1;
}

int load_replay_file(const char* path)
{
    constexpr int max_bytes = REPLAY_CAPACITY * 4;
    int size = file_size(path);
    if (size < 0 || size > max_bytes) return -1;
    bool longer = false;
    int got = read_whole_file(path, replay_buffer, max_bytes, &longer);
    if (got < 0) return -1;
    // A file that grew past the buffer while being read is refused too.
    replay_length = longer ? 0 : got / 4;
    return longer ? -1 : replay_length;
}

bool replay_is_listed() { return replay_length > RGH_VERSION && replay_buffer[RGH_VERSION] == REPLAY_VERSION; }

ScoreEntry replay_summary()
{
    int32_t ints[SCORE_ENTRY_INTS] = {};
    for (int i = 0; i < replay_length; ++i) {
        if (replay_buffer[i] != RESULT_TAG) continue;
        for (int k = 0; k < SCORE_ENTRY_INTS && i + 1 + k < replay_length; ++k) ints[k] = replay_buffer[i + 1 + k];
        break;
    }
    ScoreEntry e;
    std::memcpy(&e, ints, sizeof e);
    return e;
}
