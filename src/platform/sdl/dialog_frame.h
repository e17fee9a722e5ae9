#pragma once
// Asks the window manager for a dialog's frame: a title bar with a close
// button only, no minimize or maximize, not resizable. Where the platform
// has no way to say so, nothing happens.

#include <SDL_video.h>

namespace platform::sdl {

void ask_for_close_button_only(SDL_Window* window);

}  // namespace platform::sdl
