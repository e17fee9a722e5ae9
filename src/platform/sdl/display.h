#pragma once
// The display the game plays on: SDL's video subsystem, and nothing else of
// SDL, so that waiting for events truly sleeps.

#include <SDL_rect.h>
#include <SDL_video.h>

#include <string>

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
  // per inch, no larger than lets the 800 x 600 layout fit.
  int scale() const { return scale_; }
  // False when SDL could not tell the dots per inch (X servers without
  // monitor sizes, such as Xvfb); the first window can then tell.
  bool scale_known() const { return scale_known_; }

 private:
  bool initialised_ = false;
  std::string error_;
  SDL_Rect bounds_{0, 0, 800, 600};
  int scale_ = 1;
  bool scale_known_ = false;
};

// The scale from the dots per inch of the X screen a window is on; 1 where
// that cannot be read.
int scale_from_window(SDL_Window* window, const SDL_Rect& bounds);

// The whole factor for a display of the given dots per inch and size.
int choose_scale(float dpi, int width, int height);

}  // namespace platform::sdl
