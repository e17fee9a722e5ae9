// The full-screen state and the dialog's tie, as an EWMH manager hears them.

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include "platform/sdl/native_system.h"
#include "x11_window.h"

namespace platform::sdl::native {

namespace {

void send_full_screen_state(const x11::X11Window& x, long action) {  // 0 remove, 1 add
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = x.window;
  e.xclient.message_type = x.atoms->net_wm_state;
  e.xclient.format = 32;
  e.xclient.data.l[0] = action;
  e.xclient.data.l[1] = long(x.atoms->net_wm_state_fullscreen);
  e.xclient.data.l[3] = 1;  // from an application
  XSendEvent(x.display, x.root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XFlush(x.display);
}

}  // namespace

// By a message once mapped, in the window's state before it is mapped.
void ask_for_full_screen(SDL_Window* window) {
  const x11::X11Window x = x11::x11_of(window);
  if (!x) return;
  XWindowAttributes attributes;
  if (XGetWindowAttributes(x.display, x.window, &attributes) && attributes.map_state == IsUnmapped) {
    const Atom full_screen = x.atoms->net_wm_state_fullscreen;
    XChangeProperty(x.display, x.window, x.atoms->net_wm_state, XA_ATOM, 32, PropModeAppend,
                    reinterpret_cast<const unsigned char*>(&full_screen), 1);
    return;
  }
  send_full_screen_state(x, 1);
}

void take_full_screen_anew(SDL_Window* window) {
  const x11::X11Window x = x11::x11_of(window);
  if (!x) return;
  send_full_screen_state(x, 0);
  send_full_screen_state(x, 1);
}

// The manager keeps the dialog above the screen as it does a transient, but
// minimizes it alone (a manager that minimizes a transient with the window it
// is transient for climbs no group).
void tie_to_group_of(SDL_Window* dialog, SDL_Window* screen) {
  const x11::X11Window d = x11::x11_of(dialog), s = x11::x11_of(screen);
  if (!d || !s) return;
  auto set_group = [&](::Window window, ::Window leader) {
    XWMHints* hints = XGetWMHints(d.display, window);
    XWMHints fresh{};
    XWMHints* h = hints ? hints : &fresh;
    h->flags |= WindowGroupHint;
    h->window_group = leader;
    XSetWMHints(d.display, window, h);
    if (hints) XFree(hints);
  };
  set_group(s.window, s.window);  // a group of its own, apart from the game's other screens
  set_group(d.window, s.window);
  XSetTransientForHint(d.display, d.window, d.root());
}

}  // namespace platform::sdl::native
