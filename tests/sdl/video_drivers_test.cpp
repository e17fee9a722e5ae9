// Which video drivers the game lets SDL start: X11 wherever an X display is
// set, Wayland only on a compositor it can play on, and a refusal in words
// where SDL's Wayland driver would crash.

#include "platform/sdl/video_drivers.h"

#include <gtest/gtest.h>

namespace {

using platform::sdl::choose_video_drivers;
using platform::sdl::WaylandCompositor;

// In each row at most one of drivers and refusal is filled. Both empty means SDL is left to its
// own order or to the player's choice. A compositor without a seat just drops Wayland while X is
// there to fall back on, and is refused where X is not. A player's list that names Wayland is
// refused on such a compositor even with x11 ahead of it.
TEST(VideoDrivers, XFirstWaylandWhereItCanPlaySaidWhereNot) {
  // Each of the last three lacks one thing more than the one before: seatless has no seat, bare
  // has no shell either. The refusal names what is lacking in that order, joined by "and".
  const WaylandCompositor none, full{.reached = true, .seat = true, .shell = true},
      seatless{.reached = true, .shell = true}, bare{.reached = true};
  const struct {
    const char* what;
    const char *display, *wayland_display, *asked;
    WaylandCompositor compositor;
    const char *drivers, *refusal;
  } cases[] = {
      {"X alone", ":0", "", "", none, "x11", ""},
      {"XWayland before Wayland", ":0", "wayland-0", "", full, "x11,wayland", ""},
      {"XWayland, Wayland kept off a seatless compositor", ":0", "wayland-0", "", seatless, "x11", ""},
      {"Wayland alone", "", "wayland-1", "", full, "wayland", ""},
      {"Wayland at its default socket", "", "", "", full, "wayland", ""},
      {"nothing to be seen: SDL's own order and its words", "", "", "", none, "", ""},
      {"a compositor without a seat", "", "wl-test", "", seatless, "",
       "no display: DISPLAY is not set, and the Wayland compositor at wl-test offers no seat (no keyboard or pointer "
       "to play with)"},
      {"a compositor with nothing, at its default socket", "", "", "", bare, "",
       "no display: DISPLAY is not set, and the Wayland compositor at wayland-0 offers no seat (no keyboard or "
       "pointer to play with) and no desktop windows (xdg-shell)"},
      {"the player's choice stands", ":0", "wayland-0", "wayland", full, "", ""},
      {"the player's choice of X stands beside a seatless compositor", ":0", "wl-test", "x11", seatless, "", ""},
      {"the player's choice refused where it would crash", ":0", "wl-test", "x11,wayland", seatless, "",
       "no display: SDL_VIDEODRIVER asks for Wayland, and the Wayland compositor at wl-test offers no seat (no "
       "keyboard or pointer to play with)"},
  };
  for (const auto& c : cases) {
    // An empty wayland_display is named in the refusal as wayland-0, the default socket.
    const auto choice = choose_video_drivers(c.display, c.wayland_display, c.asked, c.compositor);
    EXPECT_EQ(choice.drivers, c.drivers) << c.what;
    EXPECT_EQ(choice.refusal, c.refusal) << c.what;
  }
}

// Names SDL lacks are cut from the chosen list together with their comma: "x11,wayland" without
// x11 becomes "wayland". If none is left the result is empty, the same value as for no choice at
// all.
TEST(VideoDrivers, OnlyThoseThisSdlHasAreAskedFor) {
  const struct {
    const char *chosen, *kept;
    std::vector<std::string> sdl_has;
  } cases[] = {
      {"x11,wayland", "x11,wayland", {"x11", "wayland", "kmsdrm", "offscreen", "dummy"}},
      {"x11,wayland", "wayland", {"wayland", "dummy"}},
      {"x11", "", {"windows", "dummy"}},  // Wine sets DISPLAY for Windows programs
      {"", "", {"x11", "wayland"}},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::sdl::drivers_sdl_has(c.chosen, c.sdl_has), c.kept) << c.chosen;
}

}  // namespace
