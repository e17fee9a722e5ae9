/*
 * Turns what was recorded while video started into one sentence, or into an empty string when a
 * visible driver runs. The tests go from the driver to the environment and then to the X socket,
 * each relying on the ones before having failed.
 */
#include "display_failure.h"

#include <cctype>

namespace platform::sdl {

namespace {

bool invisible(const std::string& driver) { return driver == "offscreen" || driver == "dummy"; }

}  // namespace

std::string local_x_socket(const std::string& display) {
  std::string rest;
  if (display.starts_with(':'))
    rest = display.substr(1);
  else if (display.starts_with("unix:"))
    rest = display.substr(5);
  else
    return "";
  std::string number;
  // Stops at the screen suffix: ":1.0" gives "/tmp/.X11-unix/X1", and ":" alone gives an empty
  // path.
  for (char c : rest) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    number += c;
  }
  return number.empty() ? "" : "/tmp/.X11-unix/X" + number;
}

std::string why_no_display(const DisplayAttempt& a) {
  if (a.driver.empty() && !a.video_driver.empty()) return "no usable video driver: " + a.sdl_error;
  // An empty driver name does not count as invisible, so it needs its own test.
  if (!a.driver.empty() && !invisible(a.driver)) return "";
  // From here on no driver the game chose started, or SDL fell back to an invisible one.
  if (invisible(a.video_driver))
    return "no display: SDL_VIDEODRIVER asks for SDL's invisible '" + a.driver + "' video driver";
  const std::string said = a.said.empty() ? "" : " (" + a.said + ")";
  if (a.display.empty() && a.wayland_display.empty())
    return "no display: DISPLAY is not set; start the game from a desktop session";
  if (a.display.empty())
    return "no display: DISPLAY is not set, and the Wayland display '" + a.wayland_display + "' did not open" + said;
  // Must precede the socket test: a remote display has no local socket, and would be reported as
  // having no server.
  if (local_x_socket(a.display).empty())
    return "no display: the X server at DISPLAY=" + a.display + " cannot be reached or refuses the game";
  if (!a.x_socket) return "no display: no X server runs at DISPLAY=" + a.display + " (it has ended, or never started)";
  return "no display: the X server at DISPLAY=" + a.display + " refuses the game" +
         (said.empty() ? " (is XAUTHORITY the one of that session?)" : said);
}

}  // namespace platform::sdl
