#pragma once
// Why the game found no display to play on, in one line naming the cause the
// player can mend: no DISPLAY, an X server gone or refusing, no video driver.

#include <string>

namespace platform::sdl {

struct DisplayAttempt {
  std::string display;          // DISPLAY as set; empty when not
  std::string wayland_display;  // WAYLAND_DISPLAY as set; empty when not
  std::string video_driver;     // SDL_VIDEODRIVER as set; empty when not
  bool x_socket = false;        // a local X display's socket is there
  std::string driver;           // the video driver SDL started; empty when none did
  std::string sdl_error;        // SDL's reason when none did
  std::string said;             // the first line the client libraries printed meanwhile
};

// Empty when the driver started is one to play on.
std::string why_no_display(const DisplayAttempt& attempt);

// A local display's socket, as a DISPLAY of the form :N or unix:N names it;
// empty for a display elsewhere.
std::string local_x_socket(const std::string& display);

}  // namespace platform::sdl
