/*
 * Picks one way at build time: a window property set through Xlib, a Win32 style change, or
 * nothing.
 */
#include "dialog_frame.h"

#include <SDL_syswm.h>

#if defined(ODNUSHKA_HAVE_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#elif defined(_WIN32)
#include "win32_window_styles.h"
#endif

namespace platform::sdl {

void ask_for_close_button_only(SDL_Window* window) {
#if defined(ODNUSHKA_HAVE_X11)
  SDL_SysWMinfo info;
  // SDL fails the query below unless this field holds the version the caller was built with.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  // The Motif hints most window managers read: which functions the frame
  // offers and which parts it draws.
  constexpr long functions_given = 1L << 0, decorations_given = 1L << 1;
  constexpr long move = 1L << 2, close = 1L << 5;
  constexpr long border = 1L << 1, title = 1L << 3, menu = 1L << 4;
  // Xlib takes 32-bit property data as an array of long, even where long has 64 bits. Resize,
  // minimize and maximize are denied by leaving their bits out.
  long hints[5] = {functions_given | decorations_given, move | close, border | title | menu, 0, 0};
  ::Display* display = info.info.x11.display;
  const Atom motif = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  XChangeProperty(display, info.info.x11.window, motif, motif, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(hints), 5);
#elif defined(_WIN32)
  win32::remove_minimize_and_maximize(window);
#else
  (void)window;
#endif
}

}  // namespace platform::sdl
