#pragma once
// What the SDL platform decides about stacking and focus, as small pure
// functions: window managers differ, and these are where players' bugs hide.

#include <cstdint>
#include <vector>

#include "toolkit/event.h"

namespace platform::sdl {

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

// One of our windows lost the focus (the game hears of it either way).
FocusAnswer answer_focus_lost(bool shown, bool takes_the_keys, std::int64_t ms_since_we_moved_focus);

}  // namespace platform::sdl
