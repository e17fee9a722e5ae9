#pragma once
// Full-colour painting for the computer pictures: their icons are shaded,
// so they are painted in true colour first and cut down to a palette last.

#include <concepts>
#include <functional>
#include <string_view>
#include <vector>

#include "indexed_image.h"

namespace artgen::desk {

Rgb mix(Rgb a, Rgb b, double t);  // t = 0 gives a, 1 gives b

// The colour of a shape at a point, in the painter's own units.
class Shade {
 public:
  Shade(Rgb flat) : f_([flat](double, double) { return flat; }) {}
  template <class F>
    requires std::invocable<F, double, double>
  Shade(F f) : f_(std::move(f)) {}
  Rgb operator()(double u, double v) const { return f_(u, v); }

 private:
  std::function<Rgb(double, double)> f_;
};

// From a at p to b at q, flat beyond them.
Shade linear(Rgb a, Rgb b, Point p, Point q);
// From centre at c to edge at distance r.
Shade radial(Rgb centre, Rgb edge, Point c, double r);

class Canvas {
 public:
  Canvas(int width, int height, Rgb fill);
  int width() const { return width_; }
  int height() const { return height_; }
  void put(int x, int y, Rgb c);
  Rgb at(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
  void fill_rect(int x0, int y0, int x1, int y1, Rgb c);
  void hline(int x0, int x1, int y, Rgb c) { fill_rect(x0, y, x1, y, c); }
  void vline(int x, int y0, int y1, Rgb c) { fill_rect(x, y0, x, y1, c); }
  // Pixels left out of the picture; they take the transparent entry.
  void clear(int x0, int y0, int x1, int y1);

  // Exactly `colours` distinct opaque colours in a palette of `entries`:
  // every `keep` colour that is present stays exact, the rest are cut down
  // by median cut. Throws when the painting has too few colours.
  IndexedImage to_indexed(int colours, int entries, const std::vector<Rgb>& keep, int transparent = -1) const;

 private:
  int width_, height_;
  std::vector<Rgb> pixels_;
  std::vector<bool> clear_;
};

// A shape being marked out in a painter's units before it is painted.
class Mask {
 public:
  Mask(int size, double scale);
  void polygon(const std::vector<Point>& corners, bool on = true);
  void ellipse(double u0, double v0, double u1, double v1, bool on = true);
  void line(Point a, Point b, double thickness = 1.0, bool on = true);
  void rect(double u0, double v0, double u1, double v1, bool on = true);
  // Keeps only the marked points for which `inside` holds.
  void clip(const std::function<bool(double u, double v)>& inside);

  static constexpr int kMargin = 2;  // room for an outline past the box
  int span() const { return image_.width(); }
  bool at(int px, int py) const { return image_.at(px, py) != 0; }
  double u(int px) const { return (px - kMargin) / s_; }

 private:
  double p(double u) const { return u * s_ + kMargin; }
  IndexedImage image_;
  double s_;
};

// Paints in a local frame of `units` x `units`, mapped onto `size` pixels
// at (x, y); icons are designed at 32 and drawn again at 16 where needed.
class Painter {
 public:
  Painter(Canvas& canvas, int x, int y, int size = 32, double units = 32);

  using Draw = std::function<void(Mask&)>;
  // The marked pixels take the shade; an outline colour rings the shape on
  // the outside.
  void shape(const Draw& draw, const Shade& shade);
  void shape(const Draw& draw, const Shade& shade, Rgb outline);

  void polygon(const std::vector<Point>& corners, const Shade& shade);
  void polygon(const std::vector<Point>& corners, const Shade& shade, Rgb outline);
  void ellipse(double u0, double v0, double u1, double v1, const Shade& shade);
  void ellipse(double u0, double v0, double u1, double v1, const Shade& shade, Rgb outline);
  void line(Point a, Point b, const Shade& shade, double thickness = 1.0);
  void rect(double u0, double v0, double u1, double v1, const Shade& shade);
  // One pixel, in pixels from the painter's corner.
  void pixel(int px, int py, Rgb c) { canvas_.put(x_ + px, y_ + py, c); }
  // Rows of a small pixel map from the painter's corner: each character
  // found in `keys` takes the colour at the same place in `inks`; others
  // leave the pixel alone.
  void pixels(int px, int py, const std::vector<const char*>& rows, std::string_view keys, const std::vector<Rgb>& inks);

 private:
  void paint(const Mask& mask, const Shade& shade, const Rgb* outline);
  Canvas& canvas_;
  int x_, y_, size_;
  double s_;
};

}  // namespace artgen::desk
