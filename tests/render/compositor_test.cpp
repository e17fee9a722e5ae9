// What the compositor puts in each pixel: the status panel's bars, the exit
// oval, pictures with see-through entries, stacking, scale and clipping.

#include "toolkit/render/compositor.h"

#include <gtest/gtest.h>

#include <memory>

#include "block_text.h"
#include "toolkit/clock.h"
#include "toolkit/scheduler.h"
#include "toolkit/screen.h"

namespace {

using namespace toolkit;
using render::PixelBuffer;
using render_test::BlockText;

// Color keeps red in its low byte and Rgb in its high byte, so each colour is written once for the
// widgets and once for the expected pixels: red is 0x000000FF as a Color and 0xFF0000 as an Rgb.
// Green sits in the middle byte and reads the same in both.
constexpr Color green_bar = 0x0000C000, red_bar = 0x000000FF, magenta = 0x00FF00FF, yellow = 0x0000FFFF;
constexpr Rgb black = 0x000000, green_rgb = 0x00C000, red_rgb = 0xFF0000, magenta_rgb = 0xFF00FF, yellow_rgb = 0xFFFF00;

// An empty full screen of 12000 by 9000 twips, which is 800 by 600 pixels at 15 twips each. Its
// background comes out black, so black in a test means that no widget painted there. The clock
// must be declared before the scheduler and the scheduler before the screen, as each is built from
// the one above it.
struct Compose : ::testing::Test {
  ManualClock clock;
  Scheduler scheduler{clock};
  Screen screen{"Form1", "Form1", WindowStyle::full_screen, {0, 0, 12000, 9000}, colors::menu_text, scheduler};
  BlockText text;

  // Draws the whole screen with a clip as large as the buffer. The width and height are given in
  // pixels at scale 1 and grow with the scale.
  PixelBuffer draw(int scale = 1, int width = 800, int height = 600) {
    PixelBuffer out(width * scale, height * scale);
    render::compose(screen, out.view(), scale, {0, 0, out.width, out.height}, text);
    return out;
  }

  // Shapes as the status panel designs them; added top first.
  Shape& bar(const char* name, Twips width) {
    // Left 9840 and top 660 are pixel 656 and 44, and the height of 105 is 7 rows. Border and fill
    // share one colour, so a test sees one solid block whatever part the border takes.
    return screen.add<Shape>(name, Rect{9840, 660, width, 105}, true,
                             Shape::Style{.back = green_bar, .opaque = true, .border = green_bar, .border_width = 1});
  }
  Shape& bar_background() {
    // 1005 twips are 67 pixels, the length of a full bar. It has to be added after the bar, or it
    // would lie on top and hide it.
    return screen.add<Shape>("Shape2", Rect{9840, 660, 1005, 105}, true,
                             Shape::Style{.back = red_bar, .opaque = true, .border = red_bar, .border_width = 2});
  }
};

// Counts the pixels of exactly this colour in r, whose right and bottom edges are left out. r is
// not clipped, so it must lie within the buffer.
int count(const PixelBuffer& b, const PixelRect& r, Rgb colour) {
  int n = 0;
  for (int y = r.y0; y < r.y1; ++y)
    for (int x = r.x0; x < r.x1; ++x) n += b.at(x, y) == colour;
  return n;
}

// The bar background covers pixels 656..722 by 44..50.
constexpr PixelRect background_px{656, 44, 723, 51};

TEST_F(Compose, FullNeedBarCoversItsRedBackgroundExactly) {
  bar("Shape5", 1005);
  bar_background();
  const PixelBuffer b = draw();
  EXPECT_EQ(count(b, background_px, green_rgb), background_px.width() * background_px.height());
  // Looks at the whole picture, so a red border reaching outside the background's bounds would be
  // caught too, not just red left inside them.
  EXPECT_EQ(count(b, {0, 0, 800, 600}, red_rgb), 0);
  EXPECT_EQ(b.at(655, 47), black);
  EXPECT_EQ(b.at(723, 47), black);
}

// A pixel belongs to the bar when its centre does. At width 1000 the bar ends at 10840 twips, past
// the centre of pixel 722 at 10837.5, so all 67 columns are green. At 995 it ends at 10835, short
// of that centre, and 66 remain. A width of 5 ends at 9845, before the first centre at 9847.5, and
// draws nothing.
TEST_F(Compose, ShrinkingBarShowsRedToItsRight) {
  struct Case {
    Twips width;
    int green_columns;  // the bar's pixels, by the centre rule
  };
  for (const Case c : {Case{1005, 67}, Case{1000, 67}, Case{995, 66}, Case{505, 34}, Case{5, 0}, Case{0, 0}}) {
    // A new screen for every width, since a bar added to the shared one would stay there and cover
    // the shorter bars that follow.
    Screen s{"F", "F", WindowStyle::full_screen, {0, 0, 12000, 9000}, colors::menu_text, scheduler};
    s.add<Shape>("Shape5", Rect{9840, 660, c.width, 105}, true,
                 Shape::Style{.back = green_bar, .opaque = true, .border = green_bar, .border_width = 1});
    s.add<Shape>("Shape2", Rect{9840, 660, 1005, 105}, true,
                 Shape::Style{.back = red_bar, .opaque = true, .border = red_bar, .border_width = 2});
    PixelBuffer b(800, 600);
    render::compose(s, b.view(), 1, {0, 0, 800, 600}, text);
    for (int y = background_px.y0; y < background_px.y1; ++y) {
      for (int x = background_px.x0; x < background_px.x1; ++x) {
        // Green must be one unbroken run from the left edge and everything after it red, so the
        // test fixes where the columns are and not just how many there are.
        const bool in_bar = x < background_px.x0 + c.green_columns;
        ASSERT_EQ(b.at(x, y), in_bar ? green_rgb : red_rgb) << "width " << c.width << " at " << x << "," << y;
      }
    }
  }
}

// 1020 twips end at 10860, which is pixel 724, so the bar has 68 columns against the background's
// 67. It is not cut to the background: column 723 is green in all 7 rows and column 724 is black
// again.
TEST_F(Compose, BarAboveFullReachesPastItsBackground) {
  bar("Shape5", 1020);
  bar_background();
  const PixelBuffer b = draw();
  EXPECT_EQ(count(b, background_px, green_rgb), background_px.width() * background_px.height());
  EXPECT_EQ(count(b, {723, 44, 724, 51}, green_rgb), 7);  // the extra pixel
  EXPECT_EQ(b.at(724, 47), black);
}

TEST_F(Compose, RectangleBorderIsDrawnInsideItsBounds) {
  // The money frame: red, 3 pixels, see-through inside.
  screen.add<Shape>("Shape8", Rect{9240, 1800, 1935, 495}, true,
                    Shape::Style{.opaque = false, .border = red_bar, .border_width = 3});
  const PixelBuffer b = draw();
  const PixelRect r = to_pixels({9240, 1800, 1935, 495}, 1);  // 616,120 .. 745,153
  // Walks the three border pixels inwards from each side. The probes sit 10 pixels along the side,
  // well clear of the corners, so the red found there can't come from the neighbouring side.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(b.at(r.x0 + 10, r.y0 + i), red_rgb);
    EXPECT_EQ(b.at(r.x0 + 10, r.y1 - 1 - i), red_rgb);
    EXPECT_EQ(b.at(r.x0 + i, r.y0 + 10), red_rgb);
    EXPECT_EQ(b.at(r.x1 - 1 - i, r.y0 + 10), red_rgb);
  }
  // The fourth pixel in is already see-through, and the pixels just outside the left and right
  // edges stay black, so the border is neither too thick nor centred on the edge.
  EXPECT_EQ(b.at(r.x0 + 3, r.y0 + 10), black);
  EXPECT_EQ(b.at(r.x0 - 1, r.y0 + 10), black);
  EXPECT_EQ(b.at(r.x1, r.y0 + 10), black);
  // What the border leaves is 123 by 27 pixels, and every one of them has to show the background.
  const PixelRect inside{r.x0 + 3, r.y0 + 3, r.x1 - 3, r.y1 - 3};
  EXPECT_EQ(count(b, inside, black), inside.width() * inside.height());
}

// The label has the same bounds as the oval and is added second, so it lies beneath. Yellow then
// marks a pixel inside the bounds that the oval left alone, and black one outside them.
TEST_F(Compose, ExitOvalIsARingSeeThroughInside) {
  screen.add<Shape>("Shape1", Rect{10560, 8280, 1335, 615}, true,
                    Shape::Style{.form = Shape::Form::oval, .opaque = false, .border = magenta, .border_width = 6});
  screen.add<Label>("Label9", Rect{10560, 8280, 1335, 615}, true, "", Label::Style{.back = yellow, .opaque = true});
  for (int scale : {1, 2}) {
    const PixelBuffer b = draw(scale);
    const PixelRect r = to_pixels({10560, 8280, 1335, 615}, scale);  // 704,552 .. 793,593 at scale 1
    // Half-open bounds make the middle column (704 + 793) / 2 = 748, with 44 columns on either
    // side. The ring is 6 pixels at scale 1 and 12 at scale 2, because the border width grows with
    // the scale.
    const int cx = (r.x0 + r.x1) / 2, cy = (r.y0 + r.y1) / 2, ring = 6 * scale;
    // The ring is BorderWidth pixels thick where it meets the axes.
    for (int i = 0; i < ring; ++i) {
      EXPECT_EQ(b.at(r.x0 + i, cy), magenta_rgb) << i;
      EXPECT_EQ(b.at(r.x1 - 1 - i, cy), magenta_rgb) << i;
      EXPECT_EQ(b.at(cx, r.y0 + i), magenta_rgb) << i;
      EXPECT_EQ(b.at(cx, r.y1 - 1 - i), magenta_rgb) << i;
    }
    // The first pixel past the ring on each axis must show the label, which together with the loop
    // above pins the thickness to exactly the ring's width.
    EXPECT_EQ(b.at(r.x0 + ring, cy), yellow_rgb);
    EXPECT_EQ(b.at(cx, r.y0 + ring), yellow_rgb);
    EXPECT_EQ(b.at(cx, cy), yellow_rgb);
    EXPECT_EQ(b.at(r.x0 - 1, cy), black);
    EXPECT_EQ(b.at(r.x1, cy), black);
    // The corners of the bounds lie outside the ellipse.
    for (auto [x, y] : {std::pair{r.x0, r.y0}, {r.x1 - 1, r.y0}, {r.x0, r.y1 - 1}, {r.x1 - 1, r.y1 - 1}})
      EXPECT_EQ(b.at(x, y), yellow_rgb) << x << "," << y;
    // Symmetric left to right and top to bottom.
    for (int y = r.y0; y < r.y1; ++y)
      for (int x = r.x0; x < r.x1; ++x) {
        // The mirror of x is x0 + x1 - 1 - x, with the 1 taken off because x1 is itself outside:
        // column 704 pairs with 792. A rounding slip on one side of the curve would show up here.
        ASSERT_EQ(b.at(x, y), b.at(r.x0 + r.x1 - 1 - x, y)) << x << "," << y;
        ASSERT_EQ(b.at(x, y), b.at(x, r.y0 + r.y1 - 1 - y)) << x << "," << y;
      }
  }
}

// The oval is 20 by 20 pixels, so row 10 runs through its middle: two border pixels, then the
// fill. The corner lies outside the curve and stays background although the oval is opaque.
TEST_F(Compose, FilledOvalFillsItsInside) {
  screen.add<Shape>(
      "Shape1", Rect{0, 0, 300, 300}, true,
      Shape::Style{.form = Shape::Form::oval, .back = yellow, .opaque = true, .border = magenta, .border_width = 2});
  const PixelBuffer b = draw();
  EXPECT_EQ(b.at(10, 10), yellow_rgb);
  EXPECT_EQ(b.at(0, 10), magenta_rgb);
  EXPECT_EQ(b.at(1, 10), magenta_rgb);
  EXPECT_EQ(b.at(2, 10), yellow_rgb);
  EXPECT_EQ(b.at(0, 0), black);
}

// A 3 x 2 picture: index 0 see-through, 1 white, 2 blue.
PicturePtr small_picture() {
  // The pixels run row by row: white, clear, blue, then blue, clear, white. The clear index still
  // has a palette colour, 0x123456, which would give itself away in a test if it were ever drawn.
  auto p = std::make_shared<Picture>();
  p->width = 3, p->height = 2;
  p->pixels = {1, 0, 2, 2, 0, 1};
  p->palette = {0x123456, 0xFFFFFF, 0x0000FF};
  p->transparent = 0;
  return p;
}

// The image is given no size of its own, yet it covers 3 by 2 pixels from 10,10, the size of its
// picture. The last two checks look one pixel to the right of it and one below, where the green
// shape must show again.
TEST_F(Compose, PictureSeeThroughPixelsShowWhatLiesBelow) {
  screen.add<Image>("Image2", Rect{150, 150, 0, 0}, true, small_picture());
  screen.add<Shape>("Shape9", Rect{0, 0, 1500, 1500}, true,
                    Shape::Style{.back = green_bar, .opaque = true, .border = green_bar});
  const PixelBuffer b = draw();
  EXPECT_EQ(b.at(10, 10), 0xFFFFFFu);
  EXPECT_EQ(b.at(11, 10), green_rgb);
  EXPECT_EQ(b.at(12, 10), 0x0000FFu);
  EXPECT_EQ(b.at(10, 11), 0x0000FFu);
  EXPECT_EQ(b.at(11, 11), green_rgb);
  EXPECT_EQ(b.at(12, 11), 0xFFFFFFu);
  EXPECT_EQ(b.at(13, 10), green_rgb);
  EXPECT_EQ(b.at(10, 12), green_rgb);
}

TEST_F(Compose, HiddenWidgetsAndPictureLessImagesDrawNothing) {
  // This one is visible and has a size but no picture, while the next two have something to draw
  // but are hidden. All of them would fall in the 100 by 100 pixels counted below.
  screen.add<Image>("Spot", Rect{0, 0, 1500, 1500}, true, nullptr);
  screen.add<Image>("Hidden", Rect{0, 0, 0, 0}, false, small_picture());
  screen.add<Shape>("HiddenShape", Rect{0, 0, 1500, 1500}, false,
                    Shape::Style{.back = yellow, .opaque = true, .border = yellow});
  const PixelBuffer b = draw();
  EXPECT_EQ(count(b, {0, 0, 100, 100}, black), 100 * 100);
}

TEST_F(Compose, EarlierWidgetsLieAbove) {
  // Top first: a yellow square, then a larger red one, then a green one.
  screen.add<Shape>("Top", Rect{150, 150, 300, 300}, true,
                    Shape::Style{.back = yellow, .opaque = true, .border = yellow});
  screen.add<Shape>("Middle", Rect{0, 0, 600, 600}, true,
                    Shape::Style{.back = red_bar, .opaque = true, .border = red_bar});
  screen.add<Shape>("Bottom", Rect{0, 0, 900, 900}, true,
                    Shape::Style{.back = green_bar, .opaque = true, .border = green_bar});
  const PixelBuffer b = draw();
  // The first point lies in all three squares, the second in red and green, the third in green
  // alone and the last in none, so each layer is seen once where the ones above it end.
  EXPECT_EQ(b.at(15, 15), yellow_rgb);
  EXPECT_EQ(b.at(5, 5), red_rgb);
  EXPECT_EQ(b.at(50, 50), green_rgb);
  EXPECT_EQ(b.at(70, 70), black);
}

TEST_F(Compose, ScaleTwoDoublesEveryPixel) {
  // Everything on whole pixels, so the finer grid adds no detail: pictures,
  // frames, bars and text blocks double. (Ovals are drawn at full resolution.)
  screen.add<Image>("Image2", Rect{150, 150, 0, 0}, true, small_picture());
  // 510 twips are exactly 34 pixels. A width such as 505 would round differently at the two
  // scales, and the bar would no longer simply double.
  bar("Shape5", 510);
  bar_background();
  screen.add<Shape>("Shape8", Rect{9240, 1800, 1935, 495}, true, Shape::Style{.border = red_bar, .border_width = 3});
  screen.add<Label>("Label2", Rect{9120, 600, 495, 255}, true, "Голод:", Label::Style{.fore = yellow, .opaque = false});
  screen.add<CommandButton>("Command1", Rect{9000, 3360, 2655, 495}, true, "Заполнить", true, 0);
  const PixelBuffer one = draw(1), two = draw(2);
  ASSERT_EQ(two.width, 1600);
  // Halving both coordinates maps each 2 by 2 block of the large picture to one pixel of the small
  // one, so this also proves that the four pixels of a block are equal.
  for (int y = 0; y < 1200; ++y)
    for (int x = 0; x < 1600; ++x) ASSERT_EQ(two.at(x, y), one.at(x / 2, y / 2)) << x << "," << y;
}

// Every kind of drawing that could run over the clip is stacked in the same 200 by 200 pixels:
// filled and wrapped text, a picture, an oval and a frame.
TEST_F(Compose, ClipLimitsWhatIsTouched) {
  screen.add<Label>("Label2", Rect{0, 0, 3000, 3000}, true, "text that wraps over many lines of the caption",
                    Label::Style{.fore = yellow, .back = green_bar, .opaque = true});
  screen.add<Image>("Image2", Rect{0, 0, 0, 0}, true, small_picture());
  screen.add<Shape>("Shape1", Rect{0, 0, 3000, 3000}, true,
                    Shape::Style{.form = Shape::Form::oval, .back = red_bar, .opaque = true, .border = magenta});
  screen.add<Shape>("Shape2", Rect{0, 0, 3000, 3000}, true, Shape::Style{.border = red_bar, .border_width = 4});
  // No widget here uses this colour and the background is black, so a pixel that still has it was
  // not written.
  constexpr std::uint32_t untouched = 0xABCDEF;
  // In turn: a clip within the widgets, a single pixel, one across their edge at 200, one hanging
  // off the top-left of the buffer and one off its bottom-right.
  const PixelRect clips[] = {
      {50, 30, 90, 70}, {0, 0, 1, 1}, {195, 195, 260, 260}, {-20, -20, 5, 5}, {790, 590, 900, 700}};
  for (const PixelRect& clip : clips) {
    PixelBuffer b(800, 600);
    std::fill(b.pixels.begin(), b.pixels.end(), untouched);
    render::compose(screen, b.view(), 1, clip, text);
    const PixelRect inside = clip.intersect({0, 0, 800, 600});
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) {
        const bool in = x >= inside.x0 && x < inside.x1 && y >= inside.y0 && y < inside.y1;
        // Checks both directions: a pixel outside the clip keeps its value, and one inside is
        // always painted, if only with the screen's background.
        ASSERT_EQ(b.at(x, y) == untouched, !in) << "clip " << clip.x0 << "," << clip.y0 << " at " << x << "," << y;
      }
  }
}

// Layout and curves must come from the widget's bounds and not from the clip, or text would wrap
// differently and the ring would break at the seams between pieces.
TEST_F(Compose, ClippedRedrawMatchesAFullOne) {
  screen.add<Label>("Label2", Rect{0, 0, 3000, 3000}, true, "слова в подписи переносятся",
                    Label::Style{.fore = yellow, .opaque = false});
  screen.add<Shape>("Shape1", Rect{0, 0, 3000, 3000}, true,
                    Shape::Style{.form = Shape::Form::oval, .border = magenta, .border_width = 5});
  const PixelBuffer full = draw();
  PixelBuffer part(800, 600);
  // Pieces of 29 by 37 pixels line up with neither the text cells nor the widgets' edges, so the
  // seams cut through letters and ring alike. Eight across and six down reach 232 by 222, enough
  // to cover the area compared.
  for (int y = 0; y < 220; y += 37)
    for (int x = 0; x < 220; x += 29) render::compose(screen, part.view(), 1, {x, y, x + 29, y + 37}, text);
  for (int y = 0; y < 220; ++y)
    for (int x = 0; x < 220; ++x) ASSERT_EQ(part.at(x, y), full.at(x, y)) << x << "," << y;
}

// The rows are 820 pixels apart in memory but only 800 wide. The pitch counts pixels, not bytes,
// and the 20 pixels between rows belong to the caller. Using the width as the pitch would put row
// 44 in the wrong place.
TEST_F(Compose, DrawsIntoAViewWithItsOwnPitch) {
  bar("Shape5", 1005);
  std::vector<std::uint32_t> pixels(820 * 600, 0x777777);
  render::PixelView view{pixels.data(), 800, 600, 820};
  render::compose(screen, view, 1, {0, 0, 800, 600}, text);
  EXPECT_EQ(view.at(656, 44), green_rgb);
  EXPECT_EQ(view.at(655, 44), black);
  EXPECT_EQ(pixels[44 * 820 + 810], 0x777777u);  // past the row's end stays
}

TEST_F(Compose, LabelDrawsItsTextInForeColourInsideItsRectOnly) {
  // 4 characters of 6 pixels fit a line of 30; the rest wraps and is cut at the bottom.
  Label& label = screen.add<Label>("Label2", Rect{150, 150, 450, 225}, true, "abcd efgh ijkl",
                                   Label::Style{.fore = yellow, .opaque = false});
  const PixelBuffer b = draw();
  const PixelRect r = to_pixels(label.bounds(), 1);  // 10,10 .. 40,25
  // The first check guards the second, which would also hold if no text were drawn at all.
  EXPECT_GT(count(b, r, yellow_rgb), 0);
  EXPECT_EQ(count(b, {0, 0, 800, 600}, yellow_rgb), count(b, r, yellow_rgb));
  // First line at the top-left corner, the second one below it, cut off.
  EXPECT_EQ(b.at(r.x0 + 1, r.y0 + 1), yellow_rgb);
  // BlockText leaves a one-pixel gap around each block, so the very corner stays background and
  // the first yellow pixel is one in and one down.
  EXPECT_EQ(b.at(r.x0, r.y0), black);
  EXPECT_EQ(b.at(r.x0 + 1, r.y0 + BlockText::height + 1), yellow_rgb);
  // The second line starts 10 pixels down in a label 15 high, so only its upper 5 rows fit. Its
  // block would go on to row 28, which makes row 25 a true test of the cut.
  EXPECT_EQ(b.at(r.x0 + 1, r.y1 - 1), yellow_rgb);
  EXPECT_EQ(b.at(r.x0 + 1, r.y1), black);
  EXPECT_EQ(text.lines_drawn, 2);  // the third line lies wholly below the rect
}

// Two empty labels of 10 by 10 pixels side by side, differing only in opaque. The see-through one
// has a red back colour as well, which must be ignored.
TEST_F(Compose, LabelBackStyle) {
  screen.add<Label>("Filled", Rect{0, 0, 150, 150}, true, "", Label::Style{.back = red_bar, .opaque = true});
  screen.add<Label>("SeeThrough", Rect{150, 0, 150, 150}, true, "", Label::Style{.back = red_bar, .opaque = false});
  const PixelBuffer b = draw();
  EXPECT_EQ(count(b, {0, 0, 10, 10}, red_rgb), 100);
  EXPECT_EQ(count(b, {10, 0, 20, 10}, black), 100);
}

// 4380 by 1905 twips are 292 by 127 pixels. The dialog's place on the desktop does not shift the
// drawing: its top-left corner lands on pixel 0,0, and a shift would leave part of the buffer
// unpainted.
TEST_F(Compose, ScreenBackgroundUsesSystemColours) {
  Screen dialog{"Form4", "Ошибка", WindowStyle::dialog, {1965, 2250, 4380, 1905}, colors::button_face, scheduler};
  PixelBuffer b(292, 127);
  render::compose(dialog, b.view(), 1, {0, 0, 292, 127}, text);
  EXPECT_EQ(count(b, {0, 0, 292, 127}, 0xC0C0C0), 292 * 127);
}

// Puts one button of 65 by 33 pixels at pixel 10,10 and cuts it out of the picture, so the tests
// below count from the button's own corner: column 64 and row 32 are its last.
struct Buttons : Compose {
  CommandButton& add_button(const char* name, bool enabled) {
    return screen.add<CommandButton>(name, Rect{150, 150, 975, 495}, true, "ОК", enabled, 0);
  }
  PixelBuffer button_pixels() {
    PixelBuffer b = draw();
    PixelBuffer out(65, 33);
    for (int y = 0; y < 33; ++y)
      for (int x = 0; x < 65; ++x) out.pixels[std::size_t(y) * 65 + x] = b.at(10 + x, 10 + y);
    return out;
  }
};

// The edge has two layers on the right and bottom, black outermost and grey just inside, and a
// white line on the left and top. The caption is counted in a middle area that keeps clear of the
// black edge, so the edge can't pass for text.
TEST_F(Buttons, RaisedFaceWithLightTopLeftAndDarkBottomRight) {
  add_button("Command1", true);
  const PixelBuffer b = button_pixels();
  EXPECT_EQ(b.at(0, 0), 0xFFFFFFu);
  EXPECT_EQ(b.at(20, 0), 0xFFFFFFu);
  EXPECT_EQ(b.at(0, 20), 0xFFFFFFu);
  EXPECT_EQ(b.at(64, 20), 0x000000u);
  EXPECT_EQ(b.at(20, 32), 0x000000u);
  EXPECT_EQ(b.at(63, 20), 0x808080u);
  EXPECT_EQ(b.at(20, 31), 0x808080u);
  EXPECT_EQ(b.at(5, 5), 0xC0C0C0u);
  // The caption sits in the middle in the button text colour.
  EXPECT_GT(count(b, {20, 8, 45, 25}, 0x000000), 0);
}

// Each look gets its own screen, so neither focus nor a pressed state carries over. The picture
// has some room around the button, which spans pixels 10 to 74 by 10 to 42, and is compared whole.
TEST_F(Buttons, EachStateLooksDifferent) {
  auto look = [this](bool enabled, bool pressed, bool focused) {
    Screen s{"F", "F", WindowStyle::full_screen, {0, 0, 12000, 9000}, colors::menu_text, scheduler};
    CommandButton& b = s.add<CommandButton>("Command1", Rect{150, 150, 975, 495}, true, "ОК", enabled, 0);
    if (pressed) b.set_pressed(true);
    if (focused) s.focus(&b);
    PixelBuffer out(100, 60);
    render::compose(s, out.view(), 1, {0, 0, 100, 60}, text);
    return out.pixels;
  };
  const auto plain = look(true, false, false);
  EXPECT_NE(plain, look(false, false, false)) << "disabled";
  EXPECT_NE(plain, look(true, true, false)) << "pressed";
  EXPECT_NE(plain, look(true, false, true)) << "focused";
}

TEST_F(Buttons, DisabledCaptionIsGreyWithAWhiteEmboss) {
  add_button("Command1", false);
  const PixelBuffer b = button_pixels();
  // Leaves out the edges, which have white and grey of their own and would satisfy both counts
  // without any caption.
  const PixelRect caption{8, 4, 57, 29};
  EXPECT_EQ(count(b, caption, 0x000000), 0);
  EXPECT_GT(count(b, caption, 0x808080), 0);
  EXPECT_GT(count(b, caption, 0xFFFFFF), 0);
}

// Pressing swaps the edges, with the dark colours now at the top and left. The same button is
// drawn before and after, so nothing but the pressed state can account for the differences.
TEST_F(Buttons, PressedButtonIsSunkenAndItsCaptionMoves) {
  CommandButton& button = add_button("Command1", true);
  const PixelBuffer up = button_pixels();
  button.set_pressed(true);
  const PixelBuffer down = button_pixels();
  EXPECT_EQ(down.at(0, 0), 0x000000u);
  EXPECT_EQ(down.at(1, 1), 0x808080u);
  EXPECT_EQ(down.at(1, 20), 0x808080u);
  // The caption's first dark pixel moves one to the right and one down.
  auto first_dark = [](const PixelBuffer& b) {
    // Searches row by row from 3 pixels inside the edges, since the black edge would otherwise be
    // found first. If neither picture had a caption both results would be -1, and the comparison
    // with one more would still fail.
    for (int y = 3; y < 30; ++y)
      for (int x = 3; x < 62; ++x)
        if (b.at(x, y) == 0) return std::pair{x, y};
    return std::pair{-1, -1};
  };
  const auto [ux, uy] = first_dark(up);
  const auto [dx, dy] = first_dark(down);
  EXPECT_EQ(dx, ux + 1);
  EXPECT_EQ(dy, uy + 1);
}

// What a platform draws anew and puts on the display after a change.
TEST(DamagedPixels, ChangedTwipsBecomeWindowPixelsClippedToTheWindow) {
  using Rects = std::vector<PixelRect>;
  const PixelRect window{0, 0, 800, 600};
  // A pixel is redrawn when its centre lies in the changed area. The strip from 10835 to 10840
  // twips holds the centre of pixel 722 at 10837.5, but at scale 2 the nearest centres are
  // 10833.75 and 10841.25, so nothing needs drawing. Areas that hold no pixel, or lie off the
  // window, are dropped and not returned empty.
  const struct {
    const char* what;
    Screen::Damage damage;
    int scale;
    PixelRect window;
    Rects out;
  } cases[] = {
      {"nothing changed", {}, 1, window, {}},
      {"a screen not drawn yet", {.everywhere = true}, 1, window, {window}},
      {"a bar 5 twips shorter", {.rects = {{10835, 660, 5, 105}}}, 1, window, {{722, 44, 723, 51}}},
      {"at scale 2 it lies between two pixels' centres", {.rects = {{10835, 660, 5, 105}}}, 2, {0, 0, 1600, 1200}, {}},
      {"a pixel's worth at scale 2",
       {.rects = {{10830, 660, 15, 105}}},
       2,
       {0, 0, 1600, 1200},
       {{1444, 88, 1446, 102}}},
      {"two changes", {.rects = {{0, 0, 15, 15}, {30, 30, 30, 15}}}, 1, window, {{0, 0, 1, 1}, {2, 2, 4, 3}}},
      {"partly off the window", {.rects = {{11900, 8900, 300, 300}}}, 1, window, {{793, 593, 800, 600}}},
      {"wholly off it", {.rects = {{13000, 100, 100, 100}}}, 1, window, {}},
      {"a window with no pixels", {.everywhere = true}, 1, {0, 0, 0, 0}, {}},
  };
  for (const auto& c : cases) {
    const Rects got = toolkit::render::damaged_pixels(c.damage, c.scale, c.window);
    // Has to stop the test on a mismatch, because the loop below uses the same index for both
    // lists.
    ASSERT_EQ(got.size(), c.out.size()) << c.what;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(std::tie(got[i].x0, got[i].y0, got[i].x1, got[i].y1),
                std::tie(c.out[i].x0, c.out[i].y0, c.out[i].x1, c.out[i].y1))
          << c.what;
    }
  }
}

}  // namespace
