/*
 * Paints a button from the outside in: face, two-step border, focus mark, then the wrapped caption
 * line by line. All distances are multiples of the scale, and a pressed button differs by its flat
 * border and a caption moved one step down and right.
 */
#include "push_button.h"

#include "raster.h"
#include "word_wrap.h"

namespace toolkit::render {
namespace {

using namespace classic;

// Every other pixel (in steps of the scale), like the desktop's focus mark.
void dotted_frame(const PixelView& target, const PixelRect& clip, const PixelRect& r, int t) {
  if (r.empty()) return;
  auto dot = [&](int x, int y) {
    // Steps are counted from the frame's own corner, not the clip's, so a partial redraw meets the
    // dots already there. With t = 2 the top edge has dots at offsets 0, 4 and 8.
    if (((x - r.x0) / t + (y - r.y0) / t) % 2 == 0) fill(target, clip, {x, y, x + t, y + t}, dark_shadow);
  };
  for (int x = r.x0; x + t <= r.x1; x += t) dot(x, r.y0), dot(x, r.y1 - t);
  for (int y = r.y0 + t; y + t <= r.y1 - t; y += t) dot(r.x0, y), dot(r.x1 - t, y);
}

}  // namespace

void draw_push_button(const CommandButton& button, const PixelView& target, const PixelRect& clip, const PixelRect& r,
                      int scale, TextEngine& text) {
  const int t = scale;
  fill(target, clip, r, face);
  int shift = 0;
  if (button.pressed()) {
    frame(target, clip, r, t, dark_shadow);
    frame(target, clip, inset(r, t), t, shadow);
    shift = t;
  } else {
    bevel(target, clip, r, t, highlight, dark_shadow);
    bevel(target, clip, inset(r, t), t, light, shadow);
  }
  if (button.focused()) dotted_frame(target, clip, inset(r, 4 * t), t);

  const Font dialog_font;
  // The border is two steps thick in either state, and cutting the text to what lies inside keeps
  // a long caption off it.
  const PixelRect face_area = clip.intersect(inset(r, 2 * t));
  const auto lines = word_wrap(button.caption(), r.width() - 8 * t,
                               [&](std::string_view piece) { return text.text_width(dialog_font, piece, scale); });
  const int height = text.line_height(dialog_font, scale);
  // Centred on the scale's grid, so a larger scale only enlarges the button.
  auto centre = [t](int room) { return room / (2 * t) * t; };
  // With t = 2 and 13 pixels of room, centre gives 13 / 4 * 2 = 6, a whole number of steps.
  int y = r.y0 + centre(r.height() - height * int(lines.size())) + shift;
  for (std::string_view line : lines) {
    const int x = r.x0 + centre(r.width() - text.text_width(dialog_font, line, scale)) + shift;
    if (button.enabled()) {
      text.draw_line(target, face_area, x, y, dialog_font, line, to_rgb(colors::button_text), scale);
    } else {
      // Greyed out and embossed, so it reads as not available.
      text.draw_line(target, face_area, x + t, y + t, dialog_font, line, highlight, scale);
      // Drawn second, so the grey covers the white copy except for its lower right rim.
      text.draw_line(target, face_area, x, y, dialog_font, line, shadow, scale);
    }
    y += height;
  }
}

}  // namespace toolkit::render
