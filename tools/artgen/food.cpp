// The four kinds of food on the fridge's shelves: flat drawings with black
// outlines on a see-through white ground. Each is drawn as a black
// silhouette first and then filled a little inside it, which leaves the
// outlines about two pixels wide.

#include <cmath>
#include <numbers>
#include <vector>

#include "pictures.h"

namespace artgen {
namespace {

using Poly = std::vector<Point>;

constexpr std::uint8_t kBlack = 0;

IndexedImage ground(int width, int height, int entries, std::uint8_t clear) {
  IndexedImage img(width, height, entries, clear);
  img.palette()[kBlack] = rgb(0x000000);
  img.palette()[clear] = rgb(0xFFFFFF);
  img.set_transparent(clear);
  return img;
}

// An ellipse kept only between two rows, for the halves of round things.
void ellipse_rows(IndexedImage& img, int x0, int y0, int x1, int y1, int from_row, int to_row, std::uint8_t index) {
  IndexedImage part(img.width(), img.height(), 2, 0);
  part.fill_ellipse(x0, y0, x1, y1, 1);
  for (int y = std::max(from_row, 0); y <= std::min(to_row, img.height() - 1); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (part.at(x, y) == 1) img.set(x, y, index);
}

// ---------------------------------------------------------------- sandwich

namespace sandwich {
enum : std::uint8_t { kBun = 1, kSeed, kCheese, kClear };
}

// ---------------------------------------------------------------- sausage

namespace sausage {
enum : std::uint8_t { kCasing = 1, kFlesh, kFat, kClear };
}

// ---------------------------------------------------------------- banana

namespace banana {
enum : std::uint8_t { kSkin = 1, kTip, kClear };

// The banana's middle line, a curve bowing to the right from the stalk at
// the top down to the blossom end at the bottom left.
Point along(double t) {
  const Point p0{22.5, 8.0}, p1{46.0, 30.0}, p2{6.0, 63.5};
  const double u = 1.0 - t;
  return {u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x, u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y};
}

Point normal(double t) {
  const Point a = along(std::max(t - 0.01, 0.0)), b = along(std::min(t + 0.01, 1.0));
  const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  return {-dy / len, dx / len};  // points to the banana's outer, right side
}

// Fatter towards the outer curve, as a banana is.
double half_width(double t, double side) {
  const double s = std::pow(std::sin(std::numbers::pi * t), 0.7);
  return 0.8 + s * (side > 0 ? 8.8 : 6.0);
}

Poly band(double grow) {
  Poly left, right;
  constexpr int kSteps = 48;
  for (int i = 0; i <= kSteps; ++i) {
    const double t = double(i) / kSteps;
    const Point c = along(t), n = normal(t);
    const double wr = half_width(t, 1) + grow, wl = half_width(t, -1) + grow;
    right.push_back({c.x + n.x * wr, c.y + n.y * wr});
    left.push_back({c.x - n.x * wl, c.y - n.y * wl});
  }
  Poly shape = right;
  shape.insert(shape.end(), left.rbegin(), left.rend());
  return shape;
}

// A ridge of the peel, a fraction of the way from the middle to one side.
void ridge(IndexedImage& img, double side, double from, double to) {
  Point last{};
  for (int i = 0; i <= 24; ++i) {
    const double t = from + (to - from) * i / 24.0;
    const Point c = along(t), n = normal(t);
    const double w = half_width(t, side) * side;
    const Point p{c.x + n.x * w, c.y + n.y * w};
    if (i > 0) img.line(last, p, kBlack);
    last = p;
  }
}
}  // namespace banana

// ---------------------------------------------------------------- beer

namespace beer {
enum : std::uint8_t { kGlass = 1, kCap, kLabel, kLetter, kClear };
}

}  // namespace

IndexedImage draw_food_sandwich() {
  using namespace sandwich;
  IndexedImage img = ground(60, 42, 8, kClear);
  auto& pal = img.palette();
  pal[kBun] = rgb(0xEDCC89);
  pal[kSeed] = rgb(0x808000);
  pal[kCheese] = rgb(0xFFFF00);

  // Lower half, a little narrower than the domed top.
  ellipse_rows(img, 9, 14, 51, 34, 24, 34, kBlack);
  ellipse_rows(img, 11, 16, 49, 32, 24, 32, kBun);
  // Upper half.
  ellipse_rows(img, 7, 5, 53, 33, 5, 23, kBlack);
  ellipse_rows(img, 9, 7, 51, 31, 7, 22, kBun);

  // The cheese slice between, its corners hanging out over the lower half.
  img.fill_polygon({{9, 19.5}, {49.5, 19.5}, {53, 31.5}, {43, 28}, {17, 28}, {1.5, 31.5}}, kBlack);
  img.fill_polygon({{10, 21}, {48, 21}, {50.5, 29.5}, {44, 26}, {16, 26}, {5.5, 29.5}}, kCheese);

  // Seeds, each a short slanted dash.
  const int seeds[][2] = {{13, 16}, {19, 12}, {25, 9},  {31, 11}, {37, 9},  {43, 13}, {46, 18}, {22, 16},
                          {28, 14}, {34, 16}, {40, 17}, {16, 12}, {33, 8},  {31, 18}, {40, 12}, {23, 11}};
  for (const auto& s : seeds) {
    img.set(s[0], s[1], kSeed);
    img.set(s[0] + 1, s[1] + (s[0] % 2), kSeed);
  }
  return img;
}

IndexedImage draw_food_sausage() {
  using namespace sausage;
  IndexedImage img = ground(118, 69, 8, kClear);
  auto& pal = img.palette();
  pal[kCasing] = rgb(0xBB0000);
  pal[kFlesh] = rgb(0xFFBFBF);
  pal[kFat] = rgb(0xFFFFFF);  // opaque, unlike the ground

  // The tied end: the casing gathered into a knot and flaring out after it.
  const Poly knot{{96, 27}, {101, 27}, {106.5, 24.5}, {106.5, 34.5}, {101, 32}, {96, 32}};
  img.fill_polygon(knot, kCasing);
  img.outline_polygon(knot, kBlack, 3.0);
  img.fill_polygon({{97, 28.5}, {101, 28.5}, {106.4, 26}, {106.4, 33}, {101, 30.5}, {97, 30.5}}, kCasing);
  img.fill_rect(100, 26, 101, 33, kBlack);

  // The body, its far end rounded off.
  img.fill_rect(37, 5, 88, 57, kBlack);
  img.fill_ellipse(76, 5, 101, 57, kBlack);
  img.fill_rect(39, 7, 88, 55, kCasing);
  img.fill_ellipse(78, 7, 99, 55, kCasing);
  // Wrinkles of the skin where it sags.
  for (int x : {52, 60, 67, 75, 83, 90}) {
    img.hline(x, x + 3, 50, kBlack);
    img.hline(x + 1, x + 4, 51, kBlack);
  }

  // The cut face, with its fat.
  img.fill_ellipse(6, 5, 51, 57, kBlack);
  img.fill_ellipse(8, 7, 49, 55, kFlesh);
  const int specks[][3] = {{24, 8, 3},  {15, 14, 3}, {32, 15, 4}, {22, 19, 4}, {10, 27, 3}, {38, 24, 3},
                           {28, 28, 3}, {17, 33, 4}, {35, 36, 4}, {25, 40, 3}, {13, 42, 3}, {31, 46, 3},
                           {20, 47, 2}, {40, 30, 1}};
  for (const auto& s : specks) img.fill_ellipse(s[0], s[1], s[0] + s[2], s[1] + s[2], kFat);
  return img;
}

IndexedImage draw_food_banana() {
  using namespace banana;
  IndexedImage img = ground(44, 73, 4, kClear);
  auto& pal = img.palette();
  pal[kSkin] = rgb(0xFFFF00);
  pal[kTip] = rgb(0x804000);

  img.fill_polygon(band(2.0), kBlack);
  img.fill_polygon(band(0.0), kSkin);
  ridge(img, 1, 0.12, 0.86);
  ridge(img, -1, 0.25, 0.72);
  ridge(img, 0.35, 0.2, 0.8);

  // The stalk's cut end and the dried blossom end.
  img.fill_rect(20, 3, 25, 8, kBlack);
  img.fill_rect(20, 9, 21, 9, kBlack);
  img.fill_rect(22, 5, 23, 8, kTip);
  img.fill_rect(4, 61, 5, 63, kBlack);
  img.fill_rect(5, 64, 8, 65, kBlack);
  img.set(7, 62, kTip);
  img.set(7, 63, kTip);
  return img;
}

IndexedImage draw_food_beer() {
  using namespace beer;
  IndexedImage img = ground(45, 98, 8, kClear);
  auto& pal = img.palette();
  pal[kGlass] = rgb(0x8080FF);
  pal[kCap] = rgb(0x808000);
  pal[kLabel] = rgb(0xFFFF00);
  pal[kLetter] = rgb(0xFF0000);

  // Neck, shoulders and body as one outline.
  const Poly bottle{{16, 17}, {25, 17}, {25, 30}, {27, 35}, {35, 41}, {35, 88}, {33, 90.5}, {7, 90.5}, {5, 88},
                    {5, 41},  {14, 35}, {16, 30}};
  const Poly outside{{14, 15}, {27, 15}, {27, 29.5}, {29, 33.5}, {37, 39.5}, {37, 89}, {34, 92.5},
                     {6, 92.5},  {3, 89},  {3, 39.5},  {12, 33.5}, {14, 29.5}};
  img.fill_polygon(outside, kBlack);
  img.fill_polygon(bottle, kGlass);

  // The crown cap with its crimped rim.
  img.fill_rect(14, 3, 27, 17, kBlack);
  img.fill_rect(16, 5, 25, 16, kCap);
  for (int x = 17; x <= 24; x += 3) img.vline(x, 13, 16, kBlack);

  img.fill_rect(5, 45, 35, 70, kBlack);
  img.fill_rect(5, 47, 35, 68, kLabel);

  // ПИВО in thick capitals, lettered by hand pixel by pixel; the И sits a
  // row lower than its neighbours and the О a row shorter.
  struct Letter {
    int x, y;
    std::vector<const char*> rows;
  };
  const Letter word[] = {
      {7, 51, {"#####.", "######", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##",
               "##..##", "##..##", "##..##", "##..##", "##..##", "##..##"}},
      {14, 52, {"##..##", "##..##", "##.###", "##.###", "##.###", "##.###", "######", "######", "###.##", "###.##",
                "###.##", "###.##", "##..##", "##..##", "##..##"}},
      {21, 51, {"#####.", "######", "##..##", "##..##", "##..##", "##.##.", "#####.", "######", "##..##", "##..##",
                "##..##", "##..##", "##..##", "##..##", "######", "#####."}},
      {28, 51, {"..###..", ".#####.", "##...##", "##...##", "##...##", "##...##", "##...##", "##...##", "##...##",
                "##...##", "##...##", "##...##", ".#####.", "..###.."}},
  };
  for (const auto& letter : word)
    for (std::size_t r = 0; r < letter.rows.size(); ++r)
      for (int c = 0; letter.rows[r][c] != 0; ++c)
        if (letter.rows[r][c] == '#') img.set(letter.x + c, letter.y + int(r), kLetter);
  return img;
}

}  // namespace artgen
