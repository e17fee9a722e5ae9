#pragma once
// An indexed-colour picture being drawn: a palette and one index per pixel,
// with the few drawing operations our flat artwork needs.

#include <cstdint>
#include <vector>

namespace artgen {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr Rgb rgb(std::uint32_t hex) {
  return {std::uint8_t(hex >> 16), std::uint8_t(hex >> 8), std::uint8_t(hex)};
}

struct Point {
  double x = 0, y = 0;
};

class IndexedImage {
 public:
  // palette_entries is the size the palette is stored with; entries not set
  // stay white.
  IndexedImage(int width, int height, int palette_entries, std::uint8_t fill = 0);

  int width() const { return width_; }
  int height() const { return height_; }
  std::vector<Rgb>& palette() { return palette_; }
  const std::vector<Rgb>& palette() const { return palette_; }
  int transparent() const { return transparent_; }
  void set_transparent(int index) { transparent_ = index; }

  std::uint8_t at(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

  // Every operation clips to the picture; ranges include both ends.
  void set(int x, int y, std::uint8_t index);
  void fill_rect(int x0, int y0, int x1, int y1, std::uint8_t index);
  void frame_rect(int x0, int y0, int x1, int y1, std::uint8_t index);
  void hline(int x0, int x1, int y, std::uint8_t index);
  void vline(int x, int y0, int y1, std::uint8_t index);
  // A straight line of the given thickness in pixels, round-capped.
  void line(Point a, Point b, std::uint8_t index, double thickness = 1.0);
  // Closed polygon, filled by the even-odd rule at pixel centres.
  void fill_polygon(const std::vector<Point>& corners, std::uint8_t index);
  void outline_polygon(const std::vector<Point>& corners, std::uint8_t index, double thickness = 1.0);
  // Ellipse inside the box x0..x1, y0..y1 (inclusive).
  void fill_ellipse(int x0, int y0, int x1, int y1, std::uint8_t index);
  void outline_ellipse(int x0, int y0, int x1, int y1, std::uint8_t index, int thickness = 1);
  // Four-way flood fill of the area of one index around (x, y).
  void flood_fill(int x, int y, std::uint8_t index);
  // Replace every pixel of one index by another inside a box.
  void replace(int x0, int y0, int x1, int y1, std::uint8_t from, std::uint8_t to);

  // Pixel for pixel transforms used for derived poses.
  IndexedImage mirrored() const;              // (x, y) from (w-1-x, y)
  IndexedImage turned_anticlockwise() const;  // (x, y) from (w-1-y, x)

 private:
  int width_, height_;
  std::vector<std::uint8_t> pixels_;
  std::vector<Rgb> palette_;
  int transparent_ = -1;
};

}  // namespace artgen
