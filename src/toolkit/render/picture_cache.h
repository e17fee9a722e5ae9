#pragma once
// Pictures enlarged to a scale once, as runs of drawn pixels per row, so that
// putting one on the screen is a copy of its opaque runs.

#include <cstdint>
#include <vector>

#include "toolkit/picture.h"

namespace toolkit::render {

struct ScaledPicture {
  struct Run {
    int x0, x1;  // x1 exclusive
  };
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, rows top down
  std::vector<Run> runs;              // drawn pixels, row by row
  std::vector<std::size_t> row_runs;  // row y's runs are [row_runs[y], row_runs[y + 1])
};

// The picture at the scale, made on first use. The result stays valid until
// the next call; pictures no one holds any more are forgotten in time.
const ScaledPicture& scaled(const PicturePtr& picture, int scale);

}  // namespace toolkit::render
