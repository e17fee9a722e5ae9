/*
 * Draws a screen into a pixel buffer and writes such a buffer to disk as a PNG through SDL. The
 * steps are separate: render_screen() returns the buffer by value, and save_png() takes any buffer
 * that isn't empty.
 */
#include "snapshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

namespace support {

bool save_png(const toolkit::render::PixelBuffer& pixels, const std::string& path) {
  if (pixels.width <= 0 || pixels.height <= 0) {
    std::fprintf(stderr, "odnushka: nothing to write to %s\n", path.c_str());
    return false;
  }
  // This surface borrows the buffer's memory, so the buffer must outlive it. The pitch is in
  // bytes: a width of 640 gives 2560.
  SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.pixels.data()), pixels.width,
                                                         pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_RGB888);
  // Our pixels leave the top byte zero, which a PNG with alpha would read as see-through.
  SDL_Surface* rgb = view ? SDL_ConvertSurfaceFormat(view, SDL_PIXELFORMAT_RGB24, 0) : nullptr;
  const bool ok = rgb && IMG_SavePNG(rgb, path.c_str()) == 0;
  if (!ok) std::fprintf(stderr, "odnushka: cannot write %s: %s\n", path.c_str(), SDL_GetError());
  // SDL_FreeSurface accepts null, so the failure paths need no branches of their own.
  SDL_FreeSurface(rgb);
  SDL_FreeSurface(view);
  return ok;
}

toolkit::render::PixelBuffer render_screen(const toolkit::Screen& screen, int scale,
                                           toolkit::render::TextEngine& text) {
  const int width = toolkit::pixel_edge(screen.area().width, scale),
            height = toolkit::pixel_edge(screen.area().height, scale);
  // A negative edge becomes 0, giving an empty buffer that save_png() refuses.
  toolkit::render::PixelBuffer out(std::max(width, 0), std::max(height, 0));
  toolkit::render::compose(screen, out.view(), scale, {0, 0, out.width, out.height}, text);
  return out;
}

}  // namespace support
