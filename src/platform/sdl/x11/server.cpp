// The X server: the errors it reports, and its display's dots per inch.

#include <algorithm>
#include <cstdio>

#include "platform/sdl/display.h"
#include "platform/sdl/native_system.h"
#include "x11_window.h"

namespace platform::sdl::native {

namespace {

// Xlib's own handler ends the process on any error. A request about a window
// the server has just let go of (a dialog closed a moment ago) is harmless:
// keep playing, and say once if anything else ever goes wrong.
int keep_playing(::Display*, XErrorEvent* error) {
  static bool told = false;
  if (error->error_code != BadWindow && error->error_code != BadDrawable && error->error_code != BadMatch && !told) {
    told = true;
    std::fprintf(stderr, "odnushka: the X server refused a request (error %d, request %d); playing on\n",
                 int(error->error_code), int(error->request_code));
  }
  return 0;
}

}  // namespace

// SDL keeps the handler it finds and puts it back in SDL_Quit before closing
// its connections, where a late error about a window destroyed at the end
// (its wake-up message to the room) is read.
void before_video_starts() { XSetErrorHandler(keep_playing); }

int scale_of(SDL_Window* window, const SDL_Rect& bounds) {
  const x11::X11Window x = x11::x11_of(window);
  if (!x) return 0;
  // The screen's size in millimetres, through Xlib's macros.
  const int screen = DefaultScreen(x.display);
  const int mm_w = DisplayWidthMM(x.display, screen), mm_h = DisplayHeightMM(x.display, screen);
  if (mm_w <= 0 || mm_h <= 0) return 0;
  const float dpi =
      std::min(DisplayWidth(x.display, screen) * 25.4f / mm_w, DisplayHeight(x.display, screen) * 25.4f / mm_h);
  return choose_scale(dpi, bounds.w, bounds.h);
}

}  // namespace platform::sdl::native
