/*
 * Chooses the size of the game's picture on a display and converts between display pixels and
 * twips under that choice. A shrunk fit converts by the ratio of picture size to game size, while
 * a whole-number fit uses its scale alone.
 */
#include "display_fit.h"

#include <algorithm>
#include <cstdint>

namespace toolkit::render {

DisplayFit fit_game_to_display(int width, int height, int wanted) {
  const int fits = std::min(width / game_width, height / game_height);
  if (fits >= 1) {
    // On 2560 x 1440, fits is min(3, 2) = 2, so a wanted 3 becomes 2 and a wanted 0 becomes 1.
    const int scale = std::clamp(wanted, 1, fits);
    return whole_scale(scale);
  }
  // The side that runs out first sets the size; the other keeps the shape,
  // rounded down so that nothing falls off the display.
  if (std::int64_t(width) * game_height <= std::int64_t(height) * game_width)
    return {1, std::max(1, width), std::max(1, int(std::int64_t(width) * game_height / game_width))};
  // Here the height runs out first: 1024 x 500 gives 666 x 500.
  return {1, std::max(1, int(std::int64_t(height) * game_width / game_height)), std::max(1, height)};
}

double DisplayFit::twips_x(double pixels) const {
  if (!shrunk()) return pixels * twips_per_pixel / scale;
  return pixels * twips_per_pixel * game_width / width;
}

double DisplayFit::twips_y(double pixels) const {
  if (!shrunk()) return pixels * twips_per_pixel / scale;
  return pixels * twips_per_pixel * game_height / height;
}

int DisplayFit::pixel_x(double twips) const {
  if (!shrunk()) return pixel_edge(twips, scale);
  // The ratio already includes the shrinking, hence scale 1: at width 400, 6000 twips become 3000,
  // which is pixel 200.
  return pixel_edge(twips * width / game_width, 1);
}

int DisplayFit::pixel_y(double twips) const {
  if (!shrunk()) return pixel_edge(twips, scale);
  return pixel_edge(twips * height / game_height, 1);
}

PixelRect shown_pixels(const PixelRect& drawn, const DisplayFit& fit) {
  if (!fit.shrunk()) return drawn;
  // Starts round down and ends round up, so partly reached pixels are included: at width 600,
  // drawn pixel [1, 2) becomes [0, 2).
  const std::int64_t dw = game_width * fit.scale, dh = game_height * fit.scale;
  auto down = [](std::int64_t v, std::int64_t shown, std::int64_t all) { return int(v * shown / all); };
  auto up = [](std::int64_t v, std::int64_t shown, std::int64_t all) { return int((v * shown + all - 1) / all); };
  return {down(drawn.x0, fit.width, dw), down(drawn.y0, fit.height, dh), up(drawn.x1, fit.width, dw),
          up(drawn.y1, fit.height, dh)};
}

}  // namespace toolkit::render
