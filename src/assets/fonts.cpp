#include "fonts.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "embedded.h"

namespace odnushka::assets {
namespace {

bool same_name(std::string_view a, std::string_view b) {
  // std::equal, not std::ranges::equal, which not every standard library has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower((unsigned char)x) == std::tolower((unsigned char)y);
         });
}

// The bitmap sans serif of the classic desktop came as 8, 10 and 12 point
// cuts with 13, 16 and 20 pixel cells at 96 dots per inch; a size in between
// takes the nearest cut (9.75 points is the 10 point one).
int strike_for(float points) {
  if (points < 9.0f) return 13;
  if (points < 11.0f) return 16;
  return 20;
}

// Comfortaa runs wider than the geometric face it stands in for: at its full
// size "ВЫХОД" in 14.25 points overflows the exit caption's 73 pixels. A
// slightly smaller em gives captions the room their design gave them.
constexpr float comfortaa_factor = 0.93f;

int em_pixels(float points, float factor, int scale) {
  return std::max(1, int(std::lround(points * 96.0 / 72.0 * factor * scale)));
}

}  // namespace

toolkit::FontChoice choose_font(const toolkit::Font& font, int scale) {
  if (font.name.empty() || same_name(font.name, "MS Sans Serif"))
    return {.file = "ms-sans-serif", .pixels = strike_for(font.points), .bitmap = true, .synthetic_bold = font.bold};
  if (same_name(font.name, "Century Gothic"))
    return {.file = "comfortaa-bold", .pixels = em_pixels(font.points, comfortaa_factor, scale)};
  return {.file = "dejavu-sans", .pixels = em_pixels(font.points, 1, scale), .synthetic_bold = font.bold};
}

toolkit::FontFiles font_files() {
  return {.names = {"comfortaa-bold", "dejavu-sans", "ms-sans-serif"},
          .bytes = [](std::string_view file) { return find(fonts, file); },
          .choose = choose_font};
}

}  // namespace odnushka::assets
