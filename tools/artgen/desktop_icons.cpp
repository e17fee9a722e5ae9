/*
 * Paints the desktop's icons, the taskbar pictures and the waving flag from layered shapes given
 * in small grid units. Functions taking a Painter draw wherever it has been placed; those taking a
 * Canvas place themselves at x, y. Later calls paint over earlier ones, so the order of calls is
 * the depth order, back to front. Within one shape() call the parts merge into a single mask,
 * where a part passed with false erases what was set before it, and the result shares one shade
 * and one outline.
 */
#include "desktop_icons.h"

#include <cmath>
#include <numbers>
#include <string>

namespace artgen::desk {
namespace {

using Poly = std::vector<Point>;
constexpr double kPi = std::numbers::pi;

void box(Painter& p, double u0, double v0, double u1, double v1, const Shade& s) { p.rect(u0, v0, u1, v1, s); }
// The outline lies outside the given rectangle: at one pixel per unit, a box from 4 to 27 has its
// border on 3 and 28. The four diagonal corner pixels stay unpainted, because the outline only
// goes beside a filled pixel.
void box(Painter& p, double u0, double v0, double u1, double v1, const Shade& s, Rgb outline) {
  p.shape([=](Mask& m) { m.rect(u0, v0, u1, v1); }, s, outline);
}

// Points round an ellipse turned by `turn` radians.
Poly oval(Point c, double rx, double ry, double turn = 0, int steps = 48) {
  Poly out;
  // The loop stops one step short of the full turn, so the first point is not repeated at the end.
  for (int i = 0; i < steps; ++i) {
    const double a = 2 * kPi * i / steps;
    const double x = rx * std::cos(a), y = ry * std::sin(a);
    // v grows downwards, so a negative turn lifts the right-hand end: with rx 15 and turn -0.62
    // that end lies about 12.2 right of the centre and 8.7 above it.
    out.push_back({c.x + x * std::cos(turn) - y * std::sin(turn), c.y + x * std::sin(turn) + y * std::cos(turn)});
  }
  return out;
}

// Cylinder light: bright a third of the way across, dark at both sides.
Shade barrel(Rgb edge_left, Rgb lit, Rgb edge_right, double u0, double u1) {
  // The limits are captured by value because the shade is called after barrel() has returned.
  // Across 7 to 25 the brightest place is u = 7 + 0.3 * 18 = 12.4; outside the limits mix() clamps
  // to the edge colours.
  return Shade([=](double u, double) {
    const double t = (u - u0) / (u1 - u0);
    return t < 0.3 ? mix(edge_left, lit, t / 0.3) : mix(lit, edge_right, (t - 0.3) / 0.7);
  });
}

}  // namespace

void icon_my_computer(Painter& p) {
  const Rgb hi = rgb(0xFAF4E0), mid = rgb(0xD9CDA9), lo = rgb(0x9A8C64);
  // The case under the monitor, with a drive slot and two lamps.
  p.polygon({{12, 17}, {21, 17}, {22.5, 20}, {10.5, 20}}, linear(mid, lo, {10, 17}, {22, 20}), kBlack);
  box(p, 4, 20, 27, 24, linear(hi, lo, {4, 20}, {27, 25}), kBlack);
  p.rect(16, 22, 24, 22, rgb(0x4A4232));
  p.rect(16, 23, 24, 23, rgb(0xFFFFF0));
  p.pixel(6, 22, rgb(0x20D020));
  p.pixel(8, 22, rgb(0xE0A000));
  // The monitor: bezel, recessed screen, a window on the screen.
  box(p, 7, 2, 26, 16, linear(hi, lo, {7, 2}, {26, 17}), kBlack);
  // Bright strips along the top and left are laid over the finished gradient to make the bezel
  // stand out.
  p.rect(7, 2, 25, 2, rgb(0xFFFFF8));
  p.rect(7, 2, 7, 15, rgb(0xFFFFF8));
  p.rect(9, 4, 24, 14, rgb(0x4E4636));
  p.rect(10, 5, 23, 13, linear(rgb(0x5A86FF), rgb(0x0A1E9A), {10, 5}, {23, 13}));
  box(p, 13, 7, 19, 11, kWhite, rgb(0xB8B8C8));
  p.rect(13, 7, 19, 7, kNavy);
  p.rect(14, 9, 17, 9, rgb(0x9090A0));
  p.pixel(24, 15, rgb(0x30F030));
  // The keyboard in front, keys as darker dots.
  p.polygon({{6, 28}, {25, 28}, {28.9, 31}, {2.1, 31}}, linear(hi, mid, {0, 28}, {0, 31}), kBlack);
  for (int u = 6; u <= 25; u += 2) p.pixel(u, 28, rgb(0x8A8068));
  // This row starts one unit further left than the one above, so the keys are staggered.
  for (int u = 5; u <= 26; u += 2) p.pixel(u, 29, rgb(0x8A8068));
  for (int u = 9; u <= 22; ++u) p.pixel(u, 30, rgb(0xA89C7C));
}

void icon_city_game(Painter& p) {
  box(p, 1, 1, 30, 30, kBlack);
  // A big blocky three, lit from above.
  const Shade block = linear(kWhite, rgb(0xC4C4C4), {0, 3}, {0, 25});
  // The four bars overlap inside one mask, so the gradient runs unbroken down the whole digit. The
  // middle bar starts at 6, not 3, which leaves the digit open on the left.
  p.shape(
      [](Mask& m) {
        m.rect(3, 3, 16, 7);
        m.rect(12, 3, 16, 25);
        m.rect(6, 12, 16, 15);
        m.rect(3, 21, 16, 25);
      },
      block);
  // One unit right of the stem, this dark strip gives the digit its thickness.
  p.rect(17, 4, 17, 25, rgb(0x5A5A5A));
  // A woman standing at the right, in a pale dress.
  const Rgb skin = rgb(0xE6AE86), skin_lo = rgb(0xA86C48);
  // The face and limbs share this one gradient across the figure, so they are all lit from the
  // same side.
  const Shade skin_shade = linear(skin, skin_lo, {19, 0}, {27, 0});
  // The hair goes down before the face, which then covers its middle.
  p.shape([](Mask& m) { m.ellipse(20, 2, 26, 8); m.rect(20, 5, 26, 11); }, linear(rgb(0xB86A30), rgb(0x5A2A10), {0, 2}, {0, 11}));
  p.ellipse(21, 4, 25, 8, skin_shade);
  p.rect(21, 4, 25, 4, rgb(0xB86A30));
  p.rect(22, 9, 24, 10, skin_lo);
  p.line({20, 11}, {18.8, 18.5}, skin_shade, 1.6);
  p.line({26, 11}, {27.2, 18.5}, skin_shade, 1.6);
  p.line({21.7, 22}, {21.5, 28.5}, skin_shade, 1.6);
  p.line({24.3, 22}, {24.5, 28.5}, skin_shade, 1.6);
  // The dress is drawn after the limbs to hide where they join: the legs begin at 22 and its hem
  // is at 23.
  p.polygon({{19.6, 10.5}, {26.4, 10.5}, {25.4, 16}, {27.4, 23}, {18.6, 23}, {20.6, 16}},
            linear(rgb(0xFFF8EC), rgb(0xBFB49C), {19, 10}, {27, 23}));
  p.rect(21, 29, 22, 29, rgb(0xC02828));
  p.rect(24, 29, 25, 29, rgb(0xC02828));
  p.pixel(22, 6, rgb(0x3A2010));
  p.pixel(24, 6, rgb(0x3A2010));
}

void icon_soldier(Painter& p) {
  box(p, 2, 2, 29, 29, linear(rgb(0x5E5E5E), rgb(0x1E1E1E), {0, 2}, {0, 29}), rgb(0x0C0C0C));
  p.rect(2, 2, 28, 2, rgb(0x808080));
  p.rect(2, 2, 2, 28, rgb(0x707070));
  // The sight: a red ring with its four ticks.
  const Shade red = linear(rgb(0xFF6050), rgb(0x900000), {5, 5}, {27, 27});
  p.shape(
      [](Mask& m) {
        // The smaller ellipse punches the hole that makes a ring. The ticks follow it, so cutting
        // the hole cannot trim their inner ends.
        m.ellipse(5, 5, 27, 27);
        m.ellipse(7, 7, 25, 25, false);
        m.line({16, 3}, {16, 7});
        m.line({16, 26}, {16, 29});
        m.line({3, 16}, {7, 16});
        m.line({25, 16}, {29, 16});
      },
      red);
  // Serif capitals, white with a black drop shadow.
  const std::vector<std::vector<std::string>> letters{
      {".###.", "#...#", "#....", ".###.", "....#", "#...#", ".###."},
      {".", ".", ".", ".", ".", ".", "#"},
      {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},
      {".", ".", ".", ".", ".", ".", "#"},
      {"#####", ".#..#", ".#...", ".###.", ".#...", ".#...", "###.."},
  };
  // The glyphs are joined row by row with one blank column between them: 5 + 1 + 1 + 1 + 5 + 1 + 1
  // + 1 + 5 = 21 columns. Each glyph needs seven rows of equal width, or the letters after it
  // shift.
  std::vector<std::string> line1(7);
  for (std::size_t i = 0; i < letters.size(); ++i)
    for (std::size_t r = 0; r < 7; ++r) line1[r] += (i ? " " : "") + letters[i][r];
  std::vector<std::string> line2;
  // Two capital I's with serifs, 14 columns by 9 rows; the first and last rows are the serifs.
  for (int r = 0; r < 9; ++r) line2.push_back(r == 0 || r == 8 ? "######  ######" : "  ##      ##  ");
  // The black copy goes one pixel right and down and must come first, so that the white one covers
  // all but the shadow.
  auto stamp = [&p](const std::vector<std::string>& rows, int x, int y) {
    // These pointers borrow the strings in rows, which outlive both calls to pixels().
    std::vector<const char*> raw;
    for (const auto& r : rows) raw.push_back(r.c_str());
    p.pixels(x + 1, y + 1, raw, "#", {kBlack});
    p.pixels(x, y, raw, "#", {kWhite});
  };
  stamp(line1, 5, 8);
  stamp(line2, 9, 17);
}

void icon_documents(Painter& p) {
  const Rgb outline = rgb(0x3A2A00);
  // The back of the folder comes first, then the rear sheet, the front sheet and the flap, each
  // hiding the lower part of what stands behind it.
  p.polygon({{3, 7}, {11, 7}, {13, 9}, {27, 9}, {27, 27}, {3, 27}}, linear(rgb(0xE8C448), rgb(0x9C7406), {3, 7}, {27, 27}), outline);
  // Papers standing in the folder.
  box(p, 11, 2, 24, 20, linear(rgb(0xF0F0F4), rgb(0xC8C8D0), {11, 2}, {24, 20}), rgb(0x70707A));
  // The front sheet reaches 20, so the rear one's writing shows only to the right of that. The
  // front sheet's outline later lands on column 21.
  for (int v = 5; v <= 9; v += 2) p.rect(21, v, 23, v, rgb(0x9898B0));
  box(p, 7, 4, 20, 21, linear(kWhite, rgb(0xD8D8E0), {7, 4}, {20, 21}), rgb(0x606068));
  for (int v = 7; v <= 12; v += 2) p.rect(9, v, 18, v, rgb(0x8888A8));
  p.rect(9, 14, 14, 14, rgb(0x8888A8));
  // The front flap falling open towards us.
  p.polygon({{6, 14}, {30.5, 14}, {26.5, 31}, {1.5, 31}}, linear(rgb(0xFFF4A8), rgb(0xD8A418), {0, 14}, {0, 31}), outline);
  p.rect(6, 14, 30, 14, rgb(0xFFFFDC));
}

void icon_date_game(Painter& p) {
  p.ellipse(2, 2, 29, 29, radial(rgb(0x4A6EE0), rgb(0x080E44), {11, 10}, 22), rgb(0x040824));
  const Shade pale = linear(rgb(0xEEF2FA), rgb(0x8494B4), {9, 0}, {26, 0});
  // Both figures share one mask, so the pale gradient crosses the pair as if they were a single
  // cut-out.
  p.shape(
      [](Mask& m) {
        // A grown-up ...
        m.ellipse(12, 5, 16, 9);
        m.rect(13, 10, 15, 10);
        m.polygon({{11.5, 10.5}, {16.5, 10.5}, {17, 20}, {11, 20}});
        m.rect(11.5, 20, 13.4, 26);
        m.rect(14.6, 20, 16.5, 26);
        m.line({11.3, 11.5}, {9.8, 18.5}, 1.6);
        // This arm ends at (19.5, 18.2) and the child's at (19.5, 19), close enough for the hands
        // to meet.
        m.line({16.7, 11.5}, {19.5, 18.2}, 1.6);
        // ... holding a child's hand.
        m.ellipse(21, 13, 24, 16);
        m.polygon({{20.5, 16.8}, {24.5, 16.8}, {25, 22.5}, {20, 22.5}});
        m.rect(20.6, 22, 21.8, 26);
        m.rect(23.2, 22, 24.4, 26);
        m.line({20.4, 17.4}, {19.5, 19}, 1.4);
        m.line({24.6, 17.4}, {25.4, 21}, 1.4);
      },
      pale);
  // At full size the legs round to end at column 13 and begin at 15. Column 14 between them gets
  // the dark end of the gradient.
  p.rect(14, 20, 14, 25, rgb(0x8494B4));
}

namespace {

// A tilted ring: a large oval with a thinner one cut out of it. icon_browser() draws it whole
// behind the letter, then again with front_only for the lower-left piece that passes in front. The
// colour depends on grid position alone, so the second pass matches the first.
void swoosh(Painter& p, bool front_only) {
  const Shade colour([](double u, double v) {
    // The upper-right end is gold, deepening until v = 12; the rest runs from light to dark blue
    // towards the lower right.
    if (u > 17 && v < 13) return mix(rgb(0xFFE890), rgb(0xC88A00), (v - 3) / 9);
    return mix(rgb(0x6AB4FF), rgb(0x0A44C0), (u + v - 8) / 40);
  });
  p.shape(
      [front_only](Mask& m) {
        m.polygon(oval({16, 16}, 15, 6.2, -0.62));
        m.polygon(oval({16, 16}, 12.6, 4.0, -0.62), false);
        if (front_only) m.clip([](double u, double v) { return u < 12.5 && v > 16.5; });
      },
      colour);
}

}  // namespace

void icon_browser(Painter& p) {
  swoosh(p, false);
  p.shape(
      [](Mask& m) {
        // The order builds the letter: a disc, its hole, the crossbar put back across the hole,
        // and last the gap cut under the bar on the right. Cutting the hole after the bar would
        // remove most of the bar.
        m.ellipse(6, 6, 26, 26);
        m.ellipse(10.5, 10, 21.5, 21.5, false);
        m.rect(10, 14.5, 22, 17.2);
        m.polygon({{15.5, 17.8}, {27.5, 17.8}, {27.5, 22.3}, {15.5, 20.8}}, false);
      },
      radial(rgb(0xA8DEFF), rgb(0x0838A8), {11, 9}, 21), rgb(0x001A66));
  swoosh(p, true);
}

void icon_browser_small(Canvas& c, int x, int y) {
  // Shrunk from the big one the letter closes up, so it is drawn by hand.
  Painter p(c, x, y, 16, 16);
  // Each letter picks the ink at the same place in the key string, so k is the first ink and o the
  // eighth. Dots are not in the key and leave the taskbar showing through.
  p.pixels(0, 0,
           {
               "............ggg.",
               ".....kkkkk..gooo",
               "...kkWWLLLkk..o.",
               "..kWWLLLLLLBk...",
               ".kWLLkkkkkLBBk..",
               ".kLLk.....kBBk..",
               "kLLBkkkkkkkBBDk.",
               "kLBBBBBBBBBBBDk.",
               "kLBBBBBBBBBBDDk.",
               "kBBBkkkkkkkkkkk.",
               "kBBDk...........",
               "SkBDDk.....kkk..",
               "SkDDDDkkkkkDDk..",
               "SSkkDDDDDDDDk...",
               ".SSSkkkkkkkk....",
               "...SS...........",
           },
           "kWLBDSgo",
           {rgb(0x001A66), rgb(0xC8E8FF), rgb(0x78BEFF), rgb(0x2868D8), rgb(0x0A3AA0), rgb(0x3C80E8), rgb(0xFFE070),
            rgb(0xC08A00)});
}

void icon_arena(Painter& p) {
  p.shape(
      [](Mask& m) {
        // The bowl and its two outer prongs.
        m.ellipse(3, 4, 29, 27);
        // Taking a higher ellipse out of the first leaves a crescent, and the next cut removes all
        // of it down to 9.5. The prongs are added afterwards because they rise above that line.
        m.ellipse(7, 0, 25, 21, false);
        m.rect(3, 0, 29, 9.5, false);
        m.polygon({{3.5, 14}, {5.5, 4}, {9.5, 11.5}});
        m.polygon({{28.5, 14}, {26.5, 4}, {22.5, 11.5}});
        // The long middle prong, through the bowl to a point below.
        m.polygon({{16, 1}, {18.6, 9}, {18.6, 19}, {16, 31}, {13.4, 19}, {13.4, 9}});
      },
      Shade([](double u, double v) {
        // The red is lightest at u = 13, just left of the middle, and is strongest 14 units to
        // either side. The next line darkens it towards the bottom.
        const Rgb top = mix(rgb(0xFF6A50), rgb(0xE01000), std::abs(u - 13) / 14);
        return mix(top, rgb(0x6A0000), (v - 2) / 30);
      }),
      rgb(0x2A0000));
  p.line({15, 4}, {15, 22}, rgb(0xFF9A80));
}

void icon_photo(Painter& p) {
  // The dark red frame, bevelled.
  box(p, 1, 1, 30, 30, rgb(0x761010));
  p.rect(1, 1, 30, 1, rgb(0xA83030));
  p.rect(1, 1, 1, 30, rgb(0xA83030));
  p.rect(1, 30, 30, 30, rgb(0x3A0000));
  // Starting at 2 keeps the top-right corner light, so the two bevel colours change over there.
  p.rect(30, 2, 30, 30, rgb(0x3A0000));
  box(p, 3, 3, 28, 28, rgb(0x2A0404));
  box(p, 4, 4, 27, 27, radial(rgb(0xA4A4A4), rgb(0x545454), {16, 16}, 16));
  // The eye, close up.
  p.line({6, 9}, {11, 6.2}, rgb(0x303030), 1.6);
  p.line({11, 6.2}, {21, 6.2}, rgb(0x303030), 1.6);
  p.line({21, 6.2}, {26, 9}, rgb(0x303030), 1.6);
  Poly almond;
  // The upper lid runs left to right from (5, 16) to (27, 16), peaking at (16, 9).
  for (int i = 0; i <= 24; ++i) almond.push_back({5 + 22.0 * i / 24, 16 - 7 * std::sin(kPi * i / 24)});
  // The lower lid runs back from 23 to 1, leaving out both corners because the upper lid already
  // holds them. Its lowest point is (16, 21.5).
  for (int i = 23; i >= 1; --i) almond.push_back({5 + 22.0 * i / 24, 16 + 5.5 * std::sin(kPi * i / 24)});
  p.polygon(almond, radial(rgb(0xF0F0F0), rgb(0xA0A0A0), {15, 14}, 12), rgb(0x1A1A1A));
  p.shape(
      [&almond](Mask& m) {
        m.ellipse(11, 10, 21, 20);
        // Cuts the iris to the eye's opening. The numbers repeat the curves of the almond above,
        // so change both together.
        m.clip([&almond](double u, double v) {
          // Inside the almond: between its upper and lower lids.
          if (u <= 5 || u >= 27) return false;
          // The half-unit inset keeps the iris off the lids: at u = 16 the sine is 1 and v may run
          // from 9.5 to 21.
          const double s = std::sin(kPi * (u - 5) / 22);
          return v > 16 - 7 * s + 0.5 && v < 16 + 5.5 * s - 0.5;
        });
      },
      radial(rgb(0xB0B0B0), rgb(0x3C3C3C), {15, 14}, 6.5));
  p.ellipse(14, 13, 18, 17, kBlack);
  // The glint has to follow the pupil, which would otherwise cover it.
  p.rect(14, 13, 15, 13, kWhite);
  p.pixel(14, 14, rgb(0xD0D0D0));
}

void icon_dungeon(Painter& p) {
  // Flames licking up at the right.
  p.polygon({{18, 31}, {19.5, 20}, {22.5, 11}, {24, 17}, {26, 5}, {27.5, 13}, {30.5, 8}, {29.5, 19}, {31, 24}, {30.5, 31}},
            linear(rgb(0xFF8A10), rgb(0xB01800), {0, 31}, {0, 5}));
  p.polygon({{21, 31}, {22, 23}, {24.5, 16}, {25.8, 21}, {28, 13.5}, {28.6, 22}, {29.6, 31}},
            linear(rgb(0xFFFA90), rgb(0xFF9A10), {0, 31}, {0, 14}));
  // Red hair standing up in spikes round the face.
  p.polygon({{4, 28}, {3, 17}, {1.5, 8}, {6, 11}, {7, 3}, {10, 8}, {13, 1}, {15, 7}, {18, 2}, {19, 8}, {23.5, 5}, {21.5, 12},
             {24, 18}, {22, 28}},
            linear(rgb(0xFF6030), rgb(0x8A0C00), {4, 2}, {20, 28}), rgb(0x2A0000));
  // The face covers the middle of the hair and leaves the spikes round it. The next polygon brings
  // a fringe back over the forehead.
  p.ellipse(6, 9, 20, 29, linear(rgb(0xF4C898), rgb(0x9A5A36), {6, 0}, {20, 0}), rgb(0x2A0C00));
  p.polygon({{6, 9}, {20, 9}, {19, 12}, {13, 10.5}, {7, 12}}, rgb(0xC02000));
  // A scowl: brows down to the nose, glowing eyes, a snarl.
  p.line({7.5, 13.5}, {12, 15.5}, kBlack, 1.5);
  p.line({18.5, 13.5}, {14, 15.5}, kBlack, 1.5);
  p.rect(9, 17, 11, 17, rgb(0xFFFF60));
  p.rect(15, 17, 17, 17, rgb(0xFFFF60));
  p.pixel(10, 17, kWhite);
  p.pixel(16, 17, kWhite);
  p.line({13, 18}, {12.5, 21}, rgb(0x8A4426));
  p.polygon({{9.5, 23}, {16.5, 23}, {15, 26.5}, {11, 26.5}}, rgb(0x4A0000));
  // Upper teeth on every second unit leave dark gaps; the lower row is unbroken.
  for (int u = 10; u <= 16; u += 2) p.pixel(u, 23, rgb(0xF4F0E0));
  p.rect(11, 26, 15, 26, rgb(0xE8E4D0));
}

void icon_bin(Painter& p) {
  // The light is fitted to the bin's width at the top, 7 to 25. The rim is drawn after the body to
  // cover its straight upper edge, and the dark opening goes inside the rim.
  p.polygon({{7, 9}, {25, 9}, {23, 31}, {9, 31}}, barrel(rgb(0x9A9A9A), rgb(0xF2F2F2), rgb(0x545454), 7, 25), kBlack);
  for (double u : {11.0, 15.0, 19.0, 22.5}) p.line({u, 11}, {u + (u - 16) * 0.08, 29}, rgb(0x8C8C8C));
  p.ellipse(5, 5, 27, 11, barrel(rgb(0xB8B8B8), kWhite, rgb(0x707070), 5, 27), kBlack);
  p.ellipse(8, 6, 24, 10, linear(rgb(0x202020), rgb(0x5A5A5A), {0, 6}, {0, 10}));
  // Three arrows chasing each other round a triangle.
  const Point a{16, 13}, b{22.5, 25}, c{9.5, 25};
  const Shade green = linear(rgb(0x60F060), rgb(0x006A00), {10, 13}, {22, 26});
  // Each pass draws one arrow along one side, a to b, b to c, c to a, so that they all turn the
  // same way.
  for (auto [from, to] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) {
    // Gives the point a fraction t of the way along the side, 0 at its start and 1 at its end.
    auto at = [&](double t) { return Point{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}; };
    const double dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
    // A unit vector square to the side, used to spread the arrowhead to both sides of it.
    const Point n{-dy / len, dx / len};
    // The shaft runs on to 0.62, past the head's base at 0.58, so no gap can open between them. On
    // the side from b to c, 13 units long, the tip is at u = 22.5 - 11.7 = 10.8 and the base at
    // 14.96.
    const Point tip = at(0.9), base = at(0.58);
    p.shape(
        [&](Mask& m) {
          m.line(at(0.14), at(0.62), 2.0);
          m.polygon({tip, {base.x + 2.6 * n.x, base.y + 2.6 * n.y}, {base.x - 2.6 * n.x, base.y - 2.6 * n.y}});
        },
        green, rgb(0x003A00));
  }
}

void shortcut_arrow(Painter& p) {
  // Ten rows from 22 end on 31, the last row of the grid. Every character has an ink, so the mark
  // hides the picture beneath it completely.
  p.pixels(0, 22,
           {
               "##########",
               "#wwwwwwww#",
               "#www####w#",
               "#wwww###w#",
               "#www####w#",
               "#ww###w#w#",
               "#w###wwww#",
               "#w##wwwww#",
               "#wwwwwwww#",
               "##########",
           },
           "#w", {kBlack, kWhite});
}

void flag(Canvas& c, int x0, int y0, int w, int h) {
  // The panes ride a one-pixel wave; any more breaks them apart this small.
  const int rows = h - 1, split_x = (w - 1) / 2, split_y = (rows - 1) / 2;
  for (int x = 0; x < w; ++x) {
    // The sine is squeezed into 0 to 1 and rounded, so a column either stays or drops one pixel.
    // The width must be more than 1, as w - 1 is the divisor.
    const int off = int(std::lround(0.5 + 0.5 * std::sin(0.6 + 2 * kPi * x / (w - 1))));
    for (int r = 0; r < rows; ++r) {
      // The border and the cross between the panes are black and move with the wave, since r
      // counts rows within the flag.
      const bool edge = x == 0 || x == w - 1 || x == split_x || r == 0 || r == rows - 1 || r == split_y;
      const bool top = r < split_y, left = x < split_x;
      const Rgb pane = top ? (left ? kFlagRed : kFlagGreen) : (left ? kFlagBlue : kFlagYellow);
      c.put(x0 + x, y0 + off + r, edge ? kBlack : pane);
    }
  }
}

void flag(Canvas& c, int x, int y) { flag(c, x, y, 16, 14); }

void tray_schedule(Canvas& c, int x, int y) {
  Painter p(c, x, y, 16, 16);
  box(p, 1, 1, 10, 10, kWhite, kBlack);
  p.rect(1, 1, 10, 2, kNavy);
  // The days start at 4, below the navy heading, and leave a blank pixel between neighbours.
  for (int v = 4; v <= 9; v += 2)
    for (int u = 2; u <= 9; u += 2) p.pixel(u, v, rgb(0x2050FF));
  // The alarm clock in front of it.
  p.ellipse(5, 4, 8, 7, rgb(0xD01010), kBlack);
  p.ellipse(12, 4, 14, 7, rgb(0xD01010), kBlack);
  // The clock's body follows the two bells and overlaps their lower parts.
  p.ellipse(6, 6, 14, 14, radial(rgb(0xFF5A4A), rgb(0x8A0000), {8, 8}, 8), kBlack);
  p.ellipse(8, 8, 12, 12, kWhite);
  p.rect(10, 8, 10, 10, kBlack);
  p.rect(10, 10, 11, 10, kBlack);
  p.pixel(7, 15, kBlack);
  p.pixel(13, 15, kBlack);
}

void tray_language(Canvas& c, int x, int y) {
  c.fill_rect(x, y, x + 15, y + 15, kNavy);
  Painter p(c, x, y, 16, 16);
  // The rows differ in length, which is fine because each is read to its own end. The longest has
  // ten characters and reaches from column 3 to 12.
  p.pixels(3, 4,
           {
               "####.....",
               "#...#....",
               "#...#.#..#",
               "####..#..#",
               "#.#...#..#",
               "#..#..#..#",
               "#...#..###",
           },
           "#", {kWhite});
}

void tray_speaker(Canvas& c, int x, int y) {
  Painter p(c, x, y, 16, 16);
  const Shade yellow = linear(rgb(0xFFFF9A), rgb(0xC09800), {0, 2}, {9, 14});
  // The magnet and the cone share one mask, so a single black outline runs round both.
  p.shape(
      [](Mask& m) {
        m.rect(1, 6, 3, 10);
        m.polygon({{3.5, 5.5}, {8.5, 1.5}, {8.5, 14.5}, {3.5, 10.5}});
      },
      yellow, kBlack);
  const Rgb grey = rgb(0x8A8A8A);
  // The inner sound wave, symmetrical about row 8 like the larger one after it.
  for (auto [u, v] : {std::pair{11, 6}, {12, 7}, {12, 8}, {12, 9}, {11, 10}}) p.pixel(u, v, grey);
  for (auto [u, v] : {std::pair{13, 3}, {14, 4}, {14, 5}, {15, 6}, {15, 7}, {15, 8}, {15, 9}, {15, 10}, {14, 11}, {14, 12}, {13, 13}})
    p.pixel(u, v, grey);
}

}  // namespace artgen::desk
