#include "window_decisions.h"

namespace platform::sdl {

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

FocusAnswer answer_focus_lost(bool shown, bool takes_the_keys, std::int64_t ms_since_we_moved_focus) {
  // Openbox, when a screen hides, falls back to a focus of its own just after
  // we gave the keys away: take them back.
  if (shown && takes_the_keys && ms_since_we_moved_focus < focus_settle_ms) return FocusAnswer::take_back;
  return FocusAnswer::ignore;
}

}  // namespace platform::sdl
