#pragma once
// Which embedded font stands in for a font the game's design names, and at
// what size. The embedded files are "comfortaa-bold", "dejavu-sans" and
// "ms-sans-serif" in the fonts table of embedded.h.

#include <string_view>

#include "toolkit/font.h"

namespace odnushka::assets {

// The stand-in for a font, at a scale.
toolkit::FontChoice choose_font(const toolkit::Font& font, int scale);

// The embedded fonts, for a text engine.
toolkit::FontFiles font_files();

}  // namespace odnushka::assets
