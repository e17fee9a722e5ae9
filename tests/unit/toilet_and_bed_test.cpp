// Sitting on the toilet and lying in bed, on the virtual clock.

#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "toolkit/keys.h"

namespace {

using namespace toolkit::keys;
using support::Game;

// Puts the walker at set spots, presses keys and moves the virtual clock, then reads widths,
// pictures and timers. Sitting hides the walker, shows Image7 and swaps the toilet bar's decay in
// Timer3 for recovery in Timer4; lying does the same with Image8, Timer2 and Timer5. The hidden
// walker still answers the arrows, so each step depends on where the last one left him. The two
// activities are independent, and both poses can show at once.
struct Activities : ::testing::Test {
  Game g;
  // These references point into g's room, so g must stay declared above them: members are built in
  // this order.
  toolkit::Screen& room = g.room();
  toolkit::Image& seated = room.image("Image7");
  toolkit::Image& lying = room.image("Image8");
  float toilet() const { return g.bar(room, "Shape7"); }
  float sleep() const { return g.bar(room, "Shape6"); }
  bool on(const char* timer) const { return room.timer(timer).enabled(); }
  // Left 1400 is what seats him; the top is free, and it is also where he stands when he gets up.
  void sit_at(float top) {
    g.put_walker(1400, top);
    g.press(enter);
  }
  // (3600, 1200) lies inside the bed zone, so Enter puts him to bed from here.
  void lie_down() {
    g.put_walker(3600, 1200);
    g.press(enter);
  }
};

TEST_F(Activities, EnterAtLeft1400SeatsHimAtAnyTop) {
  for (float top : {1160.f, 1400.f, 1560.f, 4560.f}) {
    // A new game for each top, since a seated walker would carry his pose and timers into the next
    // round.
    Game fresh;
    fresh.put_walker(1400, top);
    fresh.press(enter);
    toolkit::Screen& r = fresh.room();
    EXPECT_TRUE(r.image("Image7").visible()) << top;
    EXPECT_FALSE(fresh.walker().visible());
    EXPECT_TRUE(r.timer("Timer4").enabled());
    EXPECT_FALSE(r.timer("Timer3").enabled());
    EXPECT_EQ(r.image("Image7").left(), 830);
    EXPECT_EQ(r.image("Image7").top(), 1870);
  }
}

TEST_F(Activities, SeatedTheToiletBarRisesPast1000ThenStandsStill) {
  room.shape("Shape7").set_width(0);
  sit_at(1560);
  // A recovery tick comes every 500 ms and adds 20, so 50 ticks take the bar from 0 to exactly
  // 1000. That does not end the recovery yet; the tick that passes 1000 does.
  g.driver.advance(25'000);  // 50 ticks
  EXPECT_EQ(toilet(), 1000);
  EXPECT_TRUE(on("Timer4"));
  g.driver.advance(500);
  EXPECT_EQ(toilet(), 1020);
  EXPECT_FALSE(on("Timer4"));
  g.driver.advance(60'000);  // recovery stopped, decay off: nothing moves
  EXPECT_EQ(toilet(), 1020);
  // 85.5 seconds have passed in all (25 + 0.5 + 60), which makes 85 whole decay ticks of 5: 1005 -
  // 425 = 580.
  EXPECT_EQ(g.bar(room, "Shape5"), 1005 - 5 * 85);  // hunger shrinks all the while
}

// The width is tested after the 20 is added, so a bar already at 1005 still goes to 1025 before
// Timer4 stops. Enter while seated starts Timer4 again, and the bar grows to 1045: nothing caps it
// at its starting width.
TEST_F(Activities, AFullBarGetsOneMoreTickPerEnter) {
  sit_at(1560);
  g.driver.advance(500);
  EXPECT_EQ(toilet(), 1025);
  EXPECT_FALSE(on("Timer4"));
  g.press(enter);
  g.driver.advance(500);
  EXPECT_EQ(toilet(), 1045);
  EXPECT_FALSE(on("Timer4"));
}

TEST_F(Activities, LeavingEarlyKeepsTheWidthAndRestartsTheDecayAtOnce) {
  room.shape("Shape7").set_width(500);
  sit_at(1560);
  g.driver.advance(2'000);
  EXPECT_EQ(toilet(), 580);
  // Four ticks of 20 gave 580. Right only gets him up here: he stays at Left 1400 instead of
  // stepping to 1600, and one second of decay then takes 5 off.
  g.press(right);
  EXPECT_TRUE(g.walker().visible());
  EXPECT_FALSE(seated.visible());
  EXPECT_EQ(g.walker().left(), 1400);
  EXPECT_EQ(g.walker().top(), 1560);
  EXPECT_EQ(*g.walker().picture(), *room.image("Image6").picture());
  EXPECT_FALSE(on("Timer4"));
  EXPECT_TRUE(on("Timer3"));
  g.driver.advance(1'000);
  EXPECT_EQ(toilet(), 575);
  g.press(enter);  // Left is 1400 again: straight back on the toilet
  EXPECT_TRUE(seated.visible());
}

TEST_F(Activities, SeatedHeMovesOnlyUpAndDownInThePassage) {
  sit_at(1560);
  g.press(up);
  EXPECT_EQ(g.walker().top(), 1360);
  // A full step would give 1160, but Up stops at 1200 here.
  g.press(up);
  EXPECT_EQ(g.walker().top(), 1200);
  // The first Down goes from 1200 to 1400, the passage's lower limit; the other two leave him
  // there.
  g.press(down, 3);
  EXPECT_EQ(g.walker().top(), 1400);
  g.press(left);
  EXPECT_EQ(g.walker().left(), 1400);
  EXPECT_FALSE(g.walker().visible());
  g.press(right);
  EXPECT_EQ(g.walker().left(), 1400);
  EXPECT_EQ(g.walker().top(), 1400);
}

TEST_F(Activities, LyingTheSleepBarRecoversAndDownBringsHimBackAt3500_1400) {
  g.driver.advance(100'000);
  EXPECT_EQ(sleep(), 505);
  lie_down();
  EXPECT_TRUE(lying.visible());
  EXPECT_FALSE(g.walker().visible());
  EXPECT_FALSE(on("Timer2"));
  // 25 ticks of 20 bring back the 500 lost in the 100 seconds before, and 1005 is past 1000, so
  // Timer5 stops.
  g.driver.advance(12'500);
  EXPECT_EQ(sleep(), 1005);
  EXPECT_FALSE(on("Timer5"));
  g.press(right, 3);  // the hidden walker wanders along the back
  EXPECT_EQ(g.walker().left(), 4200);
  // Getting up ignores where the hidden walker had gone: from Left 4200 he still comes back at
  // (3500, 1400), facing front.
  g.press(down);
  EXPECT_FALSE(lying.visible());
  EXPECT_TRUE(g.walker().visible());
  EXPECT_EQ(g.walker().left(), 3500);
  EXPECT_EQ(g.walker().top(), 1400);
  EXPECT_EQ(*g.walker().picture(), *room.image("Image3").picture());
  EXPECT_TRUE(on("Timer2"));
  g.press(enter);  // Top 1400 is outside the bed zone
  EXPECT_FALSE(lying.visible());
  g.press(up);
  g.press(enter);
  EXPECT_TRUE(lying.visible());
}

// The rows stand one step apart on either side of each edge: Left 2880 is out and 3080 in, 5200 in
// and 5400 out. Top 1200 is in, 1400 out.
TEST_F(Activities, BedZoneEdges) {
  const std::pair<std::pair<float, float>, bool> cases[] = {
      {{2880, 1200}, false}, {{3080, 1200}, true}, {{5200, 1200}, true}, {{5400, 1200}, false},
      {{3600, 1400}, false}, {{3600, 1160}, true}};
  for (auto [at, in_zone] : cases) {
    Game fresh;
    fresh.put_walker(at.first, at.second);
    fresh.press(enter);
    EXPECT_EQ(fresh.room().image("Image8").visible(), in_zone) << at.first << "," << at.second;
  }
}

TEST_F(Activities, SeatedAndLyingAtOnceThenOffToTheComputerFromTheLowerLeft) {
  lie_down();
  // Eleven steps of 200 take him from 3600 to 1400, where Enter seats him although he is already
  // lying.
  g.press(left, 11);  // the hidden walker reaches Left 1400 along the back
  EXPECT_EQ(g.walker().left(), 1400);
  g.press(enter);
  EXPECT_TRUE(lying.visible());
  EXPECT_TRUE(seated.visible());
  EXPECT_TRUE(on("Timer4") && on("Timer5"));
  EXPECT_FALSE(on("Timer2") || on("Timer3"));

  g.press(down);  // ends lying only
  EXPECT_FALSE(lying.visible());
  EXPECT_TRUE(seated.visible());
  EXPECT_TRUE(g.walker().visible());
  EXPECT_EQ(g.walker().left(), 3500);
  EXPECT_EQ(g.walker().top(), 1400);
  EXPECT_TRUE(on("Timer4"));
  EXPECT_FALSE(on("Timer3"));

  // Thirteen steps of 200 from 1400 give Top 4000. Image7 is still showing, so the next Right
  // counts as leaving the toilet, not as a step.
  g.press(down, 13);
  EXPECT_EQ(g.walker().top(), 4000);
  g.press(right);  // the toilet exit puts him at Left 1400, in the lower left
  EXPECT_EQ(g.walker().left(), 1400);
  EXPECT_EQ(g.walker().top(), 4000);
  EXPECT_FALSE(seated.visible());
  EXPECT_TRUE(on("Timer3"));

  // Left 1400 seats him at any top, and the desk zone reaches this far left, so one key press sets
  // off both.
  g.press(enter);  // toilet and computer from one Enter
  EXPECT_TRUE(seated.visible());
  EXPECT_FALSE(g.walker().visible());
  ASSERT_NE(g.computer(), nullptr);
  EXPECT_EQ(g.app.active(), g.computer());
}

TEST_F(Activities, RightWhileBothPosesShowEndsOnlyTheToilet) {
  lie_down();
  g.press(left, 11);
  g.press(enter);
  g.press(right);
  EXPECT_TRUE(lying.visible());
  EXPECT_FALSE(seated.visible());
  // The walker shows again although he is still lying, because leaving the toilet does not look at
  // the other pose.
  EXPECT_TRUE(g.walker().visible());
  EXPECT_EQ(g.walker().left(), 1400);
  EXPECT_TRUE(on("Timer5"));
  EXPECT_TRUE(on("Timer3"));
}

TEST_F(Activities, FromTheLowerLeftLeftGoesTo3240AndDownTo1400) {
  lie_down();
  g.press(left, 11);
  g.press(enter);
  g.press(down);
  g.press(down, 13);
  g.press(right);
  g.press(right);  // (1600, 4000)
  EXPECT_EQ(g.walker().left(), 1600);
  // A step from 1600 would end at 1400, but at this height the desk stops him at 3240, so Left
  // moves him to the right.
  g.press(left);
  EXPECT_EQ(g.walker().left(), 3240);
  // At Left 1400 the passage's limit on Down holds even this far below it, and pulls him from Top
  // 4000 up to 1400.
  g.put_walker(1400, 4000);
  g.press(down);
  EXPECT_EQ(g.walker().top(), 1400);
}

}  // namespace
