// The message box as our own small window, drawn in the game's Japanese
// font: X servers rarely have the core fonts SDL's own box needs for it.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace platform::sdl {

constexpr int DIALOG_FONT_SIZE = 16;

struct DialogButton {
    int id;  // IDYES .. IDOK
    const char* label;
    SDL_Keycode key;  // a letter that chooses it, or 0
    int x, y, w, h;
};

struct MessageDialog {
    std::vector<std::string> lines;  // the message, one entry a line
    std::vector<DialogButton> buttons;
    int closed = 0;  // the answer for Esc and for closing the window
    int w = 0, h = 0;
    int text_x = 0, text_y = 0, line_step = 0;
    int focus = 0;     // the button Enter and Space choose
    int pressed = -1;  // the button held under the mouse, -1 for none
};

// Yes / No / Cancel for a question, else OK; sized to the message. False
// when there is no font to draw it with.
bool lay_out_dialog(const char* text, bool question, MessageDialog* d);
// Draws the whole box into d.w x d.h pixels of 0x00RRGGBB, `stride` a row.
void draw_dialog(const MessageDialog& d, uint32_t* pixels, int stride);
// The answer that event e gives, or 0 while the box stays. `window` is the
// box's own window id; keys count from any window, since the box is modal.
int dialog_event(MessageDialog& d, const SDL_Event& e, uint32_t window);
// Shows the box in its own window (over `owner` when there is one) until it
// is answered; -1 when the window could not be made. Video must be started.
int run_dialog(MessageDialog& d, const char* caption, bool topmost, SDL_Window* owner);

}  // namespace platform::sdl
