#pragma once
// A picture as 32-bit ARGB pixels, for window icons and menu icons: each
// pixel a factor x factor block, the see-through entry fully transparent.

#include <cstdint>
#include <vector>

#include "toolkit/picture.h"

namespace toolkit::render {

inline std::vector<std::uint32_t> to_argb(const Picture& picture, int factor = 1) {
  const int width = picture.width * factor, height = picture.height * factor;
  std::vector<std::uint32_t> out(std::size_t(width) * std::size_t(height), 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int i = picture.at(x / factor, y / factor);
      if (i == picture.transparent) continue;
      const Rgb rgb = i < int(picture.palette.size()) ? picture.palette[std::size_t(i)] : 0;
      out[std::size_t(y) * std::size_t(width) + std::size_t(x)] = 0xFF000000u | rgb;
    }
  return out;
}

}  // namespace toolkit::render
