// The fuzz sessions from a fixed set of seeds, so every test run plays the
// same few hundred thousand actions; and a long run of computer visits.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "fuzz_actions.h"
#include "support/game_fixture.h"
#include "toolkit/keys.h"

namespace {

// Seeds 1 to 300 in blocks of 50, each block a test of its own, so the
// blocks run side by side (the sanitizer build takes minutes for them all).
constexpr unsigned seeds_per_block = 50;
constexpr unsigned seed_blocks = 6;

class FuzzSeedBlock : public testing::TestWithParam<unsigned> {};

TEST_P(FuzzSeedBlock, EveryStateKeepsTheInvariants) {
  const unsigned first = GetParam() * seeds_per_block + 1;
  for (unsigned seed = first; seed < first + seeds_per_block; ++seed) {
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

INSTANTIATE_TEST_SUITE_P(FuzzSessions, FuzzSeedBlock, testing::Range(0u, seed_blocks));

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
