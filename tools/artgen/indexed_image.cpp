/*
 * Rasterises simple shapes straight into a grid of palette indices, with no blending, so a later
 * shape overwrites an earlier one. Pixel centres lie on whole coordinates, and curved or slanted
 * shapes are decided by testing or rounding against those centres. Most shapes end in set() or
 * fill_rect(), which do the clipping, so callers may draw partly outside the picture. Transparency
 * is just an index carried along with the palette; drawing treats it like the others.
 */
#include "indexed_image.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace artgen {

IndexedImage::IndexedImage(int width, int height, int palette_entries, std::uint8_t fill)
    : width_(width),
      height_(height),
      pixels_(std::size_t(width) * height, fill),
      palette_(std::size_t(palette_entries), Rgb{255, 255, 255}) {}

void IndexedImage::set(int x, int y, std::uint8_t index) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[std::size_t(y) * width_ + x] = index;
}

// Corners may come in either order, which hline and vline inherit. Clipping the loop bounds lets
// pixels be written directly.
void IndexedImage::fill_rect(int x0, int y0, int x1, int y1, std::uint8_t index) {
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  for (int y = std::max(y0, 0); y <= std::min(y1, height_ - 1); ++y)
    for (int x = std::max(x0, 0); x <= std::min(x1, width_ - 1); ++x) pixels_[std::size_t(y) * width_ + x] = index;
}

void IndexedImage::frame_rect(int x0, int y0, int x1, int y1, std::uint8_t index) {
  hline(x0, x1, y0, index);
  hline(x0, x1, y1, index);
  vline(x0, y0, y1, index);
  vline(x1, y0, y1, index);
}

void IndexedImage::hline(int x0, int x1, int y, std::uint8_t index) { fill_rect(x0, y, x1, y, index); }
void IndexedImage::vline(int x, int y0, int y1, std::uint8_t index) { fill_rect(x, y0, x, y1, index); }

void IndexedImage::line(Point a, Point b, std::uint8_t index, double thickness) {
  // Paint every pixel whose centre lies within thickness/2 of the segment.
  const double r = std::max(thickness, 1.0) / 2.0;
  // The box around the segment grows by the radius so that the round caps fit; set() drops what
  // falls outside the picture.
  const int x0 = int(std::floor(std::min(a.x, b.x) - r)), x1 = int(std::ceil(std::max(a.x, b.x) + r));
  const int y0 = int(std::floor(std::min(a.y, b.y) - r)), y1 = int(std::ceil(std::max(a.y, b.y) + r));
  const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  // A one-pixel line needs a slightly generous radius to stay connected.
  const double reach = thickness <= 1.0 ? 0.5 * std::sqrt(2.0) - 0.2 : r;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // t is where the pixel's projection falls along the segment, held to 0..1 so that pixels
      // past an end measure to that end. A zero-length segment uses t = 0 and paints a dot.
      double t = len2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / len2 : 0.0;
      t = std::clamp(t, 0.0, 1.0);
      const double px = a.x + t * dx - x, py = a.y + t * dy - y;
      // A thin line reaches about 0.507, so one running exactly between two rows, 0.5 from each,
      // paints both instead of vanishing. The tiny addition absorbs rounding error at the rim.
      if (px * px + py * py <= reach * reach + 1e-9) set(x, y, index);
    }
}

void IndexedImage::fill_polygon(const std::vector<Point>& corners, std::uint8_t index) {
  if (corners.size() < 3) return;
  double top = corners[0].y, bottom = corners[0].y;
  for (auto& p : corners) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  for (int y = std::max(0, int(std::floor(top))); y <= std::min(height_ - 1, int(std::ceil(bottom))); ++y) {
    std::vector<double> xs;
    const double cy = y;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Point& p = corners[i];
      const Point& q = corners[(i + 1) % corners.size()];
      // Counting one end of an edge but not the other makes a corner shared by two edges count
      // once when the outline passes through it, which keeps the crossings paired. Level edges
      // never match, so the division is never by zero. A square from (0, 0) to (4, 4) fills
      // columns 0 to 4 but rows 0 to 3, as the bottom row finds no crossings.
      if ((p.y <= cy && q.y > cy) || (q.y <= cy && p.y > cy)) xs.push_back(p.x + (cy - p.y) * (q.x - p.x) / (q.y - p.y));
    }
    std::sort(xs.begin(), xs.end());
    // Sorted crossings alternate between entering and leaving the shape, so each pair bounds one
    // filled run.
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
      for (int x = int(std::ceil(xs[i])); x <= int(std::floor(xs[i + 1])); ++x) set(x, y, index);
  }
}

void IndexedImage::outline_polygon(const std::vector<Point>& corners, std::uint8_t index, double thickness) {
  // The modulo joins the last corner back to the first.
  for (std::size_t i = 0; i < corners.size(); ++i) line(corners[i], corners[(i + 1) % corners.size()], index, thickness);
}

void IndexedImage::fill_ellipse(int x0, int y0, int x1, int y1, std::uint8_t index) {
  const double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0;
  // The extra half pixel takes the radius to the outer edge of the end pixels: a box from 0 to 4
  // has centre 2 and radius 2.5, so column 0 scores 0.64 on the middle row and is filled. It also
  // keeps a one-pixel box from dividing by zero.
  const double rx = (x1 - x0) / 2.0 + 0.5, ry = (y1 - y0) / 2.0 + 0.5;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const double nx = (x - cx) / rx, ny = (y - cy) / ry;
      if (nx * nx + ny * ny <= 1.0) set(x, y, index);
    }
}

void IndexedImage::outline_ellipse(int x0, int y0, int x1, int y1, std::uint8_t index, int thickness) {
  const double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0;
  const double rx = (x1 - x0) / 2.0 + 0.5, ry = (y1 - y0) / 2.0 + 0.5;
  const double irx = rx - thickness, iry = ry - thickness;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const double nx = (x - cx) / rx, ny = (y - cy) / ry;
      if (nx * nx + ny * ny > 1.0) continue;
      // Once the thickness uses up either radius there is no hole and the ellipse is solid, as
      // with a box from 0 to 2 and thickness 2.
      const bool inside_hole = irx > 0 && iry > 0 && std::pow((x - cx) / irx, 2) + std::pow((y - cy) / iry, 2) < 1.0;
      if (!inside_hole) set(x, y, index);
    }
}

void IndexedImage::flood_fill(int x, int y, std::uint8_t index) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const std::uint8_t from = at(x, y);
  // Without this test filled pixels would still match and the loop would never end.
  if (from == index) return;
  std::vector<std::pair<int, int>> stack{{x, y}};
  while (!stack.empty()) {
    auto [px, py] = stack.back();
    stack.pop_back();
    // Neighbours are pushed unchecked and tested here, bounds before at(). A pixel pushed twice no
    // longer matches the second time.
    if (px < 0 || py < 0 || px >= width_ || py >= height_ || at(px, py) != from) continue;
    pixels_[std::size_t(py) * width_ + px] = index;
    stack.push_back({px + 1, py});
    stack.push_back({px - 1, py});
    stack.push_back({px, py + 1});
    stack.push_back({px, py - 1});
  }
}

// Unlike fill_rect, the corners are not swapped, so a reversed box changes nothing.
void IndexedImage::replace(int x0, int y0, int x1, int y1, std::uint8_t from, std::uint8_t to) {
  for (int y = std::max(y0, 0); y <= std::min(y1, height_ - 1); ++y)
    for (int x = std::max(x0, 0); x <= std::min(x1, width_ - 1); ++x)
      if (at(x, y) == from) set(x, y, to);
}

IndexedImage IndexedImage::mirrored() const {
  IndexedImage out(width_, height_, int(palette_.size()));
  // The constructor gives a white palette and no transparent index, so both must be carried over.
  out.palette_ = palette_;
  out.transparent_ = transparent_;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) out.set(x, y, at(width_ - 1 - x, y));
  return out;
}

IndexedImage IndexedImage::turned_anticlockwise() const {
  IndexedImage out(height_, width_, int(palette_.size()));
  out.palette_ = palette_;
  out.transparent_ = transparent_;
  // Width and height trade places: a 3 by 2 picture becomes 2 by 3, and its top right pixel (2, 0)
  // lands at (0, 0).
  for (int y = 0; y < out.height_; ++y)
    for (int x = 0; x < out.width_; ++x) out.set(x, y, at(width_ - 1 - y, x));
  return out;
}

}  // namespace artgen
