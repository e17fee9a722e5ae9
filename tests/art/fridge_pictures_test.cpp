// The open fridge and the food on its shelves, decoded as the game decodes
// them.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "art_fixture.h"
#include "assets/catalogue.h"

namespace {

using toolkit::Picture;
using toolkit::Rgb;

constexpr Rgb kBlack = 0x000000, kWhite = 0xFFFFFF;

struct Box {
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
  friend bool operator==(const Box&, const Box&) = default;
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "x " << b.x0 << ".." << b.x1 << ", y " << b.y0 << ".." << b.y1;
}

// Bounding box of the opaque pixels, or of those of one colour.
Box extent(const Picture& p, std::optional<Rgb> colour = std::nullopt) {
  // Starts inside out, with the near corner past the picture and the far one at -1, so that the
  // first pixel found sets all four sides. If none is found the box stays that way and can't equal
  // a real extent, which makes the comparison in a test fail.
  Box b{p.width, p.height, -1, -1};
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      // Matters when the colour sought is white: the clear ground round the food has a white
      // palette entry, and counting it would stretch the box of the sausage's fat specks to the
      // whole picture.
      if (art::transparent_at(p, x, y)) continue;
      if (colour && art::rgb_at(p, x, y) != *colour) continue;
      b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
    }
  return b;
}

// ------------------------------------------------------------ catalogue

struct Expected {
  const char* name;
  std::set<Rgb> colours;  // of the opaque pixels
};

// The full set of colours for each picture, compared as a set, so an extra blended shade fails
// just as a missing one does. White is listed for the sausage because its fat is opaque; the white
// ground of the foods is clear and not counted.
const Expected kPictures[] = {
    {"fridge-interior", {0xC0C0C0, 0xC5C5BC, 0x808080, 0xFFFFFF, 0x000000}},
    {"food-beer", {0x000000, 0x8080FF, 0x808000, 0xFFFF00, 0xFF0000}},
    {"food-sandwich", {0x000000, 0xEDCC89, 0x808000, 0xFFFF00}},
    {"food-banana", {0x000000, 0xFFFF00, 0x804000}},
    {"food-sausage", {0x000000, 0xBB0000, 0xFFBFBF, 0xFFFFFF}},
};

TEST(FridgePictures, HaveTheirCatalogueSizePaletteAndColours) {
  for (const auto& expected : kPictures) {
    SCOPED_TRACE(expected.name);
    const auto listed = odnushka::assets::find_picture(expected.name);
    ASSERT_TRUE(listed);
    const auto picture = art::load(std::string(expected.name) + ".gif");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, listed->width);
    EXPECT_EQ(picture->height, listed->height);
    EXPECT_EQ(art::stored_palette_entries(std::string(expected.name) + ".gif"), listed->palette_entries);
    EXPECT_EQ(picture->transparent, listed->transparent);
    if (listed->transparent >= 0) {
      EXPECT_EQ(picture->palette[std::size_t(listed->transparent)], kWhite);
    }
    const auto used = art::opaque_colours(*picture);
    EXPECT_EQ(int(used.size()), listed->colours_used);
    EXPECT_EQ(used, expected.colours);
  }
}

TEST(FridgeInterior, DrawsEveryPixelOfItsRectangle) {
  const auto p = art::load("fridge-interior.gif");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->transparent, -1);
  for (int y = 0; y < p->height; ++y)
    for (int x = 0; x < p->width; ++x) ASSERT_FALSE(art::transparent_at(*p, x, y)) << x << "," << y;
}

// ------------------------------------------------------------ pixel facts

struct Fact {
  int x, y;
  Rgb colour;
  const char* what;
};

// Checks single pixels by colour. The asserts guard the reads that follow but leave just this
// function, so after one the calling test goes on. They cover the far edges alone; coordinates
// below zero must not be passed in.
void expect_facts(const Picture& p, const std::vector<Fact>& facts) {
  for (const auto& f : facts) {
    SCOPED_TRACE(f.what);
    ASSERT_LT(f.x, p.width);
    ASSERT_LT(f.y, p.height);
    EXPECT_FALSE(art::transparent_at(p, f.x, f.y)) << "at " << f.x << "," << f.y;
    EXPECT_EQ(art::rgb_at(p, f.x, f.y), f.colour) << std::hex << "at " << std::dec << f.x << "," << f.y;
  }
}

TEST(FridgeInterior, ShowsDoorsCabinetBackWallAndShelves) {
  const auto p = art::load("fridge-interior.gif");
  ASSERT_TRUE(p);
  constexpr Rgb room = 0xC0C0C0, face = 0xC5C5BC, edge = 0x808080;
  // Neighbouring points pin an edge to the pixel: 270, 37 is room and 270, 38 is black, so the
  // cabinet's top line starts on row 38. The shelves are sampled both on their lines and on the
  // white between them.
  expect_facts(*p, {
                       {0, 0, room, "top rows, left"},
                       {276, 9, room, "top rows, middle"},
                       {552, 5, room, "top rows, right"},
                       {40, 15, room, "above the left door's slanting top"},
                       {5, 446, room, "wedge at the left edge, bottom"},
                       {549, 100, room, "right edge, top"},
                       {529, 446, room, "right edge, bottom"},
                       {270, 37, room, "above the cabinet"},

                       {4, 20, edge, "left door's edge at the top"},
                       {18, 446, edge, "left door's edge at the bottom"},
                       {2, 20, kBlack, "left door's outline, top"},
                       {24, 446, kBlack, "line between the left door's edge and face"},
                       {50, 200, face, "left door's face"},
                       {85, 300, face, "left door's face at the cabinet"},
                       {46, 26, kBlack, "left door's slanting top edge"},
                       {538, 25, edge, "right door's edge at the top"},
                       {520, 446, edge, "right door's edge at the bottom"},
                       {462, 300, face, "right door's face at the cabinet"},
                       {528, 30, face, "right door's face, top"},
                       {510, 27, kBlack, "right door's slanting top edge"},

                       {270, 38, kBlack, "cabinet top line"},
                       {270, 42, kBlack, "cabinet top line"},
                       {87, 446, kBlack, "cabinet's left side"},
                       {458, 446, kBlack, "cabinet's right side"},
                       {100, 60, kWhite, "inside, upper left"},
                       {300, 60, kWhite, "inside, above the top shelf"},
                       {250, 300, kWhite, "inside, back wall"},
                       {250, 430, kWhite, "inside, floor"},

                       {129, 300, kBlack, "back wall, left"},
                       {387, 300, kBlack, "back wall, right"},
                       {250, 86, kBlack, "back wall, top"},
                       {250, 417, kBlack, "back wall, bottom"},
                       {108, 64, kBlack, "upper left corner line"},
                       {422, 65, kBlack, "upper right corner line"},
                       {108, 428, kBlack, "lower left corner line"},
                       {423, 428, kBlack, "lower right corner line"},

                       {270, 98, kBlack, "top shelf, front edge"},
                       {270, 105, kBlack, "top shelf, front edge's underside"},
                       {270, 115, kWhite, "top shelf's underside"},
                       {270, 130, kBlack, "top shelf meeting the back wall"},
                       {95, 101, kWhite, "beside the top shelf"},
                       {260, 168, kBlack, "second shelf, top"},
                       {260, 174, kWhite, "second shelf's edge"},
                       {260, 180, kBlack, "second shelf, bottom"},
                       {260, 218, kBlack, "third shelf, back edge"},
                       {260, 224, kWhite, "third shelf's top"},
                       {260, 237, kBlack, "third shelf, front face's foot"},
                       {260, 325, kBlack, "bottom shelf, back edge"},
                       {260, 345, kWhite, "bottom shelf's top"},
                       {260, 368, kWhite, "bottom shelf's front face"},
                       {260, 377, kBlack, "bottom shelf, front face's foot"},
                       {445, 360, kWhite, "beside the bottom shelf"},
                   });
}

// Lines across the cabinet are 3 to 4 pixels thick, except the top of the
// opening.
TEST(FridgeInterior, DrawsItsLinesThreeToFourPixelsThick) {
  const auto p = art::load("fridge-interior.gif");
  ASSERT_TRUE(p);
  // Counts black pixels from a starting point along one step direction and stops at the first
  // other colour or at the picture's edge. The start must be the line's first pixel: one further
  // in gives a thickness too small, and one before it gives 0.
  auto run = [&](int x, int y, int dx, int dy) {
    int n = 0;
    while (x >= 0 && y >= 0 && x < p->width && y < p->height && art::rgb_at(*p, x, y) == kBlack) x += dx, y += dy, ++n;
    return n;
  };
  struct Line {
    int x, y, dx, dy;
    const char* what;
  };
  const Line lines[] = {
      {86, 300, 1, 0, "cabinet's left side"},     {128, 300, 1, 0, "back wall, left"},
      {386, 300, 1, 0, "back wall, right"},       {250, 85, 0, 1, "back wall, top"},
      {250, 416, 0, 1, "back wall, bottom"},      {260, 168, 0, 1, "second shelf, top"},
      {260, 359, 0, 1, "bottom shelf's front edge"}, {10, 446, 1, 0, "left door's outer edge"},
  };
  for (const auto& l : lines) {
    SCOPED_TRACE(l.what);
    const int n = run(l.x, l.y, l.dx, l.dy);
    EXPECT_GE(n, 3);
    EXPECT_LE(n, 4);
  }
  // The two thicker lines are compared exactly. For the second, a run of 5 from row 38 means that
  // rows 38 to 42 are black and row 43 is not.
  EXPECT_EQ(run(456, 300, 1, 0), 5) << "cabinet's right side";
  EXPECT_EQ(run(270, 38, 0, 1), 5) << "cabinet's top";
}

// ------------------------------------------------------------ food

struct Part {
  const char* name;
  const char* what;
  std::optional<Rgb> colour;  // none: all opaque pixels, the outline's extent
  Box box;
};

TEST(FoodPictures, FiguresAndTheirPartsHaveTheirExtents) {
  // Boxes are exact, so moving a figure by a pixel within its picture fails. They also fit inside
  // each other: the beer's outline starts at x 3 and the bottle's blue at x 5, which leaves a
  // black line two pixels wide at that side.
  const Part parts[] = {
      {"food-sandwich", "outline", std::nullopt, {2, 5, 53, 34}},
      {"food-sandwich", "bun", 0xEDCC89, {9, 7, 51, 32}},
      {"food-sandwich", "seeds", 0x808000, {13, 8, 47, 19}},
      {"food-sandwich", "cheese", 0xFFFF00, {6, 21, 50, 29}},
      {"food-sausage", "outline", std::nullopt, {6, 5, 108, 57}},
      {"food-sausage", "casing", 0xBB0000, {39, 7, 106, 55}},
      {"food-sausage", "cut face", 0xFFBFBF, {8, 7, 49, 55}},
      {"food-sausage", "fat specks", kWhite, {10, 8, 41, 49}},
      {"food-banana", "outline", std::nullopt, {4, 3, 39, 65}},
      {"food-banana", "body", 0xFFFF00, {6, 9, 37, 63}},
      {"food-banana", "tips", 0x804000, {7, 5, 23, 63}},
      {"food-beer", "outline", std::nullopt, {3, 3, 37, 92}},
      {"food-beer", "bottle", 0x8080FF, {5, 18, 35, 90}},
      {"food-beer", "cap", 0x808000, {16, 5, 25, 16}},
      {"food-beer", "label", 0xFFFF00, {5, 47, 35, 68}},
      {"food-beer", "letters", 0xFF0000, {7, 51, 34, 66}},
  };
  for (const auto& part : parts) {
    SCOPED_TRACE(std::string(part.name) + ", " + part.what);
    const auto p = art::load(std::string(part.name) + ".gif");
    ASSERT_TRUE(p);
    EXPECT_EQ(extent(*p, part.colour), part.box);
  }
}

TEST(FoodPictures, StandOnATransparentWhiteGround) {
  for (const char* name : {"food-beer", "food-sandwich", "food-banana", "food-sausage"}) {
    SCOPED_TRACE(name);
    const auto p = art::load(std::string(name) + ".gif");
    ASSERT_TRUE(p);
    // The ground runs all round the figure.
    for (int x = 0; x < p->width; ++x) {
      // Clear pixels on the picture's border rows and columns keep the outline off the edge. The
      // neighbour check below starts one pixel in for the same reason, and so can read all four
      // neighbours without leaving the picture.
      EXPECT_TRUE(art::transparent_at(*p, x, 0)) << x;
      EXPECT_TRUE(art::transparent_at(*p, x, p->height - 1)) << x;
    }
    for (int y = 0; y < p->height; ++y) {
      EXPECT_TRUE(art::transparent_at(*p, 0, y)) << y;
      EXPECT_TRUE(art::transparent_at(*p, p->width - 1, y)) << y;
    }
    // The outline closes the figure: no coloured pixel touches the ground.
    for (int y = 1; y + 1 < p->height; ++y)
      for (int x = 1; x + 1 < p->width; ++x) {
        if (art::transparent_at(*p, x, y) || art::rgb_at(*p, x, y) == kBlack) continue;
        // Four neighbours are read, not eight, so an outline that steps diagonally from pixel to
        // pixel still counts as closed.
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
          ASSERT_FALSE(art::transparent_at(*p, x + dx, y + dy)) << "unoutlined at " << x << "," << y;
      }
  }
}

TEST(FoodPictures, ShowTheirPartsInTheirColours) {
  struct Case {
    const char* name;
    std::vector<Fact> facts;
  };
  // Points chosen on features that the extents can't tell, such as the line between bun and cheese
  // or the string round the sausage's tip. The beer's О is read twice on row 58, red at x 28 on
  // its side and yellow at x 31 within, so a filled shape would fail.
  const Case cases[] = {
      {"food-sandwich",
       {{30, 9, 0xEDCC89, "top of the bun"},
        {30, 30, 0xEDCC89, "lower half of the bun"},
        {13, 16, 0x808000, "a seed"},
        {46, 18, 0x808000, "a seed"},
        {27, 24, 0xFFFF00, "cheese between the halves"},
        {7, 28, 0xFFFF00, "cheese hanging out on the left"},
        {49, 27, 0xFFFF00, "cheese hanging out on the right"},
        {30, 20, kBlack, "line between bun and cheese"},
        {30, 34, kBlack, "outline under the bun"}}},
      {"food-sausage",
       {{70, 30, 0xBB0000, "casing"},
        {104, 29, 0xBB0000, "tied tip"},
        {100, 30, kBlack, "the string round the tip"},
        {20, 28, 0xFFBFBF, "cut face"},
        {29, 29, kWhite, "a fat speck"},
        {53, 50, kBlack, "a wrinkle low on the casing"},
        {50, 31, kBlack, "edge of the cut face"}}},
      {"food-banana",
       {{22, 6, 0x804000, "stalk's end"},
        {23, 8, 0x804000, "stalk's end"},
        {7, 62, 0x804000, "blossom end"},
        {7, 63, 0x804000, "blossom end"},
        {25, 12, 0xFFFF00, "body below the stalk"},
        {33, 35, 0xFFFF00, "body at its widest"},
        {12, 57, 0xFFFF00, "body towards the bottom"},
        {21, 3, kBlack, "outline round the stalk"}}},
      {"food-beer",
       {{20, 8, 0x808000, "cap"},
        {20, 17, kBlack, "rim of the cap"},
        {20, 25, 0x8080FF, "neck"},
        {8, 42, 0x8080FF, "shoulder"},
        {20, 80, 0x8080FF, "body below the label"},
        {6, 50, 0xFFFF00, "label"},
        {31, 58, 0xFFFF00, "inside the О"},
        {7, 58, 0xFF0000, "stem of the П"},
        {28, 58, 0xFF0000, "side of the О"},
        {20, 46, kBlack, "label's top edge"},
        {36, 60, kBlack, "outline of the body"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto p = art::load(std::string(c.name) + ".gif");
    ASSERT_TRUE(p);
    EXPECT_TRUE(art::transparent_at(*p, 0, 0));
    EXPECT_TRUE(art::transparent_at(*p, p->width - 1, p->height - 1));
    expect_facts(*p, c.facts);
  }
}

TEST(FoodPictures, SausageFatIsOpaqueWhiteUnlikeItsGround) {
  const auto p = art::load("food-sausage.gif");
  ASSERT_TRUE(p);
  EXPECT_EQ(art::rgb_at(*p, 0, 0), kWhite);
  EXPECT_TRUE(art::transparent_at(*p, 0, 0));
  EXPECT_EQ(art::rgb_at(*p, 29, 29), kWhite);
  EXPECT_FALSE(art::transparent_at(*p, 29, 29));
  // Both pixels are white, so the palette needs two white entries and the drawn fat must use the
  // one that is not marked clear. If the two were merged the fat would turn into holes and show
  // the shelf behind.
  EXPECT_NE(p->at(29, 29), p->at(0, 0));
}

// Rows in which a line is drawn inside a figure: a run of black with the
// figure's colour on both ends of it.
int rows_crossed_by_inner_lines(const Picture& p, Rgb body, int y0, int y1) {
  auto is = [&](int x, int y, Rgb c) { return !art::transparent_at(p, x, y) && art::rgb_at(p, x, y) == c; };
  int rows = 0;
  for (int y = y0; y <= y1; ++y) {
    bool crossed = false;
    for (int x = 1; x + 1 < p.width && !crossed; ++x) {
      // A run is taken up at its first pixel alone: black with the body's colour just left of it.
      // Black after black is passed over, and so is the outline's left side, which has clear
      // ground before it.
      if (!is(x, y, kBlack) || !is(x - 1, y, body)) continue;
      int end = x;
      while (end + 1 < p.width && is(end + 1, y, kBlack)) ++end;
      // After the black has been followed to its end, the body's colour must come next. In a row
      // such as yellow, black, black, yellow the line counts; with clear ground after the black it
      // is the outline and does not.
      crossed = end + 1 < p.width && is(end + 1, y, body);
    }
    rows += crossed;
  }
  return rows;
}

TEST(FoodPictures, BananaHasRidgesAlongItAndSausageWrinklesLowOnIt) {
  const auto banana = art::load("food-banana.gif");
  ASSERT_TRUE(banana);
  EXPECT_GE(rows_crossed_by_inner_lines(*banana, 0xFFFF00, 15, 55), 25);
  const auto sausage = art::load("food-sausage.gif");
  ASSERT_TRUE(sausage);
  EXPECT_EQ(rows_crossed_by_inner_lines(*sausage, 0xBB0000, 50, 51), 2);
  EXPECT_EQ(rows_crossed_by_inner_lines(*sausage, 0xBB0000, 8, 22), 0) << "the casing is plain above the knot";
}

TEST(FoodPictures, BeerLabelCarriesFourLetters) {
  const auto p = art::load("food-beer.gif");
  ASSERT_TRUE(p);
  // Letters are separated by columns of the label without red.
  int letters = 0;
  // Carries over from the column before, so a letter is counted where red begins again after a
  // gap. Red, red, none, red gives 2. Letters that touch would count as one, and a letter with a
  // column free of red inside it as two.
  bool in_letter = false;
  for (int x = 5; x <= 35; ++x) {
    bool red = false;
    for (int y = 47; y <= 68; ++y) red = red || art::rgb_at(*p, x, y) == 0xFF0000;
    if (red && !in_letter) ++letters;
    in_letter = red;
  }
  EXPECT_EQ(letters, 4);
}

// ------------------------------------------------------------ on the shelves

// The fridge screen in interior pixels, drawn the way widgets are: each
// picture's opaque pixels over what lies below it.
struct Screen {
  // A reference, not a copy, so the interior picture has to outlive the Screen. It supplies the
  // width and height; drawing changes pixels alone and leaves the picture as it was.
  const Picture& interior;
  std::vector<Rgb> pixels;

  // One colour a pixel, row after row: x, y sits at y * width + x. The cast comes first so that
  // the product is worked out in std::size_t.
  explicit Screen(const Picture& p) : interior(p), pixels(std::size_t(p.width) * p.height) {
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) pixels[std::size_t(y) * p.width + x] = art::rgb_at(p, x, y);
  }
  // left and top in twips, as the fridge screen's widgets are placed.
  void draw(const Picture& food, int left, int top) {
    // 360 twips is the interior's own left and top, and 15 twips make a pixel: 1920, 2400 becomes
    // 104, 136. The positions used in these tests divide evenly, so nothing is lost in the integer
    // division.
    const int ox = (left - 360) / 15, oy = (top - 360) / 15;
    for (int y = 0; y < food.height; ++y)
      for (int x = 0; x < food.width; ++x) {
        const int sx = ox + x, sy = oy + y;
        // Pixels past the interior are dropped. Without this, those beyond the right edge would
        // land at the start of the next row, and those below the bottom outside the vector.
        if (sx < 0 || sy < 0 || sx >= interior.width || sy >= interior.height) continue;
        if (!art::transparent_at(food, x, y)) pixels[std::size_t(sy) * interior.width + sx] = art::rgb_at(food, x, y);
      }
  }
  Rgb at(int x, int y) const { return pixels[std::size_t(y) * interior.width + x]; }
};

struct Item {
  const char* picture;
  int left, top;
};

TEST(FridgeScreen, FoodStandsOnTheShelves) {
  struct Shelf {
    const char* what;
    int x0, x1, top, bottom;  // where the food's lowest row may rest
  };
  const Shelf top{"top shelf", 97, 446, 96, 105}, second{"second shelf", 99, 426, 168, 180},
      bottom{"bottom shelf", 97, 442, 325, 377};
  struct Case {
    Item item;
    Shelf shelf;
  };
  const Case cases[] = {
      {{"food-sandwich", 1920, 2400}, second}, {{"food-sandwich", 2280, 2400}, second},
      {{"food-sandwich", 2760, 2400}, second}, {{"food-sandwich", 3600, 2400}, second},
      {{"food-beer", 2160, 4080}, bottom},     {{"food-beer", 1920, 4320}, bottom},
      {{"food-beer", 2880, 4080}, bottom},     {{"food-beer", 2520, 4320}, bottom},
      {{"food-beer", 3720, 4080}, bottom},     {{"food-beer", 3120, 4320}, bottom},
      {{"food-sausage", 3480, 960}, top},      {{"food-sausage", 4320, 960}, top},
      {{"food-sausage", 5160, 960}, top},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.item.picture) + " at " + std::to_string(c.item.left) + "," + std::to_string(c.item.top) +
                 " on the " + c.shelf.what);
    const auto p = art::load(std::string(c.item.picture) + ".gif");
    ASSERT_TRUE(p);
    // The figure's own extent is used, not the picture's size, since clear ground lies round it.
    // For the sandwich at 1920, 2400 the lowest row is 136 + 34 = 170, within 168..180, and its
    // columns run from 106 to 157, within 99..426.
    const Box figure = extent(*p);
    const int ox = (c.item.left - 360) / 15, oy = (c.item.top - 360) / 15;
    EXPECT_GE(oy + figure.y1, c.shelf.top);
    EXPECT_LE(oy + figure.y1, c.shelf.bottom);
    EXPECT_GE(ox + figure.x0, c.shelf.x0);
    EXPECT_LE(ox + figure.x1, c.shelf.x1);
  }
}

TEST(FridgeScreen, InteriorShowsThroughTheFoodsGround) {
  const auto interior = art::load("fridge-interior.gif");
  const auto beer = art::load("food-beer.gif"), sandwich = art::load("food-sandwich.gif"),
             sausage = art::load("food-sausage.gif"), banana = art::load("food-banana.gif");
  ASSERT_TRUE(interior && beer && sandwich && sausage && banana);

  // Back to front, as the screen stacks them.
  Screen screen(*interior);
  // Order matters: each draw overwrites what is there, so a picture drawn later lies in front.
  // Swapping the two bottles would change the composed colours checked at the end.
  screen.draw(*beer, 2160, 4080);      // Image2, behind
  screen.draw(*beer, 1920, 4320);      // Image3, in front of it
  screen.draw(*sandwich, 1920, 2400);  // Image8
  screen.draw(*sandwich, 2280, 2400);  // Image9, overlapping it
  screen.draw(*banana, 1800, 6000);    // Image12, running off the bottom
  screen.draw(*sausage, 2040, 3000);   // Image28

  // Everywhere, a transparent pixel leaves the interior and an opaque one
  // covers it with its own colour.
  struct Placed {
    const Picture* p;
    int left, top;
  };
  // Both counts must end above zero. They show that the loop met the cases it is about, a clear
  // pixel over a black line and an opaque white one over such a line, so the test can't pass by
  // missing them.
  int shows_through_lines = 0, white_over_lines = 0;
  // These pictures have nothing drawn over their opaque pixels. Image8 and Image2 are partly
  // covered and so left out. The loop reads the interior without clipping, so a picture listed
  // here must lie wholly on it, which the banana does not.
  for (const Placed& it : {Placed{sandwich.get(), 2280, 2400}, Placed{beer.get(), 1920, 4320},
                           Placed{sausage.get(), 2040, 3000}}) {
    const int ox = (it.left - 360) / 15, oy = (it.top - 360) / 15;
    for (int y = 0; y < it.p->height; ++y)
      for (int x = 0; x < it.p->width; ++x) {
        const int sx = ox + x, sy = oy + y;
        const Rgb below = art::rgb_at(*interior, sx, sy);
        if (art::transparent_at(*it.p, x, y)) {
          // A clear pixel is counted and not asserted, because what shows there may be another
          // food: behind Image9 lies part of Image8.
          shows_through_lines += below == kBlack && screen.at(sx, sy) == kBlack;
        } else {
          ASSERT_EQ(screen.at(sx, sy), art::rgb_at(*it.p, x, y)) << sx << "," << sy;
          white_over_lines += below == kBlack && screen.at(sx, sy) == kWhite;
        }
      }
  }
  EXPECT_GT(shows_through_lines, 0) << "shelf and wall lines show round the food";
  EXPECT_GT(white_over_lines, 0) << "the sausage's fat covers the lines behind it";

  // Coordinates are interior pixels. At 124, 314 Image3, placed at 104, 264, shows its pixel 20,
  // 50 on the label, while Image2, placed at 120, 248, has its outline pixel 4, 66 there. At 129,
  // 411 the banana, placed at 96, 376, shows its pixel 33, 35, the widest part of its body.
  const std::vector<Fact> composed = {
      {104, 169, kBlack, "the second shelf's line beside the first sandwich"},
      {135, 155, kBlack, "Image9's outline over Image8's bun"},
      {124, 314, 0xFFFF00, "Image3's label in front of Image2's outline"},
      {129, 191, kWhite, "a fat speck over the back wall's line"},
      {128, 239, kBlack, "the back wall's line below the sausage"},
      {129, 411, 0xFFFF00, "the banana over the back wall's line"},
      {300, 300, kWhite, "the fridge's inside away from the food"},
  };
  for (const auto& f : composed) {
    SCOPED_TRACE(f.what);
    EXPECT_EQ(screen.at(f.x, f.y), f.colour) << std::hex << screen.at(f.x, f.y);
  }
}

}  // namespace
