#pragma once
// What only one window system has, behind one set of calls: X11 in x11/,
// Win32 in win32/, and no_native_system.cpp for the rest (the browser, other
// video drivers). The build compiles exactly one of the three. A call that
// returns false did nothing, and SDL's own way stands in.

#include <SDL_rect.h>
#include <SDL_video.h>

#include <string>

#include "window_decisions.h"

namespace platform::sdl::native {

// Before SDL's video starts.
void before_video_starts();

// What SDL's window flags do not say: a dialog's frame with a close button
// only, a title older managers can read, full screens out of the task switcher.
void dress(SDL_Window* window, const char* utf8_title, bool dialog);

// From the display's dots per inch; 0 where it cannot tell.
int scale_of(SDL_Window* window, const SDL_Rect& bounds);

struct ManagerFacts {
  std::string name;                // what the manager calls itself; empty for none
  bool full_screen_state = false;  // it lists a full-screen state
};
ManagerFacts window_manager(SDL_Window* any_of_ours);

// Whether a window manager took the shown window into a frame of its own.
bool framed_by_manager(SDL_Window* window);

void ask_for_full_screen(SDL_Window* window);
void take_full_screen_anew(SDL_Window* window);
// Transient for the screen's window group, the screen alone in it.
void tie_to_group_of(SDL_Window* dialog, SDL_Window* screen);
bool raise(SDL_Window* window, bool activate);
bool give_keys(SDL_Window* window);
FocusHolder focus_holder(SDL_Window* ours);
// Through the compositor an X window manager belongs to, where it ignores
// what an X client asks: the inner area moved to x, y; the keys given.
bool compositor_moves(SDL_Window* window, int x, int y);
bool compositor_gives_keys(SDL_Window* window);

// Where a program without a console has no stderr anyone sees: a message box.
void show_failure(const std::string& message);

}  // namespace platform::sdl::native
