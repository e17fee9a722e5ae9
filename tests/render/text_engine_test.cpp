// The embedded fonts through SDL2_ttf: Cyrillic captions, the bitmap strikes
// of the dialog font, and crisp enlargement at scale 2.

#include "platform/text/text_engine.h"

#include <gtest/gtest.h>

#include "assets/fonts.h"
#include "toolkit/render/compositor.h"

namespace {

using namespace toolkit;

using render::PixelBuffer;

// Measures and draws short captions with one shared text engine and checks widths, line heights
// and pixels. Bitmap and outline fonts are held to different rules: the bitmap dialog font must
// double exactly at scale 2, while outline fonts may be a few pixels off and have blended edges.
// The drawing tests write into fresh buffers, whose untouched pixels are 0, or into one filled
// with a known colour. Colours passed to draw_line are in the buffer's own order, so 0xFFFF00 is
// yellow.
const Font dialog_font;  // MS Sans Serif 8.25
const Font money_font{"MS Sans Serif", 9.75f, false};
const Font fridge_font{"MS Sans Serif", 12, false};
const Font exit_font{"Century Gothic", 14.25f, true};
const Font verdana{"Verdana", 10, false};
const Font unknown{"Wingdings", 10, false};

struct TextEngine : ::testing::Test {
  // The engine is built on the first call and kept until the program ends, so the fonts are loaded
  // once and whatever the engine retains carries over from test to test.
  static platform::text::TtfTextEngine& engine() {
    static platform::text::TtfTextEngine e{odnushka::assets::font_files()};
    return e;
  }
};

// Counts every pixel that differs from the background, so the half-mixed edge pixels of outline
// fonts count as ink too.
int inked(const PixelBuffer& b, std::uint32_t background) {
  int n = 0;
  for (auto p : b.pixels) n += p != background;
  return n;
}

TEST_F(TextEngine, DialogFontUsesTheClassicCells) {
  struct Case {
    const Font* font;
    int cell;
  };
  // The cell height in pixels depends on the point size, and scale 2 must double it with no
  // rounding: 13 becomes 26.
  for (const Case c : {Case{&dialog_font, 13}, Case{&money_font, 16}, Case{&fridge_font, 20}}) {
    EXPECT_EQ(engine().line_height(*c.font, 1), c.cell) << c.font->points;
    EXPECT_EQ(engine().line_height(*c.font, 2), 2 * c.cell) << c.font->points;
  }
}

TEST_F(TextEngine, DialogFontAdvancesAreTheStrikesOwn) {
  // Widths of the strikes' own bitmaps; narrower advances would pile the
  // glyphs onto each other.
  struct Case {
    const Font* font;
    const char* text;
    int width;
  };
  // Widths are in pixels for the whole string, not per byte: \"Голод:\" is 6 characters in 11
  // bytes of UTF-8 and 33 pixels wide.
  for (const Case c :
       {Case{&dialog_font, "Голод:", 33}, Case{&dialog_font, "Сон:", 22}, Case{&money_font, "Деньги:", 49}}) {
    EXPECT_EQ(engine().text_width(*c.font, c.text, 1), c.width) << c.text;
    EXPECT_EQ(engine().text_width(*c.font, c.text, 2), 2 * c.width) << c.text;
  }
}

TEST_F(TextEngine, CyrillicTextHasWidthAndInk) {
  // The last font has a name the game does not use; it must still give readable width and ink
  // rather than nothing.
  for (const Font* font : {&dialog_font, &money_font, &exit_font, &verdana, &unknown}) {
    const int width = engine().text_width(*font, "Голод: Сон: Туалет: ВЫХОД", 1);
    EXPECT_GT(width, 60) << font->name;
    // Four spare pixels each way leave a margin of two around text drawn at 2, 2. The width comes
    // from a longer caption than the one drawn, so nothing is cut.
    PixelBuffer b(width + 4, engine().line_height(*font, 1) + 4);
    engine().draw_line(b.view(), {0, 0, b.width, b.height}, 2, 2, *font, "Голод: ВЫХОД", 0xFFFF00, 1);
    EXPECT_GT(inked(b, 0), 40) << font->name;
  }
}

TEST_F(TextEngine, WidthsGrowWithTheText) {
  EXPECT_EQ(engine().text_width(dialog_font, "", 1), 0);
  EXPECT_LT(engine().text_width(dialog_font, "Деньги", 1), engine().text_width(dialog_font, "Деньги:", 1));
  EXPECT_LT(engine().text_width(dialog_font, "500", 1), engine().text_width(money_font, "500", 1));
  // A blank has a width of its own, which word wrapping relies on when it measures whole lines.
  EXPECT_GT(engine().text_width(dialog_font, "a b", 1), engine().text_width(dialog_font, "ab", 1));
}

TEST_F(TextEngine, BitmapFontAtScaleTwoIsTheSameGlyphsEnlarged) {
  const char* text = "Деньги: 500";
  const int w = engine().text_width(money_font, text, 1), h = engine().line_height(money_font, 1);
  // The buffers below are sized from w and h, so a width that did not double would make the pixel
  // comparison meaningless.
  ASSERT_EQ(engine().text_width(money_font, text, 2), 2 * w);
  PixelBuffer one(w, h), two(2 * w, 2 * h);
  engine().draw_line(one.view(), {0, 0, w, h}, 0, 0, money_font, text, 0xFFFF00, 1);
  engine().draw_line(two.view(), {0, 0, 2 * w, 2 * h}, 0, 0, money_font, text, 0xFFFF00, 2);
  // Each pixel at scale 1 must become a 2 by 2 block: (5, 3) in the large picture is compared with
  // (2, 1) in the small one.
  for (int y = 0; y < 2 * h; ++y)
    for (int x = 0; x < 2 * w; ++x) ASSERT_EQ(two.at(x, y), one.at(x / 2, y / 2)) << x << "," << y;
  // A bitmap font has no grey edges: every pixel is the colour or untouched.
  for (auto p : one.pixels) ASSERT_TRUE(p == 0 || p == 0xFFFF00) << std::hex << p;
}

TEST_F(TextEngine, OutlineFontsGrowWithTheScale) {
  const int one = engine().text_width(exit_font, "ВЫХОД", 1), two = engine().text_width(exit_font, "ВЫХОД", 2);
  // Outline glyphs are drawn anew at the larger size and their measures rounded to whole pixels,
  // so doubling holds only within a small tolerance.
  EXPECT_NEAR(two, 2 * one, 4);
  EXPECT_NEAR(engine().line_height(exit_font, 2), 2 * engine().line_height(exit_font, 1), 2);
}

TEST_F(TextEngine, DrawingStaysInsideTheClipAndBlendsOverWhatIsThere) {
  constexpr std::uint32_t under = 0x203040;
  PixelBuffer b(200, 40);
  std::fill(b.pixels.begin(), b.pixels.end(), under);
  // The right and bottom edges are exclusive: columns 20 to 59 and rows 5 to 14 may change. The
  // text starts at 10, 0, so its left and top run into the clip.
  const PixelRect clip{20, 5, 60, 15};
  engine().draw_line(b.view(), clip, 10, 0, exit_font, "ВЫХОД", 0xFFFF00, 1);
  bool blended = false;
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x) {
      const std::uint32_t p = b.at(x, y);
      const bool inside = x >= clip.x0 && x < clip.x1 && y >= clip.y0 && y < clip.y1;
      if (!inside) {
        ASSERT_EQ(p, under) << x << "," << y;
      }
      // A pixel that is neither the old colour nor the full text colour is a mix of both. Pixels
      // outside the clip cannot set this, as they were just checked to be unchanged.
      blended |= p != under && p != 0xFFFF00;
    }
  EXPECT_TRUE(blended) << "an outline font's edges mix with what lies below";
  // Drawing off the target's edges is cut too.
  PixelBuffer small(10, 10);
  // This clip is larger than the 10 by 10 buffer, so the buffer's own edges have to cut the text.
  // Its cell is 33 by 13 pixels from -5, -3, so it still covers the whole buffer.
  engine().draw_line(small.view(), {-50, -50, 50, 50}, -5, -3, dialog_font, "Голод:", 0xFFFFFF, 1);
  EXPECT_GT(inked(small, 0), 0);
}

// One engine draws the same line twice, so anything it keeps from the first drawing must not alter
// the second.
TEST_F(TextEngine, RedrawingALineGivesTheSamePixels) {
  PixelBuffer a(120, 30), b(120, 30);
  engine().draw_line(a.view(), {0, 0, 120, 30}, 3, 4, verdana, "Ошибка 500", 0x00FF00, 1);
  engine().draw_line(b.view(), {0, 0, 120, 30}, 3, 4, verdana, "Ошибка 500", 0x00FF00, 1);
  EXPECT_EQ(a.pixels, b.pixels);
}

}  // namespace
