#pragma once
// Which of SDL's video drivers the game lets start. The X11 driver comes
// first wherever an X display is set (XWayland too): only X lets the game
// place its windows and keep its full screens out of the taskbar. Wayland's
// driver is let start only where the compositor has what it needs.

#include <string>
#include <vector>

#include "wayland_compositor.h"

namespace platform::sdl {

struct VideoDriverChoice {
  std::string drivers;  // for SDL_HINT_VIDEODRIVER; empty leaves SDL its own order
  std::string refusal;  // why SDL is not started at all; empty when it is
};

// display, wayland_display and asked are DISPLAY, WAYLAND_DISPLAY and
// SDL_VIDEODRIVER as set (empty when not).
VideoDriverChoice choose_video_drivers(const std::string& display, const std::string& wayland_display,
                                       const std::string& asked, const WaylandCompositor& compositor);

// Of the drivers chosen (a comma-separated list), those this SDL has: none
// on Windows, where Wine sets DISPLAY too. Empty leaves SDL its own order.
std::string drivers_sdl_has(const std::string& chosen, const std::vector<std::string>& sdl_has);

}  // namespace platform::sdl
