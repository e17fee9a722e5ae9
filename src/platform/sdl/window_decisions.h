#pragma once
// What the SDL platform decides about stacking and focus, as small pure
// functions: window managers differ, and these are where players' bugs hide.

#include <SDL_video.h>

#include <cstdint>
#include <string_view>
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

// How a dialog is tied to the full screen in front, which keeps it above the
// game's screens (a manager lifts a focused full screen over all else but
// what belongs to it) and no other program's windows.
enum class DialogTie {
  transient,  // transient for the screen: what every manager understands
  group,      // transient for the screen's window group, the screen alone in
              // it: for a manager that minimizes a transient's screen along
              // with it (openbox) but climbs no group
};

// By the name the window manager gives itself (_NET_WM_NAME of its check
// window; empty for none or one that speaks no EWMH).
DialogTie dialog_tie(std::string_view window_manager);

// When a full screen shown after the first asks for the manager's full-screen
// state (the first asks once the manager moved it off the corner).
enum class FullScreenAsk {
  once_mapped,  // as the first did (awesome puts one that asks in advance
                // below its title bar, 21 px down)
  before_map,   // i3, with one full screen at a time, shows a screen mapped
                // without it behind the one it has
};

FullScreenAsk full_screen_ask(std::string_view window_manager);

// How a dialog coming forward gets the keys.
enum class DialogFocus {
  activate,   // asked of the manager, which raises and focuses it
  keys_only,  // raised and given the keyboard focus directly: i3, asked to
              // activate a window outside its full screen, lets go of the
              // full screen, though the dialog is transient for it
};

DialogFocus dialog_focus(std::string_view window_manager);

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
