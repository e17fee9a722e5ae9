#include <stdexcept>
#include <string>

#include "../../src/assets/catalogue.h"
#include "pictures.h"

namespace artgen {

IndexedImage standin(std::string_view name) {
  const auto spec = odnushka::assets::find_picture(name);
  if (!spec) throw std::invalid_argument("unknown picture " + std::string(name));
  IndexedImage image(spec->width, spec->height, spec->palette_entries);
  for (int i = 0; i < spec->palette_entries; ++i)
    image.palette()[std::size_t(i)] = Rgb{std::uint8_t(40 + i * 7 % 200), std::uint8_t(90 + i * 13 % 150), std::uint8_t(60 + i * 3 % 190)};
  if (spec->transparent >= 0) {
    image.set_transparent(spec->transparent);
    image.palette()[std::size_t(spec->transparent)] = Rgb{255, 255, 255};
    image.fill_rect(0, 0, spec->width - 1, spec->height - 1, std::uint8_t(spec->transparent));
    image.fill_ellipse(spec->width / 6, 2, spec->width * 5 / 6, spec->height - 6, 0);
  } else {
    image.fill_rect(0, 0, spec->width - 1, spec->height / 2, 0);
    image.fill_rect(0, spec->height / 2 + 1, spec->width - 1, spec->height - 1, 1);
  }
  return image;
}

}  // namespace artgen
