// How the 800 x 600 game goes onto displays of every size: whole factors
// where it fits, a shrink of the same shape where it does not, the pointer
// mapped back through the same rule, and the shrink's averaging.

#include "toolkit/render/display_fit.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "toolkit/render/shrink.h"

namespace {

using toolkit::PixelRect;
using toolkit::render::DisplayFit;
using toolkit::render::fit_game_to_display;
using toolkit::render::PixelBuffer;

// A display with room for 800 x 600 gets the wanted factor, held between 1 and what fits: 2160 /
// 600 is 3.6, so a wish for 4 becomes 3. A smaller display keeps scale 1 and shrinks by its
// tighter side, rounding down: 500 rows allow 500 * 800 / 600 = 666 columns.
TEST(DisplayFit, WholeFactorsWhereTheGameFitsAShrinkOfTheSameShapeWhereNot) {
  const struct {
    const char* what;
    int width, height, wanted;
    DisplayFit fit;
  } cases[] = {
      {"the display the game was laid out for", 800, 600, 1, {1, 800, 600}},
      {"a larger one at 96 dots per inch: unscaled from the top-left", 1920, 1080, 1, {1, 800, 600}},
      {"HiDPI: as many pixels as the dots per inch ask", 3840, 2160, 2, {2, 1600, 1200}},
      {"no more than fit", 3840, 2160, 4, {3, 2400, 1800}},
      {"a dense small panel stays at what fits", 1024, 768, 2, {1, 800, 600}},
      {"dots per inch unknown", 1024, 768, 0, {1, 800, 600}},
      {"a netbook or VM console: shrunk to the whole display", 640, 480, 1, {1, 640, 480}},
      {"wide and short: the height decides", 800, 480, 1, {1, 640, 480}},
      {"a 1024 x 600 netbook... at 500 rows: rounded down to stay inside", 1024, 500, 1, {1, 666, 500}},
      {"narrow and tall: the width decides", 640, 1024, 1, {1, 640, 480}},
      {"one pixel short", 799, 600, 1, {1, 799, 599}},
      {"a HiDPI request on a small display changes nothing", 640, 480, 3, {1, 640, 480}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const DisplayFit fit = fit_game_to_display(c.width, c.height, c.wanted);
    EXPECT_EQ(fit, c.fit) << fit.scale << " " << fit.width << "x" << fit.height;
    EXPECT_LE(fit.width, c.width);
    EXPECT_LE(fit.height, c.height);
    // Cross-multiplying compares the shapes in whole numbers. For 666 x 500 it gives 399600
    // against 400000, a difference of 400, and 800 would be one full row.
    EXPECT_LT(std::abs(fit.width * 600 - fit.height * 800), 800) << "the game's shape, to a pixel";
    EXPECT_EQ(fit.shrunk(), c.width < 800 || c.height < 600);
  }
}

// Covers two shrunk fits, the plain one and a threefold one. At 666 columns a pixel is not a whole
// number of twips wide, so the way back must absorb the rounding and not land on the pixel before.
TEST(DisplayFit, ThePointerMapsBackToThePixelThatShowsIt) {
  for (const DisplayFit fit : {fit_game_to_display(640, 480, 1), fit_game_to_display(1024, 500, 1),
                               fit_game_to_display(800, 600, 1), fit_game_to_display(2400, 1800, 3)}) {
    SCOPED_TRACE(testing::Message() << fit.width << "x" << fit.height);
    for (int p = 0; p < fit.width; ++p) ASSERT_EQ(fit.pixel_x(fit.twips_x(p)), p);
    for (int p = 0; p < fit.height; ++p) ASSERT_EQ(fit.pixel_y(fit.twips_y(p)), p);
    EXPECT_LT(fit.twips_x(fit.width - 0.5), 12000) << "the last pixel is still the game's";
    // The game's far edge maps to one past the last pixel, so bounds converted this way stay
    // half-open.
    EXPECT_EQ(fit.pixel_x(12000), fit.width);
    EXPECT_EQ(fit.pixel_y(9000), fit.height);
  }
}

TEST(DisplayFit, UnshrunkThePointerIsWhereTheWholeFactorPutsIt) {
  // The same twips as the compositor's pixel centres, to the last bit.
  for (int scale : {1, 2, 3})
    for (int p : {0, 1, 7, 599, 1799})
      EXPECT_EQ(toolkit::render::whole_scale(scale).twips_x(p + 0.5), toolkit::pixel_centre(p, scale));
  // 12000 twips over 640 columns make 18.75 per pixel, so the first centre is at 9.375. The box's
  // left edge, 1965 / 18.75 = 104.8, becomes 105 and is not cut down to 104.
  const DisplayFit small = fit_game_to_display(640, 480, 1);
  EXPECT_DOUBLE_EQ(small.twips_x(0.5), 9.375);
  EXPECT_EQ(small.pixel_x(1965), 105) << "the error box's place, shrunk";
  EXPECT_EQ(small.pixel_y(2250), 120);
}

// The area is widened to whole shown pixels, because a shown pixel touched only in part still
// mixes in the changed colour. Drawn pixel 799 begins at 639.2 and so needs shown pixel 639.
// Without a shrink the area comes back as it is, whatever the scale.
TEST(DisplayFit, ChangedPixelsCoverEveryShownPixelTheyReach) {
  const DisplayFit small = fit_game_to_display(640, 480, 1);
  const struct {
    PixelRect drawn, shown;
  } cases[] = {
      {{0, 0, 800, 600}, {0, 0, 640, 480}},
      {{1, 1, 2, 2}, {0, 0, 2, 2}},    // drawn pixel 1 spans shown 0.8..1.6
      {{5, 5, 10, 10}, {4, 4, 8, 8}},  // on the five-to-four grid exactly
      {{799, 0, 800, 1}, {639, 0, 640, 1}},
  };
  for (const auto& c : cases) EXPECT_EQ(toolkit::render::shown_pixels(c.drawn, small), c.shown);
  EXPECT_EQ(toolkit::render::shown_pixels({3, 4, 5, 6}, toolkit::render::whole_scale(2)), (PixelRect{3, 4, 5, 6}));
}

// A picture one row high, so that the expected averages can be written out from left to right.
PixelBuffer row_of(std::initializer_list<std::uint32_t> pixels) {
  PixelBuffer b(int(pixels.size()), 1);
  std::copy(pixels.begin(), pixels.end(), b.pixels.begin());
  return b;
}

// Each drawn pixel counts by the share it covers. At five to four a shown pixel spans 1.25 drawn
// ones, so the last one takes 0.25 of black and 1 of white: 255 * 0.8 = 204, or 0xCC. Halves round
// up, so 127.5 becomes 0x80, and red, green and blue are averaged apart.
TEST(Shrink, EachShownPixelIsTheMeanOfWhatItCovers) {
  const struct {
    const char* what;
    PixelBuffer drawn;
    int width;
    PixelBuffer shown;
  } cases[] = {
      {"the same size is a copy", row_of({0x123456, 0xABCDEF}), 2, row_of({0x123456, 0xABCDEF})},
      {"two to one: the mean", row_of({0x000000, 0xFFFFFF, 0x204060, 0x204060}), 2, row_of({0x808080, 0x204060})},
      {"five to four: a thin white line fades, never vanishes", row_of({0, 0, 0, 0, 0xFFFFFF}), 4,
       row_of({0, 0, 0, 0xCCCCCC})},
      {"five to four: a line inside one shown pixel", row_of({0, 0xFFFFFF, 0, 0, 0}), 4,
       row_of({0x333333, 0x999999, 0, 0})},
      {"colours apart", row_of({0xFF0000, 0x00FF00}), 1, row_of({0x808000})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PixelBuffer drawn = c.drawn, shown(c.width, 1);
    toolkit::render::shrink_into(drawn.view(), shown.view(), {0, 0, c.width, 1});
    EXPECT_EQ(shown.pixels, c.shown.pixels);
  }
}

// The weights are fractions, yet averaging equal pixels must give back exactly the same value, or
// flat areas would change shade. The second colour marks the pixels that must not be written.
TEST(Shrink, AUniformPictureStaysExactAndOnlyTheAreaAskedIsTouched) {
  PixelBuffer drawn(800, 600), shown(640, 480);
  std::fill(drawn.pixels.begin(), drawn.pixels.end(), 0x5B5B5B);
  std::fill(shown.pixels.begin(), shown.pixels.end(), 0xDEAD00);
  toolkit::render::shrink_into(drawn.view(), shown.view(), {100, 50, 700, 300});
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      const bool inside = x >= 100 && y >= 50 && y < 300;  // clipped at the right edge
      ASSERT_EQ(shown.at(x, y), inside ? 0x5B5B5Bu : 0xDEAD00u) << x << "," << y;
    }
}

}  // namespace
