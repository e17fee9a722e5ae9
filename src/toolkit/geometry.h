#pragma once
// Positions and sizes are float twips, kept exactly as written. Pixels come in
// only when drawing or when a pointer position arrives, always by the rules
// below, so what is drawn at a pixel is what the pointer hits there.

#include <algorithm>
#include <cmath>

namespace toolkit {

using Twips = float;
inline constexpr int twips_per_pixel = 15;  // at 96 dots per inch, scale 1

struct Rect {
  Twips left = 0, top = 0, width = 0, height = 0;

  Twips right() const { return left + width; }
  Twips bottom() const { return top + height; }
  bool contains(double x, double y) const { return x >= left && x < right() && y >= top && y < bottom(); }
  bool empty() const { return width <= 0 || height <= 0; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A pixel belongs to a rectangle when its centre lies inside it.
inline int pixel_edge(double twips, int scale) { return int(std::ceil(twips * scale / twips_per_pixel - 0.5)); }

// The twips position of a pixel's centre.
inline double pixel_centre(int pixel, int scale) { return (pixel + 0.5) * twips_per_pixel / scale; }

struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1 and y1 exclusive

  int width() const { return x1 - x0; }
  int height() const { return y1 - y0; }
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  PixelRect intersect(const PixelRect& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
  PixelRect unite(const PixelRect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
  }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

inline PixelRect to_pixels(const Rect& r, int scale) {
  return {pixel_edge(r.left, scale), pixel_edge(r.top, scale), pixel_edge(r.right(), scale),
          pixel_edge(r.bottom(), scale)};
}

}  // namespace toolkit
