#pragma once
// Colours as the game's design writes them: &H00BBGGRR, or &H800000nn for
// system colour nn. Drawing works in 0xRRGGBB.

#include <cstdint>

namespace toolkit {

using Color = std::uint32_t;

namespace colors {
inline constexpr Color menu_text = 0x80000007;    // black in the standard schemes
inline constexpr Color button_face = 0x8000000F;  // dialog and button grey
inline constexpr Color button_text = 0x80000012;
inline constexpr Color window_text = 0x80000008;
inline constexpr Color yellow = 0x0000FFFF;  // the captions of the panel and the fridge
inline constexpr Color green = 0x0000FF00;
}  // namespace colors

using Rgb = std::uint32_t;  // 0xRRGGBB

// The classic standard scheme for the system colours we meet.
constexpr Rgb system_rgb(int index) {
  switch (index) {
    case 5: return 0xFFFFFF;   // window
    case 15: return 0xC0C0C0;  // button face
    case 16: return 0x808080;  // button shadow
    case 17: return 0x808080;  // grey text
    case 20: return 0xFFFFFF;  // button highlight
    case 21: return 0x000000;  // dark shadow
    case 22: return 0xDFDFDF;  // light
    default: return 0x000000;  // texts and frames
  }
}

constexpr Rgb to_rgb(Color c) {
  if (c & 0x80000000u) return system_rgb(int(c & 0xFF));
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

}  // namespace toolkit
