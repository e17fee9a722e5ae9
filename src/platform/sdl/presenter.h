#pragma once
// Draws what changed on a screen into its window's surface and puts just
// those rectangles on the display; on a display too small for the game, it
// draws the game whole aside and puts it on the display shrunk.

#include <SDL_video.h>

#include <memory>
#include <string>
#include <vector>

#include "toolkit/render/compositor.h"
#include "toolkit/render/display_fit.h"
#include "toolkit/screen.h"

namespace platform::sdl {

class Presenter {
 public:
  // False with a reason in error when the window has no surface to draw on.
  bool present(SDL_Window* window, toolkit::Screen& screen, const toolkit::render::DisplayFit& fit,
               toolkit::render::TextEngine& text, std::string& error);

 private:
  // The window pixels drawn anew, into target (the window's size, 0x00RRGGBB).
  std::vector<toolkit::PixelRect> draw_shrunk(toolkit::Screen& screen, const toolkit::render::DisplayFit& fit,
                                              const toolkit::render::PixelView& target,
                                              toolkit::render::TextEngine& text);

  // For window surfaces not in the compositor's 0x00RRGGBB.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shadow_{nullptr, SDL_FreeSurface};
  // The game at its full size, before it is shrunk onto the window.
  toolkit::render::PixelBuffer drawn_;
};

}  // namespace platform::sdl
