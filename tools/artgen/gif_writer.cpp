/*
 * Encodes one indexed picture through giflib in the order the format needs: screen descriptor with
 * the shared palette, transparency extension, image descriptor, then the rows from top to bottom.
 * A giflib write that fails ends the job and comes back as a message starting with the path.
 */
#include "gif_writer.h"

#include <gif_lib.h>

#include <vector>

namespace artgen {

std::string write_gif(const IndexedImage& image, const std::string& path) {
  const int entries = int(image.palette().size());
  // A power of two has a single bit set, so ANDing it with one less gives zero: 8 & 7 is 0, but 6
  // & 5 is 4.
  if (entries < 2 || entries > 256 || (entries & (entries - 1)) != 0)
    return path + ": palette of " + std::to_string(entries) + " entries is not a power of two";

  int error = 0;
  GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
  if (!gif) return path + ": " + GifErrorString(error);

  std::vector<GifColorType> colours;
  for (const Rgb& c : image.palette()) colours.push_back({c.r, c.g, c.b});
  ColorMapObject* map = GifMakeMapObject(entries, colours.data());
  auto fail = [&](const char* what) {
    // The error must be read before closing, because EGifCloseFile frees gif.
    std::string message = path + ": " + what + ": " + GifErrorString(gif->Error);
    GifFreeMapObject(map);
    EGifCloseFile(gif, &error);
    return message;
  };

  EGifSetGifVersion(gif, true);
  if (EGifPutScreenDesc(gif, image.width(), image.height(), 8, 0, map) == GIF_ERROR) return fail("screen descriptor");
  if (image.transparent() >= 0) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.TransparentColor = image.transparent();
    GifByteType bytes[4];
    EGifGCBToExtension(&control, bytes);
    // The extension applies to the image that follows it, so it has to precede the image
    // descriptor.
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, bytes) == GIF_ERROR) return fail("control extension");
  }
  if (EGifPutImageDesc(gif, 0, 0, image.width(), image.height(), false, nullptr) == GIF_ERROR)
    return fail("image descriptor");
  // EGifPutLine takes a writable buffer, so each row is copied out of the const image.
  std::vector<GifPixelType> row(std::size_t(image.width()));
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) row[std::size_t(x)] = image.at(x, y);
    if (EGifPutLine(gif, row.data(), image.width()) == GIF_ERROR) return fail("pixels");
  }
  GifFreeMapObject(map);
  if (EGifCloseFile(gif, &error) == GIF_ERROR) return path + ": closing: " + GifErrorString(error);
  return {};
}

}  // namespace artgen
