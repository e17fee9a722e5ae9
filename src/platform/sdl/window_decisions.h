#pragma once
// What the SDL platform decides about stacking and focus, as small pure
// functions: window managers differ, and these are where players' bugs hide.

#include <SDL_video.h>

#include <cstdint>
#include <vector>

#include "toolkit/event.h"

namespace platform::sdl {

// Whether a window event leaves the window's content to be drawn anew: the
// server keeps no copy (Xvfb and most servers without a compositor), so a
// window shown, restored, exposed or given a new surface shows black until
// the game draws it all again.
bool redraw_after(SDL_WindowEventID event);

// The windows to raise, back first, to turn the stacking last put on the
// display into the wanted one (both front first). What already lies at the
// back in the right order stays where it is.
std::vector<toolkit::ScreenId> windows_to_raise(const std::vector<toolkit::ScreenId>& stacked,
                                                const std::vector<toolkit::ScreenId>& wanted);

// A window manager may hand the focus around on its own right after we move
// it (to the window it last focused, say); for this long such a change is
// undone rather than taken as the player's choice.
inline constexpr std::int64_t focus_settle_ms = 400;

enum class FocusAnswer {
  ignore,     // nothing to do
  follow,     // the player brought the window forward: tell the game
  take_back,  // the window manager moved it on its own: give it back to the screen taking the keys
};

// One of our windows got the focus.
FocusAnswer answer_focus_gained(bool shown, bool takes_the_keys, std::int64_t ms_since_we_moved_focus);

// Whose window holds the keyboard focus once one of ours lost it.
enum class FocusHolder {
  ours,             // another of the game's windows
  nobody,           // the root, none, or a window manager's own focus window
  another_program,  // a window the player (or a program) opened meanwhile
};

// One of our windows lost the focus (the game hears of it either way). The
// game takes it back only from itself or from nobody: a program's window
// opening just after the game moved the focus keeps it.
FocusAnswer answer_focus_lost(bool shown, bool takes_the_keys, std::int64_t ms_since_we_moved_focus,
                              FocusHolder now_with);

// A window as the platform last stacked it, front first.
struct StackedWindow {
  toolkit::ScreenId screen = 0;
  bool full_screen = false;
  bool minimized = false;  // by the player, through the window manager
};

// The player minimized a window through the window manager: when it was the
// screen taking the keys or the full screen in front, the screen that takes
// them instead (the full screen in front of those left on the display), else
// 0 to leave the keys where they are.
toolkit::ScreenId keys_after_minimize(toolkit::ScreenId minimized, toolkit::ScreenId takes_the_keys,
                                      const std::vector<StackedWindow>& front_to_back);

}  // namespace platform::sdl
