#pragma once
// Counting quick presses, for input that does not count them itself: a press
// soon after the last and near it on the same window counts on, so odd counts
// are clicks and even counts double clicks, as the toolkit wants them.

#include <cstdint>

#include "toolkit/event.h"

namespace toolkit::desktop {

// The classic defaults: half a second, and a box four pixels wide and high
// around the last press.
inline constexpr std::int64_t double_click_ms = 500;
inline constexpr int double_click_distance = 2;  // pixels either way, at scale 1

struct Press {
  std::int64_t time = 0;
  ScreenId screen = 0;
  int x = 0, y = 0;  // display pixels
  int clicks = 0;    // 0: no press yet
};

// The count the new press gets, given the one before it.
int count_clicks(const Press& last, std::int64_t time, ScreenId screen, int x, int y, int scale);

}  // namespace toolkit::desktop
