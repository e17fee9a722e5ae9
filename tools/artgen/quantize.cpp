#include "quantize.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace artgen {
namespace {

int channel(Rgb c, int i) { return i == 0 ? c.r : i == 1 ? c.g : c.b; }

using Box = std::vector<Tally>;

long pixels_in(const Box& box) {
  long total = 0;
  for (const Tally& t : box) total += t.count;
  return total;
}

// The widest channel range of a box, and which channel it is.
int spread(const Box& box, int* widest) {
  int best = -1;
  for (int c = 0; c < 3; ++c) {
    int lo = 255, hi = 0;
    for (const Tally& t : box) lo = std::min(lo, channel(t.colour, c)), hi = std::max(hi, channel(t.colour, c));
    if (hi - lo > best) best = hi - lo, *widest = c;
  }
  return best;
}

// Median cut over distinct colours: a box splits at the pixel median of its
// widest channel, so one colour never lands in two boxes.
std::vector<Box> median_cut(Box colours, int boxes_wanted, double size_bias) {
  std::vector<Box> boxes{std::move(colours)};
  while (int(boxes.size()) < boxes_wanted) {
    std::size_t pick = boxes.size();
    double best = -1;
    int axis = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      if (boxes[i].size() < 2) continue;
      int c = 0;
      const double score = spread(boxes[i], &c) * std::pow(double(pixels_in(boxes[i])), size_bias);
      if (score > best) best = score, pick = i, axis = c;
    }
    if (pick == boxes.size()) break;
    Box& box = boxes[pick];
    std::sort(box.begin(), box.end(), [axis](const Tally& a, const Tally& b) {
      return channel(a.colour, axis) != channel(b.colour, axis) ? channel(a.colour, axis) < channel(b.colour, axis)
                                                                  : colour_key(a.colour) < colour_key(b.colour);
    });
    const long total = pixels_in(box);
    long run = 0;
    std::size_t cut = 1;
    for (; cut < box.size() - 1; ++cut) {
      run += box[cut - 1].count;
      if (run * 2 >= total) break;
    }
    Box upper(box.begin() + long(cut), box.end());
    box.resize(cut);
    boxes.push_back(std::move(upper));
  }
  return boxes;
}

// A box stands for its colour nearest the box's weighted mean, so the
// palette holds only colours the picture really has.
Rgb representative(const Box& box) {
  double sum[3] = {0, 0, 0};
  for (const Tally& t : box)
    for (int c = 0; c < 3; ++c) sum[c] += double(channel(t.colour, c)) * double(t.count);
  const double total = double(pixels_in(box));
  Rgb best = box.front().colour;
  double best_d = 1e18;
  for (const Tally& t : box) {
    double d = 0;
    for (int c = 0; c < 3; ++c) d += std::pow(channel(t.colour, c) - sum[c] / total, 2);
    if (d < best_d) best_d = d, best = t.colour;
  }
  return best;
}

int distance(Rgb a, Rgb b) {
  const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

}  // namespace

std::vector<Tally> tally(const std::vector<Rgb>& pixels) {
  std::map<std::uint32_t, long> counts;
  for (Rgb c : pixels) ++counts[colour_key(c)];
  std::vector<Tally> out;
  out.reserve(counts.size());
  for (auto [k, n] : counts) out.push_back({Rgb{std::uint8_t(k >> 16), std::uint8_t(k >> 8), std::uint8_t(k)}, n});
  return out;
}

int nearest(Rgb c, const std::vector<Rgb>& palette) {
  int best = 0, best_d = 1 << 30;
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const int d = distance(c, palette[i]);
    if (d < best_d) best_d = d, best = int(i);
  }
  return best;
}

std::vector<Rgb> cut_palette(const std::vector<Tally>& tallies, const std::vector<Rgb>& fixed, int wanted,
                             double size_bias) {
  if (wanted < 0 || int(tallies.size()) < wanted)
    throw std::logic_error("a picture of " + std::to_string(tallies.size()) + " colours cannot fill " +
                           std::to_string(wanted) + " palette entries");
  if (wanted == 0) return {};
  std::vector<Rgb> entries = fixed;
  for (const Box& box : median_cut(tallies, wanted, size_bias)) entries.push_back(representative(box));
  // Each round hands every colour to its nearest entry and moves each chosen
  // entry to the representative of what it got; an entry always keeps at
  // least its own colour, so none is lost and none doubles another. More
  // than four rounds change nothing in the man's pictures.
  for (int round = 0; round < 4; ++round) {
    std::vector<Box> members(entries.size() - fixed.size());
    for (const Tally& t : tallies) {
      const int n = nearest(t.colour, entries) - int(fixed.size());
      if (n >= 0) members[std::size_t(n)].push_back(t);
    }
    for (std::size_t i = 0; i < members.size(); ++i) entries[fixed.size() + i] = representative(members[i]);
  }
  std::vector<Rgb> chosen(entries.begin() + long(fixed.size()), entries.end());
  std::sort(chosen.begin(), chosen.end(), [](Rgb a, Rgb b) {
    auto luma = [](Rgb c) { return 299 * c.r + 587 * c.g + 114 * c.b; };
    return luma(a) != luma(b) ? luma(a) < luma(b) : colour_key(a) < colour_key(b);
  });
  return chosen;
}

}  // namespace artgen
