/*
 * Builds a dialog's frame outwards from its inner area, then tells which part a point falls on
 * using the same rectangles, so drawing and hit testing agree. At scale 1 an inner area of 200 x
 * 50 at (100, 100) gives outer (97, 78, 303, 153) and close (282, 83, 298, 97).
 */
#include "frame.h"

namespace toolkit::desktop {

namespace {
bool inside(const PixelRect& r, int x, int y) { return x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1; }
}  // namespace

FrameGeometry frame_around(int x, int y, int width, int height, int scale) {
  using M = FrameMetrics;
  const int border = M::border * scale, top = (M::border + M::title_height + M::title_gap) * scale;
  FrameGeometry f;
  f.inner = {x, y, x + width, y + height};
  f.outer = {x - border, y - top, x + width + border, y + height + border};
  f.title = {f.outer.x0 + border, f.outer.y0 + border, f.outer.x1 - border,
             f.outer.y0 + border + M::title_height * scale};
  const int right = f.title.x1 - M::button_margin * scale, button_top = f.title.y0 + M::button_margin * scale;
  f.close = {right - M::button_width * scale, button_top, right, button_top + M::button_height * scale};
  return f;
}

FramePart part_at(const FrameGeometry& frame, int x, int y) {
  if (!inside(frame.outer, x, y)) return FramePart::none;
  if (inside(frame.inner, x, y)) return FramePart::inner;
  // Tested before the title bar because the button lies inside that strip.
  if (inside(frame.close, x, y)) return FramePart::close_button;
  if (inside(frame.title, x, y)) return FramePart::title_bar;
  return FramePart::border;
}

}  // namespace toolkit::desktop
