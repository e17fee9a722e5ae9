// Turns the window icon into the PNG icons a desktop menu shows:
//   iconpng ICON.ico OUTPUT-FOLDER NAME SIZE...
// writes OUTPUT-FOLDER/SIZExSIZE/apps/NAME.png for every SIZE, each one the
// largest image of the .ico that divides SIZE, blown up nearest-neighbour.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

unsigned get16(const std::vector<std::uint8_t>& d, std::size_t at) { return d[at] | unsigned(d[at + 1]) << 8; }
std::uint32_t get32(const std::vector<std::uint8_t>& d, std::size_t at) { return get16(d, at) | std::uint32_t(get16(d, at + 2)) << 16; }
void put32(std::vector<std::uint8_t>& d, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) d[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
}

// SDL_image reads only one image of an .ico, so each entry goes to it alone.
std::vector<SurfacePtr> read_icons(const std::string& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(file), {}};
  std::vector<SurfacePtr> images;
  if (data.size() < 6 || get16(data, 0) != 0 || get16(data, 2) != 1) {
    error = path + ": not an icon file";
    return images;
  }
  const unsigned count = get16(data, 4);
  for (unsigned i = 0; i < count; ++i) {
    const std::size_t entry = 6 + 16 * std::size_t(i);
    if (entry + 16 > data.size()) break;
    const std::uint32_t size = get32(data, entry + 8), offset = get32(data, entry + 12);
    if (offset > data.size() || size > data.size() - offset) {
      error = path + ": icon " + std::to_string(i) + " runs past the end";
      return {};
    }
    std::vector<std::uint8_t> one{0, 0, 1, 0, 1, 0};
    one.insert(one.end(), data.begin() + std::ptrdiff_t(entry), data.begin() + std::ptrdiff_t(entry + 16));
    put32(one, 18, 22);
    one.insert(one.end(), data.begin() + std::ptrdiff_t(offset), data.begin() + std::ptrdiff_t(offset + size));
    SDL_RWops* rw = SDL_RWFromConstMem(one.data(), int(one.size()));
    SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, "ICO");
    if (!loaded) {
      error = path + ": icon " + std::to_string(i) + ": " + IMG_GetError();
      return {};
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
      error = SDL_GetError();
      return {};
    }
    images.emplace_back(rgba, &SDL_FreeSurface);
  }
  if (images.empty()) error = path + ": no images";
  return images;
}

SurfacePtr scaled(const SDL_Surface& from, int size) {
  SurfacePtr to{SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface};
  if (!to) return to;
  const int factor = size / from.w;
  for (int y = 0; y < size; ++y) {
    const auto* src = static_cast<const std::uint32_t*>(from.pixels) + (y / factor) * (from.pitch / 4);
    auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(to->pixels) + y * to->pitch);
    for (int x = 0; x < size; ++x) dst[x] = src[x / factor];
  }
  return to;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: iconpng ICON.ico OUTPUT-FOLDER NAME SIZE...\n");
    return 2;
  }
  std::string error;
  const auto images = read_icons(argv[1], error);
  if (images.empty()) {
    std::fprintf(stderr, "iconpng: %s\n", error.c_str());
    return 1;
  }
  for (int a = 4; a < argc; ++a) {
    const int size = std::atoi(argv[a]);
    const SDL_Surface* best = nullptr;
    for (const auto& image : images)
      if (image->w == image->h && size > 0 && size % image->w == 0 && (!best || image->w > best->w)) best = image.get();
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
      std::fprintf(stderr, "iconpng: %s: cannot write%s%s\n", path.c_str(), ec ? ": " : "", ec ? ec.message().c_str() : "");
      return 1;
    }
  }
  return 0;
}
