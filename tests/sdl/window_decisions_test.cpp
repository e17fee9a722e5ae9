// What the SDL platform raises and whose focus it takes back, as tables.

#include "platform/sdl/window_decisions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace platform::sdl;
using Ids = std::vector<toolkit::ScreenId>;

// Events that bring a window into view or change its size need a full redraw. Moving, hiding,
// minimizing and changes of focus or pointer do not.
TEST(WindowDecisions, DrawsAllAgainWheneverTheServerMayHaveLostTheContent) {
  const struct {
    SDL_WindowEventID event;
    bool redraw;
  } cases[] = {
      {SDL_WINDOWEVENT_SHOWN, true},         // mapped late by a busy manager: the first draw may be lost
      {SDL_WINDOWEVENT_EXPOSED, true},       // uncovered
      {SDL_WINDOWEVENT_SIZE_CHANGED, true},  // a new surface
      {SDL_WINDOWEVENT_RESTORED, true},      // back from minimized
      {SDL_WINDOWEVENT_MAXIMIZED, true},     // a manager that maximizes the box anyway
      {SDL_WINDOWEVENT_MOVED, false},       {SDL_WINDOWEVENT_FOCUS_GAINED, false}, {SDL_WINDOWEVENT_FOCUS_LOST, false},
      {SDL_WINDOWEVENT_MINIMIZED, false},   {SDL_WINDOWEVENT_HIDDEN, false},       {SDL_WINDOWEVENT_ENTER, false},
  };
  // The event is printed as its number when a row fails.
  for (const auto& c : cases) EXPECT_EQ(redraw_after(c.event), c.redraw) << int(c.event);
}

// The lists run front to back, but the raises are in calling order, backmost first, since each
// raise puts its window on top. The rows fit matching both lists from the back and raising all
// that is wanted in front of the first difference. From 4,3,1 to 4,1,3 the backs differ at once,
// so 3, 1 and 4 are raised in turn, giving 3,4,1, then 1,3,4, then 4,1,3.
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

// The time is in milliseconds since we last moved the focus, and the settling time excludes its
// own end: at exactly focus_settle_ms a gain is already the player's. Within it, a gain by a shown
// window that should not have the keys is undone, and so is a loss by the one that should.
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
    // Nobody holding the focus and another of our windows holding it must give the same answer, so
    // each row is checked with both.
    EXPECT_EQ(answer_focus_lost(c.shown, c.takes_the_keys, c.since, FocusHolder::nobody), c.lost) << c.what;
    EXPECT_EQ(answer_focus_lost(c.shown, c.takes_the_keys, c.since, FocusHolder::ours), c.lost) << c.what;
  }
}

// Shown, taking the keys and 100 ms after our move is the case where a loss is taken back, so only
// the holder decides here.
TEST(WindowDecisions, FocusIsNeverTakenBackFromAnotherProgram) {
  const struct {
    const char* what;
    FocusHolder now_with;
    FocusAnswer lost;
  } cases[] = {
      {"the manager's fallback to nobody", FocusHolder::nobody, FocusAnswer::take_back},
      {"another of our windows", FocusHolder::ours, FocusAnswer::take_back},
      {"a program's window opened right after we moved the focus", FocusHolder::another_program, FocusAnswer::ignore},
  };
  for (const auto& c : cases) EXPECT_EQ(answer_focus_lost(true, true, 100, c.now_with), c.lost) << c.what;
}

// Each stacked window gives its id, whether it is a full screen and whether it is minimized. The
// answer is the nearest full screen behind the minimized one that is still up; a box is passed
// over. It also holds when the box above has the keys, not the computer itself.
TEST(WindowDecisions, MinimizingTheScreenInFrontGivesTheKeysToTheFullScreenBehind) {
  // No id is 0, which is the answer for leaving the keys where they are.
  constexpr toolkit::ScreenId room = 1, computer = 3, box = 4, fridge = 2;
  const struct {
    const char* what;
    toolkit::ScreenId minimized, takes_the_keys;
    std::vector<StackedWindow> front_to_back;
    toolkit::ScreenId keys_to;
  } cases[] = {
      {"the computer, the box above it",
       computer,
       computer,
       {{box, false, false}, {computer, true, true}, {room, true, false}},
       room},
      {"the box: the keys stay with the computer",
       box,
       computer,
       {{box, false, true}, {computer, true, false}, {room, true, false}},
       0},
      {"the room, nothing behind it", room, room, {{room, true, true}}, 0},
      {"the fridge, the room behind it minimized too", fridge, fridge, {{fridge, true, true}, {room, true, true}}, 0},
      {"a screen behind, not taking the keys", room, computer, {{computer, true, false}, {room, true, true}}, 0},
      {"the computer, the box above it left on the display with the keys",
       computer,
       box,
       {{box, false, false}, {computer, true, true}, {room, true, false}},
       room},
      {"the computer over the fridge over the room",
       computer,
       computer,
       {{computer, true, true}, {fridge, true, false}, {room, true, false}},
       fridge},
  };
  // The window just minimized is already marked so in the list passed in.
  for (const auto& c : cases)
    EXPECT_EQ(keys_after_minimize(c.minimized, c.takes_the_keys, c.front_to_back), c.keys_to) << c.what;
}

}  // namespace
