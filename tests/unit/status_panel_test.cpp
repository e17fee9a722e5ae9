// The status panel: decay, the floor at zero, the hand-over; and the exit
// caption that shares the room screen with it.

#include "game/shell/status_panel.h"

#include <gtest/gtest.h>

#include "game/shell/exit_caption.h"
#include "support/game_fixture.h"

namespace {

using support::Game;
const char* const bars[] = {"Shape5", "Shape6", "Shape7"};

TEST(StatusPanel, AtStartOnlyTheRoomExistsWithFullBarsAnd500) {
  Game g;
  EXPECT_EQ(g.app.existing(), std::vector<toolkit::Screen*>{&g.room()});
  for (const char* bar : bars) EXPECT_EQ(g.bar(g.room(), bar), 1005);
  for (const char* background : {"Shape2", "Shape3", "Shape4"}) EXPECT_EQ(g.bar(g.room(), background), 1005);
  EXPECT_EQ(g.money(g.room()), "500");
}

TEST(StatusPanel, EachBarLosesFiveASecondAndStopsAtZero) {
  Game g;
  const std::pair<int, float> timeline[] = {{999, 1005}, {1, 1000}, {99'000, 505}, {101'000, 0}, {60'000, 0}};
  for (auto [ms, width] : timeline) {
    g.driver.advance(ms);
    for (const char* bar : bars) EXPECT_EQ(g.bar(g.room(), bar), width) << bar << " at " << g.driver.now();
  }
  // Nothing else moved: the backgrounds keep their width, the money its text.
  EXPECT_EQ(g.bar(g.room(), "Shape2"), 1005);
  EXPECT_EQ(g.money(g.room()), "500");
}

TEST(StatusPanel, HandOverCopiesTheThreeWidthsAndTheMoneyOnly) {
  Game g;
  g.open_fridge();
  toolkit::Screen& room = g.room();
  toolkit::Screen& fridge = *g.fridge();
  room.shape("Shape5").set_width(12);
  room.shape("Shape6").set_width(1017.5f);
  room.shape("Shape7").set_width(0);
  room.label("Label6").set_caption("-100");
  room.label("Label5").set_caption("changed");
  odnushka::shell::hand_over(room, fridge);
  EXPECT_EQ(g.bar(fridge, "Shape5"), 12);
  EXPECT_EQ(g.bar(fridge, "Shape6"), 1017.5f);
  EXPECT_EQ(g.bar(fridge, "Shape7"), 0);
  EXPECT_EQ(g.money(fridge), "-100");
  EXPECT_EQ(fridge.label("Label5").caption(), "Деньги:");
}

TEST(ExitCaption, GreenUnderThePointerYellowOnlyOverBareScreen) {
  Game g;
  toolkit::Label& caption = g.room().label("Label1");
  const std::pair<std::pair<double, double>, toolkit::Color> path[] = {
      {{10700, 8500}, odnushka::shell::exit_green},   // on the caption
      {{10600, 8600}, odnushka::shell::exit_yellow},  // the oval's ring is bare screen to the pointer
      {{10700, 8500}, odnushka::shell::exit_green},
      {{11000, 3000}, odnushka::shell::exit_green},   // over the credits caption: not bare
      {{2000, 2000}, odnushka::shell::exit_green},    // over the room picture
      {{9700, 8700}, odnushka::shell::exit_yellow},   // bare black screen
      {{11784, 8774}, odnushka::shell::exit_green},   // the caption's last twip
      {{11785, 8775}, odnushka::shell::exit_yellow},  // just past its corner
  };
  for (auto [at, colour] : path) {
    g.driver.move(at.first, at.second);
    EXPECT_EQ(caption.fore_color(), colour) << at.first << "," << at.second;
  }
}

TEST(ExitCaption, AClickOnTheCaptionEndsTheGameAClickBesideItDoesNot) {
  Game g;
  g.driver.click(10600, 8350);  // inside the oval, outside the caption
  EXPECT_FALSE(g.app.ended());
  g.open_fridge();
  g.driver.click_on(odnushka::shell::fridge_screen, 10000, 4400);  // OK: the fridge now exists hidden
  g.driver.click(10700, 8410);                                     // between the letters counts too
  EXPECT_TRUE(g.app.ended());
  g.driver.advance(10'000);
  EXPECT_EQ(g.bar(g.room(), "Shape5"), 1005);  // no handler runs after the end
}

TEST(CloseRequests, EachScreenClosesTheWayThePlayerWould) {
  Game g;
  g.open_fridge();
  g.fridge()->shape("Shape5").set_width(400);
  g.driver.request_close(odnushka::shell::fridge_screen);
  EXPECT_FALSE(g.fridge()->visible());
  EXPECT_EQ(g.bar(g.room(), "Shape5"), 400);  // handed back as by OK

  g.open_computer();
  g.driver.double_click(1000, 600);  // an icon: the error box opens
  ASSERT_NE(g.error_box(), nullptr);
  g.driver.request_close(odnushka::shell::error_box);
  EXPECT_EQ(g.error_box(), nullptr);
  g.computer()->shape("Shape6").set_width(300);
  g.driver.request_close(odnushka::shell::computer_screen);
  EXPECT_EQ(g.computer(), nullptr);
  EXPECT_EQ(g.bar(g.room(), "Shape6"), 300);

  EXPECT_FALSE(g.app.ended());
  g.driver.request_close(odnushka::shell::room_screen);
  EXPECT_TRUE(g.app.ended());
}

}  // namespace
