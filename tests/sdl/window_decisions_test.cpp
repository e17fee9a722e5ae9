// What the SDL platform raises and whose focus it takes back, as tables.

#include "platform/sdl/window_decisions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace platform::sdl;
using Ids = std::vector<toolkit::ScreenId>;

TEST(WindowDecisions, RaisesOnlyWhatCameForwardBackFirst) {
  const struct {
    const char* what;
    Ids stacked, wanted, raise;
  } cases[] = {
      {"the first window", {}, {1}, {1}},
      {"nothing changed", {2, 1}, {2, 1}, {}},
      {"the fridge comes over the room", {1}, {2, 1}, {2}},
      {"the room back in front once the fridge hid", {2, 1}, {1}, {}},
      {"a box over the computer over the room", {3, 1}, {4, 3, 1}, {4}},
      {"a click on the room under the box", {4, 3, 1}, {4, 1, 3}, {3, 1, 4}},
      {"the computer destroyed under the box", {4, 3, 1}, {4, 1}, {4}},
      {"everything new", {5, 6}, {7, 8}, {8, 7}},
  };
  for (const auto& c : cases) EXPECT_EQ(windows_to_raise(c.stacked, c.wanted), c.raise) << c.what;
}

TEST(WindowDecisions, FocusMovedByTheWindowManagerRightAfterUsIsUndone) {
  const struct {
    const char* what;
    bool shown, takes_the_keys;
    std::int64_t since;
    FocusAnswer gained, lost;
  } cases[] = {
      {"the player clicks another of our windows", true, false, 5000, FocusAnswer::follow, FocusAnswer::ignore},
      {"the manager hands it on just after we moved it", true, false, 100, FocusAnswer::take_back, FocusAnswer::ignore},
      {"the screen taking the keys gets them again", true, true, 100, FocusAnswer::ignore, FocusAnswer::take_back},
      {"the screen taking the keys loses them to the player later", true, true, 5000, FocusAnswer::ignore,
       FocusAnswer::ignore},
      {"a hidden window", false, false, 100, FocusAnswer::ignore, FocusAnswer::ignore},
      {"just at the end of the settling time", true, false, focus_settle_ms, FocusAnswer::follow, FocusAnswer::ignore},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(answer_focus_gained(c.shown, c.takes_the_keys, c.since), c.gained) << c.what;
    EXPECT_EQ(answer_focus_lost(c.shown, c.takes_the_keys, c.since), c.lost) << c.what;
  }
}

}  // namespace
