// What the X server says of the window manager.

#include <X11/Xatom.h>

#include <algorithm>

#include "platform/sdl/native_system.h"
#include "x11_window.h"

namespace platform::sdl::native {

namespace {

template <typename Use>
void read_property(const x11::X11Window& x, ::Window from, Atom property, Atom type, unsigned long most, Use&& use) {
  Atom actual;
  int format;
  unsigned long count = 0, left;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(x.display, from, property, 0, long(most), False, type, &actual, &format, &count, &left,
                         &data) == Success &&
      data && count > 0)
    use(data, count);
  if (data) XFree(data);
}

}  // namespace

// The name from _NET_WM_NAME of the manager's check window (twm has none);
// the full-screen state from _NET_SUPPORTED.
ManagerFacts window_manager(SDL_Window* any_of_ours) {
  ManagerFacts facts;
  const x11::X11Window x = x11::x11_of(any_of_ours);
  if (!x) return facts;
  ::Window check = None;
  read_property(x, x.root(), x.atoms->net_supporting_wm_check, XA_WINDOW, 1,
                [&](unsigned char* data, unsigned long) { check = *reinterpret_cast<::Window*>(data); });
  if (check != None)
    read_property(
        x, check, x.atoms->net_wm_name, x.atoms->utf8_string, 1024,
        [&](unsigned char* data, unsigned long count) { facts.name.assign(reinterpret_cast<char*>(data), count); });
  read_property(x, x.root(), x.atoms->net_supported, XA_ATOM, 4096, [&](unsigned char* data, unsigned long count) {
    const Atom* atoms = reinterpret_cast<const Atom*>(data);
    facts.full_screen_state = std::find(atoms, atoms + count, x.atoms->net_wm_state_fullscreen) != atoms + count;
  });
  return facts;
}

// A reparenting manager (every one with frames of its own) has put the
// window in its frame before it maps it; one that draws no frame of its own
// may still tell the frame's extents.
bool framed_by_manager(SDL_Window* window) {
  const x11::X11Window x = x11::x11_of(window);
  if (!x) return false;
  ::Window root = None, parent = None;
  ::Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(x.display, x.window, &root, &parent, &children, &count)) return false;
  if (children) XFree(children);
  int top = 0, left = 0;
  return parent != root || (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) == 0 && (top || left));
}

}  // namespace platform::sdl::native
