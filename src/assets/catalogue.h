#pragma once
// Every picture the game shows, with the facts the generator, the game and the
// tests all rely on. Pixel sizes bind: walking limits and hot spots are laid
// against them.

#include <array>
#include <optional>
#include <string_view>

namespace odnushka::assets {

struct PictureSpec {
  std::string_view name;
  int width;            // pixels
  int height;           // pixels
  int palette_entries;  // entries stored in the file
  int colours_used;     // distinct colours of opaque pixels
  int transparent;      // palette index drawn as see-through, -1 for none
};

inline constexpr std::array<PictureSpec, 14> catalogue{{
    {"room-background", 553, 447, 16, 10, -1},
    {"walker-back", 58, 165, 256, 228, 228},
    {"walker-front", 58, 165, 256, 255, 255},
    {"walker-left", 58, 165, 256, 255, 255},
    {"walker-right", 58, 165, 256, 255, 255},
    {"walker-toilet", 84, 153, 256, 255, 255},
    {"walker-bed", 165, 58, 256, 255, 255},
    {"fridge-interior", 553, 447, 8, 5, -1},
    {"food-beer", 45, 98, 8, 5, 5},
    {"food-sandwich", 60, 42, 8, 4, 4},
    {"food-banana", 44, 73, 4, 3, 3},
    {"food-sausage", 118, 69, 8, 4, 4},
    {"computer-desktop", 553, 447, 256, 256, -1},
    {"start-menu", 294, 79, 64, 34, 34},
}};

// The window icon: a 16 x 16 image and the same doubled to 32 x 32, 8 bits
// per pixel with a 256-entry palette and a 1-bit mask.
inline constexpr std::string_view window_icon_name = "window-icon";
inline constexpr int window_icon_colours_used = 7;

constexpr std::optional<PictureSpec> find_picture(std::string_view name) {
  for (const auto& listed : catalogue)
    if (listed.name == name) return listed;
  return std::nullopt;
}

}  // namespace odnushka::assets
