/*
 * Turns an SDL window into its X display, window id and shared atom table, or into an empty result
 * when the window is null or runs on another video driver.
 */
#include "x11_window.h"

#include <SDL_syswm.h>

#include <iterator>

namespace platform::sdl::x11 {

namespace {

const Atoms* atoms_of(::Display* display) {
  // One connection, SDL's, for the game's life: interned on first use.
  static ::Display* interned_for = nullptr;
  static Atoms atoms;
  if (interned_for != display) {
    // XInternAtoms fills the struct as if it were a plain array, so these names must stand in the
    // same order as the fields of Atoms; the assertion below compares only their number.
    const char* names[] = {"_NET_WM_STATE",     "_NET_WM_STATE_FULLSCREEN",
                           "_NET_SUPPORTED",    "_NET_SUPPORTING_WM_CHECK",
                           "_NET_WM_NAME",      "UTF8_STRING",
                           "_NET_WM_USER_TIME", "_NET_ACTIVE_WINDOW",
                           "_NET_WM_PID",       "WM_STATE",
                           "_MOTIF_WM_HINTS",   "_ODNUSHKA_TIME_STAMP"};
    static_assert(std::size(names) * sizeof(Atom) == sizeof(Atoms));
    XInternAtoms(display, const_cast<char**>(names), int(std::size(names)), False, reinterpret_cast<Atom*>(&atoms));
    interned_for = display;
  }
  return &atoms;
}

}  // namespace

X11Window x11_of(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  return {info.info.x11.display, info.info.x11.window, atoms_of(info.info.x11.display)};
}

}  // namespace platform::sdl::x11
