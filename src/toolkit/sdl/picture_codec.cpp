/*
 * Decodes an image file held in memory into a picture that keeps its palette indices, using
 * SDL_image. Only 8-bit indexed images are accepted; any failure returns null and puts the reason
 * in error, if the caller gave one.
 */
#include "picture_codec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

namespace toolkit::sdl {

PicturePtr decode_picture(std::span<const unsigned char> bytes, std::string* error) {
  auto fail = [&](std::string why) -> PicturePtr {
    if (error) *error = std::move(why);
    return nullptr;
  };
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!rw) return fail(SDL_GetError());
  // The 1 makes SDL_image close rw itself, on failure too, so no path here frees it.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_Load_RW(rw, 1), SDL_FreeSurface);
  if (!surface) return fail(IMG_GetError());
  SDL_Surface* s = surface.get();
  if (s->format->format != SDL_PIXELFORMAT_INDEX8 || !s->format->palette)
    return fail(std::string("not an 8-bit indexed picture but ") + SDL_GetPixelFormatName(s->format->format));

  auto picture = std::make_shared<Picture>();
  picture->width = s->w;
  picture->height = s->h;
  const SDL_Palette* palette = s->format->palette;
  for (int i = 0; i < palette->ncolors; ++i) {
    const SDL_Color c = palette->colors[i];
    picture->palette.push_back(Rgb(c.r) << 16 | Rgb(c.g) << 8 | Rgb(c.b));
  }
  Uint32 key = 0;
  // The call fails when the image has no colour key, and transparent then keeps its default.
  if (SDL_GetColorKey(s, &key) == 0) picture->transparent = int(key);
  SDL_LockSurface(s);
  picture->pixels.resize(std::size_t(s->w) * s->h);
  for (int y = 0; y < s->h; ++y) {
    // Surface rows may be padded, so the source advances by pitch and the target by width: at
    // width 5 and pitch 8, row 2 is read from byte 16 and written at index 10.
    const auto* row = static_cast<const unsigned char*>(s->pixels) + std::size_t(y) * s->pitch;
    std::copy(row, row + s->w, picture->pixels.begin() + std::ptrdiff_t(y) * s->w);
  }
  SDL_UnlockSurface(s);
  return picture;
}

}  // namespace toolkit::sdl
