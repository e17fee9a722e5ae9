#pragma once
// A stand-in for the fonts: every character is a cell `advance` pixels wide
// and `height` tall, a blank draws nothing and any other character a solid
// block, so tests can tell exactly where text went.

#include <string_view>

#include "toolkit/render/compositor.h"

namespace render_test {

class BlockText final : public toolkit::render::TextEngine {
 public:
  static constexpr int advance = 6, height = 10;

  int line_height(const toolkit::Font&, int scale) override { return height * scale; }
  int text_width(const toolkit::Font&, std::string_view utf8, int scale) override {
    return characters(utf8) * advance * scale;
  }
  void draw_line(const toolkit::render::PixelView& target, const toolkit::PixelRect& clip, int x, int y,
                 const toolkit::Font&, std::string_view utf8, toolkit::Rgb colour, int scale) override {
    ++lines_drawn;
    const toolkit::PixelRect c = clip.intersect({0, 0, target.width, target.height});
    int cell = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
      if ((utf8[i] & 0xC0) == 0x80) continue;  // the rest of a UTF-8 sequence
      if (utf8[i] != ' ') {
        const toolkit::PixelRect block{x + (cell * advance + 1) * scale, y + scale, x + ((cell + 1) * advance - 1) * scale,
                                       y + (height - 1) * scale};
        const toolkit::PixelRect r = block.intersect(c);
        for (int py = r.y0; py < r.y1; ++py)
          for (int px = r.x0; px < r.x1; ++px) target.at(px, py) = colour;
      }
      ++cell;
    }
  }

  static int characters(std::string_view utf8) {
    int n = 0;
    for (char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
  }

  int lines_drawn = 0;
};

}  // namespace render_test
