// Draws every picture of the game and writes it to the folder given on the
// command line as NAME.gif, plus window-icon.ico (16 and 32 pixels, what a
// window shows) and program-icon.ico (16 to 256 pixels, what Explorer shows
// of the Windows program in every view).

#include <cstdio>
#include <string>
#include <vector>

#include "../../src/assets/catalogue.h"
#include "gif_writer.h"
#include "ico_writer.h"
#include "pictures.h"

namespace {

// Every pixel a factor x factor block: the little man stays crisp at every size.
artgen::IndexedImage enlarged(const artgen::IndexedImage& small, int factor) {
  artgen::IndexedImage big(small.width() * factor, small.height() * factor, int(small.palette().size()));
  big.palette() = small.palette();
  big.set_transparent(small.transparent());
  for (int y = 0; y < big.height(); ++y)
    for (int x = 0; x < big.width(); ++x) big.set(x, y, small.at(x / factor, y / factor));
  return big;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: artgen OUTPUT-FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  try {
    for (const auto& listed : odnushka::assets::catalogue) {
      const std::string error = artgen::write_gif(artgen::draw(listed.name), folder + "/" + std::string(listed.name) + ".gif");
      if (!error.empty()) {
        std::fprintf(stderr, "artgen: %s\n", error.c_str());
        return 1;
      }
    }
    const auto icon = artgen::draw_window_icon_16();
    const std::string window_icon = folder + "/" + std::string(odnushka::assets::window_icon_name) + ".ico";
    for (const std::string& error :
         {artgen::write_ico({icon, enlarged(icon, 2)}, window_icon),
          artgen::write_ico({icon, enlarged(icon, 2), enlarged(icon, 3), enlarged(icon, 16)},
                            folder + "/program-icon.ico")})
      if (!error.empty()) {
        std::fprintf(stderr, "artgen: %s\n", error.c_str());
        return 1;
      }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "artgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
