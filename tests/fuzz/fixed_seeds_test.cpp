// The fuzz sessions from a fixed set of seeds, so every test run plays the
// same few hundred thousand actions; and a long run of computer visits.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "fuzz_actions.h"
#include "support/game_fixture.h"
#include "toolkit/keys.h"

namespace {

TEST(FuzzSessions, EveryStateKeepsTheInvariants) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(4000);
    for (auto& b : bytes) b = std::uint8_t(random());
    int failures = 0;
    fuzz::play(bytes, [&](const std::string& what) {
      if (failures++ < 3) ADD_FAILURE() << "seed " << seed << ": " << what;
    });
    if (failures) break;
  }
}

TEST(FuzzSessions, TenThousandComputerVisitsLeaveNothingBehind) {
  support::Game g;
  g.open_computer();
  g.driver.click(600, 6900);
  g.driver.click(2000, 6000);
  const std::size_t timers = g.app.scheduler().timer_count();
  for (int visit = 0; visit < 10'000; ++visit) {
    g.open_computer();
    if (visit % 100 == 0) g.driver.double_click(1000, 600);
    g.driver.advance(700);
    g.driver.click(600, 6900);
    g.driver.click(2000, 6000);
    ASSERT_EQ(g.computer(), nullptr);
  }
  EXPECT_EQ(g.app.scheduler().timer_count(), timers);
  EXPECT_EQ(g.app.existing().size(), 2u);  // the room and the error box
}

}  // namespace
