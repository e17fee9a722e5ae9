/*
 * Paints the desktop's layers back to front within a clip, each framed layer's frame before its
 * screen. Painting starts at the frontmost full screen that covers the whole clip, or on black if
 * there is none. For a redraw, the layers are fetched once and painted again for each damaged
 * rectangle.
 */
#include "desktop_compositor.h"

#include "dialog_frame.h"
#include "raster.h"

namespace toolkit::render {

void compose_desktop(const std::vector<desktop::Layer>& back_to_front, const PixelView& target, int scale,
                     const PixelRect& clip, TextEngine& text) {
  const PixelRect c = clip.intersect({0, 0, target.width, target.height});
  if (c.empty()) return;
  // Whatever lies under a full screen covering the clip is never seen.
  auto first = back_to_front.begin();
  // The search runs to the end so that the last match, the one nearest the front, wins.
  for (auto it = back_to_front.begin(); it != back_to_front.end(); ++it)
    if (!it->framed && it->frame.outer.intersect(c) == c) first = it;
  // Checked again because first also points at the back layer when nothing matched. The end test
  // comes first, as the list may be empty.
  const bool covered = first != back_to_front.end() && !first->framed && first->frame.outer.intersect(c) == c;
  if (!covered) fill(target, c, c, 0x000000);
  for (auto it = first; it != back_to_front.end(); ++it) {
    const desktop::Layer& layer = *it;
    const PixelRect outer = layer.frame.outer.intersect(c);
    if (outer.empty()) continue;
    if (layer.framed) draw_dialog_frame(layer, layer.screen->title(), target, outer, scale, text);
    const PixelRect inner = layer.frame.inner.intersect({0, 0, target.width, target.height});
    const PixelRect part = inner.intersect(c);
    if (part.empty()) continue;
    // The screen draws from its own top-left corner.
    const int x0 = layer.frame.inner.x0, y0 = layer.frame.inner.y0;
    if (x0 < 0 || y0 < 0) continue;  // the desktop keeps windows on the display
    // A view whose (0, 0) is the inner area's corner. It keeps the target's pitch, since its rows
    // are still rows of the target, and its size stops at the target's edge. The clip passed on is
    // moved by the same offset.
    const PixelView own{&target.at(x0, y0), inner.x1 - x0, inner.y1 - y0, target.pitch};
    compose(*layer.screen, own, scale, {part.x0 - x0, part.y0 - y0, part.x1 - x0, part.y1 - y0}, text);
  }
}

std::vector<PixelRect> draw_damage(desktop::Desktop& desktop, const PixelView& target, TextEngine& text) {
  const std::vector<PixelRect> rects = desktop.take_damage();
  if (rects.empty()) return rects;
  const std::vector<desktop::Layer> layers = desktop.layers();
  for (const PixelRect& r : rects) compose_desktop(layers, target, desktop.scale(), r, text);
  return rects;
}

}  // namespace toolkit::render
