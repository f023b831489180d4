// Message boxes and the relaunch of the running program.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/sdl/message_dialog.h"
#include "platform/sdl/sdl_backend.h"

namespace {

constexpr const char* SELF = "/proc/self/exe";
// Far beyond what anyone starts the game with; the game takes no arguments.
constexpr size_t MAX_ARGUMENT_BYTES = 1 << 16;

// A dummy or off-screen video driver means there is nobody to ask.
bool no_display()
{
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : SDL_getenv("SDL_VIDEODRIVER");
    return driver && (SDL_strcasecmp(driver, "dummy") == 0 || SDL_strcasecmp(driver, "offscreen") == 0);
}

}  // namespace

int MessageBoxA(int owner, const char* text, const char* caption, int flags)
{
    platform::log_op("MessageBoxA", owner, text, caption, flags);
    if (!text) text = "";
    if (!caption) caption = "";
    bool question = (flags & 0xF) == MB_YESNOCANCEL;
    SDL_Window* owner_window = owner != 0 && platform::sdl::started ? platform::sdl::window : nullptr;
    bool nobody = no_display();
    if (!nobody && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        // With no display named SDL may settle on its off-screen driver only now.
        nobody = no_display();
        platform::sdl::MessageDialog dialog;
        int id = -1;
        if (!nobody && platform::sdl::lay_out_dialog(text, question, &dialog))
            id = platform::sdl::run_dialog(dialog, caption, (flags & MB_TOPMOST) != 0, owner_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (id > 0) return id;
    }
    // Without our font or our window, SDL's own box: its X11 form may garble
    // Japanese, but it still takes the answer. Closing it counts as Cancel (as
    // OK for a box that only has OK).
    const int closed = question ? IDCANCEL : IDOK;
    const SDL_MessageBoxButtonData yes_no_cancel[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDYES, "Yes"},
        {0, IDNO, "No"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDCANCEL, "Cancel"},
    };
    const SDL_MessageBoxButtonData ok[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDOK, "OK"},
    };
    SDL_MessageBoxData box{};
    box.flags = (question ? SDL_MESSAGEBOX_INFORMATION : SDL_MESSAGEBOX_ERROR) | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
    box.window = owner_window;
    box.title = caption;
    box.message = text;
    box.numbuttons = question ? 3 : 1;
    box.buttons = question ? yes_no_cancel : ok;
    int id = -1;
    if (!nobody && SDL_ShowMessageBox(&box, &id) == 0) return id < 0 ? closed : id;
    // Nobody to ask: say it on standard error and take the safe answer.
    std::fprintf(stderr, "%s: %s\n", caption, text);
    return question ? IDNO : IDOK;
}

int RelaunchProgram()
{
    platform::log_op("RelaunchProgram");
    // The arguments the program was started with, as the system keeps them.
    std::vector<char> args;
    const int fd = ::open("/proc/self/cmdline", O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        char buf[4096];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            args.insert(args.end(), buf, buf + n);
            if (args.size() > MAX_ARGUMENT_BYTES) {
                args.clear();  // the program's own name will do
                break;
            }
        }
        ::close(fd);
    }
    args.push_back('\0');
    std::vector<char*> argv;
    for (size_t i = 0; i + 1 < args.size(); i += std::strlen(&args[i]) + 1) argv.push_back(&args[i]);
    if (argv.empty()) argv.push_back(const_cast<char*>(SELF));
    argv.push_back(nullptr);
    // Our own executable by its path, never a name looked up on PATH; in
    // place, so whoever started the game (a shell, ./play) still waits for it.
    std::fflush(nullptr);
    ::execv(SELF, argv.data());
    return -1;  // still the old program, which ends as it would have
}
