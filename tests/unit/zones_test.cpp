// Steps 7 and 8 of a key press: Enter in front of the fridge or at the desk,
// with strict edges, opens that screen; no other key does.

#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "toolkit/keys.h"

namespace {

using namespace toolkit::keys;

enum class Opens { nothing, fridge, computer };

TEST(Zones, EnterInFrontOfTheFridgeOrAtTheDeskOpensItWithStrictEdges) {
  const struct {
    float left, top;
    int key;
    Opens opens;
  } cases[] = {
      {6600, 2600, enter, Opens::fridge},       // in front of the fridge
      {6400, 2760, enter, Opens::fridge},       // a step inside the left edge
      {6600, 2880, enter, Opens::fridge},       // just above the lower edge
      {6600, 2400, enter, Opens::nothing},      // on the upper edge
      {6600, 2900, enter, Opens::nothing},      // on the lower edge
      {6300, 2600, enter, Opens::nothing},      // on the left edge
      {3400, 3960, enter, Opens::computer},     // at the desk
      {3240, 4560, enter, Opens::computer},     // further down
      {1400, 4000, enter, Opens::computer},     // far left, by the toilet: the zone has no left edge
      {3600, 3960, enter, Opens::nothing},      // on the right edge
      {3400, 3800, enter, Opens::nothing},      // on the upper edge
      {6600, 2600, space, Opens::nothing},      // only Enter opens
      {6600, 2600, 'A', Opens::nothing},        // a letter
      {6600, 2600, up - 1, Opens::nothing},     // an arrow
      {6600, 2600, right + 1, Opens::nothing},  // the code after one
      {3400, 3960, space, Opens::nothing},      // nor at the desk
      {3400, 3960, up + 100, Opens::nothing},   // a code no key has
  };
  for (const auto& c : cases) {
    support::Game g;
    g.put_walker(c.left, c.top);
    g.press(c.key);
    const Opens opened = g.fridge() ? Opens::fridge : g.computer() ? Opens::computer : Opens::nothing;
    EXPECT_EQ(opened, c.opens) << c.left << "," << c.top << " key " << c.key;
  }
}

}  // namespace
