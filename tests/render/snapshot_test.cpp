// Whole screens to PNG and back: what anyone can open to see the game drawn.

#include "support/snapshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "assets/fonts.h"
#include "platform/text/text_engine.h"
#include "toolkit/clock.h"
#include "toolkit/scheduler.h"
#include "toolkit/screen.h"

namespace {

using namespace toolkit;

// Screens built here in code go through support::render_screen, and the tests check the size of
// what comes out. One test also saves the pixels as PNG, loads them with SDL_image and compares
// every pixel. Positions and sizes are in twips, 15 to a pixel at scale 1, so a left of 9240 lands
// on pixel 616. The Color values hold red in their lowest byte, while the pixels read back hold it
// in the highest of three.
constexpr Color yellow = 0x0000FFFF, green = 0x0000C000, red = 0x000000FF, magenta = 0x00FF00FF;

// The room's status panel and exit caption, in the room's stacking order.
void add_panel_and_exit(Screen& s, Twips hunger, Twips sleep, Twips toilet) {
  const Label::Style need{.fore = yellow, .opaque = false};
  const Label::Style money{.fore = yellow, .opaque = false, .font = {"MS Sans Serif", 9.75f, false}};
  const Shape::Style bar{.back = green, .opaque = true, .border = green, .border_width = 1};
  const Shape::Style bar_back{.back = red, .opaque = true, .border = red, .border_width = 2};
  s.add<Label>("Label6", Rect{10200, 1920, 855, 255}, true, "500", money);
  s.add<Label>("Label5", Rect{9360, 1920, 735, 255}, true, "Деньги:", money);
  s.add<Shape>("Shape8", Rect{9240, 1800, 1935, 495}, true, Shape::Style{.border = red, .border_width = 3});
  // Each green bar shares its corner and height with a red one added further down, so the order of
  // the adds decides which covers which.
  s.add<Shape>("Shape7", Rect{9840, 1140, toilet, 105}, true, bar);
  s.add<Shape>("Shape6", Rect{9840, 885, sleep, 105}, true, bar);
  s.add<Shape>("Shape5", Rect{9840, 660, hunger, 105}, true, bar);
  s.add<Shape>("Shape4", Rect{9840, 1140, 1005, 105}, true, bar_back);
  s.add<Shape>("Shape3", Rect{9840, 885, 1005, 105}, true, bar_back);
  s.add<Shape>("Shape2", Rect{9840, 660, 1005, 105}, true, bar_back);
  s.add<Label>("Label4", Rect{9120, 1080, 615, 255}, true, "Туалет:", need);
  s.add<Label>("Label3", Rect{9120, 840, 615, 255}, true, "Сон:", need);
  s.add<Label>("Label2", Rect{9120, 600, 495, 255}, true, "Голод:", need);
  s.add<Shape>("Shape1", Rect{10560, 8280, 1335, 615}, true,
               Shape::Style{.form = Shape::Form::oval, .border = magenta, .border_width = 6});
  s.add<Label>("Label1", Rect{10690, 8400, 1095, 375}, true, "ВЫХОД",
               Label::Style{.fore = yellow, .opaque = false, .font = {"Century Gothic", 14.25f, true}});
}

struct Snapshot : ::testing::Test {
  // Declared before the scheduler, which is built from it: members are initialised in this order.
  ManualClock clock;
  Scheduler scheduler{clock};
  platform::text::TtfTextEngine text{odnushka::assets::font_files()};
  std::string path(const char* name) { return (std::filesystem::path(::testing::TempDir()) / name).string(); }
};

TEST_F(Snapshot, FullScreenIs800By600AndDialogsTheirInnerArea) {
  Screen room{"Form1", "Form1", WindowStyle::full_screen, {0, 0, 12000, 9000}, colors::menu_text, scheduler};
  Screen box{"Form4", "Ошибка", WindowStyle::dialog, {1965, 2250, 4380, 1905}, colors::button_face, scheduler};
  struct Case {
    const Screen* screen;
    int scale, width, height;
  };
  // The dialog's rectangle is its inner area with no frame added: 4380 / 15 = 292 and 1905 / 15 =
  // 127.
  for (const Case c : {Case{&room, 1, 800, 600}, Case{&room, 2, 1600, 1200}, Case{&box, 1, 292, 127}}) {
    const auto b = support::render_screen(*c.screen, c.scale, text);
    EXPECT_EQ(b.width, c.width);
    EXPECT_EQ(b.height, c.height);
  }
}

TEST_F(Snapshot, PngKeepsEveryPixel) {
  Screen room{"Form1", "Form1", WindowStyle::full_screen, {0, 0, 12000, 9000}, colors::menu_text, scheduler};
  // Against backs 1005 twips wide, these give a bar about half full, one exactly full and one 15
  // twips, a single pixel, too long.
  add_panel_and_exit(room, 505, 1005, 1020);
  for (int scale : {1, 2}) {
    const auto pixels = support::render_screen(room, scale, text);
    const std::string file = path(scale == 1 ? "panel.png" : "panel-2x.png");
    ASSERT_TRUE(support::save_png(pixels, file));
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The PNG may load in another pixel layout; after this each pixel is one 32-bit value with
    // red, green and blue in its low 24 bits.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgb, nullptr);
    // Equal sizes come first, since the loop uses the loaded picture's coordinates to index the
    // drawn one.
    ASSERT_EQ(rgb->w, pixels.width);
    ASSERT_EQ(rgb->h, pixels.height);
    int differ = 0;
    for (int y = 0; y < rgb->h; ++y)
      for (int x = 0; x < rgb->w; ++x) {
        // The pitch is in bytes and may exceed the width, so it is divided by 4 to step in 32-bit
        // pixels.
        const auto p = static_cast<const std::uint32_t*>(rgb->pixels)[std::ptrdiff_t(y) * rgb->pitch / 4 + x];
        // The top byte of the loaded pixel carries no colour and is masked off; the drawn pixel is
        // compared whole, so its top byte must be zero.
        differ += (p & 0xFFFFFF) != pixels.at(x, y);
      }
    SDL_FreeSurface(rgb);
    EXPECT_EQ(differ, 0) << file;
  }
}

TEST_F(Snapshot, SavingWhereNoFileCanBeIsRefused) {
  EXPECT_FALSE(support::save_png(render::PixelBuffer(4, 4), "/nonexistent-dir/x.png"));
  // The path is writable here, so the refusal must come from the picture having no pixels.
  EXPECT_FALSE(support::save_png(render::PixelBuffer(), path("empty.png")));
}

}  // namespace
