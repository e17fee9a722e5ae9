/*
 * Turns UTF-8 text into calls of a plot callback for the inked pixels, by two routes that share
 * the decoder and the gap spreading. Screen text is looked up in a table of fixed bitmaps, laid
 * out as glyphs and gaps, fitted to a width if one is asked for, then plotted. Banner text is
 * stroked into one mask per letter, the ink is measured, and the gaps take up what is left of the
 * target width. Both routes look up every character before plotting, so an unknown one throws with
 * nothing drawn.
 */
#include "pixel_font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <map>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "indexed_image.h"

namespace artgen::font {
namespace {

constexpr int kRows = kCapHeight + kDescent;
constexpr int kLetterGap = 1;
// A space adds this width plus one more letter gap, so a single space parts two glyphs by 1 + 2 +
// 1 = 4 columns.
constexpr int kSpaceWidth = 2;

// The width is that of the longest row; rows may be shorter or empty, and what they lack counts as
// blank.
struct Glyph {
  int width = 0;
  std::array<std::string, kRows> rows;  // '#' is ink
  // The length test lets callers scan the full width over short rows. It guards the right end
  // only: x must not be negative and y must lie in 0..kRows - 1.
  bool ink(int x, int y) const { return x < int(rows[std::size_t(y)].size()) && rows[std::size_t(y)][std::size_t(x)] == '#'; }
};

// Rows from the capitals' top; row 8 is the baseline, rows 9 and 10 the
// descenders. Lower case stands on rows 3..8.
const std::map<char32_t, Glyph>& glyphs() {
  // Built once, on first use, and never changed afterwards, so references and pointers to its
  // glyphs stay good for the whole run.
  static const std::map<char32_t, Glyph> table = [] {
    std::map<char32_t, Glyph> t;
    auto add = [&t](char32_t c, std::initializer_list<const char*> rows) {
      // The rows go into a fixed array of kRows entries, so a longer list would write past its end
      // and a shorter one would leave the lower rows blank.
      if (rows.size() != std::size_t(kRows)) throw std::logic_error("glyph with the wrong row count");
      Glyph g;
      std::size_t i = 0;
      for (const char* r : rows) {
        g.rows[i++] = r;
        g.width = std::max(g.width, int(std::string_view(r).size()));
      }
      t[c] = g;
    };
    // Latin capitals.
    add(U'A', {"...#...", "..#.#..", "..#.#..", ".#...#.", ".#...#.", ".#####.", "#.....#", "#.....#", "#.....#", "", ""});
    add(U'D', {"####..", "#...#.", "#....#", "#....#", "#....#", "#....#", "#....#", "#...#.", "####..", "", ""});
    add(U'E', {"####", "#...", "#...", "#...", "###.", "#...", "#...", "#...", "####", "", ""});
    add(U'F', {"####", "#...", "#...", "#...", "###.", "#...", "#...", "#...", "#...", "", ""});
    add(U'G', {".####.", "#....#", "#.....", "#.....", "#..###", "#....#", "#....#", "#...##", ".###.#", "", ""});
    add(U'H', {"#....#", "#....#", "#....#", "#....#", "######", "#....#", "#....#", "#....#", "#....#", "", ""});
    add(U'I', {"#", "#", "#", "#", "#", "#", "#", "#", "#", "", ""});
    add(U'Q', {"..###..", ".#...#.", "#.....#", "#.....#", "#.....#", "#.....#", "#...#.#", ".#...#.", "..###.#", "......#", ""});
    add(U'S', {".####.", "#....#", "#.....", "#.....", ".####.", ".....#", ".....#", "#....#", ".####.", "", ""});
    add(U'T', {"#######", "...#...", "...#...", "...#...", "...#...", "...#...", "...#...", "...#...", "...#...", "", ""});
    // Latin lower case.
    add(U'a', {"", "", "", ".###.", "....#", ".####", "#...#", "#...#", ".####", "", ""});
    add(U'd', {"....#", "....#", "....#", ".####", "#...#", "#...#", "#...#", "#...#", ".####", "", ""});
    add(U'e', {"", "", "", ".###.", "#...#", "#####", "#....", "#...#", ".###.", "", ""});
    add(U'f', {".##", "#..", "#..", "###", "#..", "#..", "#..", "#..", "#..", "", ""});
    add(U'g', {"", "", "", ".####", "#...#", "#...#", "#...#", "#...#", ".####", "....#", ".###."});
    add(U'h', {"#....", "#....", "#....", "####.", "#...#", "#...#", "#...#", "#...#", "#...#", "", ""});
    add(U'i', {"", "#", "", "#", "#", "#", "#", "#", "#", "", ""});
    add(U'k', {"#...", "#...", "#...", "#..#", "#.#.", "##..", "#.#.", "#..#", "#..#", "", ""});
    add(U'l', {"#", "#", "#", "#", "#", "#", "#", "#", "#", "", ""});
    add(U'm', {"", "", "", "###.##.", "#..#..#", "#..#..#", "#..#..#", "#..#..#", "#..#..#", "", ""});
    add(U'n', {"", "", "", "####.", "#...#", "#...#", "#...#", "#...#", "#...#", "", ""});
    add(U'o', {"", "", "", ".###.", "#...#", "#...#", "#...#", "#...#", ".###.", "", ""});
    add(U'p', {"", "", "", "###.", "#..#", "#..#", "#..#", "#..#", "###.", "#...", "#..."});
    add(U'r', {"", "", "", "#.#", "##.", "#..", "#..", "#..", "#..", "", ""});
    add(U's', {"", "", "", ".###", "#...", "##..", "..##", "...#", "###.", "", ""});
    add(U't', {"", ".#.", ".#.", "###", ".#.", ".#.", ".#.", ".#.", "..#", "", ""});
    add(U'u', {"", "", "", "#...#", "#...#", "#...#", "#...#", "#...#", ".####", "", ""});
    add(U'x', {"", "", "", "#..#", "#..#", ".##.", ".##.", "#..#", "#..#", "", ""});
    // Digits and points.
    add(U'0', {".####.", "#....#", "#....#", "#....#", "#....#", "#....#", "#....#", "#....#", ".####.", "", ""});
    add(U'3', {".####.", "#....#", ".....#", ".....#", "..###.", ".....#", ".....#", "#....#", ".####.", "", ""});
    add(U'6', {"..###.", ".#....", "#.....", "#.....", "#####.", "#....#", "#....#", "#....#", ".####.", "", ""});
    add(U'.', {"", "", "", "", "", "", "", "", "#", "", ""});
    // Cyrillic capitals.
    t[U'А'] = t[U'A'];
    add(U'В', {"####.", "#...#", "#...#", "#...#", "####.", "#...#", "#...#", "#...#", "####.", "", ""});
    add(U'З', {".####.", "#....#", ".....#", ".....#", "..###.", ".....#", ".....#", "#....#", ".####.", "", ""});
    add(U'М', {"#......#", "##....##", "##....##", "#.#..#.#", "#.#..#.#", "#..##..#", "#..##..#", "#......#", "#......#", "", ""});
    add(U'П', {"######", "#....#", "#....#", "#....#", "#....#", "#....#", "#....#", "#....#", "#....#", "", ""});
    add(U'Ф', {"....#....", "..#####..", ".#..#..#.", "#...#...#", "#...#...#", "#...#...#", ".#..#..#.", "..#####..", "....#....", "", ""});
    add(U'Ж', {"#...#...#", ".#..#..#.", "..#.#.#..", "..#.#.#..", "...###...", "..#.#.#..", ".#..#..#.", ".#..#..#.", "#...#...#", "", ""});
    // Cyrillic lower case.
    t[U'а'] = t[U'a'];
    // Letters that look alike share one bitmap by copy. The Latin one must be added first:
    // operator[] on a missing key would quietly make a glyph of width 0 without ink.
    t[U'е'] = t[U'e'];
    t[U'о'] = t[U'o'];
    add(U'р', {"", "", "", "####.", "#...#", "#...#", "#...#", "#...#", "####.", "#....", "#...."});
    add(U'б', {"..###", ".#...", "#....", "####.", "#...#", "#...#", "#...#", "#...#", ".###.", "", ""});
    add(U'в', {"", "", "", "####.", "#...#", "####.", "#...#", "#...#", "####.", "", ""});
    add(U'г', {"", "", "", "####", "#...", "#...", "#...", "#...", "#...", "", ""});
    add(U'д', {"", "", "", ".####.", ".#..#.", ".#..#.", ".#..#.", "#...#.", "######", "#....#", "#....#"});
    add(U'и', {"", "", "", "#...#", "#..##", "#.#.#", "#.#.#", "##..#", "#...#", "", ""});
    add(U'й', {"#...#", ".###.", "", "#...#", "#..##", "#.#.#", "#.#.#", "##..#", "#...#", "", ""});
    add(U'к', {"", "", "", "#...#", "#..#.", "###..", "#..#.", "#...#", "#...#", "", ""});
    add(U'л', {"", "", "", "..###", ".#..#", ".#..#", ".#..#", ".#..#", "#...#", "", ""});
    add(U'м', {"", "", "", "#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "", ""});
    add(U'н', {"", "", "", "#...#", "#...#", "#####", "#...#", "#...#", "#...#", "", ""});
    add(U'п', {"", "", "", "#####", "#...#", "#...#", "#...#", "#...#", "#...#", "", ""});
    add(U'с', {"", "", "", ".###", "#...", "#...", "#...", "#...", ".###", "", ""});
    add(U'т', {"", "", "", "#####", "..#..", "..#..", "..#..", "..#..", "..#..", "", ""});
    add(U'у', {"", "", "", "#...#", "#...#", ".#.#.", ".#.#.", "..#..", "..#..", ".#...", "#...."});
    add(U'ч', {"", "", "", "#...#", "#...#", "#...#", ".####", "....#", "....#", "", ""});
    add(U'ш', {"", "", "", "#..#..#", "#..#..#", "#..#..#", "#..#..#", "#..#..#", "#######", "", ""});
    add(U'ы', {"", "", "", "#....#", "#....#", "###..#", "#..#.#", "#..#.#", "###..#", "", ""});
    add(U'ь', {"", "", "", "#....", "#....", "####.", "#...#", "#...#", "####.", "", ""});
    add(U'ю', {"", "", "", "#..###.", "#.#...#", "###...#", "#.#...#", "#.#...#", "#..###.", "", ""});
    add(U'я', {"", "", "", ".####", "#...#", "#...#", ".####", ".#..#", "#...#", "", ""});
    return t;
  }();
  return table;
}

const Glyph& glyph(char32_t c) {
  const auto it = glyphs().find(c);
  if (it == glyphs().end()) throw std::invalid_argument("the screen font has no glyph U+" + std::to_string(unsigned(c)));
  return it->second;
}

// A line of text as inked glyphs and the gaps between them; a space belongs
// to the gap it stands in.
struct Layout {
  // Points into the static table, so a Layout may be copied or outlive the text it came from.
  std::vector<const Glyph*> glyphs;
  // One entry fewer than there are glyphs, or none for empty text.
  std::vector<int> gaps;  // gaps[i] lies after glyphs[i]
  // Runs parallel to gaps: true where at least one space stood. justify uses it to treat the two
  // kinds of gap differently.
  std::vector<bool> word_gap;
};

// A gap is recorded only when the next glyph arrives and another came before it. Leading and
// trailing spaces therefore vanish, and the line starts and ends with a glyph.
Layout lay_out(std::string_view utf8) {
  Layout l;
  int pending_spaces = 0;
  for (char32_t c : decode_utf8(utf8)) {
    if (c == U' ') {
      ++pending_spaces;
      continue;
    }
    if (!l.glyphs.empty()) {
      // No space gives 1 column, one space 4, two spaces 7.
      const int gap = kLetterGap + pending_spaces * (kSpaceWidth + kLetterGap);
      l.gaps.push_back(gap);
      l.word_gap.push_back(pending_spaces > 0);
    }
    pending_spaces = 0;
    l.glyphs.push_back(&glyph(c));
  }
  return l;
}

// Bold ink is one column wider per glyph, because draw_text plots it again one column to the
// right. "Hi" takes 6 + 1 + 1 = 8 columns, or 10 in bold.
int ink_width(const Layout& l, bool bold) {
  int w = 0;
  for (const Glyph* g : l.glyphs) w += g->width + (bold ? 1 : 0);
  for (int gap : l.gaps) w += gap;
  return w;
}

// Spread `extra` columns over the chosen gaps as evenly as they go.
void spread(std::vector<int>& gaps, const std::vector<std::size_t>& which, int extra) {
  const int n = int(which.size());
  // Each gap gets the difference of two running totals, so the shares add up to exactly `extra`
  // despite the integer division. Five columns over three gaps give 1, 2, 2; a negative `extra`
  // works the same way. With no gaps chosen the loop does not run, so nothing divides by zero.
  for (int i = 0; i < n; ++i) gaps[which[std::size_t(i)]] += (i + 1) * extra / n - i * extra / n;
}

// Changes the gaps so that they total `extra` columns more, or fewer when it is negative; the
// glyphs themselves keep their width. Throws if the gaps cannot take it.
void justify(Layout& l, int extra) {
  std::vector<std::size_t> words, letters;
  for (std::size_t i = 0; i < l.gaps.size(); ++i) (l.word_gap[i] ? words : letters).push_back(i);
  if (extra < 0) {
    // Only word gaps shrink, and never below two columns.
    int room = 0;
    for (std::size_t i : words) room += l.gaps[i] - 2;
    // This test also makes the loop below end: once each word gap is down to two columns, it could
    // no longer bring `extra` to zero.
    if (room < -extra) throw std::invalid_argument("text too wide for its place");
    // Each round takes one column from each gap that can spare it, so the gaps shrink together
    // instead of the first one giving everything.
    while (extra < 0)
      for (std::size_t i : words)
        if (extra < 0 && l.gaps[i] > 2) --l.gaps[i], ++extra;
    return;
  }
  // Word gaps may grow by two before the letters move apart.
  const int to_words = std::min(extra, 2 * int(words.size()));
  // With one word gap and 7 columns to place, the word gap takes 2 and the letter gaps share the
  // other 5.
  if (!words.empty()) spread(l.gaps, words, to_words);
  extra -= to_words;
  // Where each word is a single letter there are no letter gaps, so the word gaps take the rest as
  // well. With no gaps at all, as for one letter or empty text, any widening throws.
  if (extra > 0 && !letters.empty()) spread(l.gaps, letters, extra);
  else if (extra > 0 && !words.empty()) spread(l.gaps, words, extra);
  else if (extra > 0) throw std::invalid_argument("a single letter cannot be widened");
}

}  // namespace

// The high bits of the first byte tell how many continuation bytes follow, and each of those adds
// six bits. The bytes D0 90 give 0x10, then 0x10 << 6 | 0x10 = 0x410.
std::u32string decode_utf8(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    // Catches a byte that cannot start a character and a sequence cut off by the end of the text,
    // so the reads below stay inside it.
    if (extra < 0 || i + std::size_t(extra) >= text.size()) throw std::invalid_argument("bad UTF-8 in a label");
    // The mask keeps the payload of the first byte: five bits with one byte to follow, four with
    // two, three with three.
    char32_t c = extra == 0 ? b : char32_t(b & (0x3F >> extra));
    for (int k = 1; k <= extra; ++k) {
      const unsigned char cont = static_cast<unsigned char>(text[i + std::size_t(k)]);
      if ((cont >> 6) != 2) throw std::invalid_argument("bad UTF-8 in a label");
      c = (c << 6) | (cont & 0x3F);
    }
    out.push_back(c);
    i += std::size_t(extra) + 1;
  }
  return out;
}

int text_width(std::string_view utf8, bool bold) { return ink_width(lay_out(utf8), bold); }

// Lays the text out, fits it if asked, then walks the glyphs from left to right. Ink can reach
// kRows rows down from `top`.
void draw_text(const Plot& plot, int left, int top, std::string_view utf8, int width, bool bold) {
  Layout l = lay_out(utf8);
  // The difference may be negative, which asks justify to tighten the word gaps. It must be
  // measured with the same `bold`, or the ink would miss the asked width.
  if (width > 0) justify(l, width - ink_width(l, bold));
  int x = left;
  for (std::size_t i = 0; i < l.glyphs.size(); ++i) {
    const Glyph& g = *l.glyphs[i];
    for (int gy = 0; gy < kRows; ++gy)
      for (int gx = 0; gx < g.width; ++gx)
        if (g.ink(gx, gy)) {
          plot(x + gx, top + gy);
          // Neighbouring ink overlaps here, so `plot` can be called twice for one pixel and has to
          // bear that.
          if (bold) plot(x + gx + 1, top + gy);
        }
    x += g.width + (bold ? 1 : 0);
    // The last glyph has no gap after it.
    if (i < l.gaps.size()) x += l.gaps[i];
  }
}

// ---------------------------------------------------------------------------
// Banner capitals: strokes on a 0..17 high box, drawn two pixels thick.

namespace {

using Stroke = std::vector<Point>;

struct BannerGlyph {
  double width;
  std::vector<Stroke> strokes;
};

// Runs clockwise from the top in 20 steps. The 21st point falls on the first and closes the curve,
// which spans rows 0.5 to 16.5 like the other letters.
Stroke oval(double cx, double rx) {
  Stroke s;
  for (int i = 0; i <= 20; ++i) {
    const double a = i * 2 * std::numbers::pi / 20;
    s.push_back({cx + rx * std::sin(a), 8.5 - 8.0 * std::cos(a)});
  }
  return s;
}

// Knows only the characters listed here, so a new banner text may need new strokes. Spaces must be
// dropped by the caller, since they would throw.
const BannerGlyph& banner_glyph(char32_t c) {
  static const std::map<char32_t, BannerGlyph> table{
      {U'W', {13, {{{0, 0.5}, {3.2, 16.5}, {6.5, 5}, {9.8, 16.5}, {13, 0.5}}}}},
      {U'I', {0, {{{0, 0.5}, {0, 16.5}}}}},
      {U'N', {9, {{{0, 16.5}, {0, 0.5}, {9, 16.5}, {9, 0.5}}}}},
      {U'D', {9.5, {{{0, 0.5}, {0, 16.5}, {5, 16.5}, {8, 14.5}, {9.5, 8.5}, {8, 2.5}, {5, 0.5}, {0, 0.5}}}}},
      {U'O', {10, {oval(5, 5)}}},
      {U'0', {9, {oval(4.5, 4.5)}}},
      {U'S', {9.5, {{{9, 3}, {7, 0.5}, {3, 0.5}, {0.5, 2.5}, {0.5, 6}, {3, 8}, {7, 9}, {9.5, 11}, {9.5, 14}, {7, 16.5}, {3, 16.5}, {0, 14}}}}},
      {U'3', {9.5, {{{0.3, 3}, {3, 0.5}, {7, 0.5}, {9, 2.5}, {9, 6}, {7, 8}, {4, 8.3}, {7, 8.7}, {9.5, 11}, {9.5, 14}, {7, 16.5}, {3, 16.5}, {0, 14}}}}},
      {U'M', {12, {{{0, 16.5}, {0, 0.5}, {6, 11}, {12, 0.5}, {12, 16.5}}}}},
      {U'X', {10, {{{0, 0.5}, {10, 16.5}}, {{10, 0.5}, {0, 16.5}}}}},
      {U'1', {4, {{{0, 4}, {3.5, 0.5}, {3.5, 16.5}}}}},
      {U'6', {9.5, {{{8.5, 2}, {6, 0.5}, {3, 0.5}, {0.3, 4}, {0, 9}, {0.5, 13.5}, {3, 16.5}, {7, 16.5}, {9.5, 13.5}, {9.5, 10.5}, {7, 8}, {3, 8}, {0.3, 10}}}}},
      {U'B', {9.5, {{{0, 16.5}, {0, 0.5}, {6, 0.5}, {8.5, 2.5}, {8.5, 6}, {6, 8.3}, {0, 8.3}}, {{6, 8.3}, {9.5, 10.5}, {9.5, 14}, {7, 16.5}, {0, 16.5}}}}},
      {U'A', {11, {{{0, 16.5}, {5.5, 0.5}, {11, 16.5}}, {{2.3, 11}, {8.7, 11}}}}},
      {U'G', {10, {{{10, 3.5}, {8, 0.5}, {4, 0.5}, {1, 3.5}, {0, 8.5}, {1, 13.5}, {4, 16.5}, {8, 16.5}, {10, 14}, {10, 9.5}, {6, 9.5}}}}},
      {U'P', {9.5, {{{0, 16.5}, {0, 0.5}, {6, 0.5}, {9, 2.5}, {9.5, 5.5}, {8, 8}, {5.5, 9}, {0, 9}}}}},
  };
  const auto it = table.find(c);
  if (it == table.end()) throw std::invalid_argument("the banner has no capital U+" + std::to_string(unsigned(c)));
  return it->second;
}

// A steady hand wobbles a little; the same wobble every build.
double wobble(int letter, int point, int axis) {
  // Keeps the fraction of a large sine value, which looks random yet depends on the arguments
  // alone. The result lies from -0.5 up to, but not including, 0.5.
  const double s = std::sin(letter * 12.9898 + point * 78.233 + axis * 37.719) * 43758.5453;
  return (s - std::floor(s)) - 0.5;
}

struct Inked {
  // A placeholder that ink_letter replaces with a mask of the letter's own size.
  IndexedImage mask{1, 1, 2};
  int left = 0, right = 0;  // ink columns in the mask
};

// Draws one letter into its own mask and measures where the ink really fell. `letter` is the
// position in the text and feeds the wobble, so a repeated letter comes out a little different
// each time.
Inked ink_letter(const BannerGlyph& g, double stretch, int letter) {
  // The six spare columns leave three on each side for the pen's thickness, the tilt and the
  // wander.
  const int w = int(std::ceil(g.width * stretch)) + 6;
  Inked out;
  out.mask = IndexedImage(w, kBannerHeight, 2);
  const double tilt = 0.6 * wobble(letter, 99, 2);
  const double shrink = 0.5 + 0.6 * wobble(letter, 98, 2);  // letters not all of one height
  // Counts the inner joints over all strokes of the letter, so each gets a wobble of its own.
  int seam = 0;
  for (const Stroke& s : g.strokes) {
    auto at = [&](Point q) {
      // Takes half of `shrink` off the top and half off the bottom, so the letter stays centred on
      // 8.5. A shrink of 0.5 maps 0.5 to 0.75 and 16.5 to 16.25.
      const double y = 0.5 + (q.y - 0.5) * (16.0 - std::max(0.0, shrink)) / 16.0 + std::max(0.0, shrink) * 0.5;
      // The tilt pushes the top and the bottom in opposite directions and leaves the middle in
      // place.
      return Point{3 + q.x * stretch + tilt * (8.5 - q.y) / 8.5, y};
    };
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
      // Long strokes wander a little along their length.
      const Point a = at(s[i]), b = at(s[i + 1]);
      const double len = std::hypot(b.x - a.x, b.y - a.y);
      // A segment 16 long becomes four pieces; one shorter than 8 stays whole.
      const int pieces = std::max(1, int(len / 4));
      // The unit vector across the segment. The tiny lower bound avoids a division by zero when
      // both ends coincide.
      const Point n{-(b.y - a.y) / std::max(len, 1e-9), (b.x - a.x) / std::max(len, 1e-9)};
      Point from = a;
      for (int k = 1; k <= pieces; ++k) {
        // The last piece gets no offset, so it ends exactly on b, where the next segment starts,
        // and corners stay joined.
        const double t = double(k) / pieces, d = k == pieces ? 0 : 0.55 * wobble(letter, ++seam, 3);
        Point to{a.x + (b.x - a.x) * t + d * n.x, a.y + (b.y - a.y) * t + d * n.y};
        // A wander across a stroke along the top or bottom edge could otherwise leave the letter's
        // height.
        to.y = std::clamp(to.y, 0.4, 16.6);
        out.mask.line(from, to, 1, 2.3);
        from = to;
      }
    }
  }
  // Both start outside the mask, so the first inked pixel sets them both.
  out.left = w;
  out.right = -1;
  for (int y = 0; y < kBannerHeight; ++y)
    for (int x = 0; x < w; ++x)
      if (out.mask.at(x, y)) out.left = std::min(out.left, x), out.right = std::max(out.right, x);
  return out;
}

}  // namespace

// The stretch is only an estimate, since rounding and wobble shift the ink. So the letters are
// inked first and measured, and the gaps then absorb the difference in whole columns.
void draw_banner(const Plot& plot, int left, int top, int right, std::string_view text) {
  // Words keep a wider gap than letters; the letters stretch sideways to fill
  // the place and the last column or two is taken up by the gaps.
  const std::u32string chars = decode_utf8(text);
  constexpr int kLetterSpace = 3, kWordSpace = 9;
  std::vector<const BannerGlyph*> letters;
  std::vector<bool> word_gap;
  // A flag and not a count: several spaces in a row make one word gap, and spaces at either end
  // make none.
  bool space = false;
  for (char32_t c : chars) {
    if (c == U' ') {
      space = true;
      continue;
    }
    if (!letters.empty()) word_gap.push_back(space);
    space = false;
    letters.push_back(&banner_glyph(c));
  }
  double skeleton = 0;
  for (auto* g : letters) skeleton += g->width;
  int gaps = 0;
  for (bool w : word_gap) gaps += w ? kWordSpace : kLetterSpace;
  // Both end columns count. For "WIN" in columns 0..55 the target is 56; less 6 for gaps and 6 for
  // strokes, 44 columns remain for a skeleton of 13 + 0 + 9 = 22, a stretch of 2.
  const int target = right - left + 1;
  // Each letter's ink is its skeleton plus the stroke, about two columns.
  const double stretch = (target - gaps - 2.0 * double(letters.size())) / skeleton;
  std::vector<Inked> inked;
  int width = gaps;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    inked.push_back(ink_letter(*letters[i], stretch, int(i)));
    width += inked.back().right - inked.back().left + 1;
  }
  std::vector<int> gap(word_gap.size());
  std::vector<std::size_t> words, all;
  for (std::size_t i = 0; i < gap.size(); ++i) {
    gap[i] = word_gap[i] ? kWordSpace : kLetterSpace;
    all.push_back(i);
    if (word_gap[i]) words.push_back(i);
  }
  int extra = target - width;
  // Word gaps take the difference alone while each changes by -1 to +3 columns. With two word gaps
  // that covers -2 to 6; beyond it all gaps share, so that no word gap stands out.
  if (extra >= -int(words.size()) && extra <= 3 * int(words.size()))
    spread(gap, words, extra);
  else
    spread(gap, all, extra);
  int x = left;
  for (std::size_t i = 0; i < inked.size(); ++i) {
    const Inked& in = inked[i];
    // Subtracting in.left drops the blank margin of the mask, so the first inked column lands on
    // x. As ink and gaps now add up to the target, the last letter of several ends on `right`.
    for (int y = 0; y < kBannerHeight; ++y)
      for (int mx = in.left; mx <= in.right; ++mx)
        if (in.mask.at(mx, y)) plot(x + mx - in.left, top + y);
    x += in.right - in.left + 1;
    if (i < gap.size()) x += gap[i];
  }
}

}  // namespace artgen::font
