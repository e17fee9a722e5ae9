/*
 * Talks to the X server and window manager directly about SDL's windows: title, full-screen state,
 * dialog grouping, raising, keyboard focus, and what the manager is and supports. The public
 * functions first turn their SDL_Window into a display and window id through x11_of, and take an
 * empty result to mean another video driver. Giving the keys and activating both take their
 * timestamp from server_time, which waits for an answer on SDL's own connection. Without X11 the
 * functions do nothing, fall back on SDL or return a fixed answer.
 */
#include "x11_hints.h"

#include <SDL_syswm.h>

#if defined(ODNUSHKA_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>
#endif

namespace platform::sdl {

#if defined(ODNUSHKA_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
namespace {

struct X11Window {
  ::Display* display = nullptr;
  ::Window window = 0;
  explicit operator bool() const { return display != nullptr; }
};

X11Window x11_of(SDL_Window* window) {
  // SDL fills the info only for a struct version it knows, so the version has to be written before
  // the call.
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  return {info.info.x11.display, info.info.x11.window};
}

struct PropertyWanted {
  ::Window window;
  Atom atom;
};

// XIfEvent takes out of the queue only the event this accepts; the others stay there, in order,
// for SDL to read.
Bool is_wanted_property(::Display*, XEvent* e, XPointer arg) {
  const auto* wanted = reinterpret_cast<const PropertyWanted*>(arg);
  return e->type == PropertyNotify && e->xproperty.window == wanted->window && e->xproperty.atom == wanted->atom;
}

// The server's time now: a change to a property of our own comes back with
// it (SDL listens for property changes on its windows, so the notice comes).
Time server_time(const X11Window& x) {
  XWindowAttributes attributes;
  // XIfEvent blocks until its event comes, so without property notices selected on this window the
  // wait would never end; CurrentTime is the answer then.
  if (!XGetWindowAttributes(x.display, x.window, &attributes) || !(attributes.your_event_mask & PropertyChangeMask))
    return CurrentTime;
  const PropertyWanted wanted{x.window, XInternAtom(x.display, "_ODNUSHKA_TIME_STAMP", False)};
  // Appending zero items leaves the property's value as it was, yet the server still sends a
  // PropertyNotify, and that carries the time.
  XChangeProperty(x.display, x.window, wanted.atom, XA_CARDINAL, 32, PropModeAppend, nullptr, 0);
  XEvent event;
  XIfEvent(x.display, &event, is_wanted_property, reinterpret_cast<XPointer>(const_cast<PropertyWanted*>(&wanted)));
  return event.xproperty.time;
}

bool has_property(::Display* display, ::Window window, Atom atom) {
  int count = 0;
  // A window without properties gives a null list and a count of 0, so the loop is skipped and
  // there is nothing to free.
  Atom* atoms = XListProperties(display, window, &count);
  bool found = false;
  for (int i = 0; i < count && !found; ++i) found = atoms[i] == atom;
  if (atoms) XFree(atoms);
  return found;
}

long cardinal(::Display* display, ::Window window, const char* name, long otherwise) {
  Atom type;
  int format;
  unsigned long count, left;
  unsigned char* data = nullptr;
  // The fallback stands unless exactly one 32-bit CARDINAL comes back. Xlib hands format 32 items
  // over as C longs, even where a long has 64 bits, hence the cast to long below.
  long value = otherwise;
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1, False, XA_CARDINAL, &type, &format,
                         &count, &left, &data) == Success &&
      data && count == 1 && format == 32)
    value = *reinterpret_cast<long*>(data);
  if (data) XFree(data);
  return value;
}

}  // namespace
#endif

void give_title_to_older_managers(SDL_Window* window, const char* utf8_title) {
#if defined(ODNUSHKA_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
  const X11Window x = x11_of(window);
  if (!x) return;
  char* list[] = {const_cast<char*>(utf8_title)};
  XTextProperty text;
  // The ICCCM's choice: plain STRING where Latin-1 holds the title (Form1,
  // which tools look windows up by), compound text where it does not.
  if (Xutf8TextListToTextProperty(x.display, list, 1, XStdICCTextStyle, &text) < Success) return;
  // A positive result only counts characters that could not be converted, and the text is filled
  // in all the same; just the negative ones, real failures, have left above.
  XSetWMName(x.display, x.window, &text);
  XFree(text.value);
#else
  (void)window;
  (void)utf8_title;
#endif
}

#if defined(ODNUSHKA_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
namespace {

void send_full_screen_state(const X11Window& x, long action) {  // 0 remove, 1 add
  // Zeroing the event leaves data.l[2] at 0, which tells the manager that only one state is to
  // change.
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = x.window;
  e.xclient.message_type = XInternAtom(x.display, "_NET_WM_STATE", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = action;
  e.xclient.data.l[1] = long(XInternAtom(x.display, "_NET_WM_STATE_FULLSCREEN", False));
  e.xclient.data.l[3] = 1;  // from an application
  // Sent to the root with these two masks, the message reaches the window manager, which listens
  // there for changes to top-level windows.
  XSendEvent(x.display, DefaultRootWindow(x.display), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XFlush(x.display);
}

}  // namespace
#endif

void ask_for_full_screen(SDL_Window* window) {
#if defined(ODNUSHKA_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
  const X11Window x = x11_of(window);
  if (!x) return;
  XWindowAttributes attributes;
  // A manager reads the state property when the window is mapped and takes messages only for
  // windows it already manages, so an unmapped window gets the property instead. Appending keeps
  // the states already listed.
  if (XGetWindowAttributes(x.display, x.window, &attributes) && attributes.map_state == IsUnmapped) {
    const Atom full_screen = XInternAtom(x.display, "_NET_WM_STATE_FULLSCREEN", False);
    XChangeProperty(x.display, x.window, XInternAtom(x.display, "_NET_WM_STATE", False), XA_ATOM, 32, PropModeAppend,
                    reinterpret_cast<const unsigned char*>(&full_screen), 1);
    return;
  }
  send_full_screen_state(x, 1);
#else
  (void)window;
#endif
}

void take_full_screen_anew(SDL_Window* window) {
#if defined(ODNUSHKA_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
  const X11Window x = x11_of(window);
  if (!x) return;
  // Removing first makes the add a real change even when the manager already counts the window as
  // full screen.
  send_full_screen_state(x, 0);
  send_full_screen_state(x, 1);
#else
  (void)window;
#endif
}

bool manager_supports(SDL_Window* window, const char* atom_name) {
#if defined(ODNUSHKA_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
  const X11Window x = x11_of(window);
  if (!x) return false;
  Atom type;
  int format;
  unsigned long count = 0, left;
  unsigned char* data = nullptr;
  bool found = false;
  // Reads at most 4096 atoms of the manager's list; a missing property leaves the count at 0 and
  // the answer false.
  if (XGetWindowProperty(x.display, DefaultRootWindow(x.display), XInternAtom(x.display, "_NET_SUPPORTED", False), 0,
                         4096, False, XA_ATOM, &type, &format, &count, &left, &data) == Success && data) {
    const Atom wanted = XInternAtom(x.display, atom_name, False);
    for (unsigned long i = 0; i < count && !found; ++i) found = reinterpret_cast<Atom*>(data)[i] == wanted;
  }
  if (data) XFree(data);
  return found;
#else
  (void)window;
  (void)atom_name;
  return false;
#endif
}

void tie_to_group_of(SDL_Window* dialog, SDL_Window* screen) {
#if defined(ODNUSHKA_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
  const X11Window d = x11_of(dialog), s = x11_of(screen);
  if (!d || !s) return;
  auto set_group = [&](::Window window, ::Window leader) {
    // Starts from the hints already set, so that the input, icon and other fields survive;
    // XGetWMHints gives null when there are none, and the zeroed struct serves instead.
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
  // Being transient for the root is read by many managers as transient for the whole group, so the
  // group has to be set as well.
  XSetTransientForHint(d.display, d.window, DefaultRootWindow(d.display));
#else
  (void)dialog;
  (void)screen;
#endif
}

std::string window_manager_name(SDL_Window* window) {
  std::string name;
#if defined(ODNUSHKA_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
  const X11Window x = x11_of(window);
  if (!x) return name;
  // The length is in 32-bit units: 1024 allows a name of up to 4096 bytes. The data is freed right
  // after use returns, so use has to copy what it wants, and it is called only with at least one
  // item.
  auto read = [&](::Window from, const char* property, Atom type, auto&& use) {
    Atom actual;
    int format;
    unsigned long count = 0, left;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(x.display, from, XInternAtom(x.display, property, False), 0, 1024, False, type, &actual,
                           &format, &count, &left, &data) == Success && data && count > 0)
      use(data, count);
    if (data) XFree(data);
  };
  ::Window check = None;
  // Two steps: the root names the manager's check window, and that window carries the name. If
  // either is missing, the name stays empty.
  read(DefaultRootWindow(x.display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW,
       [&](unsigned char* data, unsigned long) { check = *reinterpret_cast<::Window*>(data); });
  if (check != None)
    read(check, "_NET_WM_NAME", XInternAtom(x.display, "UTF8_STRING", False),
         [&](unsigned char* data, unsigned long count) { name.assign(reinterpret_cast<char*>(data), count); });
#else
  (void)window;
#endif
  return name;
}

void give_keys(SDL_Window* window) {
#if defined(ODNUSHKA_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
  const X11Window x = x11_of(window);
  XWindowAttributes attributes;
  // The server answers XSetInputFocus on a window that is not viewable with BadMatch, so such a
  // window goes to SDL's call below.
  if (x && XGetWindowAttributes(x.display, x.window, &attributes) && attributes.map_state == IsViewable) {
    XSetInputFocus(x.display, x.window, RevertToNone, server_time(x));
    XFlush(x.display);
    return;
  }
#endif
  SDL_SetWindowInputFocus(window);
}

void raise_window(SDL_Window* window, bool activate) {
#if defined(ODNUSHKA_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
  const X11Window x = x11_of(window);
  if (x && !activate) {
    XRaiseWindow(x.display, x.window);
    XFlush(x.display);
    return;
  }
  // A window that is not shown skips this block and, if it is to be activated, is left to SDL.
  if (x && (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN)) {
    const Time now = server_time(x);
    const Atom user_time = XInternAtom(x.display, "_NET_WM_USER_TIME", False);
    // The same stamp goes into the user time and the message, so a manager comparing the two finds
    // the request no older than the last input. It is a long because Xlib reads format 32 data as
    // longs.
    const long stamp = long(now);
    XChangeProperty(x.display, x.window, user_time, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&stamp), 1);
    XRaiseWindow(x.display, x.window);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = x.window;
    e.xclient.message_type = XInternAtom(x.display, "_NET_ACTIVE_WINDOW", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = 1;  // from an application
    e.xclient.data.l[1] = stamp;
    XSendEvent(x.display, DefaultRootWindow(x.display), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(x.display);
    return;
  }
#endif
  // SDL_RaiseWindow also takes the focus, so a raise without activation does nothing here.
  if (activate)
    SDL_RaiseWindow(window);
}

FocusHolder focus_holder(SDL_Window* ours) {
#if defined(ODNUSHKA_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
  const X11Window x = x11_of(ours);
  if (!x) return FocusHolder::ours;
  ::Window focus = None;
  int revert = 0;
  XGetInputFocus(x.display, &focus, &revert);
  const ::Window root = DefaultRootWindow(x.display);
  const Atom wm_state = XInternAtom(x.display, "WM_STATE", False);
  // Up from the focus to the first window a manager manages: whose is it?
  while (focus != None && focus != PointerRoot && focus != root) {
    // The focus may sit on a child window without WM_STATE, so the climb goes parent by parent. A
    // managed window without a process id reads as -1, which never equals ours, and so counts as
    // another program's.
    if (has_property(x.display, focus, wm_state))
      return cardinal(x.display, focus, "_NET_WM_PID", -1) == getpid() ? FocusHolder::ours
                                                                         : FocusHolder::another_program;
    ::Window parent = None, up_root = None;
    ::Window* children = nullptr;
    unsigned count = 0;
    // A failed query ends the climb, and the answer is nobody.
    if (!XQueryTree(x.display, focus, &up_root, &parent, &children, &count)) break;
    if (children) XFree(children);
    focus = parent;
  }
#else
  (void)ours;
#endif
  return FocusHolder::nobody;
}

}  // namespace platform::sdl
