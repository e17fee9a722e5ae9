/*
 * Turns a picture of palette indices into 32-bit pixels at a whole-number scale and keeps the
 * result, one map per thread, under the picture's address and the scale. A lookup returns the
 * stored image while its picture is alive, and otherwise builds it in that slot. Transparent
 * pixels stay zero and lie outside the runs.
 */
#include "picture_cache.h"

#include <unordered_map>

namespace toolkit::render {
namespace {

ScaledPicture enlarge(const Picture& picture, int scale) {
  ScaledPicture out;
  out.width = picture.width * scale;
  out.height = picture.height * scale;
  out.pixels.resize(std::size_t(out.width) * out.height);
  out.row_runs.reserve(std::size_t(out.height) + 1);
  for (int y = 0; y < out.height; ++y) {
    out.row_runs.push_back(out.runs.size());
    const int sy = y / scale;
    int run_start = -1;
    // The loop goes one step past the last column, where nothing counts as drawn, so a run
    // touching the right edge is closed too: a fully drawn row 4 wide gives {0, 4}.
    for (int x = 0; x <= out.width; ++x) {
      const bool drawn = x < out.width && picture.at(x / scale, sy) != picture.transparent;
      if (drawn) {
        const std::uint8_t index = picture.at(x / scale, sy);
        out.pixels[std::size_t(y) * out.width + x] = index < picture.palette.size() ? picture.palette[index] : 0;
        if (run_start < 0) run_start = x;
      } else if (run_start >= 0) {
        out.runs.push_back({run_start, x});
        run_start = -1;
      }
    }
  }
  out.row_runs.push_back(out.runs.size());
  return out;
}

struct Key {
  const Picture* picture;
  int scale;
  bool operator==(const Key&) const = default;
};
struct KeyHash {
  std::size_t operator()(const Key& k) const { return std::hash<const void*>()(k.picture) ^ std::size_t(k.scale); }
};
struct Entry {
  std::weak_ptr<const Picture> owner;  // a live owner means the address is still this picture
  ScaledPicture image;
};

}  // namespace

const ScaledPicture& scaled(const PicturePtr& picture, int scale) {
  thread_local std::unordered_map<Key, Entry, KeyHash> cache;
  const Key key{picture.get(), scale};
  auto it = cache.find(key);
  if (it != cache.end() && !it->second.owner.expired()) return it->second.image;
  // Only entries of dead pictures go, so live ones can take the map past 64.
  if (cache.size() >= 64) std::erase_if(cache, [](const auto& e) { return e.second.owner.expired(); });
  Entry& entry = cache[key];
  entry.owner = picture;
  entry.image = enlarge(*picture, scale);
  return entry.image;
}

}  // namespace toolkit::render
