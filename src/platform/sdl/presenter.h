#pragma once
// Draws what changed on a screen into its window's surface and puts just
// those rectangles on the display.

#include <SDL_video.h>

#include <memory>
#include <string>

#include "toolkit/render/compositor.h"
#include "toolkit/screen.h"

namespace platform::sdl {

class Presenter {
 public:
  // False with a reason in error when the window has no surface to draw on.
  bool present(SDL_Window* window, toolkit::Screen& screen, int scale, toolkit::render::TextEngine& text,
               std::string& error);

 private:
  // For window surfaces not in the compositor's 0x00RRGGBB.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shadow_{nullptr, SDL_FreeSurface};
};

}  // namespace platform::sdl
