// The parody desktop and the start menu, as the game decodes them: their
// colours, the places the computer screen relies on, and how the menu sits
// on the taskbar.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "art_fixture.h"

namespace {

using toolkit::Picture;
using toolkit::Rgb;

// Matches against these are exact, so near shades stay apart: kCell differs from kTeal in green
// alone (0x78 against 0x7F), which lets a test tell the ground inside an icon's cell from the
// desktop round it, and kSilver is one step per channel above kFace.
constexpr Rgb kTeal = 0x007F7F, kCell = 0x00787F, kWhite = 0xFFFFFF, kBlack = 0x000000;
constexpr Rgb kLight = 0xDFDFDF, kFace = 0xBFBFBF, kShadow = 0x7F7F7F, kSilver = 0xC0C0C0;
constexpr Rgb kNavy = 0x00007F, kIconColumn = 0xBFB8BF;
constexpr Rgb kRed = 0xFF0000, kBlue = 0x0000FF, kYellow = 0xFFFF00;

// A rectangle whose far corner belongs to it, so a width is x1 - x0 + 1: the range 32..63 is 32
// pixels wide. Loops over a box run with <=, and an exclusive edge has to lose one before it goes
// in.
struct Box {
  int x0, y0, x1, y1;  // inclusive
  bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
  friend bool operator==(const Box&, const Box&) = default;
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "x " << b.x0 << ".." << b.x1 << ", y " << b.y0 << ".." << b.y1;
}

std::string hex(Rgb c) {
  char s[8];
  std::snprintf(s, sizeof s, "#%06X", unsigned(c));
  return s;
}

// The smallest box round the pixels in `area` that pass `test`.
std::optional<Box> ink_box(const Picture& p, Box area, const std::function<bool(int, int)>& test) {
  std::optional<Box> out;
  // The area is cut to the picture, so a search box with a margin may reach over an edge. count
  // and expect_runs make no such cut.
  for (int y = std::max(area.y0, 0); y <= std::min(area.y1, p.height - 1); ++y)
    for (int x = std::max(area.x0, 0); x <= std::min(area.x1, p.width - 1); ++x)
      if (test(x, y)) {
        if (!out) out = Box{x, y, x, y};
        out->x0 = std::min(out->x0, x), out->y0 = std::min(out->y0, y);
        out->x1 = std::max(out->x1, x), out->y1 = std::max(out->y1, y);
      }
  return out;
}

std::optional<Box> colour_box(const Picture& p, Box area, Rgb colour) {
  // Transparent pixels are left out because their palette entry has a colour too: in the start
  // menu the clear entry is white, and the margin would otherwise count as white ink.
  return ink_box(p, area, [&](int x, int y) { return !art::transparent_at(p, x, y) && art::rgb_at(p, x, y) == colour; });
}

// Works on colour alone: a transparent pixel counts by the colour of its palette entry, and the
// area must lie wholly within the picture. The tests below use it on the opaque desktop and on
// parts inside the menu's opaque body.
int count(const Picture& p, Box area, const std::function<bool(Rgb)>& test) {
  int n = 0;
  for (int y = area.y0; y <= area.y1; ++y)
    for (int x = area.x0; x <= area.x1; ++x) n += test(art::rgb_at(p, x, y)) ? 1 : 0;
  return n;
}

bool has(const Picture& p, Box area, Rgb colour) {
  return count(p, area, [colour](Rgb c) { return c == colour; }) > 0;
}

// Every pixel of a one-pixel line (or box) has the colour.
struct Run {
  const char* what;
  Box box;
  Rgb colour;
};

// Gives one failure a run, with the number of wrong pixels and the first of them, in place of one
// for each pixel. A transparent pixel is wrong whatever its palette colour.
void expect_runs(const Picture& p, const std::vector<Run>& runs) {
  for (const Run& r : runs) {
    SCOPED_TRACE(r.what);
    int wrong = 0;
    std::string first;
    for (int y = r.box.y0; y <= r.box.y1; ++y)
      for (int x = r.box.x0; x <= r.box.x1; ++x)
        if (art::transparent_at(p, x, y) || art::rgb_at(p, x, y) != r.colour) {
          if (!wrong++) first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " + hex(art::rgb_at(p, x, y));
        }
    EXPECT_EQ(wrong, 0) << "want " << hex(r.colour) << "; first off: " << first;
  }
}

// A widget at left, top (twips) over the desktop at 360, 360 covers the
// desktop pixels whose centres lie inside it; this is the first of them.
int first_pixel(int twips) { return int(std::ceil((twips - 360) / 15.0 - 0.5)); }

struct Twips {
  int left, top, width, height;
};

// Pixels a widget's rectangle covers, by the same rule.
Box covered(Twips w) {
  // The first pixel past the far edge is the first one not covered, hence the - 1. For 600, 360,
  // 855, 615 the left side is ceil(16 - 0.5) = 16 and the right one ceil(73 - 0.5) - 1 = 72; the
  // rows come out as 0..40. Two widgets that share an edge thus never share a pixel.
  return {first_pixel(w.left), first_pixel(w.top), first_pixel(w.left + w.width) - 1, first_pixel(w.top + w.height) - 1};
}

struct DesktopIcon {
  const char* label;
  int x, y;  // the icon cell's top-left pixel
  bool shortcut;
  std::vector<Box> label_lines;
  std::optional<Twips> hot_spot;
};

const std::vector<DesktopIcon>& desktop_icons() {
  static const std::vector<DesktopIcon> icons{
      {"Мой компьютер", 32, 2, false, {{9, 40, 88, 50}}, Twips{600, 360, 855, 615}},
      {"Английская GTA 3", 138, 2, true, {{107, 40, 200, 48}}, Twips{2160, 360, 975, 615}},
      {"Soldier of Fortune II", 481, 4, true, {{452, 42, 541, 50}}, Twips{7440, 360, 735, 735}},
      {"Мои документы", 30, 73, false, {{7, 111, 85, 121}}, std::nullopt},
      {"The Sims Hot Date", 137, 73, true, {{109, 111, 197, 119}}, Twips{2160, 1320, 1095, 855}},
      {"Internet Explorer", 30, 145, false, {{9, 183, 84, 193}}, std::nullopt},
      {"Quake 3", 137, 145, true, {{134, 183, 173, 192}}, Twips{2280, 2400, 855, 855}},
      {"ФотоЖоп 6.0", 28, 209, true, {{11, 247, 78, 255}}, Twips{480, 3480, 1095, 735}},
      {"Dungeon Siege Demo", 28, 281, true, {{8, 319, 80, 329}, {31, 332, 57, 340}}, Twips{600, 4440, 855, 735}},
      {"Мусорка", 505, 354, false, {{498, 392, 540, 402}}, Twips{7800, 5640, 735, 615}},
  };
  return icons;
}

Box cell_of(const DesktopIcon& icon) { return {icon.x, icon.y, icon.x + 31, icon.y + 31}; }

// ---------------------------------------------------------------------------

TEST(ComputerDesktop, IsOpaqueAndUsesAllTwoHundredFiftySixColours) {
  const auto desktop = art::load("computer-desktop.gif");
  ASSERT_TRUE(desktop);
  EXPECT_EQ(desktop->width, 553);
  EXPECT_EQ(desktop->height, 447);
  EXPECT_EQ(art::stored_palette_entries("computer-desktop.gif"), 256);
  EXPECT_EQ(desktop->transparent, -1);
  // The set holds colour values, not palette indices, so 256 can be reached only if each entry of
  // the full table has a colour of its own and is used by some pixel.
  EXPECT_EQ(art::opaque_colours(*desktop).size(), 256u);
}

TEST(ComputerDesktop, TealFillsTheDesktopAroundIconsAndLabels) {
  const auto desktop = art::load("computer-desktop.gif");
  ASSERT_TRUE(desktop);
  std::vector<Box> drawn;
  for (const auto& icon : desktop_icons()) {
    drawn.push_back(cell_of(icon));
    drawn.insert(drawn.end(), icon.label_lines.begin(), icon.label_lines.end());
  }
  int wrong = 0;
  // Row 418 is the last above the taskbar, whose top line lies on row 419.
  for (int y = 0; y <= 418; ++y)
    for (int x = 0; x < desktop->width; ++x) {
      if (std::any_of(drawn.begin(), drawn.end(), [&](const Box& b) { return b.contains(x, y); })) continue;
      // wrong grows for a pixel that is off and for no other, and just the first is named, so a
      // wrong ground gives one place and a total, not thousands of messages.
      if (art::rgb_at(*desktop, x, y) != kTeal && !wrong++) ADD_FAILURE() << "(" << x << ", " << y << ") is not teal";
    }
  EXPECT_EQ(wrong, 0);
  // Label boxes hold only the white letters on the teal.
  for (const auto& icon : desktop_icons())
    for (const Box& line : icon.label_lines) {
      SCOPED_TRACE(icon.label);
      EXPECT_EQ(count(*desktop, line, [](Rgb c) { return c != kTeal && c != kWhite; }), 0);
    }
}

TEST(ComputerDesktop, IconsSitInTheirCellsWithTheirLabelsBelow) {
  const auto desktop = art::load("computer-desktop.gif");
  ASSERT_TRUE(desktop);
  for (const auto& icon : desktop_icons()) {
    SCOPED_TRACE(icon.label);
    const Box cell = cell_of(icon);
    EXPECT_EQ(art::rgb_at(*desktop, icon.x, icon.y), kCell);
    // A picture, not an empty cell: at least a quarter of it is drawn, in
    // more than a handful of colours.
    EXPECT_GE(count(*desktop, cell, [](Rgb c) { return c != kCell; }), 256);
    std::set<Rgb> colours;
    for (int y = cell.y0; y <= cell.y1; ++y)
      for (int x = cell.x0; x <= cell.x1; ++x) colours.insert(art::rgb_at(*desktop, x, y));
    EXPECT_GE(colours.size(), 8u);

    // The shortcut mark: a black-edged white square with a black arrow.
    const Box mark{icon.x, icon.y + 22, icon.x + 9, icon.y + 31};
    // The mark is 10 by 10 pixels in the cell's lower left corner. Each of its four sides is
    // counted in full, so a corner pixel counts twice and a whole black frame gives 4 * 10 = 40,
    // though it has 36 pixels.
    const int frame_black = count(*desktop, {mark.x0, mark.y0, mark.x1, mark.y0}, [](Rgb c) { return c == kBlack; }) +
                            count(*desktop, {mark.x0, mark.y1, mark.x1, mark.y1}, [](Rgb c) { return c == kBlack; }) +
                            count(*desktop, {mark.x0, mark.y0, mark.x0, mark.y1}, [](Rgb c) { return c == kBlack; }) +
                            count(*desktop, {mark.x1, mark.y0, mark.x1, mark.y1}, [](Rgb c) { return c == kBlack; });
    const Box inside{mark.x0 + 1, mark.y0 + 1, mark.x1 - 1, mark.y1 - 1};
    if (icon.shortcut) {
      EXPECT_EQ(frame_black, 40);
      EXPECT_GE(count(*desktop, inside, [](Rgb c) { return c == kWhite; }), 30);
      EXPECT_GE(count(*desktop, inside, [](Rgb c) { return c == kBlack; }), 10);
      EXPECT_EQ(count(*desktop, inside, [](Rgb c) { return c != kWhite && c != kBlack; }), 0);
    } else {
      // An icon that is no shortcut may have black along these lines, just not a closed frame.
      EXPECT_LT(frame_black, 40);
    }

    // Each label line's white letters span exactly its box.
    for (const Box& line : icon.label_lines) {
      // The search reaches four pixels past the line, so letters that spill over their box widen
      // what is found and fail the comparison.
      const Box around{line.x0 - 4, line.y0 - 4, line.x1 + 4, line.y1 + 4};
      const auto white = ink_box(*desktop, around, [&](int x, int y) {
        // That margin can run into the label's other line: for Dungeon Siege Demo the search round
        // the first line ends at row 333, while the second line starts at row 332. White in the
        // other box is therefore not counted.
        for (const Box& other : icon.label_lines)
          if (!(other == line) && other.contains(x, y)) return false;
        return !cell.contains(x, y) && art::rgb_at(*desktop, x, y) == kWhite;
      });
      ASSERT_TRUE(white);
      EXPECT_EQ(*white, line);
    }
  }
}

TEST(ComputerDesktop, HotSpotsLieOverTheirIcons) {
  const auto desktop = art::load("computer-desktop.gif");
  ASSERT_TRUE(desktop);
  for (const auto& icon : desktop_icons()) {
    if (!icon.hot_spot) continue;
    SCOPED_TRACE(icon.label);
    const Box spot = covered(*icon.hot_spot);
    const Box cell = cell_of(icon);
    // Both are upright rectangles, so holding two opposite corners means holding the whole cell.
    EXPECT_TRUE(spot.contains(cell.x0, cell.y0) && spot.contains(cell.x1, cell.y1)) << "hot spot " << spot;
    // Over the icon's picture, not over its label or the desktop.
    EXPECT_GE(count(*desktop, spot, [](Rgb c) { return c != kTeal && c != kCell && c != kWhite; }), 200);
  }
  // The start button hot spot: 0, 424 to 57, 449 reaches below the picture.
  const Box start = covered({360, 6720, 855, 375});
  EXPECT_EQ(start, (Box{0, 424, 56, 448}));
  // The picture's last row is 446, so rows 447 and 448 of the hot spot have no pixels to read.
  // They are cut off here because count does not clip.
  const Box on_picture{start.x0, start.y0, start.x1, desktop->height - 1};
  EXPECT_EQ(count(*desktop, on_picture, [](Rgb c) { return c == kTeal; }), 0);
  for (Rgb pane : {kRed, kBlue, kYellow}) EXPECT_TRUE(has(*desktop, on_picture, pane)) << hex(pane);
}

TEST(ComputerDesktop, TaskbarEdgesButtonsAndTray) {
  const auto desktop = art::load("computer-desktop.gif");
  ASSERT_TRUE(desktop);
  // Lit and shaded sides meet without overlap: the button's white top ends at x 56 because column
  // 57 belongs to its black right side. The tray has grey above and left and white below and
  // right, the reverse of the button, so it looks sunken where the button looks raised.
  expect_runs(*desktop, {
                            {"taskbar top", {0, 419, 552, 419}, kLight},
                            {"taskbar highlight", {0, 420, 552, 420}, kWhite},
                            {"taskbar face left of the button", {0, 421, 1, 446}, kFace},
                            {"taskbar face at the right end", {552, 421, 552, 446}, kFace},
                            {"taskbar face under the button", {0, 445, 100, 446}, kFace},
                            {"button top", {2, 423, 56, 423}, kWhite},
                            {"button left", {2, 423, 2, 443}, kWhite},
                            {"button inner top", {3, 424, 55, 424}, kLight},
                            {"button inner left", {3, 424, 3, 442}, kLight},
                            {"button inner bottom", {3, 443, 56, 443}, kShadow},
                            {"button inner right", {56, 424, 56, 443}, kShadow},
                            {"button bottom", {2, 444, 57, 444}, kBlack},
                            {"button right", {57, 423, 57, 444}, kBlack},
                            {"first divider, grey", {60, 423, 60, 444}, kShadow},
                            {"first divider, white", {61, 423, 61, 444}, kWhite},
                            {"grip, lit side", {64, 425, 64, 442}, kWhite},
                            {"grip, face", {65, 426, 65, 441}, kFace},
                            {"grip, shaded side", {66, 426, 66, 442}, kShadow},
                            {"second divider, grey", {96, 423, 96, 444}, kShadow},
                            {"second divider, white", {97, 423, 97, 444}, kWhite},
                            {"tray divider, grey", {454, 423, 454, 444}, kShadow},
                            {"tray divider, white", {455, 423, 455, 444}, kWhite},
                            {"tray top", {458, 423, 550, 423}, kShadow},
                            {"tray left", {458, 423, 458, 443}, kShadow},
                            {"tray bottom", {458, 444, 551, 444}, kWhite},
                            {"tray right", {551, 423, 551, 444}, kWhite},
                        });
}

TEST(ComputerDesktop, TaskbarPicturesAndWordsFillTheirPlaces) {
  const auto desktop = art::load("computer-desktop.gif");
  ASSERT_TRUE(desktop);
  const Picture& d = *desktop;
  auto not_face = [&](int x, int y) { return art::rgb_at(d, x, y) != kFace; };
  struct Place {
    const char* what;
    Box search, want;
    std::function<bool(int, int)> ink;
  };
  // Each search box is larger than the place wanted, so that ink outside the place is found and
  // fails: the flag is sought in x 4..23 and must fill x 6..21. What counts as ink differs by row,
  // black for words and anything but the face colour for pictures.
  const std::vector<Place> places{
      {"flag", {4, 425, 23, 442}, {6, 427, 21, 440}, not_face},
      {"Пуск", {23, 425, 55, 442}, {25, 429, 52, 439}, [&](int x, int y) { return x > 22 && art::rgb_at(d, x, y) == kBlack; }},
      {"browser icon", {68, 422, 94, 444}, {74, 426, 89, 441}, not_face},
      {"banner", {99, 421, 452, 446}, {105, 425, 446, 442}, [&](int x, int y) { return art::rgb_at(d, x, y) == kBlack; }},
      {"tray icons", {459, 424, 550, 443}, {461, 426, 510, 441}, not_face},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.what);
    const auto found = ink_box(d, p.search, p.ink);
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, p.want);
  }
  // The banner's letters are all black on the face.
  EXPECT_EQ(count(d, {105, 425, 446, 442}, [](Rgb c) { return c != kFace && c != kBlack; }), 0);
  // The flag's four panes, and the language box's white letters on navy.
  for (Rgb pane : {kRed, kBlue, kYellow, kBlack}) EXPECT_TRUE(has(d, {6, 427, 21, 440}, pane)) << hex(pane);
  const Box language{478, 426, 493, 441};
  EXPECT_GE(count(d, language, [](Rgb c) { return c == kNavy; }), 150);
  EXPECT_GE(count(d, language, [](Rgb c) { return c == kWhite; }), 20);
  EXPECT_EQ(count(d, language, [](Rgb c) { return c != kNavy && c != kWhite; }), 0);
  // A red clock and a yellow loudspeaker beside it.
  EXPECT_GE(count(d, {461, 426, 476, 441}, [](Rgb c) { return (c >> 16) > 0xB0 && ((c >> 8) & 0xFF) < 0x60; }), 10);
  // Colours are 0xRRGGBB, so the shifts pick out red and green. The ranges take in shades rather
  // than one value: 0xFFFF00 passes, and 0xFF0000 fails on green.
  EXPECT_GE(count(d, {495, 426, 510, 441}, [](Rgb c) { return (c >> 16) > 0xB0 && ((c >> 8) & 0xFF) > 0xB0 && (c & 0xFF) < 0x80; }),
            10);
}

// ---------------------------------------------------------------------------

constexpr Box kMenuBody{3, 3, 288, 72};

TEST(StartMenu, HasItsPaletteAndTransparentWhite) {
  const auto menu = art::load("start-menu.gif");
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->width, 294);
  EXPECT_EQ(menu->height, 79);
  EXPECT_EQ(art::stored_palette_entries("start-menu.gif"), 64);
  EXPECT_EQ(menu->transparent, 34);
  EXPECT_EQ(menu->palette[34], kWhite);
  EXPECT_EQ(art::opaque_colours(*menu).size(), 34u);
}

TEST(StartMenu, ClearMarginRingsAnOpaqueBody) {
  const auto menu = art::load("start-menu.gif");
  ASSERT_TRUE(menu);
  int wrong = 0;
  // The two facts must be opposites, so equality is the error and covers both ways to be wrong.
  // The picture is 294 by 79, which leaves margins of 3 pixels left and above, 5 right and 6
  // below.
  for (int y = 0; y < menu->height; ++y)
    for (int x = 0; x < menu->width; ++x)
      if (art::transparent_at(*menu, x, y) == kMenuBody.contains(x, y) && !wrong++)
        ADD_FAILURE() << "(" << x << ", " << y << ") " << (kMenuBody.contains(x, y) ? "clear inside" : "drawn outside") << " the body";
  EXPECT_EQ(wrong, 0);
}

TEST(StartMenu, BodyEdgesBandAndIconColumn) {
  const auto menu = art::load("start-menu.gif");
  ASSERT_TRUE(menu);
  // The light top and left edges stop one pixel short, at x 287 and y 71, because the far column
  // and row belong to the shaded edges.
  expect_runs(*menu, {
                         {"top edge", {3, 3, 287, 3}, kLight},
                         {"left edge", {3, 3, 3, 71}, kLight},
                         {"inner top", {4, 4, 287, 4}, kSilver},
                         {"inner left", {4, 4, 4, 71}, kSilver},
                         {"bottom edge", {3, 72, 288, 72}, kShadow},
                         {"right edge", {288, 3, 288, 72}, kShadow},
                         {"face round the band", {5, 5, 5, 71}, kFace},
                         {"face between band and column", {27, 5, 28, 71}, kFace},
                         {"face above the column", {5, 5, 287, 5}, kFace},
                         {"face below the column", {5, 71, 287, 71}, kFace},
                         {"band", {6, 6, 26, 70}, kNavy},
                     });
  // The icon column is plain round the two pictures.
  const Box key{34, 11, 56, 34}, monitor{33, 43, 56, 66};
  int wrong = 0;
  for (int y = 6; y <= 70; ++y)
    for (int x = 29; x <= 60; ++x)
      if (!key.contains(x, y) && !monitor.contains(x, y) && art::rgb_at(*menu, x, y) != kIconColumn && !wrong++)
        ADD_FAILURE() << "icon column at (" << x << ", " << y << ")";
  EXPECT_EQ(wrong, 0);
  // The key's tag bears the flag; the monitor's screen is blue with a
  // white and yellow sparkle.
  for (Rgb pane : {kRed, kBlue, kYellow}) EXPECT_TRUE(has(*menu, key, pane)) << hex(pane);
  EXPECT_GE(count(*menu, key, [](Rgb c) { return (c >> 16) > 0xA0 && ((c >> 8) & 0xFF) > 0x70 && (c & 0xFF) < 0x60; }), 30);
  // Blue must be above 0x80 and red below 0x60. The menu's navy has blue 0x7F and so doesn't count
  // as a lit screen.
  EXPECT_GE(count(*menu, monitor, [](Rgb c) { return (c & 0xFF) > 0x80 && (c >> 16) < 0x60; }), 60);
  EXPECT_TRUE(has(*menu, monitor, kWhite));
  EXPECT_GE(count(*menu, monitor, [](Rgb c) { return (c >> 16) > 0xE0 && ((c >> 8) & 0xFF) > 0xC0 && (c & 0xFF) < 0x80; }), 4);
}

TEST(StartMenu, EntryTextsStandInTheirPlaces) {
  const auto menu = art::load("start-menu.gif");
  ASSERT_TRUE(menu);
  struct Entry {
    const char* text;
    Box search, want;
  };
  for (const Entry& e : {Entry{"Выключить компьютер...", {62, 7, 286, 39}, {72, 23, 195, 33}},
                         Entry{"Завершение работы...", {62, 40, 286, 70}, {70, 51, 180, 61}}}) {
    SCOPED_TRACE(e.text);
    const auto black = colour_box(*menu, e.search, kBlack);
    ASSERT_TRUE(black);
    EXPECT_EQ(*black, e.want);
    EXPECT_EQ(count(*menu, e.want, [](Rgb c) { return c != kFace && c != kBlack; }), 0);
  }
  // The underline of the first letter on row 61.
  expect_runs(*menu, {{"underline", {71, 61, 77, 61}, kBlack}});
  // Closes the underline on the right: it covers x 71..77 and goes no further, though the box of
  // the entry's text runs to x 180.
  EXPECT_NE(art::rgb_at(*menu, 78, 61), kBlack);
}

// ---------------------------------------------------------------------------

TEST(ComputerPictures, StartMenuStandsOnTheTaskbarAboveTheStartButton) {
  const auto desktop = art::load("computer-desktop.gif");
  const auto menu = art::load("start-menu.gif");
  ASSERT_TRUE(desktop && menu);
  // The menu widget at 330, 5560 over the desktop at 360, 360.
  const int dx = first_pixel(330), dy = first_pixel(5560);
  // Worked by hand: (330 - 360) / 15 - 0.5 = -2.5 rounds up to -2, and (5560 - 360) / 15 - 0.5 =
  // 346.17 rounds up to 347. The menu's two leftmost columns thus fall off the desktop. The
  // coordinates below rest on these values, so a mismatch ends the test.
  ASSERT_EQ(dx, -2);
  ASSERT_EQ(dy, 347);
  // The colour seen at a desktop pixel with the menu laid over it: the menu's own pixel where that
  // is opaque, and the desktop's where it is clear or the menu doesn't reach. x and y have to lie
  // on the desktop.
  auto shown = [&](int x, int y) {
    const int mx = x - dx, my = y - dy;
    const bool on_menu = mx >= 0 && my >= 0 && mx < menu->width && my < menu->height;
    return on_menu && !art::transparent_at(*menu, mx, my) ? art::rgb_at(*menu, mx, my) : art::rgb_at(*desktop, x, y);
  };

  // The body's bottom edge lies on the taskbar's top row, over the start
  // button's whole width.
  EXPECT_EQ(dy + kMenuBody.y1, 419);
  EXPECT_LE(dx + kMenuBody.x0, 2);
  EXPECT_GE(dx + kMenuBody.x1, 57);
  for (int x = 2; x <= 57; ++x) {
    EXPECT_EQ(art::rgb_at(*desktop, x, 419), kLight);
    EXPECT_EQ(shown(x, 419), kShadow) << x;
  }

  // Through the clear bottom margin the taskbar shows: its highlight, its
  // face and the start button's top edge.
  for (int y = dy + kMenuBody.y1 + 1; y < dy + menu->height; ++y)
    for (int x = std::max(0, dx); x < dx + menu->width; ++x) ASSERT_EQ(shown(x, y), art::rgb_at(*desktop, x, y));
  // The clear rows are 420 to 425, so the highlight on row 420 and the button's two top lines on
  // rows 423 and 424 can be checked by value.
  for (int x = 0; x < dx + menu->width; ++x) EXPECT_EQ(shown(x, 420), kWhite) << x;
  for (int x = 2; x <= 56; ++x) EXPECT_EQ(shown(x, 423), kWhite) << x;
  for (int x = 3; x <= 55; ++x) EXPECT_EQ(shown(x, 424), kLight) << x;
  // Beside it and above it the desktop's teal.
  for (int y = dy; y < dy + kMenuBody.y0; ++y) EXPECT_EQ(shown(100, y), kTeal) << y;
  // Desktop column 0 is menu column 2, the last clear one left of the body. The rows run from 350
  // to 418; on 419 the taskbar's own line would show there.
  for (int y = dy + kMenuBody.y0; y < dy + kMenuBody.y1; ++y) EXPECT_EQ(shown(0, y), kTeal) << y;
}

}  // namespace
