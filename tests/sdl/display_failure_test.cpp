// The one line a player reads when the game finds no display: the cause
// they can mend, not a guess.

#include "platform/sdl/display_failure.h"

#include <gtest/gtest.h>

namespace {

using platform::sdl::DisplayAttempt;
using platform::sdl::local_x_socket;
using platform::sdl::why_no_display;

// Hand-filled DisplayAttempt records go into why_no_display, and the whole message is compared, so
// any change of wording must be made here too. An empty message means a usable display; the
// drivers offscreen and dummy, or none at all, count as failure. A driver the player asked for by
// name is blamed before anything else, even with DISPLAY set. Otherwise a local X display is
// judged by its socket: without one no server runs, with one the server refuses. The second test
// covers local_x_socket, which gives the path of that socket.
TEST(DisplayFailure, NamesTheCause) {
  const struct {
    const char* what;
    DisplayAttempt attempt;
    const char* message;
  } cases[] = {
      {"a display to play on", {.display = ":0", .x_socket = true, .driver = "x11"}, ""},
      {"Wayland", {.wayland_display = "wayland-0", .driver = "wayland"}, ""},
      {"Windows", {.driver = "windows"}, ""},
      {"nothing set", {.driver = "offscreen"}, "no display: DISPLAY is not set; start the game from a desktop session"},
      {"a server gone",
       {.display = ":93", .driver = "offscreen"},
       "no display: no X server runs at DISPLAY=:93 (it has ended, or never started)"},
      {"a server refusing, in Xlib's words",
       {.display = ":7.0",
        .x_socket = true,
        .driver = "offscreen",
        .said = "Authorization required, but no authorization protocol specified"},
       "no display: the X server at DISPLAY=:7.0 refuses the game (Authorization required, but no authorization "
       "protocol specified)"},
      {"a server refusing without a word",
       {.display = ":7", .x_socket = true, .driver = "dummy"},
       "no display: the X server at DISPLAY=:7 refuses the game (is XAUTHORITY the one of that session?)"},
      {"a server elsewhere, whatever Wayland said after it",
       {.display = "far.example:0", .driver = "offscreen", .said = "error: XDG_RUNTIME_DIR is invalid"},
       "no display: the X server at DISPLAY=far.example:0 cannot be reached or refuses the game"},
      {"Wayland alone, gone",
       {.wayland_display = "wayland-1", .driver = "offscreen", .said = "no socket"},
       "no display: DISPLAY is not set, and the Wayland display 'wayland-1' did not open (no socket)"},
      {"no driver at all, of those the player asked for",
       {.display = ":0", .video_driver = "nonsense", .driver = "", .sdl_error = "nonsense not available"},
       "no usable video driver: nonsense not available"},
      {"the X driver the game chose, its server gone",
       {.display = ":93", .driver = "", .sdl_error = "x11 not available"},
       "no display: no X server runs at DISPLAY=:93 (it has ended, or never started)"},
      {"the Wayland driver the game chose, not starting",
       {.wayland_display = "wayland-1", .driver = "", .sdl_error = "wayland not available"},
       "no display: DISPLAY is not set, and the Wayland display 'wayland-1' did not open"},
      {"the invisible driver asked for on purpose",
       {.display = ":0", .video_driver = "offscreen", .x_socket = true, .driver = "offscreen"},
       "no display: SDL_VIDEODRIVER asks for SDL's invisible 'offscreen' video driver"},
  };
  // Fields a row leaves out keep their defaults, standing for a variable not set or nothing heard.
  // EXPECT lets the remaining rows run after a mismatch, and the description tells which row
  // failed.
  for (const auto& c : cases) EXPECT_EQ(why_no_display(c.attempt), c.message) << c.what;
}

// Only displays with no host, or with the host unix, map to a socket path. The screen number after
// the dot is dropped, so :12.1 looks for X12. Names such as localhost:10.0 are reached over the
// network and give an empty path, as does a display without a number.
TEST(DisplayFailure, LocalDisplaysHaveASocketToLookFor) {
  const struct {
    const char* display;
    const char* socket;
  } cases[] = {
      {":0", "/tmp/.X11-unix/X0"},
      {":12.1", "/tmp/.X11-unix/X12"},
      {"unix:3", "/tmp/.X11-unix/X3"},
      {"localhost:10.0", ""},
      {"far.example:0", ""},
      {":", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(local_x_socket(c.display), c.socket) << c.display;
}

}  // namespace
