// Systems without Wayland (Windows, the browser): no compositor to look at.

#include "wayland_compositor.h"

namespace platform::sdl {

WaylandCompositor look_at_wayland_compositor() { return {}; }

}  // namespace platform::sdl
