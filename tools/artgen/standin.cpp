/*
 * Builds a placeholder for a listed picture: right size, palette length and transparent index, but
 * made-up colours and a plain shape, an ellipse on the clear colour or two flat bands.
 */
#include <stdexcept>
#include <string>

#include "../../src/assets/catalogue.h"
#include "pictures.h"

namespace artgen {

IndexedImage standin(std::string_view name) {
  const auto listed = odnushka::assets::find_picture(name);
  if (!listed) throw std::invalid_argument("unknown picture " + std::string(name));
  IndexedImage image(listed->width, listed->height, listed->palette_entries);
  // The remainders cap the channels at 249, so the white written later stands apart; i = 30 gives
  // red 40 + 210 % 200 = 50.
  for (int i = 0; i < listed->palette_entries; ++i)
    image.palette()[std::size_t(i)] = Rgb{std::uint8_t(40 + i * 7 % 200), std::uint8_t(90 + i * 13 % 150), std::uint8_t(60 + i * 3 % 190)};
  if (listed->transparent >= 0) {
    image.set_transparent(listed->transparent);
    image.palette()[std::size_t(listed->transparent)] = Rgb{255, 255, 255};
    image.fill_rect(0, 0, listed->width - 1, listed->height - 1, std::uint8_t(listed->transparent));
    image.fill_ellipse(listed->width / 6, 2, listed->width * 5 / 6, listed->height - 6, 0);
  } else {
    image.fill_rect(0, 0, listed->width - 1, listed->height / 2, 0);
    image.fill_rect(0, listed->height / 2 + 1, listed->width - 1, listed->height - 1, 1);
  }
  return image;
}

}  // namespace artgen
