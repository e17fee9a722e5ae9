#include "manager_ways.h"

namespace platform::sdl {

namespace {

struct Row {
  std::string_view name;
  DialogTie tie;
  FullScreenAsk full_screen_ask;
  DialogFocus dialog_focus;
  MovesAndKeys moves_and_keys = MovesAndKeys::x_requests;
};

// What no probe can tell. Every manager not named here gets the first
// defaults of ManagerWays: a plain transient (a group transient sinks below
// the focused screen under some), the state asked once mapped (asked in
// advance, one puts the screen below its title bar), the dialog activated.
constexpr Row rows[] = {
    // Minimizes a transient's screen along with it, and climbs no group.
    {"Openbox", DialogTie::group, FullScreenAsk::once_mapped, DialogFocus::activate},
    // One full screen at a time, showing over it only what is transient for
    // it; activating a window outside it ends the full screen.
    {"i3", DialogTie::transient, FullScreenAsk::before_map, DialogFocus::keys_only},
    // sway's XWayland: a floating window centred whatever it asks, and the
    // focus the client sets taken back.
    {"wlroots wm", DialogTie::transient, FullScreenAsk::once_mapped, DialogFocus::activate,
     MovesAndKeys::compositor_commands},
};

}  // namespace

ManagerWays manager_ways(std::string_view name, bool full_screen_state) {
  ManagerWays ways{.full_screen_state = full_screen_state};
  for (const Row& row : rows)
    if (row.name == name) {
      ways.tie = row.tie;
      ways.full_screen_ask = row.full_screen_ask;
      ways.dialog_focus = row.dialog_focus;
      ways.moves_and_keys = row.moves_and_keys;
    }
  return ways;
}

ManagerWays wayland_compositor_ways() {
  return {.tie = DialogTie::child,
          .full_screen_ask = FullScreenAsk::before_map,
          .dialog_focus = DialogFocus::activate,
          .full_screen_by = FullScreenBy::sdl_full_screen,
          .full_screen_state = true,
          .places_every_window = true};
}

}  // namespace platform::sdl
