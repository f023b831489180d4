// The game library's operations, as the game calls them. Everything the game
// needs from the machine goes through this header: window, drawing, sound,
// input, clock and the random generator. Two backends implement the machine
// side (platform/sdl for players, platform/headless for tests and benchmarks);
// drawing, pictures, the font, the mixer and the random generator are shared.
//
// Conventions kept from the library the game was written against:
// - every operation returns an int; 0 is success, -1 failure, unless noted;
// - graph and sound handles are positive ints; 0 and -1 are never valid and
//   every operation on them is a silent no-op;
// - text is UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- Window, screen mode, start-up ----------------------------------------
int ChangeWindowMode(int windowed);                                // 1 = window; not called = full screen
int SetScreenMode(int width, int height, int depth, int refresh);  // depth 32 or 16; callable at run time
int SetFlipWaitVSync(int on);                                      // FlipScreen waits for the (60 Hz capped) blank
int SetColorReductionDither(int on);                               // ordered dither when presenting at depth 16
int SetWindowCaption(const char* utf8);
int SetAppLogEnabled(int on);      // accepted; the layer never writes a log
int StartUpLibrary();              // 0, or -1 when no window/renderer could be made
int ShutDownLibrary();             // frees every handle
int GetAppWindowHandle();          // owner token for MessageBoxA; 0 before start-up
int SetGraphCreateFlag(int flag);  // accepted, no effect
int ShowMouseCursor(int show);
int SetDrawTarget(int target);  // -2 = back buffer (the only target)
int SetDefaultFontSize(int size);
int SetDefaultFontType(int type);  // 1 = edged

// Message boxes. Flags and answers keep the values the game passes and tests.
enum : int {
    MB_OK = 0x0,
    MB_YESNOCANCEL = 0x3,
    MB_TOPMOST = 0x40000,
    IDOK = 1,
    IDCANCEL = 2,
    IDYES = 6,
    IDNO = 7,
};
// Shows a modal box. Where no box can be shown (no display) the text goes to
// standard error and the safe answer comes back: IDOK for MB_OK, IDNO for
// MB_YESNOCANCEL. Closing the box counts as IDCANCEL (IDOK for MB_OK).
int MessageBoxA(int owner, const char* text, const char* caption, int flags);

// Starts the running executable again (by its own path, never a name looked up)
// in place of this one: the same process, folder, arguments and terminal.
// Called after ShutDownLibrary; returns (-1) only when that failed.
int RelaunchProgram();

// Opens a file to read only when it is a regular file (a FIFO, device,
// folder, socket or link loop counts as missing), without ever blocking on
// it. A close-on-exec descriptor in blocking mode, or -1.
int OpenFileForReading(const char* path);

// ---- Frame, clock, messages ------------------------------------------------
int FlipScreen();                   // presents the back buffer
int WaitVerticalBlanks(int count);  // waits for the count-th next 60 Hz tick
int PumpWindowMessages();           // 0, or -1 once (and ever after) the window closed
int GetTimeMs(int unused);          // ms since start-up, monotonic, wraps as int32
int WaitMilliseconds(int ms);       // sleeps, pumping messages

// ---- Drawing into the 640 x 480 back buffer --------------------------------
constexpr int SCREEN_W = 640;
constexpr int SCREEN_H = 480;

int MakeNativeColor(int r, int g, int b);      // 0x00RRGGBB: 0 is black
int SetBlendMode(int mode, int param);         // 0 none, 1 alpha, 2 add, 3 subtract; param 0..255
int SetDrawBrightness(int r, int g, int b);    // multiplies later picture draws; clamped 0..255
int SetDrawFilter(int bilinear);               // 1 bilinear, 0 nearest for scaled/rotated draws
int SetTransparentColor(int r, int g, int b);  // key colour of sheets loaded afterwards

int LoadGraphFile(const char* path);                        // PNG, JPEG or BMP; handle or -1
int LoadGraphMemory(const void* data, size_t size);         // the same from bytes in memory
int CreateSubGraph(int x, int y, int w, int h, int sheet);  // a view of a rectangle of a sheet, no copy
int GetGraphSize(int handle, int* w, int* h);

int DrawGraph(int x, int y, int handle, int trans);
int DrawMirrorGraph(int x, int y, int handle, int trans);                    // left-right mirror
int DrawExtendGraph(int x1, int y1, int x2, int y2, int handle, int trans);  // stretched to [x1,x2) x [y1,y2)
// Centred on (cx, cy); angle in radians, clockwise on the y-down screen; turn = mirror.
int DrawRotaGraph(int cx, int cy, double scale, double angle, int handle, int trans, int turn);
// The picture's top-left, top-right, bottom-right and bottom-left corners onto a quad.
int DrawModiGraph(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int handle, int trans);
int DrawRectangle(int x1, int y1, int x2, int y2, int colour, int filled);  // x2, y2 exclusive
// The default (Japanese-capable) font: 12 px, edged with a 1-pixel outline.
int DrawStringDefaultFont(int x, int y, const char* utf8, int colour, int edge_colour);

// ---- Input -------------------------------------------------------------------
// Raw pad words: DOWN 0x1, LEFT 0x2, RIGHT 0x4, UP 0x8, button i = 0x10 << i.
enum : int {
    PAD_INPUT_KEYBOARD = 0x1000,  // added to a source: the keyboard too
};
int CountJoypads();            // pads present at start-up
int ReadPadInput(int source);  // source n = pad n (1-based); 0x1000 adds keys

// ---- Sound -------------------------------------------------------------------
enum : int {
    SOUND_LOAD_WHOLE = 0,
    SOUND_LOAD_STREAM = 2,
    PLAY_BACK = 1,  // play once in the background
    PLAY_LOOP = 3,
};
int SetSoundLoadMode(int mode);
int LoadSoundFile(const char* path);  // WAV (decoded whole) or Ogg Vorbis (streamed); handle or -1
int PlaySoundHandle(int handle, int play_type, int from_start);  // restarts a playing handle
int StopSoundHandle(int handle);
int IsSoundPlaying(int handle);              // 1 playing, 0 not (also for invalid handles)
int SetSoundVolume(int volume, int handle);  // 0..10000 = (v - 10000) / 100 dB; 0 silent
int IsMidiMusicPlaying();                    // never playing
int StopMidiMusic();

// ---- Chance ------------------------------------------------------------------
// MT19937, seeded by the 1998 reference method. GetRandomUpTo(n) is the high
// 32 bits of (output * (n + 1)), n + 1 formed in unsigned 32-bit arithmetic.
int SeedRandom(int seed);
int GetRandomUpTo(int n);
