#pragma once
// Counting a finger's taps as the desktop counts a mouse's presses: a tap
// soon after the last on the same window counts on, so two quick taps are a
// double click. A fingertip lands a few millimetres off where it landed
// before, so the nearness is the page's to give, in display pixels.

#include <cstdint>

#include "toolkit/desktop/clicks.h"

namespace platform::web {

// How far apart two taps of one double tap may land, in CSS pixels.
inline constexpr int finger_slop_css = 24;

// The count the new tap gets, given the press before it (a tap or a click).
int count_taps(const toolkit::desktop::Press& last, std::int64_t time, toolkit::ScreenId screen, int x, int y,
               int slop);

}  // namespace platform::web
