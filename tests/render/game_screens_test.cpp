// The game's own screens with the pictures the build drew, through the
// compositor: what shows through where, as a player sees it.

#include <gtest/gtest.h>

#include "app/embedded_pictures.h"
#include "assets/fonts.h"
#include "game/setup.h"
#include "game/shell/screen_names.h"
#include "platform/headless/headless_driver.h"
#include "platform/text/text_engine.h"
#include "support/snapshot.h"
#include "toolkit/keys.h"

namespace {

struct GameScreens : ::testing::Test {
  toolkit::Application app{odnushka::app::picture_source()};
  platform::headless::HeadlessDriver driver{app};
  platform::text::TtfTextEngine text{odnushka::assets::font_files()};

  void SetUp() override {
    odnushka::define_screens(app);
    odnushka::start(app);
  }
  toolkit::render::PixelBuffer shot(const std::string& screen) {
    return support::render_screen(app.get(screen), 1, text);
  }
};

// Draws a screen with and without one picture widget: where the picture is
// opaque the screen shows its colours, elsewhere exactly what lay below.
void expect_drawn_over_what_lies_below(GameScreens& t, const std::string& screen, toolkit::Image& top) {
  top.set_visible(false);
  const auto without = t.shot(screen);
  top.set_visible(true);
  const auto with = t.shot(screen);
  const toolkit::Picture& p = *top.picture();
  const int x0 = int(top.left()) / 15, y0 = int(top.top()) / 15;
  int opaque = 0, clear = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const std::uint32_t drawn = with.at(x0 + x, y0 + y) & 0xFFFFFF;
      if (p.at(x, y) != p.transparent) {
        ++opaque;
        ASSERT_EQ(drawn, p.palette[p.at(x, y)]) << top.name() << " at " << x << "," << y;
      } else {
        ++clear;
        ASSERT_EQ(drawn, without.at(x0 + x, y0 + y) & 0xFFFFFF) << top.name() << " at " << x << "," << y;
      }
    }
  EXPECT_GT(opaque, 100);
  EXPECT_GT(clear, 100);
}

TEST_F(GameScreens, TheWalkerStandsOverTheFlatWithTheFlatSeenAroundHim) {
  expect_drawn_over_what_lies_below(*this, odnushka::shell::room_screen,
                                    app.get(odnushka::shell::room_screen).image("Image2"));
}

TEST_F(GameScreens, FoodStandsInTheFridgeWithTheInsideSeenAroundIt) {
  app.get(odnushka::shell::room_screen).image("Image2").move(6600, 2760);
  driver.press(toolkit::keys::enter);
  toolkit::Screen& f = app.get(odnushka::shell::fridge_screen);
  // One piece of each kind alone on the shelves, so only the inside lies below.
  for (int i = 2; i <= 33; ++i) f.image("Image" + std::to_string(i)).set_visible(false);
  for (const char* piece : {"Image33", "Image29", "Image27", "Image7"}) {
    expect_drawn_over_what_lies_below(*this, odnushka::shell::fridge_screen, f.image(piece));
    f.image(piece).set_visible(false);
  }
  // The sausage's white fat is opaque: drawn white, unlike the white around it.
  const toolkit::Picture& sausage = *f.image("Image29").picture();
  int fat = 0;
  for (std::uint8_t index : sausage.pixels) fat += index != sausage.transparent && sausage.palette[index] == 0xFFFFFF;
  EXPECT_GT(fat, 20);
}

}  // namespace
