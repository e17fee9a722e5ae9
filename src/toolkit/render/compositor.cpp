/*
 * Paints a screen's background and then its visible widgets over it, handing each kind to its own
 * drawing function with the widget's pixel rectangle and one common clip. That clip is first cut
 * to the target, and the drawing functions rely on this because they write pixels directly. A
 * separate function turns damage in twips into the window pixels to use as clips.
 */
#include "compositor.h"

#include <cmath>
#include <cstring>

#include "picture_cache.h"
#include "push_button.h"
#include "raster.h"
#include "word_wrap.h"

namespace toolkit::render {
namespace {

void draw_image(const Image& image, const PixelView& target, const PixelRect& clip, const PixelRect& at, int scale) {
  if (!image.picture() || image.picture()->width <= 0 || image.picture()->height <= 0) return;
  const ScaledPicture& pic = scaled(image.picture(), scale);
  // The picture keeps its own scaled size: a larger widget leaves the rest untouched, a smaller
  // one crops it. The result starts no earlier than at, so py below is never negative.
  const PixelRect r = clip.intersect(at).intersect({at.x0, at.y0, at.x0 + pic.width, at.y0 + pic.height});
  for (int y = r.y0; y < r.y1; ++y) {
    const int py = y - at.y0;
    const std::uint32_t* row = &pic.pixels[std::size_t(py) * pic.width];
    // row_runs[py] and row_runs[py + 1] bound this row's runs, which count from the picture's left
    // edge. Only pixels in runs are copied, and what was drawn before stays visible between them.
    for (std::size_t i = pic.row_runs[py]; i < pic.row_runs[py + 1]; ++i) {
      const int x0 = std::max(pic.runs[i].x0 + at.x0, r.x0), x1 = std::min(pic.runs[i].x1 + at.x0, r.x1);
      if (x0 < x1) std::memcpy(&target.at(x0, y), row + (x0 - at.x0), std::size_t(x1 - x0) * sizeof(std::uint32_t));
    }
  }
}

// The pixels of row y whose centres lie inside an ellipse inscribed in r
// shrunk by `by` on every side, as [x0, x1); empty if none.
std::pair<int, int> ellipse_span(const PixelRect& r, int by, int y) {
  // For a 10 x 10 rectangle, by 0 and y 0, dy is -0.9 and half about 2.18, so the span is [3, 7):
  // the centres 3.5 to 6.5 lie within 2.18 of the middle, 5. A radius of zero or less gives an
  // empty span, which also keeps the division by b valid.
  const double a = r.width() / 2.0 - by, b = r.height() / 2.0 - by;
  if (a <= 0 || b <= 0) return {0, 0};
  const double cx = r.x0 + r.width() / 2.0, dy = (y + 0.5 - (r.y0 + r.height() / 2.0)) / b;
  if (dy * dy > 1) return {0, 0};
  const double half = a * std::sqrt(1 - dy * dy);
  return {int(std::ceil(cx - half - 0.5)), int(std::floor(cx + half - 0.5)) + 1};
}

void draw_shape(const Shape& shape, const PixelView& target, const PixelRect& clip, const PixelRect& r, int scale) {
  const Shape::Style& s = shape.style();
  // A negative width counts as no border.
  const int border = std::max(s.border_width, 0) * scale;
  const Rgb border_rgb = to_rgb(s.border), back_rgb = to_rgb(s.back);
  if (s.form == Shape::Form::rectangle) {
    if (s.opaque) fill(target, clip, inset(r, border), back_rgb);
    frame(target, clip, r, border, border_rgb);
    return;
  }
  const PixelRect rows = clip.intersect(r);
  for (int y = rows.y0; y < rows.y1; ++y) {
    const auto [ox0, ox1] = ellipse_span(r, 0, y);
    if (ox0 >= ox1) continue;
    // Without a border the inner span equals the outer one, so both border pieces below come out
    // empty.
    auto [ix0, ix1] = border > 0 ? ellipse_span(r, border, y) : std::pair{ox0, ox1};
    // A row that misses the inner ellipse, near the top or bottom, is all border: moving both
    // inner ends to ox1 makes the first piece cover the whole row.
    if (ix0 >= ix1) ix0 = ix1 = ox1;
    auto span = [&](int x0, int x1, Rgb c) { fill(target, rows, {x0, y, x1, y + 1}, c); };
    span(ox0, ix0, border_rgb);
    if (s.opaque) span(ix0, ix1, back_rgb);
    span(ix1, ox1, border_rgb);
  }
}

void draw_label(const Label& label, const PixelView& target, const PixelRect& clip, const PixelRect& r, int scale,
                TextEngine& text) {
  const Label::Style& s = label.style();
  const PixelRect inside = clip.intersect(r);
  if (s.opaque) fill(target, inside, r, to_rgb(s.back));
  if (label.caption().empty()) return;
  // Wrapping uses the full label width, not the clipped one, so a partial redraw breaks the lines
  // at the same places as a full one.
  const auto lines = word_wrap(label.caption(), r.width(),
                               [&](std::string_view piece) { return text.text_width(s.font, piece, scale); });
  const int height = text.line_height(s.font, scale);
  const Rgb fore = to_rgb(label.fore_color());
  int y = r.y0;
  for (std::string_view line : lines) {
    if (y >= inside.y1) break;
    // Lines above the clip and empty lines are not drawn but still advance y, so later lines keep
    // their places.
    if (y + height > inside.y0 && !line.empty()) text.draw_line(target, inside, r.x0, y, s.font, line, fore, scale);
    y += height;
  }
}

}  // namespace

void compose(const Screen& screen, const PixelView& target, int scale, const PixelRect& clip, TextEngine& text) {
  const PixelRect c = clip.intersect({0, 0, target.width, target.height});
  if (c.empty()) return;
  fill(target, c, c, to_rgb(screen.background()));
  const auto& widgets = screen.widgets();
  // Walked in reverse because the first widget in the list is the topmost and must be painted
  // last.
  for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
    const Widget& w = **it;
    if (!w.visible()) continue;
    const PixelRect r = to_pixels(w.bounds(), scale);
    if (r.intersect(c).empty()) continue;
    switch (w.kind()) {
      case WidgetKind::image:
        draw_image(static_cast<const Image&>(w), target, c, r, scale);
        break;
      case WidgetKind::shape:
        draw_shape(static_cast<const Shape&>(w), target, c, r, scale);
        break;
      case WidgetKind::label:
        draw_label(static_cast<const Label&>(w), target, c, r, scale, text);
        break;
      case WidgetKind::button:
        draw_push_button(static_cast<const CommandButton&>(w), target, c, r, scale, text);
        break;
    }
  }
}

std::vector<PixelRect> damaged_pixels(const Screen::Damage& damage, int scale, const PixelRect& window) {
  std::vector<PixelRect> out;
  if (window.empty()) return out;
  if (damage.everywhere) return {window};
  // Rectangles that round to no pixels or lie outside the window are dropped. The rest are not
  // merged, so they may overlap.
  for (const Rect& r : damage.rects)
    if (PixelRect p = to_pixels(r, scale).intersect(window); !p.empty()) out.push_back(p);
  return out;
}

}  // namespace toolkit::render
