#pragma once
// The ways of the window manager the game runs under, learned once, when the
// first window exists: probed where a probe can tell (what the manager lists
// as supported), from the table in manager_ways.cpp, keyed by the name the
// manager gives itself, where it cannot. A new manager's way is one row in
// that table and one row in tests/sdl/manager_ways_test.cpp.

#include <string_view>

namespace platform::sdl {

// How a dialog is tied to the full screen in front, which keeps it above the
// game's screens (a manager lifts a focused full screen over all else but
// what belongs to it) and no other program's windows.
enum class DialogTie {
  transient,  // transient for the screen: what every manager understands
  group,      // transient for the screen's window group, the screen alone in
              // it: for a manager that minimizes a transient's screen along
              // with it but climbs no group
  child,      // a Wayland child of the screen, which the compositor shows
              // over it: a window has no role to be one by until it is
              // shown, so it is made one again as it shows
};

// When a full screen shown after the first asks for the manager's full-screen
// state (the first asks once the manager moved it off the corner).
enum class FullScreenAsk {
  once_mapped,  // as the first did (a manager may put one that asks in
                // advance below its title bar)
  before_map,   // a manager with one full screen at a time shows a screen
                // mapped without it behind the one it has
};

// How a dialog coming forward gets the keys.
enum class DialogFocus {
  activate,   // asked of the manager, which raises and focuses it
  keys_only,  // raised and given the keyboard focus directly: a manager
              // asked to activate a window outside its full screen may let
              // go of the full screen, though the dialog is transient for it
};

// Who moves and focuses the game's windows when it asks.
enum class MovesAndKeys {
  x_requests,           // the manager, as the X client asks it
  compositor_commands,  // a compositor whose X window manager centres a
                        // floating window on every request and hands the
                        // keys back where it had them: commands to the
                        // compositor itself (sway's, through $SWAYSOCK)
};

// How a full screen is put in the manager's full-screen state.
enum class FullScreenBy {
  x_state,          // asked of the X window manager
  sdl_full_screen,  // SDL's full screen of the desktop's size: a Wayland
                    // compositor's own, asked anew each time, as the
                    // compositor may have ended it for another full
                    // screen without SDL noting it
};

struct ManagerWays {
  DialogTie tie = DialogTie::transient;
  FullScreenAsk full_screen_ask = FullScreenAsk::once_mapped;
  DialogFocus dialog_focus = DialogFocus::activate;
  MovesAndKeys moves_and_keys = MovesAndKeys::x_requests;
  FullScreenBy full_screen_by = FullScreenBy::x_state;
  // Probed: the manager has a full-screen state to ask for a borderless
  // window it framed or moved anyway.
  bool full_screen_state = false;
  // A Wayland compositor: it places and sizes every window itself (none can
  // ask for a place); one that tiles a full screen is asked for its
  // full-screen state, as a manager that framed it.
  bool places_every_window = false;

  friend bool operator==(const ManagerWays&, const ManagerWays&) = default;
};

// name: what the manager calls itself (empty for none, or one that says
// nothing); full_screen_state: what the probe found.
ManagerWays manager_ways(std::string_view name, bool full_screen_state);

// A Wayland compositor's: one full screen at a time, a dialog shown over it
// as its child.
ManagerWays wayland_compositor_ways();

}  // namespace platform::sdl
