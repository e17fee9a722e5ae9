// The little man in his blue suit, as the window and the game show him.

#include <array>

#include "pictures.h"

namespace artgen {

IndexedImage draw_window_icon_16() {
  // One letter per pixel: K outline, L/P/S skin lit/plain/shaded,
  // H/M/D suit lit/plain/shaded, '.' see-through.
  static constexpr std::array<const char*, 16> rows{{
      ".....KKKKK......",
      "....KLPPPSK.....",
      "....KLPPPSK.....",
      "....KLKPKSK.....",
      "....KLPPSSK.....",
      "...KKKKKKKKK....",
      "..KHKHMMMDKMK...",
      "..KHKHMMMDKDK...",
      "..KHKHMMMDKDK...",
      "..KMKHMMMDKDK...",
      "..KPKHMMMDKSK...",
      "..KKKHMMMDKKK...",
      "....KHMKMDK.....",
      "....KHMKMDK.....",
      "..KHHHMKMDDDK...",
      "..KKKKKKKKKKK...",
  }};
  static constexpr char keys[] = "KLPSHDM";
  static constexpr std::uint32_t colours[] = {0x000000, 0xFFE0D0, 0xFFC0B0, 0xFFAF8F, 0x00AFFF, 0x006090, 0x007FBF};
  constexpr std::uint8_t clear = 255;

  IndexedImage icon(16, 16, 256, clear);
  for (std::size_t i = 0; i < std::size(colours); ++i) icon.palette()[i] = rgb(colours[i]);
  icon.set_transparent(clear);  // entry 255 stays white
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      for (std::uint8_t k = 0; k < std::size(colours); ++k)
        if (rows[std::size_t(y)][x] == keys[k]) icon.set(x, y, k);
  return icon;
}

}  // namespace artgen
