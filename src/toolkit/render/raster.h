#pragma once
// The few pixel operations the compositor is made of. Every one stays inside
// the clip it is given, which the caller has already cut to the target.

#include <algorithm>
#include <cstdint>

#include "compositor.h"

namespace toolkit::render {

// Blocks of eight with a fixed count, which the compiler turns into wide
// stores even where it will not vectorise a loop of unknown length.
inline void fill_row(std::uint32_t* p, int n, Rgb colour) {
  int i = 0;
  for (; i + 8 <= n; i += 8)
    for (int k = 0; k < 8; ++k) p[i + k] = colour;
  for (; i < n; ++i) p[i] = colour;
}

inline void fill(const PixelView& target, const PixelRect& clip, const PixelRect& area, Rgb colour) {
  const PixelRect r = area.intersect(clip);
  if (r.empty()) return;
  for (int y = r.y0; y < r.y1; ++y) fill_row(&target.at(r.x0, y), r.width(), colour);
}

// A frame `thickness` pixels wide just inside area.
inline void frame(const PixelView& target, const PixelRect& clip, const PixelRect& area, int thickness, Rgb colour) {
  if (thickness <= 0 || area.empty()) return;
  const int t = thickness;
  fill(target, clip, {area.x0, area.y0, area.x1, std::min(area.y0 + t, area.y1)}, colour);
  fill(target, clip, {area.x0, std::max(area.y1 - t, area.y0), area.x1, area.y1}, colour);
  fill(target, clip, {area.x0, area.y0 + t, std::min(area.x0 + t, area.x1), area.y1 - t}, colour);
  fill(target, clip, {std::max(area.x1 - t, area.x0), area.y0 + t, area.x1, area.y1 - t}, colour);
}

inline PixelRect inset(const PixelRect& r, int by) { return {r.x0 + by, r.y0 + by, r.x1 - by, r.y1 - by}; }

// The classic desktop's 3-D look: its greys, and a bevel `t` pixels wide,
// light on the top and left edges, dark on the bottom and right ones.
namespace classic {
inline constexpr Rgb face = 0xC0C0C0, light = 0xDFDFDF, highlight = 0xFFFFFF, shadow = 0x808080,
                     dark_shadow = 0x000000;
}  // namespace classic

inline void bevel(const PixelView& target, const PixelRect& clip, const PixelRect& r, int t, Rgb top_left,
                  Rgb bottom_right) {
  fill(target, clip, {r.x0, r.y0, r.x1 - t, r.y0 + t}, top_left);
  fill(target, clip, {r.x0, r.y0 + t, r.x0 + t, r.y1 - t}, top_left);
  fill(target, clip, {r.x0, r.y1 - t, r.x1, r.y1}, bottom_right);
  fill(target, clip, {r.x1 - t, r.y0, r.x1, r.y1 - t}, bottom_right);
}

}  // namespace toolkit::render
