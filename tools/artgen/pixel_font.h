#pragma once
// Our small screen font for the desktop labels and the start menu (capitals
// 9 pixels high, descenders 2 more), and the hand-drawn capitals of the
// taskbar banner.

#include <functional>
#include <string>
#include <string_view>

namespace artgen::font {

using Plot = std::function<void(int x, int y)>;

constexpr int kCapHeight = 9;
constexpr int kDescent = 2;

std::u32string decode_utf8(std::string_view text);

// Width of the ink with the font's own spacing.
int text_width(std::string_view utf8, bool bold = false);

// Leftmost ink in column `left`, the capitals' top on row `top`. A `width`
// above zero evens out the gaps so the ink spans exactly that many columns;
// word gaps give or take first, so the letters keep their rhythm.
void draw_text(const Plot& plot, int left, int top, std::string_view utf8, int width = 0, bool bold = false);

// Marker-drawn capitals and digits whose ink fills exactly columns
// left..right and rows top..top + kBannerHeight - 1.
constexpr int kBannerHeight = 18;
void draw_banner(const Plot& plot, int left, int top, int right, std::string_view text);

}  // namespace artgen::font
