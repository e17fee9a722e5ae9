// The computer: the icon jokes in the error box, the start menu and
// leaving.

#include <gtest/gtest.h>

#include "game/computer/computer_screen.h"
#include "support/game_fixture.h"
#include "toolkit/keys.h"

namespace {

using namespace toolkit::keys;
using support::Game;

std::size_t code_points(const std::string& utf8) {
  std::size_t n = 0;
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

double centre_x(const toolkit::Widget& w) { return w.left() + w.width() / 2; }
double centre_y(const toolkit::Widget& w) { return w.top() + w.height() / 2; }

TEST(Computer, OpensWithTheRoomsValuesAndTheStartMenuHidden) {
  Game g;
  g.driver.advance(7'000);
  g.open_computer();
  toolkit::Screen& c = *g.computer();
  EXPECT_EQ(g.app.active(), &c);
  EXPECT_EQ(g.bar(c, "Shape7"), 970);
  EXPECT_EQ(g.money(c), "500");
  EXPECT_FALSE(c.image("Image2").visible());
}

TEST(Computer, EachHotSpotAnswersADoubleClickWithItsJoke) {
  const std::size_t lengths[] = {50, 72, 82, 41, 44, 60, 64, 43};
  for (std::size_t i = 0; i < 8; ++i) {
    const auto& icon = odnushka::computer::icon_messages[i];
    EXPECT_EQ(code_points(icon.text), lengths[i]) << icon.hot_spot;
    Game g;
    g.open_computer();
    toolkit::Image& spot = g.computer()->image(icon.hot_spot);
    g.driver.click(centre_x(spot), centre_y(spot));
    EXPECT_EQ(g.error_box(), nullptr) << "a single click does nothing";
    // The corners count too: the hot spot takes its whole rectangle.
    g.driver.double_click(spot.left(), spot.bounds().bottom() - 1);
    ASSERT_NE(g.error_box(), nullptr) << icon.hot_spot;
    EXPECT_EQ(g.error_box()->label("Label1").caption(), icon.text);
    EXPECT_EQ(g.error_box()->title(), "Ошибка");
  }
  EXPECT_EQ(std::string(odnushka::computer::icon_messages[1].text).back(), ' ');
}

TEST(Computer, ASecondMessageReplacesTheFirstInTheSameBoxWhereverItWasMoved) {
  Game g;
  g.open_computer();
  g.driver.double_click(1000, 600);  // Image11
  toolkit::Screen* box = g.error_box();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->area(), (toolkit::Rect{1965, 2250, 4380, 1905}));
  box->set_position(300, 450);       // the player drags it
  g.driver.double_click(7800, 600);  // Image9, clear of the box
  EXPECT_EQ(g.error_box(), box);
  EXPECT_EQ(box->label("Label1").caption(), odnushka::computer::icon_messages[2].text);
  EXPECT_EQ(box->area().left, 300);
  EXPECT_EQ(g.app.existing().size(), 3u);
}

TEST(Computer, TheBoxStaysAboveTheFullScreensWhoeverHasTheKeys) {
  Game g;
  g.open_computer();
  g.driver.double_click(1000, 600);
  g.driver.click(600, 6900);  // the start button: the computer takes the keys
  EXPECT_EQ(g.app.active(), g.computer());
  EXPECT_EQ(g.app.front_to_back().front(), g.error_box());
  double x, y;
  EXPECT_EQ(g.driver.screen_at(3000, 3000, x, y), g.error_box());
}

TEST(Computer, OkAndCloseDestroyTheBoxAndTheNextOneOpensAtItsPlace) {
  Game g;
  g.open_computer();
  g.driver.double_click(1000, 600);
  g.error_box()->set_position(0, 0);
  toolkit::CommandButton& ok = g.error_box()->button("Command1");
  g.driver.click_on(odnushka::shell::error_box, centre_x(ok), centre_y(ok));
  EXPECT_EQ(g.error_box(), nullptr);
  EXPECT_EQ(g.app.active(), g.computer());
  g.driver.double_click(1000, 600);
  EXPECT_EQ(g.error_box()->area().left, 1965);
  EXPECT_EQ(g.error_box()->area().top, 2250);
  g.driver.press(enter);  // the box is in front; its OK button has the focus
  EXPECT_EQ(g.error_box(), nullptr);
}

TEST(Computer, DoubleClicksOffTheHotSpotsShowNothing) {
  Game g;
  g.open_computer();
  // My documents and the browser icons, the taskbar, the tray, bare desktop.
  for (auto [x, y] : {std::pair{1200.0, 1700.0},
                      {1200.0, 2800.0},
                      {4000.0, 6900.0},
                      {8300.0, 6900.0},
                      {5000.0, 3000.0},
                      {10000.0, 8000.0}})
    g.driver.double_click(x, y);
  EXPECT_EQ(g.error_box(), nullptr);
}

TEST(Computer, StartMenuOpensStaysAndClosesByThePointersPath) {
  Game g;
  g.open_computer();
  toolkit::Image& menu = g.computer()->image("Image2");
  g.driver.click(600, 6900);
  EXPECT_TRUE(menu.visible());
  g.driver.click(600, 6900);
  EXPECT_TRUE(menu.visible());
  for (double y = 6900; y >= 5600; y -= 15) g.driver.move(600, y);  // straight up into the menu
  EXPECT_TRUE(menu.visible());
  g.driver.move(5000, 4000);  // onto the desktop picture
  EXPECT_FALSE(menu.visible());
  g.driver.double_click(600, 6900);  // acts as one click
  EXPECT_TRUE(menu.visible());
  g.driver.move(600, 6800);   // the hot spot
  g.driver.move(9000, 6000);  // bare screen, not the desktop picture
  EXPECT_TRUE(menu.visible());
}

TEST(Computer, TheStartMenuLeavesWithTheValuesAndEveryVisitStartsAfresh) {
  Game g;
  g.open_computer();
  g.driver.double_click(1000, 600);
  g.driver.click(600, 6900);
  g.driver.advance(2'000);
  g.driver.click(2000, 6000);  // the menu: leave
  EXPECT_EQ(g.computer(), nullptr);
  EXPECT_EQ(g.app.active(), &g.room());
  EXPECT_EQ(g.bar(g.room(), "Shape5"), 995);
  ASSERT_NE(g.error_box(), nullptr);  // the box stays open
  g.press(up);
  EXPECT_EQ(g.walker().top(), 3760);

  g.press(down);
  g.press(enter);
  ASSERT_NE(g.computer(), nullptr);
  EXPECT_FALSE(g.computer()->image("Image2").visible());
}

}  // namespace
