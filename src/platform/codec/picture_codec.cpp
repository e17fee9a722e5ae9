/*
 * Turns picture files held in memory into toolkit pictures made of palette indices. Icons take the
 * longer path: the file's directory is checked, each image is cut out into a small icon file of
 * its own, SDL2_image loads it, and a palette is built from its colours. Other pictures must
 * already be 8-bit indexed and keep their palette and indices. Failures come back as a null or
 * empty result with a reason in the error string.
 */
#include "picture_codec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::codec {

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Starts at the last byte, the most significant: the bytes 16 01 (hex) give 0x01, then 0x0116. At
// most four bytes fit the result.
std::uint32_t little_endian(const unsigned char* p, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
  return v;
}

// SDL2_image reads only one image of an icon file, the first of those with
// the most colours; so each image goes to it as an icon file of its own.
std::vector<unsigned char> single_image_icon(std::span<const unsigned char> ico, std::size_t image) {
  constexpr std::size_t header = 6, entry = 16;
  // Entry 2, for example, starts at byte 6 + 2 * 16 = 38. The caller has already checked that the
  // whole directory lies within the file.
  const unsigned char* e = &ico[header + image * entry];
  const std::uint32_t length = little_endian(e + 8, 4), offset = little_endian(e + 12, 4);
  // Testing the offset first keeps the unsigned subtraction from wrapping. In a file of 100 bytes,
  // offset 90 with length 20 is refused, since only 10 bytes remain.
  if (offset > ico.size() || length > ico.size() - offset) return {};
  std::vector<unsigned char> out(ico.begin(), ico.begin() + header + entry);
  // The copied header still carries the old image count; the new file holds one.
  out[4] = 1, out[5] = 0;
  std::copy(e, e + entry, out.begin() + header);
  // The image data now follows directly after one header and one entry, at 6 + 16 = 22, so the
  // entry's old offset is overwritten, low byte first.
  const std::uint32_t new_offset = header + entry;
  for (int b = 0; b < 4; ++b) out[header + 12 + b] = (new_offset >> (8 * b)) & 0xFF;
  out.insert(out.end(), ico.begin() + offset, ico.begin() + offset + length);
  return out;
}

// An icon image comes back as 32-bit colour with the mask as alpha; widgets
// and windows take it as an indexed picture with one see-through entry.
toolkit::PicturePtr indexed(SDL_Surface* loaded, std::string& error) {
  // With this format each pixel is one 32-bit value with alpha in its top byte, which the loop
  // below relies on.
  SurfacePtr argb(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
  if (!argb) {
    error = SDL_GetError();
    return nullptr;
  }
  auto picture = std::make_shared<toolkit::Picture>();
  picture->width = argb->w;
  picture->height = argb->h;
  picture->pixels.resize(std::size_t(argb->w) * argb->h);
  picture->palette.push_back(0);  // entry 0 is the see-through one
  picture->transparent = 0;
  std::map<toolkit::Rgb, std::uint8_t> index;
  SDL_LockSurface(argb.get());
  for (int y = 0; y < argb->h; ++y) {
    // The pitch is in bytes and may be more than four times the width, so rows are found by byte
    // address.
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(argb->pixels) +
                                                             std::size_t(y) * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      std::uint8_t i = 0;
      // Alpha is cut to on or off: 0x7F becomes the see-through entry 0, 0x80 counts as solid.
      if (row[x] >> 24 >= 0x80) {
        const toolkit::Rgb rgb = row[x] & 0xFFFFFF;
        // The palette size before the push is the new colour's index, so the first colour gets 1.
        // At size 256 the cast would wrap to 0, but the check below returns before that index is
        // used.
        auto [at, fresh] = index.try_emplace(rgb, std::uint8_t(picture->palette.size()));
        if (fresh) {
          if (picture->palette.size() == 256) {
            SDL_UnlockSurface(argb.get());
            error = "icon has more than 255 colours";
            return nullptr;
          }
          picture->palette.push_back(rgb);
        }
        i = at->second;
      }
      picture->pixels[std::size_t(y) * argb->w + x] = i;
    }
  }
  SDL_UnlockSurface(argb.get());
  return picture;
}

}  // namespace

std::vector<toolkit::PicturePtr> decode_icon_images(std::span<const unsigned char> ico, std::string* error_out) {
  std::string ignored;
  // Gives the code below a string to write to even when the caller passed none.
  std::string& error = error_out ? *error_out : ignored;
  constexpr std::size_t header = 6, entry = 16;
  // An icon file starts with a zero word and then type 1. The size test comes first, so these
  // reads stay inside the data.
  if (ico.size() < header || little_endian(&ico[0], 2) != 0 || little_endian(&ico[2], 2) != 1) {
    error = "not an icon file";
    return {};
  }
  const std::size_t count = little_endian(&ico[4], 2);
  if (count == 0 || ico.size() < header + count * entry) {
    error = "an icon file without its images";
    return {};
  }
  std::vector<toolkit::PicturePtr> images;
  // One bad image fails the whole file: images decoded before it are dropped.
  for (std::size_t i = 0; i < count; ++i) {
    const std::vector<unsigned char> one = single_image_icon(ico, i);
    if (one.empty()) {
      error = "icon image " + std::to_string(i) + " runs past the end";
      return {};
    }
    // SDL reads straight from this memory without copying it, so the buffer has to outlive the
    // load.
    SDL_RWops* rw = SDL_RWFromConstMem(one.data(), int(one.size()));
    // The argument 1 makes SDL2_image close the stream itself, on failure too.
    SurfacePtr loaded(rw ? IMG_LoadTyped_RW(rw, 1, "ICO") : nullptr, SDL_FreeSurface);
    if (!loaded) {
      error = "icon image " + std::to_string(i) + ": " + IMG_GetError();
      return {};
    }
    toolkit::PicturePtr picture = indexed(loaded.get(), error);
    if (!picture) return {};
    images.push_back(std::move(picture));
  }
  return images;
}

toolkit::PicturePtr decode_icon(std::span<const unsigned char> ico, std::string* error) {
  toolkit::PicturePtr largest;
  for (toolkit::PicturePtr& image : decode_icon_images(ico, error))
    if (!largest || image->width > largest->width) largest = std::move(image);
  return largest;
}

toolkit::PicturePtr decode_picture(std::span<const unsigned char> bytes, std::string* error) {
  auto fail = [&](std::string why) -> toolkit::PicturePtr {
    if (error) *error = std::move(why);
    return nullptr;
  };
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!rw) return fail(SDL_GetError());
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_Load_RW(rw, 1), SDL_FreeSurface);
  if (!surface) return fail(IMG_GetError());
  SDL_Surface* s = surface.get();
  // The indices are kept as they are, so a true-colour picture is refused rather than converted.
  if (s->format->format != SDL_PIXELFORMAT_INDEX8 || !s->format->palette)
    return fail(std::string("not an 8-bit indexed picture but ") + SDL_GetPixelFormatName(s->format->format));

  auto picture = std::make_shared<toolkit::Picture>();
  picture->width = s->w;
  picture->height = s->h;
  const SDL_Palette* palette = s->format->palette;
  // Entries are copied in order, because the pixels refer to them by position. Red 255, green 128,
  // blue 0 becomes 0xFF8000.
  for (int i = 0; i < palette->ncolors; ++i) {
    const SDL_Color c = palette->colors[i];
    picture->palette.push_back(toolkit::Rgb(c.r) << 16 | toolkit::Rgb(c.g) << 8 | toolkit::Rgb(c.b));
  }
  Uint32 key = 0;
  // The call returns 0 only when the surface has a colour key; otherwise the picture keeps its
  // default for no transparent entry.
  if (SDL_GetColorKey(s, &key) == 0) picture->transparent = int(key);
  SDL_LockSurface(s);
  picture->pixels.resize(std::size_t(s->w) * s->h);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const unsigned char*>(s->pixels) + std::size_t(y) * s->pitch;
    // Copies just the width of each row and so leaves out any padding at its end.
    std::copy(row, row + s->w, picture->pixels.begin() + std::ptrdiff_t(y) * s->w);
  }
  SDL_UnlockSurface(s);
  return picture;
}

}  // namespace platform::codec
