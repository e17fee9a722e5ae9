#include "presenter.h"

#include <SDL.h>

#include <vector>

namespace platform::sdl {

bool Presenter::present(SDL_Window* window, toolkit::Screen& screen, int scale, toolkit::render::TextEngine& text,
                        std::string& error) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) {
    error = std::string("cannot draw the window of ") + screen.name() + ": " + SDL_GetError();
    return false;
  }
  const std::vector<toolkit::PixelRect> rects =
      toolkit::render::damaged_pixels(screen.take_damage(), scale, {0, 0, surface->w, surface->h});
  if (rects.empty()) return true;

  const bool direct = surface->format->format == SDL_PIXELFORMAT_RGB888;
  SDL_Surface* target = surface;
  if (!direct) {
    if (!shadow_ || shadow_->w != surface->w || shadow_->h != surface->h)
      shadow_.reset(SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_RGB888));
    if (!shadow_) {
      error = std::string("cannot draw the window of ") + screen.name() + ": " + SDL_GetError();
      return false;
    }
    target = shadow_.get();
  }
  if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
  const toolkit::render::PixelView view{static_cast<std::uint32_t*>(target->pixels), target->w, target->h,
                                        target->pitch / 4};
  for (const toolkit::PixelRect& r : rects) toolkit::render::compose(screen, view, scale, r, text);
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);

  std::vector<SDL_Rect> updates;
  for (const toolkit::PixelRect& r : rects) {
    SDL_Rect u{r.x0, r.y0, r.width(), r.height()};
    if (!direct) SDL_BlitSurface(target, &u, surface, &u);
    updates.push_back(u);
  }
  SDL_UpdateWindowSurfaceRects(window, updates.data(), int(updates.size()));
  return true;
}

}  // namespace platform::sdl
