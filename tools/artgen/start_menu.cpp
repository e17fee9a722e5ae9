// The foot of an open start menu, two shut-down entries high. The computer
// screen places it so its bottom edge sits on the taskbar's top edge above
// the start button; the clear margin lets the taskbar show round it.

#include <cmath>

#include "desktop_icons.h"
#include "pictures.h"
#include "pixel_font.h"

namespace artgen {
namespace {

using namespace desk;

constexpr Rgb kSilver = rgb(0xC0C0C0);
constexpr Rgb kIconColumn = rgb(0xBFB8BF);

// A gold key whose tag bears the flag, in a 23 x 24 box.
void key(Canvas& c, int x, int y) {
  Painter p(c, x, y, 24, 24);
  const Rgb edge = rgb(0x4A3400);
  p.polygon({{0.5, 3.5}, {9.5, 1.5}, {11, 11}, {2, 13}}, linear(rgb(0xFFF8E4), rgb(0xC8B890), {0, 0}, {12, 12}), rgb(0x5A5040));
  flag(c, x + 2, y + 4, 8, 7);
  p.line({10.5, 3}, {14, 4.5}, rgb(0x5A5040));
  const Shade gold = linear(rgb(0xFFF2A0), rgb(0xA87000), {12, 1}, {6, 23});
  const Point bow{17, 5}, end{4.5, 20.5};
  const double len = std::hypot(end.x - bow.x, end.y - bow.y);
  const Point along{(end.x - bow.x) / len, (end.y - bow.y) / len}, across{-along.y, along.x};
  auto on_shaft = [&](double t) { return Point{bow.x + (end.x - bow.x) * t, bow.y + (end.y - bow.y) * t}; };
  p.shape(
      [&](Mask& m) {
        m.ellipse(13, 1, 21, 9);
        m.line(on_shaft(0.3), end, 2.4);
        // Two teeth standing off the shaft's lower side.
        for (double t : {0.7, 0.94}) {
          const Point b = on_shaft(t);
          m.line(b, {b.x - 3.2 * across.x, b.y - 3.2 * across.y}, 1.3);
        }
        m.ellipse(15.5, 3.5, 18.5, 6.5, false);
      },
      gold, edge);
  p.line({16, 2}, {19.5, 3}, rgb(0xFFFFE0));
}

// A grey monitor with a sparkle on its blue screen, in a 24 x 24 box.
void monitor(Canvas& c, int x, int y) {
  Painter p(c, x, y, 24, 24);
  p.polygon({{9, 17}, {14, 17}, {15, 19.5}, {8, 19.5}}, rgb(0x8C8C8C), kBlack);
  p.polygon({{4.5, 20}, {18.5, 20}, {20.5, 23}, {2.5, 23}}, linear(rgb(0xE8E8E8), rgb(0x7A7A7A), {2, 20}, {21, 23}), kBlack);
  p.shape([](Mask& m) { m.rect(1, 1, 22, 16); }, linear(rgb(0xF4F4F4), rgb(0x8A8A8A), {1, 1}, {22, 16}), kBlack);
  p.rect(3, 3, 20, 14, rgb(0x3C3C3C));
  p.rect(4, 4, 19, 13, linear(rgb(0x4A78FF), rgb(0x00108C), {4, 4}, {19, 13}));
  p.pixels(7, 5,
           {
               "....y....",
               "....y....",
               "...ywy...",
               "yywwwwwyy",
               "...ywy...",
               "....y....",
               "....y....",
           },
           "wy", {kWhite, rgb(0xFFE040)});
  p.pixels(16, 5, {".w.", "wyw", ".w."}, "wy", {kWhite, rgb(0xFFF080)});
}

}  // namespace

IndexedImage draw_start_menu() {
  Canvas c(294, 79, kWhite);
  c.clear(0, 0, 293, 78);
  c.fill_rect(3, 3, 288, 72, kFace);
  c.hline(3, 288, 3, kLight);
  c.vline(3, 3, 72, kLight);
  c.hline(4, 287, 4, kSilver);
  c.vline(4, 4, 71, kSilver);
  c.hline(3, 288, 72, kShadow);
  c.vline(288, 3, 72, kShadow);

  c.fill_rect(6, 6, 26, 70, kNavy);
  c.fill_rect(29, 6, 60, 70, kIconColumn);

  const font::Plot black = [&c](int x, int y) { c.put(x, y, kBlack); };
  key(c, 34, 11);
  font::draw_text(black, 72, 23, "Выключить компьютер...", 124);
  monitor(c, 33, 43);
  font::draw_text(black, 70, 51, "Завершение работы...", 111);
  c.hline(71, 77, 61, kBlack);

  return c.to_indexed(34, 64,
                      {kFace, kLight, kSilver, kShadow, kNavy, kIconColumn, kBlack, kWhite, kFlagRed, kFlagGreen, kFlagBlue,
                       kFlagYellow},
                      34);
}

}  // namespace artgen
