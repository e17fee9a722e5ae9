#pragma once
// The display the game plays on: SDL's video subsystem, and nothing else of
// SDL, so that waiting for events truly sleeps.

#include <SDL_rect.h>
#include <SDL_video.h>

#include <string>

#include "toolkit/render/display_fit.h"

namespace platform::sdl {

class Display {
 public:
  // Refuses SDL's invisible drivers (offscreen, dummy), which it falls back
  // to silently when there is no display: the game would run unseen for ever.
  Display();
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  bool ok() const { return error_.empty(); }
  // What failed, for one line on stderr.
  const std::string& error() const { return error_; }

  SDL_Rect bounds() const { return bounds_; }
  // Twips are physical: whole pixels per 15 twips, from the display's dots
  // per inch, no larger than lets the 800 x 600 layout fit; shrunk where
  // even one does not.
  toolkit::render::DisplayFit fit() const { return fit_; }
  // False when SDL could not tell the dots per inch (X servers without
  // monitor sizes, such as Xvfb); the first window can then tell.
  bool dpi_known() const { return dpi_known_; }
  // What every window is made with: OpenGL where the window surface has no
  // pixel format for the screen's colour depth (30 bits, say).
  Uint32 window_flags() const { return window_flags_; }

 private:
  void draw_through_opengl();

  bool initialised_ = false;
  std::string error_;
  SDL_Rect bounds_{0, 0, 800, 600};
  toolkit::render::DisplayFit fit_;
  bool dpi_known_ = false;
  Uint32 window_flags_ = 0;
};

// The fit for a display of the given dots per inch and size.
toolkit::render::DisplayFit fit_for_dpi(float dpi, int width, int height);

}  // namespace platform::sdl
