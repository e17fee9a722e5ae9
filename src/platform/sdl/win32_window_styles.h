#pragma once
// Windows' own window styles, where SDL's window flags do not reach. Only
// built for Windows; the callers keep these behind #ifdef _WIN32.

#include <SDL_video.h>

namespace platform::sdl::win32 {

// A title bar with a close button only: SDL gives every captioned window
// a minimize box (and a resizable one a maximize box).
void remove_minimize_and_maximize(SDL_Window* window);

// Out of Alt+Tab as well as the taskbar: SDL keeps a SKIP_TASKBAR window off
// the taskbar by giving it a hidden owner; the tool-window style also keeps
// it out of the task switcher. Set before the window is first shown.
void make_tool_window(SDL_Window* window);

}  // namespace platform::sdl::win32
