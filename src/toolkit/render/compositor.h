#pragma once
// The software compositor: draws a screen, or the changed part of it, into
// 32-bit pixels (0x00RRGGBB) at a whole-number scale, bottom widget first.

#include <cstdint>
#include <string_view>
#include <vector>

#include "toolkit/font.h"
#include "toolkit/geometry.h"
#include "toolkit/screen.h"

namespace toolkit::render {

// Pixels owned elsewhere, such as a window surface.
struct PixelView {
  std::uint32_t* pixels = nullptr;
  int width = 0, height = 0;
  int pitch = 0;  // pixels from one row to the next
  std::uint32_t& at(int x, int y) const { return pixels[std::ptrdiff_t(y) * pitch + x]; }
};

// Pixels of our own, for tests, benchmarks and snapshots.
struct PixelBuffer {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  PixelBuffer() = default;
  PixelBuffer(int w, int h) : width(w), height(h), pixels(std::size_t(w) * h, 0) {}
  PixelView view() { return {pixels.data(), width, height, width}; }
  std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

// Lays out and draws text; the game's fonts live behind it.
class TextEngine {
 public:
  virtual ~TextEngine() = default;
  // Height of one line and advance width of a run, in pixels at the scale.
  virtual int line_height(const Font& font, int scale) = 0;
  virtual int text_width(const Font& font, std::string_view utf8, int scale) = 0;
  // Draws one line with its top-left at (x, y), touching only pixels in clip.
  virtual void draw_line(const PixelView& target, const PixelRect& clip, int x, int y, const Font& font,
                         std::string_view utf8, Rgb colour, int scale) = 0;
};

// Draws what of the screen lies in clip (window pixels). A screen is drawn
// from its top-left corner; outside its widgets it shows its background.
void compose(const Screen& screen, const PixelView& target, int scale, const PixelRect& clip, TextEngine& text);

// The window pixels a screen's damage covers, clipped to the window: what to
// draw anew and present. Empty when nothing changed.
std::vector<PixelRect> damaged_pixels(const Screen::Damage& damage, int scale, const PixelRect& window);

}  // namespace toolkit::render
