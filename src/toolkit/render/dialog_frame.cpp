/*
 * Draws a dialog's frame from the outside in: face colour, bevels, shaded title strip, title text,
 * then the close button. Every offset is a multiple of the scale, so a larger scale enlarges the
 * same design. The face fill also covers the inner area, so the dialog's screen has to be drawn
 * after its frame.
 */
#include "dialog_frame.h"

#include "raster.h"

namespace toolkit::render {
namespace {

using namespace classic;

// Mixes each channel on its own: i = 0 gives a and i = n gives b, and n must not be 0. The
// channels are taken as signed ints because cb - ca may be negative.
Rgb blend(Rgb a, Rgb b, int i, int n) {
  auto channel = [&](int shift) {
    const int ca = int(a >> shift & 0xFF), cb = int(b >> shift & 0xFF);
    return Rgb(ca + (cb - ca) * i / n) << shift;
  };
  return channel(16) | channel(8) | channel(0);
}

// Shaded column by column, in steps of the scale so a larger scale only enlarges it.
void shade(const PixelView& target, const PixelRect& clip, const PixelRect& r, const TitleColours& colours, int t) {
  // One less than the number of columns, so the last one reaches the right colour exactly: a strip
  // 200 wide at scale 2 has 100 columns, numbered 0 to 99. The minimum of 1 keeps blend from
  // dividing by zero.
  const int steps = std::max(1, r.width() / t - 1);
  for (int x = r.x0; x < r.x1; x += t) {
    const int step = (x - r.x0) / t;
    fill(target, clip, {x, r.y0, std::min(x + t, r.x1), r.y1}, blend(colours.left, colours.right, step, steps));
  }
}

// The cross of the classic close button, eight by seven.
// clang-format off
constexpr const char* cross[] = {
    "XX    XX",
    " XX  XX ",
    "  XXXX  ",
    "   XX   ",
    "  XXXX  ",
    " XX  XX ",
    "XX    XX",
};
// clang-format on

void close_button(const PixelView& target, const PixelRect& clip, const PixelRect& r, bool pressed, int t) {
  fill(target, clip, r, face);
  int shift = 0;
  if (pressed) {
    bevel(target, clip, r, t, dark_shadow, highlight);
    bevel(target, clip, inset(r, t), t, shadow, light);
    shift = t;
  } else {
    bevel(target, clip, r, t, highlight, dark_shadow);
    bevel(target, clip, inset(r, t), t, light, shadow);
  }
  // In a 16 x 14 button at scale 1 the cross leaves 4 pixels on the left and right, 3 above and 4
  // below. Pressed, it moves one pixel right and down.
  const int x0 = r.x0 + 4 * t + shift, y0 = r.y0 + 3 * t + shift;
  for (int row = 0; row < 7; ++row)
    for (int col = 0; col < 8; ++col)
      if (cross[row][col] == 'X')
        fill(target, clip, {x0 + col * t, y0 + row * t, x0 + (col + 1) * t, y0 + (row + 1) * t}, dark_shadow);
}

}  // namespace

void draw_dialog_frame(const desktop::Layer& layer, const std::string& title, const PixelView& target,
                       const PixelRect& clip, int scale, TextEngine& text) {
  const desktop::FrameGeometry& f = layer.frame;
  const PixelRect c = clip.intersect(f.outer).intersect({0, 0, target.width, target.height});
  if (c.empty()) return;
  const int t = scale;
  // Face colour under everything, then the two bevel lines of a raised window.
  fill(target, c, inset(f.outer, 2 * t), face);
  bevel(target, c, f.outer, t, face, dark_shadow);
  bevel(target, c, inset(f.outer, t), t, highlight, shadow);

  const TitleColours& colours = layer.active ? active_title : inactive_title;
  shade(target, c, f.title, colours, t);
  const Font title_font{.name = "MS Sans Serif", .points = 8.25f, .bold = true};
  // Ends short of the close button, so a long title is cut off there.
  const PixelRect words = c.intersect({f.title.x0, f.title.y0, f.close.x0 - 2 * t, f.title.y1});
  // Centres the text in whole steps of the scale: at scale 2, a strip of 36 and a line of 26 give
  // 10 / 4 * 2 = 4, not 5.
  const int y = f.title.y0 + (f.title.height() - text.line_height(title_font, scale)) / (2 * t) * t;
  if (!words.empty() && !title.empty())
    text.draw_line(target, words, f.title.x0 + 2 * t, y, title_font, title, colours.text, scale);
  close_button(target, c, f.close, layer.close_pressed, t);
}

}  // namespace toolkit::render
