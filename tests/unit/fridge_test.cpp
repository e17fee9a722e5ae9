// The fridge: eating, refilling, the money check and leaving.

#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "toolkit/keys.h"

namespace {

using namespace toolkit::keys;
using support::Game;

// The middle of a food item: its rectangle in twips.
struct Spot {
  double x, y;
};
// Reads the widget's current rectangle, so it serves the buttons as well as the food.
Spot middle(const toolkit::Widget& w) { return {w.left() + w.width() / 2, w.top() + w.height() / 2}; }

TEST(Fridge, OpensOverTheRoomWithTheRoomsValuesAndItsLoadRunsOnce) {
  Game g;
  // Hunger starts at 1005 and loses 5 a second, so three seconds leave the 990 expected below.
  g.driver.advance(3'000);
  // A caption other than the starting 500 shows that the fridge takes the room's present money.
  g.room().label("Label6").set_caption("450");
  g.open_fridge();
  toolkit::Screen& f = *g.fridge();
  EXPECT_EQ(g.app.active(), &f);
  EXPECT_EQ(g.bar(f, "Shape5"), 990);
  EXPECT_EQ(g.money(f), "450");
  for (int i = 2; i <= 33; ++i) EXPECT_TRUE(f.image("Image" + std::to_string(i)).visible());
  EXPECT_TRUE(f.button("Command1").enabled());
  EXPECT_EQ(f.focused_button(), &f.button("Command1"));
  EXPECT_EQ(g.walker().left(), 6600);  // the room stays as it was underneath
}

TEST(Fridge, EatingAdds200UpTo1000) {
  // The sum is capped, not the gain: 850 + 200 = 1050 becomes 1000. A bar at its starting 1005 is
  // above the cap, so eating then lowers it to 1000.
  const std::pair<float, float> cases[] = {{700, 900}, {850, 1000}, {1000, 1000}, {1005, 1000}, {0, 200}};
  for (auto [before, after] : cases) {
    // A new game for each case, because the sausage disappears once eaten.
    Game g;
    g.open_fridge();
    toolkit::Screen& f = *g.fridge();
    f.shape("Shape5").set_width(before);
    toolkit::Image& sausage = f.image("Image29");
    auto [x, y] = middle(sausage);
    g.driver.click(x, y);
    EXPECT_FALSE(sausage.visible());
    EXPECT_EQ(g.bar(f, "Shape5"), after) << before;
  }
}

TEST(Fridge, AClickOnAnEatenPieceReachesWhatLiesBeneath) {
  Game g;
  g.open_fridge();
  toolkit::Screen& f = *g.fridge();
  // From zero, two pieces make 400, well under the cap, so the bar shows exactly how many clicks
  // counted.
  f.shape("Shape5").set_width(0);
  // Image9 lies over Image8 where they overlap (x 2280..2820).
  g.driver.click(2300, 2700);
  EXPECT_FALSE(f.image("Image9").visible());
  EXPECT_TRUE(f.image("Image8").visible());
  g.driver.click(2300, 2700);
  EXPECT_FALSE(f.image("Image8").visible());
  EXPECT_EQ(g.bar(f, "Shape5"), 400);
  g.driver.click(2300, 2700);  // now only the fridge picture: nothing happens
  EXPECT_EQ(g.bar(f, "Shape5"), 400);
}

TEST(Fridge, RefillRestoresEverythingForTheMoneyAndTheCheckDisablesTheButton) {
  Game g;
  g.open_fridge();
  toolkit::Screen& f = *g.fridge();
  toolkit::CommandButton& refill = f.button("Command1");
  // One piece is eaten first, so that the refill has something to bring back.
  g.driver.click(middle(f.image("Image2")).x, middle(f.image("Image2")).y);
  g.driver.click(middle(refill).x, middle(refill).y);
  EXPECT_TRUE(f.image("Image2").visible());
  EXPECT_EQ(g.money(f), "200");
  EXPECT_TRUE(refill.enabled());  // until the next tick
  // The refill itself leaves the button alone; a timed check disables it once the money is under
  // the price of 300. Here 500 - 300 = 200, and the focus moves on to Command2.
  g.driver.advance(100);
  EXPECT_FALSE(refill.enabled());
  EXPECT_EQ(f.focused_button(), &f.button("Command2"));
  g.driver.click(middle(refill).x, middle(refill).y);
  EXPECT_EQ(g.money(f), "200");
}

TEST(Fridge, ARefillWithEverythingPresentChangesOnlyTheMoney) {
  Game g;
  g.open_fridge();
  toolkit::Screen& f = *g.fridge();
  // A width that neither the start nor the cap would give, so any change the refill made to hunger
  // would show.
  f.shape("Shape5").set_width(640);
  toolkit::CommandButton& refill = f.button("Command1");
  g.driver.click(middle(refill).x, middle(refill).y);
  for (int i = 2; i <= 33; ++i) EXPECT_TRUE(f.image("Image" + std::to_string(i)).visible());
  EXPECT_EQ(g.bar(f, "Shape5"), 640);
  EXPECT_EQ(g.money(f), "200");
}

TEST(Fridge, MoneyCheckEdges) {
  // The limit is inclusive: exactly 300 still pays for a refill, 299 does not. Negative money is a
  // real case, as two quick refills can reach it.
  const std::pair<const char*, bool> cases[] = {{"300", true}, {"299", false}, {"0", false}, {"-100", false}, {"500", true}};
  for (auto [money, stays_enabled] : cases) {
    Game g;
    g.open_fridge();
    g.fridge()->label("Label6").set_caption(money);
    g.driver.advance(100);
    EXPECT_EQ(g.fridge()->button("Command1").enabled(), stays_enabled) << money;
  }
}

TEST(Fridge, TwoRefillsBeforeATickGiveMinus100) {
  Game g;
  g.open_fridge();
  g.driver.advance(50);
  toolkit::CommandButton& refill = g.fridge()->button("Command1");
  // No advance() separates the two refills, so the check can't step in between and the button
  // stays enabled: 500 - 300 = 200, then 200 - 300 = -100.
  g.driver.click(middle(refill).x, middle(refill).y);
  g.driver.press(enter);  // the focused refill button again, by keyboard
  EXPECT_EQ(g.money(*g.fridge()), "-100");
  g.driver.advance(50);
  EXPECT_FALSE(refill.enabled());
}

TEST(Fridge, TheOpeningEnterAndItsRepeatsNeverReachTheRefillButton) {
  Game g;
  g.put_walker(6600, 2760);
  g.driver.key_down(enter);
  // The second argument marks a held key's repeat. The refill button has the focus as soon as the
  // fridge opens, so a single Enter getting through would leave 200 instead of 500.
  for (int i = 0; i < 5; ++i) g.driver.key_down(enter, true);
  g.driver.key_up(enter);
  ASSERT_NE(g.fridge(), nullptr);
  EXPECT_EQ(g.money(*g.fridge()), "500");
}

TEST(Fridge, HungerAndMoneyReachTheRoomOnlyOnOk) {
  Game g;
  g.open_fridge();
  toolkit::Screen& f = *g.fridge();
  f.shape("Shape5").set_width(100);
  g.driver.click(middle(f.image("Image33")).x, middle(f.image("Image33")).y);
  g.driver.click(middle(f.button("Command1")).x, middle(f.button("Command1")).y);
  // Until OK, the fridge works on its own copies: hunger 100 + 200 = 300 and money 500 - 300 =
  // 200, while the room keeps 1005 and 500. Command2 then carries them over and hides the fridge.
  EXPECT_EQ(g.bar(g.room(), "Shape5"), 1005);
  EXPECT_EQ(g.money(g.room()), "500");
  g.driver.click(middle(f.button("Command2")).x, middle(f.button("Command2")).y);
  EXPECT_FALSE(f.visible());
  EXPECT_EQ(g.app.active(), &g.room());
  EXPECT_EQ(g.bar(g.room(), "Shape5"), 300);
  EXPECT_EQ(g.money(g.room()), "200");
  g.press(left);  // the room takes the keys again
  // One press moves the walker 200 to the left, from the 6600 where open_fridge() put it.
  EXPECT_EQ(g.walker().left(), 6400);
}

TEST(Fridge, ComingBackShowsTheSameFoodMissingAndTheRoomsCurrentValues) {
  Game g;
  g.open_fridge();
  // The pointer stays valid after leaving, because OK hides the fridge and does not destroy it.
  toolkit::Screen* f = g.fridge();
  g.driver.click(middle(f->image("Image29")).x, middle(f->image("Image29")).y);
  g.driver.advance(100);
  g.driver.press(enter);  // the refill button has the focus: restock, 200 left
  // Lets the money check see the 200 left and disable the refill button, a state that must last
  // until the next visit.
  g.driver.advance(100);
  g.driver.click(1900, 6500);  // the part of Image12 no other banana covers
  g.driver.click(middle(f->button("Command2")).x, middle(f->button("Command2")).y);

  // With the 200 ms already played this makes 30.2 seconds, which holds 30 ticks: 1005 - 150 =
  // 855.
  g.driver.advance(30'000);  // the hidden fridge's own bars keep shrinking
  EXPECT_EQ(g.bar(*f, "Shape6"), 1005 - 5 * 30);
  // By now 280 ticks would take off 1400, more than the bar had, so it stops at 0 and doesn't go
  // negative.
  g.driver.advance(250'000);
  EXPECT_EQ(g.bar(*f, "Shape6"), 0);

  // Opening again reuses the screen, so its food and button keep their state while bars and money
  // come from the room. Image29 was eaten before the restock and is back; Image12 was eaten after
  // it and stays missing.
  g.open_fridge();
  EXPECT_EQ(g.fridge(), f);
  EXPECT_FALSE(f->image("Image12").visible());
  EXPECT_TRUE(f->image("Image29").visible());
  EXPECT_FALSE(f->button("Command1").enabled());
  EXPECT_EQ(g.bar(*f, "Shape6"), g.bar(g.room(), "Shape6"));
  EXPECT_EQ(g.money(*f), "200");
}

}  // namespace
