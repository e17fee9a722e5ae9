// What a window tells an X window manager about its frame and title.

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include "platform/sdl/native_system.h"
#include "x11_window.h"

namespace platform::sdl::native {

namespace {

// WM_NAME as the ICCCM has it (STRING, or compound text for Cyrillic): SDL
// writes UTF-8 there too, which managers that read only WM_NAME (twm) show
// as Latin-1. _NET_WM_NAME keeps the UTF-8.
void give_title_to_older_managers(const x11::X11Window& x, const char* utf8_title) {
  char* list[] = {const_cast<char*>(utf8_title)};
  XTextProperty text;
  // The ICCCM's choice: plain STRING where Latin-1 holds the title (Form1,
  // which tools look windows up by), compound text where it does not.
  if (Xutf8TextListToTextProperty(x.display, list, 1, XStdICCTextStyle, &text) < Success) return;
  XSetWMName(x.display, x.window, &text);
  XFree(text.value);
}

// The Motif hints most window managers read: which functions the frame
// offers and which parts it draws. A close button only: no minimize or
// maximize, not resizable.
void ask_for_close_button_only(const x11::X11Window& x) {
  constexpr long functions_given = 1L << 0, decorations_given = 1L << 1;
  constexpr long move = 1L << 2, close = 1L << 5;
  constexpr long border = 1L << 1, title = 1L << 3, menu = 1L << 4;
  long hints[5] = {functions_given | decorations_given, move | close, border | title | menu, 0, 0};
  const Atom motif = x.atoms->motif_wm_hints;
  XChangeProperty(x.display, x.window, motif, motif, 32, PropModeReplace, reinterpret_cast<unsigned char*>(hints), 5);
}

}  // namespace

void dress(SDL_Window* window, const char* utf8_title, bool dialog) {
  const x11::X11Window x = x11::x11_of(window);
  if (!x) return;
  give_title_to_older_managers(x, utf8_title);
  if (dialog) ask_for_close_button_only(x);
}

void show_failure(const std::string&) {}  // stderr is seen

}  // namespace platform::sdl::native
