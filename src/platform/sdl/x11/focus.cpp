// Raising and focusing with real server times, and whose window has the keys.

#include <X11/Xatom.h>
#include <unistd.h>

#include "platform/sdl/native_system.h"
#include "x11_window.h"

namespace platform::sdl::native {

namespace {

struct PropertyWanted {
  ::Window window;
  Atom atom;
};

Bool is_wanted_property(::Display*, XEvent* e, XPointer arg) {
  const auto* wanted = reinterpret_cast<const PropertyWanted*>(arg);
  return e->type == PropertyNotify && e->xproperty.window == wanted->window && e->xproperty.atom == wanted->atom;
}

// The server's time now: a change to a property of our own comes back with
// it (SDL listens for property changes on its windows, so the notice comes).
Time server_time(const x11::X11Window& x) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(x.display, x.window, &attributes) || !(attributes.your_event_mask & PropertyChangeMask))
    return CurrentTime;
  const PropertyWanted wanted{x.window, x.atoms->time_stamp};
  XChangeProperty(x.display, x.window, wanted.atom, XA_CARDINAL, 32, PropModeAppend, nullptr, 0);
  XEvent event;
  XIfEvent(x.display, &event, is_wanted_property, reinterpret_cast<XPointer>(const_cast<PropertyWanted*>(&wanted)));
  return event.xproperty.time;
}

bool has_property(::Display* display, ::Window window, Atom atom) {
  int count = 0;
  Atom* atoms = XListProperties(display, window, &count);
  bool found = false;
  for (int i = 0; i < count && !found; ++i) found = atoms[i] == atom;
  if (atoms) XFree(atoms);
  return found;
}

long cardinal(::Display* display, ::Window window, Atom property, long otherwise) {
  Atom type;
  int format;
  unsigned long count, left;
  unsigned char* data = nullptr;
  long value = otherwise;
  if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &left, &data) ==
          Success &&
      data && count == 1 && format == 32)
    value = *reinterpret_cast<long*>(data);
  if (data) XFree(data);
  return value;
}

}  // namespace

// SDL sends the window's last input time, 0 for a window the player has not
// touched yet, which managers with focus-stealing prevention refuse (or log
// as a buggy client): activate with a real server time.
bool raise(SDL_Window* window, bool activate) {
  const x11::X11Window x = x11::x11_of(window);
  if (!x) return false;
  if (!activate) {
    XRaiseWindow(x.display, x.window);
    XFlush(x.display);
    return true;
  }
  if (!(SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN)) return false;
  const long stamp = long(server_time(x));
  XChangeProperty(x.display, x.window, x.atoms->net_wm_user_time, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&stamp), 1);
  XRaiseWindow(x.display, x.window);
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = x.window;
  e.xclient.message_type = x.atoms->net_active_window;
  e.xclient.format = 32;
  e.xclient.data.l[0] = 1;  // from an application
  e.xclient.data.l[1] = stamp;
  XSendEvent(x.display, x.root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XFlush(x.display);
  return true;
}

// SDL gives the focus as of "now" when the server gets to it, which outdates
// any focus a window manager hands out meanwhile by the time of its last
// event (a manager focusing a program's window that has just opened: the
// server drops that). Give it as of a real server time.
bool give_keys(SDL_Window* window) {
  const x11::X11Window x = x11::x11_of(window);
  XWindowAttributes attributes;
  if (!x || !XGetWindowAttributes(x.display, x.window, &attributes) || attributes.map_state != IsViewable) return false;
  XSetInputFocus(x.display, x.window, RevertToNone, server_time(x));
  XFlush(x.display);
  return true;
}

// Another program's is a window with WM_STATE that is not ours; nobody's the
// root, none, or a window manager's own focus window.
FocusHolder focus_holder(SDL_Window* ours) {
  const x11::X11Window x = x11::x11_of(ours);
  if (!x) return FocusHolder::ours;
  ::Window focus = None;
  int revert = 0;
  XGetInputFocus(x.display, &focus, &revert);
  // Up from the focus to the first window a manager manages: whose is it?
  while (focus != None && focus != PointerRoot && focus != x.root()) {
    if (has_property(x.display, focus, x.atoms->wm_state))
      return cardinal(x.display, focus, x.atoms->net_wm_pid, -1) == getpid() ? FocusHolder::ours
                                                                             : FocusHolder::another_program;
    ::Window parent = None, up_root = None;
    ::Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(x.display, focus, &up_root, &parent, &children, &count)) break;
    if (children) XFree(children);
    focus = parent;
  }
  return FocusHolder::nobody;
}

}  // namespace platform::sdl::native
