/*
 * Brings a window up to date with its screen: the damage becomes pixel rectangles, each is
 * composed in 0x00RRGGBB, and just those are pushed to the display. Drawing goes straight into the
 * window surface when its format matches, else into a shadow surface that is blitted across. On a
 * shrunk fit the game is first composed at full size into a buffer kept between calls, then scaled
 * down rectangle by rectangle.
 */
#include "presenter.h"

#include <SDL.h>

#include "toolkit/color.h"
#include "toolkit/render/raster.h"
#include "toolkit/render/shrink.h"

namespace platform::sdl {

namespace {

using toolkit::PixelRect;
using toolkit::render::DisplayFit;
using toolkit::render::PixelView;

// SDL counts pitch in bytes, the view in 32-bit pixels: 3200 bytes make 800.
PixelView view_of(SDL_Surface* s) { return {static_cast<std::uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4}; }

}  // namespace

bool Presenter::present(SDL_Window* window, toolkit::Screen& screen, const DisplayFit& fit,
                        toolkit::render::TextEngine& text, std::string& error) {
  // Asked for on every call, since SDL replaces the surface when the window's size changes.
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) {
    error = std::string("cannot draw the window of ") + screen.name() + ": " + SDL_GetError();
    return false;
  }
  if (!screen.needs_redraw()) return true;

  const bool direct = surface->format->format == SDL_PIXELFORMAT_RGB888;
  SDL_Surface* target = surface;
  if (!direct) {
    // Made anew when the window's size changes; a failed attempt leaves it null, and the next call
    // tries again. Damage is not yet taken here, so a failure leaves it with the screen.
    if (!shadow_ || shadow_->w != surface->w || shadow_->h != surface->h)
      shadow_.reset(SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_RGB888));
    if (!shadow_) {
      error = std::string("cannot draw the window of ") + screen.name() + ": " + SDL_GetError();
      return false;
    }
    target = shadow_.get();
  }
  if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
  std::vector<PixelRect> rects;
  if (fit.shrunk()) {
    rects = draw_shrunk(screen, fit, view_of(target), text);
  } else {
    rects = toolkit::render::damaged_pixels(screen.take_damage(), fit.scale, {0, 0, surface->w, surface->h});
    for (const PixelRect& r : rects) toolkit::render::compose(screen, view_of(target), fit.scale, r, text);
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  if (rects.empty()) return true;

  std::vector<SDL_Rect> updates;
  for (const PixelRect& r : rects) {
    SDL_Rect u{r.x0, r.y0, r.width(), r.height()};
    if (!direct) SDL_BlitSurface(target, &u, surface, &u);
    updates.push_back(u);
  }
  SDL_UpdateWindowSurfaceRects(window, updates.data(), int(updates.size()));
  return true;
}

std::vector<PixelRect> Presenter::draw_shrunk(toolkit::Screen& screen, const DisplayFit& fit, const PixelView& target,
                                              toolkit::render::TextEngine& text) {
  const int width = toolkit::render::game_width * fit.scale, height = toolkit::render::game_height * fit.scale;
  const bool fresh = drawn_.width != width || drawn_.height != height;
  if (fresh) drawn_ = toolkit::render::PixelBuffer(width, height);
  toolkit::Screen::Damage damage = screen.take_damage();
  // A new buffer holds nothing of the game yet, so all of it must be composed, whatever the damage
  // says.
  damage.everywhere |= fresh;
  const PixelRect whole{0, 0, width, height};
  const PixelView shown{target.pixels, std::min(fit.width, target.width), std::min(fit.height, target.height),
                        target.pitch};
  std::vector<PixelRect> out;
  for (const PixelRect& r : toolkit::render::damaged_pixels(damage, fit.scale, whole)) {
    toolkit::render::compose(screen, drawn_.view(), fit.scale, r, text);
    const PixelRect s = toolkit::render::shown_pixels(r, fit);
    toolkit::render::shrink_into(drawn_.view(), shown, s);
    out.push_back(s.intersect({0, 0, shown.width, shown.height}));
  }
  if (damage.everywhere) {
    // Beyond the shrunk game the window shows the screen's background.
    const toolkit::Rgb background = toolkit::to_rgb(screen.background());
    const PixelRect all{0, 0, target.width, target.height};
    // The right strip runs the full height and the lower one stops at its edge, so they do not
    // overlap: a game shown at 800x500 on 800x600 leaves right empty and below from row 500 to
    // 600.
    const PixelRect right{shown.width, 0, target.width, target.height},
        below{0, shown.height, shown.width, target.height};
    for (const PixelRect& r : {right, below})
      if (!r.empty()) toolkit::render::fill(target, all, r, background), out.push_back(r);
  }
  return out;
}

}  // namespace platform::sdl
