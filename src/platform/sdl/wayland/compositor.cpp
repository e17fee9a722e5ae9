// The compositor's globals, listed over a connection of our own that ends
// before SDL opens its own.

#include <wayland-client.h>

#include <cstdlib>
#include <cstring>

#include "platform/sdl/wayland_compositor.h"

namespace platform::sdl {

namespace {

void note_global(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
  auto* found = static_cast<WaylandCompositor*>(data);
  if (std::strcmp(interface, "wl_seat") == 0) found->seat = true;
  if (std::strcmp(interface, "xdg_wm_base") == 0) found->shell = true;
}

void forget_global(void*, wl_registry*, uint32_t) {}

}  // namespace

WaylandCompositor look_at_wayland_compositor() {
  WaylandCompositor found;
  // A socket handed down by the compositor connects once only: it is SDL's.
  if (std::getenv("WAYLAND_SOCKET")) return found;
  wl_display* display = wl_display_connect(nullptr);
  if (!display) return found;
  static const wl_registry_listener listener{note_global, forget_global};
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &listener, &found);
  found.reached = wl_display_roundtrip(display) >= 0;
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return found;
}

}  // namespace platform::sdl
