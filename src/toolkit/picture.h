#pragma once
// An indexed-colour picture as a widget holds it. Pictures never change while
// the game runs, so widgets that show the same one share it.

#include <cstdint>
#include <memory>
#include <vector>

#include "color.h"

namespace toolkit {

struct Picture {
  int width = 0, height = 0;           // pixels
  std::vector<std::uint8_t> pixels;    // one palette index per pixel, rows top down
  std::vector<Rgb> palette;
  int transparent = -1;                // index not drawn, -1 for none

  std::uint8_t at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
  friend bool operator==(const Picture&, const Picture&) = default;
};

using PicturePtr = std::shared_ptr<const Picture>;

}  // namespace toolkit
