#pragma once
// What a Wayland compositor offers, looked at before SDL meets it: SDL 2.26's
// Wayland driver crashes in its start-up on a compositor that has no seat.

namespace platform::sdl {

struct WaylandCompositor {
  bool reached = false;  // one answered where SDL would connect (WAYLAND_DISPLAY, else wayland-0)
  bool seat = false;     // it offers a seat: the keyboard and pointer to play with
  bool shell = false;    // it offers desktop windows (xdg-shell)
};

// Connects as SDL would and lists what the compositor offers. Not reached
// where none answers, and on systems without Wayland.
WaylandCompositor look_at_wayland_compositor();

}  // namespace platform::sdl
