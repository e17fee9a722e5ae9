/*
 * Extends a run of taps when the new one is close enough in time and place on the same screen;
 * otherwise counting restarts at 1.
 */
#include "taps.h"

#include <cstdlib>

namespace platform::web {

int count_taps(const toolkit::desktop::Press& last, std::int64_t time, toolkit::ScreenId screen, int x, int y,
               int slop) {
  const bool quick = last.clicks > 0 && time >= last.time && time - last.time <= toolkit::desktop::double_click_ms;
  if (quick && screen == last.screen && std::abs(x - last.x) <= slop && std::abs(y - last.y) <= slop)
    return last.clicks + 1;
  return 1;
}

}  // namespace platform::web
