#pragma once
// How the game's 800 x 600 pixels go onto a display: crisp at the largest
// whole factor that fits (no larger than the display asks for), or, where
// even one display pixel per game pixel does not fit, shrunk to the largest
// picture of the same shape that does. Every platform shows the game by this
// rule, and maps the pointer back through it.

#include "toolkit/geometry.h"

namespace toolkit::render {

inline constexpr int game_width = 800, game_height = 600;  // pixels at scale 1

struct DisplayFit {
  int scale = 1;                                 // display pixels per game pixel the screens are drawn at
  int width = game_width, height = game_height;  // the game's picture on the display, from its top-left

  // Drawn at the scale, then filtered down to width x height.
  bool shrunk() const { return width < game_width * scale || height < game_height * scale; }
  // The twips under a display position (fractional pixels from the game's
  // top-left): a pixel's centre is pixel + 0.5.
  double twips_x(double pixels) const;
  double twips_y(double pixels) const;
  // The display pixel whose edge a twips position falls on.
  int pixel_x(double twips) const;
  int pixel_y(double twips) const;
  friend bool operator==(const DisplayFit&, const DisplayFit&) = default;
};

// The fit on a display of width x height pixels whose dots per inch ask for
// `wanted` pixels per game pixel (1 where it cannot tell).
DisplayFit fit_game_to_display(int width, int height, int wanted);

// The fit of a window drawn at a whole scale, never shrunk (a dialog).
inline DisplayFit whole_scale(int scale) { return {scale, game_width * scale, game_height * scale}; }

// The display pixels that show a rectangle of drawn pixels, each one that
// any of it reaches.
PixelRect shown_pixels(const PixelRect& drawn, const DisplayFit& fit);

}  // namespace toolkit::render
