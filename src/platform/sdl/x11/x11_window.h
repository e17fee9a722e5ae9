#pragma once
// An SDL window as Xlib sees it, and the atoms the game speaks, interned once.

#include <SDL_video.h>
#include <X11/Xlib.h>

namespace platform::sdl::x11 {

struct Atoms {
  Atom net_wm_state, net_wm_state_fullscreen, net_supported, net_supporting_wm_check, net_wm_name, utf8_string,
      net_wm_user_time, net_active_window, net_wm_pid, wm_state, motif_wm_hints, time_stamp;
};

struct X11Window {
  ::Display* display = nullptr;
  ::Window window = 0;
  const Atoms* atoms = nullptr;
  explicit operator bool() const { return display != nullptr; }
  ::Window root() const { return DefaultRootWindow(display); }
};

// Empty for a window on another video driver.
X11Window x11_of(SDL_Window* window);

}  // namespace platform::sdl::x11
