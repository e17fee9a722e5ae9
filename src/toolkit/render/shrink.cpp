#include "shrink.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace toolkit::render {

namespace {

// Along one side: on a line `from` x `to` units long, drawn pixel i spans
// [i * to, (i + 1) * to) and shown pixel t spans [t * from, (t + 1) * from),
// so the weights of one shown pixel add up to `from`.
struct Taps {
  int first = 0;
  std::vector<std::uint32_t> weights;
};

std::vector<Taps> taps(int from, int to, int begin, int end) {
  std::vector<Taps> out;
  for (int t = begin; t < end; ++t) {
    const std::int64_t lo = std::int64_t(t) * from, hi = lo + from;
    Taps taps{int(lo / to), {}};
    for (std::int64_t i = taps.first; i * to < hi; ++i)
      taps.weights.push_back(std::uint32_t(std::min(hi, (i + 1) * to) - std::max(lo, i * to)));
    out.push_back(std::move(taps));
  }
  return out;
}

}  // namespace

void shrink_into(const PixelView& drawn, const PixelView& shown, const PixelRect& area) {
  const PixelRect a = area.intersect({0, 0, shown.width, shown.height});
  if (a.empty()) return;
  const std::vector<Taps> columns = taps(drawn.width, shown.width, a.x0, a.x1);
  const std::vector<Taps> rows = taps(drawn.height, shown.height, a.y0, a.y1);
  const std::uint64_t total = std::uint64_t(drawn.width) * drawn.height;
  for (int y = a.y0; y < a.y1; ++y) {
    const Taps& row = rows[std::size_t(y - a.y0)];
    for (int x = a.x0; x < a.x1; ++x) {
      const Taps& column = columns[std::size_t(x - a.x0)];
      std::uint64_t r = 0, g = 0, b = 0;
      for (std::size_t j = 0; j < row.weights.size(); ++j) {
        const std::uint32_t* line = &drawn.at(column.first, row.first + int(j));
        for (std::size_t i = 0; i < column.weights.size(); ++i) {
          const std::uint64_t w = std::uint64_t(row.weights[j]) * column.weights[i];
          const std::uint32_t p = line[i];
          r += w * ((p >> 16) & 0xFF), g += w * ((p >> 8) & 0xFF), b += w * (p & 0xFF);
        }
      }
      auto mean = [total](std::uint64_t sum) { return std::uint32_t((sum + total / 2) / total); };
      shown.at(x, y) = mean(r) << 16 | mean(g) << 8 | mean(b);
    }
  }
}

}  // namespace toolkit::render
