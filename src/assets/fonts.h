#pragma once
// Which embedded font stands in for a font the game's design names, and at
// what size. The embedded files are "comfortaa-bold", "dejavu-sans" and
// "ms-sans-serif" in the fonts table of embedded.h.

#include <string_view>

#include "toolkit/font.h"

namespace odnushka::assets {

struct FontChoice {
  std::string_view file;        // name in the fonts table
  int pixels = 0;               // outline fonts: em size at scale 1; bitmap fonts: the strike's cell height
  bool bitmap = false;          // fixed strikes only: drawn at scale 1, then enlarged pixel by pixel
  bool synthetic_bold = false;  // asked for bold, and the file has none of its own
  float size_factor = 1.0f;     // outline fonts: em relative to the one asked for
};

FontChoice choose_font(const toolkit::Font& font);

// Em size in pixels of an outline font at a scale: points at 96 dots per
// inch, times the stand-in's size factor.
int outline_pixels(const toolkit::Font& font, int scale);

}  // namespace odnushka::assets
