// The window managers' ways the game knows of: one row a way.

#include "platform/sdl/manager_ways.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::sdl;

TEST(ManagerWays, EachManagerGetsItsWaysByTheNameItGivesItself) {
  const struct {
    const char* manager;
    ManagerWays ways;
  } cases[] = {
      // Minimizes a transient's screen with it: the box is tied through the group.
      {"Openbox", {.tie = DialogTie::group}},
      // One full screen at a time: mapped as one, or it stays behind; an
      // activated window outside it ends it, so the box is only given the keys.
      {"i3", {.full_screen_ask = FullScreenAsk::before_map, .dialog_focus = DialogFocus::keys_only}},
      // sway's XWayland centres a floating window and takes back the focus
      // a client sets: both go to sway as commands.
      {"wlroots wm", {.moves_and_keys = MovesAndKeys::compositor_commands}},
      {"Metacity", {}},
      {"GNOME Shell", {}},
      {"KWin", {}},  // offers minimize on the box, harmless as under openbox
      {"Xfwm4", {}},
      {"Fluxbox", {}},
      {"IceWM 3.3.1 (Linux/x86_64)", {}},  // a group transient sinks below the focused screen
      {"awesome", {}},                     // asked in advance, a full screen goes below its title bar
      {"", {}},                            // none, or twm
      {"openbox", {}},                     // the name exactly as the manager gives it
  };
  for (const auto& c : cases) EXPECT_EQ(manager_ways(c.manager, false), c.ways) << c.manager;
}

TEST(ManagerWays, TheFullScreenStateIsWhatTheProbeFound) {
  EXPECT_TRUE(manager_ways("Openbox", true).full_screen_state);
  EXPECT_TRUE(manager_ways("", true).full_screen_state);
  EXPECT_FALSE(manager_ways("i3", false).full_screen_state);
}

}  // namespace
