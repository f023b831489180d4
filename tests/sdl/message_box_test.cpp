// The message boxes as our own window in the game's font: their drawing as a
// golden image, and their answers to keys, clicks and a closed window on a
// real X server (Xvfb; skipped when it is not installed).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "../support/golden.h"
#include "platform/platform.h"
#include "platform/sdl/message_dialog.h"
#include "xvfb.h"

namespace {

// The question goes with the Yes/No/Cancel boxes, the failure text with the boxes that have only
// OK.
const char* const QUESTION = "ふるすくりーんできどーしまスカ？";
const char* const QUESTION_CAPTION = "画面望度選択";
const char* const FAILURE = "だいれくとえっくすのしょきかにしっぱいしましたぁ";
const char* const FAILURE_CAPTION = "ズぎゅｰン";

// The golden image depends on the exact glyphs, so it is compared only when IPA Gothic is
// installed and VK_FONT_FILE does not name another font.
bool golden_font()
{
    struct stat st;
    return !std::getenv("VK_FONT_FILE") && stat("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf", &st) == 0;
}

// Draws the box with its top left corner at (x, y) of a screen-sized frame. A failed size check
// returns before drawing, which would otherwise write outside the frame's rows; the calling test
// still goes on.
void place(std::vector<uint32_t>& frame, const platform::sdl::MessageDialog& d, int x, int y)
{
    ASSERT_LE(x + d.w, SCREEN_W);
    ASSERT_LE(y + d.h, SCREEN_H);
    platform::sdl::draw_dialog(d, frame.data() + y * SCREEN_W + x, SCREEN_W);
}

// The window ID stays 0 here and in the two builders below, since the box's window does not exist
// yet; push_script fills it in.
SDL_Event key(SDL_Keycode sym, Uint16 mod = 0)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event closed()
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    return e;
}

// x and y count from the window's corner, as the button positions in the dialog layout do.
SDL_Event mouse(Uint32 type, int x, int y)
{
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The events a box gets as soon as its window shows, sent to that window.
std::vector<SDL_Event> g_script;

// Runs as an SDL event watch, so it sees each event as it is queued. When a window is shown it
// stamps the waiting events with that window's ID and queues them, which answers a box that blocks
// its caller.
int push_script(void*, SDL_Event* e)
{
    if (e->type != SDL_WINDOWEVENT || e->window.event != SDL_WINDOWEVENT_SHOWN || g_script.empty()) return 1;
    std::vector<SDL_Event> script;
    // The script is emptied before anything is pushed, because SDL_PushEvent calls this watch
    // again and a second shown event must not replay it.
    script.swap(g_script);
    for (SDL_Event s : script) {
        if (s.type == SDL_WINDOWEVENT) s.window.windowID = e->window.windowID;
        if (s.type == SDL_KEYDOWN) s.key.windowID = e->window.windowID;
        if (s.type == SDL_MOUSEBUTTONDOWN || s.type == SDL_MOUSEBUTTONUP) s.button.windowID = e->window.windowID;
        SDL_PushEvent(&s);
    }
    return 1;
}

}  // namespace

TEST(MessageDialog, DrawsTheGamesBoxesInItsFont)
{
    if (!golden_font()) GTEST_SKIP() << "golden made with fonts-ipafont-gothic";
    std::vector<uint32_t> frame(size_t(SCREEN_W) * SCREEN_H, 0x3A3A3A);
    platform::sdl::MessageDialog d;
    ASSERT_TRUE(platform::sdl::lay_out_dialog(QUESTION, true, &d));
    place(frame, d, 16, 16);  // as it opens: Yes has the focus
    // Buttons count from 0 in the order Yes, No, Cancel. Only the focus changes, so the same
    // layout is drawn again.
    d.focus = 2;              // moved to Cancel by the keys
    place(frame, d, 16, 160);
    ASSERT_TRUE(platform::sdl::lay_out_dialog(FAILURE, false, &d));
    place(frame, d, 16, 304);
    ASSERT_TRUE(platform::sdl::lay_out_dialog("二行目の\nある文", false, &d));
    d.pressed = 0;  // the mouse held down on OK
    place(frame, d, 340, 16);
    EXPECT_TRUE(matches_golden("message_boxes", frame.data()));
}

// The parent lays out the question only to learn where its buttons are. A forked child then opens
// the real boxes one after another and writes each answer as a line to a pipe, where the parent
// compares it with the case's expected answer.
TEST(MessageDialog, AnswersKeysClicksAndTheClosedWindowOnX)
{
    if (!xvfb_installed()) GTEST_SKIP() << "Xvfb is not installed";
    platform::sdl::MessageDialog layout;
    if (!platform::sdl::lay_out_dialog(QUESTION, true, &layout)) GTEST_SKIP() << "no font for the box";
    const platform::sdl::DialogButton& no = layout.buttons[1];
    const platform::sdl::DialogButton& yes = layout.buttons[0];
    struct Case {
        const char* name;
        int flags;
        std::vector<SDL_Event> events;
        int answer;
    };
    // Focus starts on Yes, so Tab, Tab, Shift+Tab goes 0, 1, 2, 1 and Space answers No. A press on
    // No let go on Yes is no click, but the focus has moved to No, so the Enter that follows gives
    // IDNO. An OK box has no Cancel, so Esc and closing give IDOK.
    const std::vector<Case> cases = {
        {"Enter", MB_YESNOCANCEL | MB_TOPMOST, {key(SDLK_RETURN)}, IDYES},
        {"Esc", MB_YESNOCANCEL | MB_TOPMOST, {key(SDLK_ESCAPE)}, IDCANCEL},
        {"Right, Enter", MB_YESNOCANCEL, {key(SDLK_RIGHT), key(SDLK_RETURN)}, IDNO},
        {"Left wraps to Cancel", MB_YESNOCANCEL, {key(SDLK_LEFT), key(SDLK_KP_ENTER)}, IDCANCEL},
        {"Tab, Tab, Shift+Tab, Space",
         MB_YESNOCANCEL,
         {key(SDLK_TAB), key(SDLK_TAB), key(SDLK_TAB, KMOD_LSHIFT), key(SDLK_SPACE)},
         IDNO},
        {"N", MB_YESNOCANCEL, {key(SDLK_n)}, IDNO},
        {"Y after moving", MB_YESNOCANCEL, {key(SDLK_RIGHT), key(SDLK_y)}, IDYES},
        {"closed window", MB_YESNOCANCEL, {closed()}, IDCANCEL},
        {"click on No",
         MB_YESNOCANCEL,
         {mouse(SDL_MOUSEBUTTONDOWN, no.x + 4, no.y + 4), mouse(SDL_MOUSEBUTTONUP, no.x + no.w - 4, no.y + no.h - 4)},
         IDNO},
        {"pressed on No, let go on Yes: no click",
         MB_YESNOCANCEL,
         {mouse(SDL_MOUSEBUTTONDOWN, no.x + 4, no.y + 4), mouse(SDL_MOUSEBUTTONUP, yes.x + 4, yes.y + 4),
          key(SDLK_RETURN)},
         IDNO},
        {"OK box: Esc", MB_OK, {key(SDLK_ESCAPE)}, IDOK},
        {"OK box: closed window", MB_OK, {closed()}, IDOK},
        {"OK box: N does nothing", MB_OK, {key(SDLK_n), key(SDLK_RETURN)}, IDOK},
    };
    XvfbServer server;
    ASSERT_TRUE(server.start()) << "Xvfb did not start";
    int answers[2];
    ASSERT_EQ(pipe(answers), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(answers[0]);
        // Set in the child alone, so the parent's environment stays as it was for later tests.
        setenv("DISPLAY", server.display.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Held open across the boxes so that the script's watch stays.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) _exit(2);
        SDL_AddEventWatch(push_script, nullptr);
        // Blocks until the box is answered, then sends the number with a newline so the parent can
        // read the answers one by one.
        auto answer = [&](int owner, const char* text, const char* caption, int flags) {
            const std::string line = std::to_string(MessageBoxA(owner, text, caption, flags)) + "\n";
            if (write(answers[1], line.data(), line.size()) != ssize_t(line.size())) _exit(2);
        };
        for (const Case& c : cases) {
            // Must be set before the box opens, since the events are sent at the moment its window
            // shows.
            g_script = c.events;
            // The low four bits of the flags select the buttons; MB_TOPMOST lies above them and
            // does not affect the choice of text.
            answer(0, (c.flags & 0xF) == MB_OK ? FAILURE : QUESTION,
                   (c.flags & 0xF) == MB_OK ? FAILURE_CAPTION : QUESTION_CAPTION, c.flags);
        }
        // The failure box over the game's window.
        ChangeWindowMode(1);
        if (StartUpLibrary() != 0) _exit(3);
        // Set only after the library has started, or the game window's own shown event could use
        // up the key meant for the box.
        g_script = {key(SDLK_RETURN)};
        answer(GetAppWindowHandle(), FAILURE, FAILURE_CAPTION, MB_OK);
        _exit(0);
    }
    // While the parent kept its own write end open, the pipe would never report its end, even
    // after the child had exited.
    close(answers[1]);
    for (const Case& c : cases) {
        // Answers carry no name, so they are matched to the cases by order alone.
        const std::string got = read_line(answers[0], 10000);
        EXPECT_EQ(got, std::to_string(c.answer)) << c.name;
        if (got.empty()) break;  // the box did not take its answer
    }
    EXPECT_EQ(read_line(answers[0], 10000), std::to_string(IDOK)) << "the failure box over the game's window";
    close(answers[0]);
    EXPECT_EQ(wait_status(child, 10000), 0);
}

// No display in the environment at all: SDL may still start, on a driver
// without a screen, and nobody could answer a window there.
TEST(MessageDialog, WithoutADisplayGivesTheSafeAnswer)
{
    // The variables are removed in a child so that other tests keep their display. Exit status 2
    // means the question did not give No, 3 that the failure box did not give OK.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        if (MessageBoxA(0, QUESTION, QUESTION_CAPTION, MB_YESNOCANCEL | MB_TOPMOST) != IDNO) _exit(2);
        _exit(MessageBoxA(0, FAILURE, FAILURE_CAPTION, MB_OK) == IDOK ? 0 : 3);
    }
    EXPECT_EQ(wait_status(child, 10000), 0);
}
