/*
 * Picks the drivers SDL may start, from the environment and what the compositor offers, or gives a
 * reason to start none. The player's own setting is weighed first, then an X display, then Wayland
 * alone. A separate step cuts a chosen list down to the drivers SDL has, keeping its order.
 */
#include "video_drivers.h"

#include <algorithm>

namespace platform::sdl {

namespace {

// What the compositor lacks for the game, in words; empty when nothing.
std::string lacking(const WaylandCompositor& c) {
  // An unreached compositor counts as lacking nothing, so reached must be checked as well before
  // counting on Wayland.
  if (!c.reached || (c.seat && c.shell)) return "";
  const std::string no_seat = "no seat (no keyboard or pointer to play with)",
                    no_shell = "no desktop windows (xdg-shell)";
  if (!c.seat && !c.shell) return no_seat + " and " + no_shell;
  return c.seat ? no_shell : no_seat;
}

}  // namespace

VideoDriverChoice choose_video_drivers(const std::string& display, const std::string& wayland_display,
                                       const std::string& asked, const WaylandCompositor& compositor) {
  const std::string lacks = lacking(compositor);
  const bool wayland_plays = compositor.reached && lacks.empty();
  const std::string compositor_named =
      "the Wayland compositor at " + (wayland_display.empty() ? std::string("wayland-0") : wayland_display);
  if (!asked.empty()) {
    // The player's own choice stands (SDL reads it), unless it leads to the crash.
    if (!lacks.empty() && asked.find("wayland") != std::string::npos)
      return {"", "no display: SDL_VIDEODRIVER asks for Wayland, and " + compositor_named + " offers " + lacks};
    return {};
  }
  if (!display.empty()) return {wayland_plays ? "x11,wayland" : "x11", ""};
  if (wayland_plays) return {"wayland", ""};
  if (!lacks.empty()) return {"", "no display: DISPLAY is not set, and " + compositor_named + " offers " + lacks};
  return {};
}

std::string drivers_sdl_has(const std::string& chosen, const std::vector<std::string>& sdl_has) {
  std::string kept;
  // For "x11,wayland" with only wayland in sdl_has: from 0 the comma is found at 3 and x11 is
  // dropped; from 4 there is none, so end is the length, 11, and wayland is kept; at becomes 12
  // and the loop ends.
  for (std::size_t at = 0; at < chosen.size();) {
    const std::size_t end = std::min(chosen.find(',', at), chosen.size());
    const std::string driver = chosen.substr(at, end - at);
    if (std::find(sdl_has.begin(), sdl_has.end(), driver) != sdl_has.end()) kept += (kept.empty() ? "" : ",") + driver;
    at = end + 1;
  }
  return kept;
}

}  // namespace platform::sdl
