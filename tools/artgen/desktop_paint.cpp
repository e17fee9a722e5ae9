#include "desktop_paint.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace artgen::desk {

Rgb mix(Rgb a, Rgb b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto ch = [t](int x, int y) { return std::uint8_t(std::lround(x + (y - x) * t)); };
  return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b)};
}

Shade linear(Rgb a, Rgb b, Point p, Point q) {
  const double dx = q.x - p.x, dy = q.y - p.y, len2 = dx * dx + dy * dy;
  return Shade([=](double u, double v) { return mix(a, b, ((u - p.x) * dx + (v - p.y) * dy) / len2); });
}

Shade radial(Rgb centre, Rgb edge, Point c, double r) {
  return Shade([=](double u, double v) { return mix(centre, edge, std::hypot(u - c.x, v - c.y) / r); });
}

// ---------------------------------------------------------------------------

Canvas::Canvas(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(std::size_t(width) * height, fill), clear_(pixels_.size(), false) {}

void Canvas::put(int x, int y, Rgb c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[std::size_t(y) * width_ + x] = c;
  clear_[std::size_t(y) * width_ + x] = false;
}

void Canvas::fill_rect(int x0, int y0, int x1, int y1, Rgb c) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) put(x, y, c);
}

void Canvas::clear(int x0, int y0, int x1, int y1) {
  for (int y = std::max(y0, 0); y <= std::min(y1, height_ - 1); ++y)
    for (int x = std::max(x0, 0); x <= std::min(x1, width_ - 1); ++x) clear_[std::size_t(y) * width_ + x] = true;
}

namespace {

std::uint32_t key(Rgb c) { return std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b; }
int channel(Rgb c, int i) { return i == 0 ? c.r : i == 1 ? c.g : c.b; }

struct Entry {
  Rgb colour;
  long count;
};

// Median cut over distinct colours; a box stands for the colour in it
// nearest its weighted mean, so every chosen colour is one the painting
// really has and no two boxes share one.
std::vector<std::vector<Entry>> median_cut(std::vector<Entry> colours, int boxes_wanted) {
  std::vector<std::vector<Entry>> boxes{std::move(colours)};
  auto spread_of = [](const std::vector<Entry>& box, int* widest) {
    int best = -1;
    for (int c = 0; c < 3; ++c) {
      int lo = 255, hi = 0;
      for (const Entry& e : box) lo = std::min(lo, channel(e.colour, c)), hi = std::max(hi, channel(e.colour, c));
      if (hi - lo > best) best = hi - lo, *widest = c;
    }
    return best;
  };
  while (int(boxes.size()) < boxes_wanted) {
    std::size_t pick = boxes.size();
    double best = -1;
    int axis = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      if (boxes[i].size() < 2) continue;
      int c = 0;
      long total = 0;
      for (const Entry& e : boxes[i]) total += e.count;
      // Wide boxes split first; big ones a little sooner.
      const double score = spread_of(boxes[i], &c) * std::pow(double(total), 0.25);
      if (score > best) best = score, pick = i, axis = c;
    }
    if (pick == boxes.size()) break;
    auto& box = boxes[pick];
    std::sort(box.begin(), box.end(), [axis](const Entry& a, const Entry& b) {
      return channel(a.colour, axis) != channel(b.colour, axis) ? channel(a.colour, axis) < channel(b.colour, axis)
                                                                  : key(a.colour) < key(b.colour);
    });
    long total = 0, run = 0;
    for (const Entry& e : box) total += e.count;
    std::size_t cut = 1;
    for (; cut < box.size() - 1; ++cut) {
      run += box[cut - 1].count;
      if (run * 2 >= total) break;
    }
    std::vector<Entry> upper(box.begin() + long(cut), box.end());
    box.resize(cut);
    boxes.push_back(std::move(upper));
  }
  return boxes;
}

Rgb representative(const std::vector<Entry>& box) {
  double sum[3] = {0, 0, 0};
  long total = 0;
  for (const Entry& e : box) {
    for (int c = 0; c < 3; ++c) sum[c] += double(channel(e.colour, c)) * double(e.count);
    total += e.count;
  }
  Rgb best = box.front().colour;
  double best_d = 1e18;
  for (const Entry& e : box) {
    double d = 0;
    for (int c = 0; c < 3; ++c) d += std::pow(channel(e.colour, c) - sum[c] / double(total), 2);
    if (d < best_d) best_d = d, best = e.colour;
  }
  return best;
}

}  // namespace

IndexedImage Canvas::to_indexed(int colours, int entries, const std::vector<Rgb>& keep, int transparent) const {
  std::map<std::uint32_t, long> counts;
  for (std::size_t i = 0; i < pixels_.size(); ++i)
    if (!clear_[i]) ++counts[key(pixels_[i])];

  std::vector<Rgb> palette;
  std::map<std::uint32_t, int> kept;
  for (Rgb c : keep)
    if (counts.count(key(c)) && !kept.count(key(c))) kept[key(c)] = int(palette.size()), palette.push_back(c);

  std::vector<Entry> rest;
  for (auto [k, n] : counts)
    if (!kept.count(k)) rest.push_back({Rgb{std::uint8_t(k >> 16), std::uint8_t(k >> 8), std::uint8_t(k)}, n});
  const int wanted = colours - int(palette.size());
  if (wanted < 0 || int(rest.size()) < wanted)
    throw std::logic_error("painting has " + std::to_string(palette.size() + rest.size()) + " colours, not enough for " +
                           std::to_string(colours));

  std::map<std::uint32_t, int> slot = kept;
  if (wanted > 0) {
    std::vector<Rgb> reps;
    for (const auto& box : median_cut(rest, wanted)) reps.push_back(representative(box));
    // A few rounds of nearest-colour refinement smooth the gradients. Each
    // chosen colour is one the painting has, so it stays nearest to itself
    // and keeps at least its own pixels.
    auto dist = [](Rgb a, Rgb b) {
      const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
      return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    };
    // Index into the kept colours followed by reps.
    auto nearest = [&](Rgb c) {
      int best = 0, best_d = 1 << 30;
      for (std::size_t i = 0; i < palette.size() + reps.size(); ++i) {
        const int d = dist(c, i < palette.size() ? palette[i] : reps[i - palette.size()]);
        if (d < best_d) best_d = d, best = int(i);
      }
      return best;
    };
    for (int round = 0; round < 4; ++round) {
      std::vector<std::vector<Entry>> members(reps.size());
      for (const Entry& e : rest) {
        const int n = nearest(e.colour) - int(palette.size());
        if (n >= 0) members[std::size_t(n)].push_back(e);
      }
      for (std::size_t i = 0; i < reps.size(); ++i)
        if (!members[i].empty()) reps[i] = representative(members[i]);
    }
    std::sort(reps.begin(), reps.end(), [](Rgb a, Rgb b) {
      auto lum = [](Rgb c) { return 299 * c.r + 587 * c.g + 114 * c.b; };
      return lum(a) != lum(b) ? lum(a) < lum(b) : key(a) < key(b);
    });
    for (const Entry& e : rest) slot[key(e.colour)] = nearest(e.colour);
    palette.insert(palette.end(), reps.begin(), reps.end());
  }

  // Palette slots in order, stepping over the transparent entry.
  std::vector<int> index_of(palette.size());
  for (int i = 0, next = 0; i < int(palette.size()); ++i, ++next) {
    if (next == transparent) ++next;
    index_of[std::size_t(i)] = next;
  }
  if (!index_of.empty() && index_of.back() >= entries) throw std::logic_error("palette too small");
  IndexedImage out(width_, height_, entries);
  for (std::size_t i = 0; i < palette.size(); ++i) out.palette()[std::size_t(index_of[i])] = palette[i];
  if (transparent >= 0) {
    out.set_transparent(transparent);
    out.palette()[std::size_t(transparent)] = Rgb{255, 255, 255};
  }
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const std::size_t i = std::size_t(y) * width_ + x;
      if (clear_[i]) {
        if (transparent < 0) throw std::logic_error("cleared pixel in a picture without transparency");
        out.set(x, y, std::uint8_t(transparent));
      } else {
        out.set(x, y, std::uint8_t(index_of[std::size_t(slot.at(key(pixels_[i])))]));
      }
    }
  return out;
}

// ---------------------------------------------------------------------------

Mask::Mask(int size, double scale) : image_(size + 2 * kMargin, size + 2 * kMargin, 2), s_(scale) {}

void Mask::polygon(const std::vector<Point>& corners, bool on) {
  std::vector<Point> scaled;
  for (const Point& c : corners) scaled.push_back({p(c.x), p(c.y)});
  image_.fill_polygon(scaled, on ? 1 : 0);
}

void Mask::ellipse(double u0, double v0, double u1, double v1, bool on) {
  image_.fill_ellipse(int(std::lround(p(u0))), int(std::lround(p(v0))), int(std::lround(p(u1))), int(std::lround(p(v1))),
                      on ? 1 : 0);
}

void Mask::line(Point a, Point b, double thickness, bool on) {
  image_.line({p(a.x), p(a.y)}, {p(b.x), p(b.y)}, on ? 1 : 0, std::max(1.0, thickness * s_));
}

void Mask::rect(double u0, double v0, double u1, double v1, bool on) {
  image_.fill_rect(int(std::lround(p(u0))), int(std::lround(p(v0))), int(std::lround(p(u1))), int(std::lround(p(v1))),
                   on ? 1 : 0);
}

void Mask::clip(const std::function<bool(double, double)>& inside) {
  for (int y = 0; y < span(); ++y)
    for (int x = 0; x < span(); ++x)
      if (image_.at(x, y) && !inside(u(x), u(y))) image_.set(x, y, 0);
}

Painter::Painter(Canvas& canvas, int x, int y, int size, double units)
    : canvas_(canvas), x_(x), y_(y), size_(size), s_((size - 1) / (units - 1)) {}

void Painter::paint(const Mask& mask, const Shade& shade, const Rgb* outline) {
  const int m = Mask::kMargin;
  for (int py = 0; py < mask.span(); ++py)
    for (int px = 0; px < mask.span(); ++px) {
      const int cx = x_ + px - m, cy = y_ + py - m;
      if (mask.at(px, py)) {
        canvas_.put(cx, cy, shade(mask.u(px), mask.u(py)));
      } else if (outline) {
        const bool edge = (px > 0 && mask.at(px - 1, py)) || (px + 1 < mask.span() && mask.at(px + 1, py)) ||
                          (py > 0 && mask.at(px, py - 1)) || (py + 1 < mask.span() && mask.at(px, py + 1));
        if (edge) canvas_.put(cx, cy, *outline);
      }
    }
}

void Painter::shape(const Draw& draw, const Shade& shade) {
  Mask mask(size_, s_);
  draw(mask);
  paint(mask, shade, nullptr);
}

void Painter::shape(const Draw& draw, const Shade& shade, Rgb outline) {
  Mask mask(size_, s_);
  draw(mask);
  paint(mask, shade, &outline);
}

void Painter::polygon(const std::vector<Point>& corners, const Shade& shade) {
  shape([&](Mask& m) { m.polygon(corners); }, shade);
}
void Painter::polygon(const std::vector<Point>& corners, const Shade& shade, Rgb outline) {
  shape([&](Mask& m) { m.polygon(corners); }, shade, outline);
}
void Painter::ellipse(double u0, double v0, double u1, double v1, const Shade& shade) {
  shape([&](Mask& m) { m.ellipse(u0, v0, u1, v1); }, shade);
}
void Painter::ellipse(double u0, double v0, double u1, double v1, const Shade& shade, Rgb outline) {
  shape([&](Mask& m) { m.ellipse(u0, v0, u1, v1); }, shade, outline);
}
void Painter::line(Point a, Point b, const Shade& shade, double thickness) {
  shape([&](Mask& m) { m.line(a, b, thickness); }, shade);
}
void Painter::rect(double u0, double v0, double u1, double v1, const Shade& shade) {
  shape([&](Mask& m) { m.rect(u0, v0, u1, v1); }, shade);
}

void Painter::pixels(int px, int py, const std::vector<const char*>& rows, std::string_view keys, const std::vector<Rgb>& inks) {
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; rows[r][c]; ++c) {
      const auto k = keys.find(rows[r][c]);
      if (k != std::string_view::npos) pixel(px + int(c), py + int(r), inks[k]);
    }
}

}  // namespace artgen::desk
