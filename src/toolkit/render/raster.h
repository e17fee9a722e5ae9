#pragma once
// The few pixel operations the compositor is made of. Every one stays inside
// the clip it is given, which the caller has already cut to the target.

#include <algorithm>

#include "compositor.h"

namespace toolkit::render {

inline void fill(const PixelView& target, const PixelRect& clip, const PixelRect& area, Rgb colour) {
  const PixelRect r = area.intersect(clip);
  if (r.empty()) return;
  for (int y = r.y0; y < r.y1; ++y) std::fill_n(&target.at(r.x0, y), r.width(), colour);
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

}  // namespace toolkit::render
