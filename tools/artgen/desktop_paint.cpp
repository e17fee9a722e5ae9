/*
 * Turns shapes described in grid units into pixels on a Canvas, and the finished Canvas into a
 * palette picture. A Painter call builds a temporary Mask at the painter's scale, lets the caller
 * set and erase parts of it, then colours each set pixel through a Shade. The Canvas keeps full
 * colours and a cleared flag for each pixel, so colours are reduced just once, in to_indexed(),
 * after all the painting is done.
 */
#include "desktop_paint.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "quantize.h"

namespace artgen::desk {

// t is clamped, so the gradients hold their end colours beyond their ends. Channels are rounded:
// halfway from 0 to 255 is 127.5 and gives 128.
Rgb mix(Rgb a, Rgb b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto ch = [t](int x, int y) { return std::uint8_t(std::lround(x + (y - x) * t)); };
  return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b)};
}

// Projects the point onto the line from p to q, so the colour is constant square to that line.
// From (0, 2) to (0, 29), v = 15.5 gives 13.5 / 27, an even mix. p and q must differ, because
// their squared distance is the divisor.
Shade linear(Rgb a, Rgb b, Point p, Point q) {
  const double dx = q.x - p.x, dy = q.y - p.y, len2 = dx * dx + dy * dy;
  return Shade([=](double u, double v) { return mix(a, b, ((u - p.x) * dx + (v - p.y) * dy) / len2); });
}

// Reaches the edge colour at distance r and keeps it beyond; r must not be zero.
Shade radial(Rgb centre, Rgb edge, Point c, double r) {
  return Shade([=](double u, double v) { return mix(centre, edge, std::hypot(u - c.x, v - c.y) / r); });
}

// ---------------------------------------------------------------------------

Canvas::Canvas(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(std::size_t(width) * height, fill), clear_(pixels_.size(), false) {}

// Pixels off the canvas are dropped silently, so shapes may overhang its edges. Painting a cleared
// pixel makes it count as painted again.
void Canvas::put(int x, int y, Rgb c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[std::size_t(y) * width_ + x] = c;
  clear_[std::size_t(y) * width_ + x] = false;
}

// Both corners are included; put() does the clipping.
void Canvas::fill_rect(int x0, int y0, int x1, int y1, Rgb c) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) put(x, y, c);
}

// Only the flag changes and the old colour stays stored. The limits are clamped here because the
// flags are written without put().
void Canvas::clear(int x0, int y0, int x1, int y1) {
  for (int y = std::max(y0, 0); y <= std::min(y1, height_ - 1); ++y)
    for (int x = std::max(x0, 0); x <= std::min(x1, width_ - 1); ++x) clear_[std::size_t(y) * width_ + x] = true;
}

// Cleared pixels take no part in choosing the palette. They need a transparent index of 0 or more,
// or the conversion throws.
IndexedImage Canvas::to_indexed(int colours, int entries, const std::vector<Rgb>& keep, int transparent) const {
  std::vector<Rgb> painted;
  for (std::size_t i = 0; i < pixels_.size(); ++i)
    if (!clear_[i]) painted.push_back(pixels_[i]);
  const std::vector<Tally> tallies = tally(painted);

  // The kept colours the painting has come first, then the chosen ones.
  std::vector<Rgb> palette;
  // A copy, because kept colours are struck from it while the full list is still needed for the
  // slot map.
  std::vector<Tally> rest = tallies;
  // A kept colour that was never painted takes no slot, and one listed twice is found only once.
  for (Rgb c : keep) {
    const auto it = std::find_if(rest.begin(), rest.end(), [c](const Tally& t) { return t.colour == c; });
    if (it != rest.end()) palette.push_back(c), rest.erase(it);
  }
  const std::vector<Rgb> chosen = cut_palette(rest, palette, colours - int(palette.size()), 0.25);
  palette.insert(palette.end(), chosen.begin(), chosen.end());
  std::map<std::uint32_t, int> slot;
  // Each distinct colour is matched once here, so the pixel loop needs only a lookup.
  for (const Tally& t : tallies) slot[colour_key(t.colour)] = nearest(t.colour, palette);

  // Palette slots in order, stepping over the transparent entry.
  std::vector<int> index_of(palette.size());
  // With transparent = 2 the indices run 0, 1, 3, 4. A negative value never matches and leaves no
  // gap.
  for (int i = 0, next = 0; i < int(palette.size()); ++i, ++next) {
    if (next == transparent) ++next;
    index_of[std::size_t(i)] = next;
  }
  // The indices only rise, so checking the last one covers them all.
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
        out.set(x, y, std::uint8_t(index_of[std::size_t(slot.at(colour_key(pixels_[i])))]));
      }
    }
  return out;
}

// ---------------------------------------------------------------------------

Mask::Mask(int size, double scale) : image_(size + 2 * kMargin, size + 2 * kMargin, 2), s_(scale) {}

// Corners keep their fractions after scaling, whereas ellipse() and rect() round theirs to whole
// pixels.
void Mask::polygon(const std::vector<Point>& corners, bool on) {
  std::vector<Point> scaled;
  for (const Point& c : corners) scaled.push_back({p(c.x), p(c.y)});
  image_.fill_polygon(scaled, on ? 1 : 0);
}

void Mask::ellipse(double u0, double v0, double u1, double v1, bool on) {
  image_.fill_ellipse(int(std::lround(p(u0))), int(std::lround(p(v0))), int(std::lround(p(u1))), int(std::lround(p(v1))),
                      on ? 1 : 0);
}

// Thickness is in grid units but never falls below one pixel, so thin strokes survive shrinking:
// 1.6 at half scale would be 0.8 and becomes 1.
void Mask::line(Point a, Point b, double thickness, bool on) {
  image_.line({p(a.x), p(a.y)}, {p(b.x), p(b.y)}, on ? 1 : 0, std::max(1.0, thickness * s_));
}

void Mask::rect(double u0, double v0, double u1, double v1, bool on) {
  image_.fill_rect(int(std::lround(p(u0))), int(std::lround(p(v0))), int(std::lround(p(u1))), int(std::lround(p(v1))),
                   on ? 1 : 0);
}

// Can only switch pixels off. The test gets grid units, the same ones the shapes are given in.
void Mask::clip(const std::function<bool(double, double)>& inside) {
  for (int y = 0; y < span(); ++y)
    for (int x = 0; x < span(); ++x)
      if (image_.at(x, y) && !inside(u(x), u(y))) image_.set(x, y, 0);
}

// Subtracting one on both sides maps the first and last units onto the first and last pixels: 32
// units in 16 pixels give 15 / 31, so 31 lands on 15. units must not be 1.
Painter::Painter(Canvas& canvas, int x, int y, int size, double units)
    : canvas_(canvas), x_(x), y_(y), size_(size), s_((size - 1) / (units - 1)) {}

void Painter::paint(const Mask& mask, const Shade& shade, const Rgb* outline) {
  const int m = Mask::kMargin;
  for (int py = 0; py < mask.span(); ++py)
    for (int px = 0; px < mask.span(); ++px) {
      // Takes the mask's margin off again; that margin gives outlines and overhanging parts room
      // outside the icon's box.
      const int cx = x_ + px - m, cy = y_ + py - m;
      if (mask.at(px, py)) {
        canvas_.put(cx, cy, shade(mask.u(px), mask.u(py)));
      } else if (outline) {
        // An empty pixel becomes outline if one of its four direct neighbours is set. Holes are
        // therefore outlined on their inside too.
        const bool edge = (px > 0 && mask.at(px - 1, py)) || (px + 1 < mask.span() && mask.at(px + 1, py)) ||
                          (py > 0 && mask.at(px, py - 1)) || (py + 1 < mask.span() && mask.at(px, py + 1));
        if (edge) canvas_.put(cx, cy, *outline);
      }
    }
}

// Each call starts from an empty mask, so a part drawn with false erases only within its own shape
// and never the canvas.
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

// The one-part helpers may capture their arguments by reference because shape() runs the function
// before it returns.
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
      // A character missing from keys leaves its pixel untouched. inks needs an entry for each
      // key, as the position found is used directly as its index.
      const auto k = keys.find(rows[r][c]);
      if (k != std::string_view::npos) pixel(px + int(c), py + int(r), inks[k]);
    }
}

}  // namespace artgen::desk
