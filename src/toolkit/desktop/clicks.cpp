/*
 * Decides whether a press continues the last run of quick presses or starts a new one.
 */
#include "clicks.h"

#include <cstdlib>

namespace toolkit::desktop {

int count_clicks(const Press& last, std::int64_t time, ScreenId screen, int x, int y, int scale) {
  const int near = double_click_distance * scale;
  // A press stamped earlier than the last one starts a new run.
  const bool quick = last.clicks > 0 && time - last.time <= double_click_ms && time >= last.time;
  if (quick && screen == last.screen && std::abs(x - last.x) <= near && std::abs(y - last.y) <= near)
    return last.clicks + 1;
  return 1;
}

}  // namespace toolkit::desktop
