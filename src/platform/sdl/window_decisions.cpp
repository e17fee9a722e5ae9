#include "window_decisions.h"

#include <algorithm>

namespace platform::sdl {

bool redraw_after(SDL_WindowEventID event) {
  switch (event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return true;
    default:
      return false;
  }
}

std::vector<toolkit::ScreenId> windows_to_raise(const std::vector<toolkit::ScreenId>& stacked,
                                                const std::vector<toolkit::ScreenId>& wanted) {
  std::size_t kept = 0;
  while (kept < stacked.size() && kept < wanted.size() &&
         stacked[stacked.size() - 1 - kept] == wanted[wanted.size() - 1 - kept])
    ++kept;
  return {wanted.rbegin() + std::ptrdiff_t(kept), wanted.rend()};
}

FocusAnswer answer_focus_gained(bool shown, bool takes_the_keys, std::int64_t ms_since_we_moved_focus) {
  if (!shown || takes_the_keys) return FocusAnswer::ignore;
  return ms_since_we_moved_focus < focus_settle_ms ? FocusAnswer::take_back : FocusAnswer::follow;
}

FocusAnswer answer_focus_lost(bool shown, bool takes_the_keys, std::int64_t ms_since_we_moved_focus,
                              FocusHolder now_with) {
  // Openbox, when a screen hides, falls back to a focus of its own just after
  // we gave the keys away: take them back.
  if (shown && takes_the_keys && ms_since_we_moved_focus < focus_settle_ms && now_with != FocusHolder::another_program)
    return FocusAnswer::take_back;
  return FocusAnswer::ignore;
}

toolkit::ScreenId keys_after_minimize(toolkit::ScreenId minimized, toolkit::ScreenId takes_the_keys,
                                      const std::vector<StackedWindow>& front_to_back) {
  // The screen taking the keys, or the full screen in front (a box above it,
  // left on the display, may hold them): the player wants the one behind.
  auto front_full_screen =
      std::find_if(front_to_back.begin(), front_to_back.end(), [](const StackedWindow& w) { return w.full_screen; });
  const bool in_front = front_full_screen != front_to_back.end() && front_full_screen->screen == minimized;
  if (minimized == 0 || (minimized != takes_the_keys && !in_front)) return 0;
  for (const StackedWindow& w : front_to_back)
    if (w.screen != minimized && w.full_screen && !w.minimized) return w.screen;
  return 0;
}

}  // namespace platform::sdl
