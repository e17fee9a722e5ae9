// Turns the window icon into the PNG icons a desktop menu shows:
//   iconpng ICON.ico OUTPUT-FOLDER NAME SIZE...
// writes OUTPUT-FOLDER/SIZExSIZE/apps/NAME.png for every SIZE, each one the
// largest image of the .ico that divides SIZE, blown up nearest-neighbour.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/picture_codec.h"
#include "toolkit/render/argb.h"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Each pixel becomes a factor x factor block; the see-through entry becomes
// alpha 0.
SurfacePtr scaled(const toolkit::Picture& from, int size) {
  SurfacePtr to{SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface};
  if (!to) return to;
  const std::vector<std::uint32_t> argb = toolkit::render::to_argb(from, size / from.width);
  for (int y = 0; y < size; ++y)
    std::memcpy(static_cast<std::uint8_t*>(to->pixels) + y * to->pitch, argb.data() + std::size_t(y) * size,
                std::size_t(size) * 4);
  return to;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: iconpng ICON.ico OUTPUT-FOLDER NAME SIZE...\n");
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
  std::string error;
  const auto images = platform::codec::decode_icon_images(bytes, &error);
  if (images.empty()) {
    std::fprintf(stderr, "iconpng: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  for (int a = 4; a < argc; ++a) {
    const int size = std::atoi(argv[a]);
    const toolkit::Picture* best = nullptr;
    for (const auto& image : images)
      if (image->width == image->height && size > 0 && size % image->width == 0 &&
          (!best || image->width > best->width))
        best = image.get();
    if (!best) {
      std::fprintf(stderr, "iconpng: no image of %s divides %s\n", argv[1], argv[a]);
      return 1;
    }
    SurfacePtr out = scaled(*best, size);
    const std::string px = std::to_string(size);
    const auto folder = std::filesystem::path(argv[2]) / (px + "x" + px) / "apps";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string path = (folder / (std::string(argv[3]) + ".png")).string();
    if (!out || ec || IMG_SavePNG(out.get(), path.c_str()) != 0) {
      std::fprintf(stderr, "iconpng: %s: cannot write%s%s\n", path.c_str(), ec ? ": " : "",
                   ec ? ec.message().c_str() : "");
      return 1;
    }
  }
  return 0;
}
