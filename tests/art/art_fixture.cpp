/*
 * Reads the drawn pictures from the ODNUSHKA_PICTURES_DIR directory and answers the questions the
 * tests ask about them. load passes the bytes of read_file to the decoder and, on failure, marks
 * the test failed yet still returns null. stored_palette_entries reads the raw header instead, and
 * a file too short for it gives -1.
 */
#include "art_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/codec/picture_codec.h"

namespace art {

std::vector<unsigned char> read_file(const std::string& file_name) {
  std::ifstream file(std::string(ODNUSHKA_PICTURES_DIR) + "/" + file_name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

toolkit::PicturePtr load(const std::string& file_name) {
  const std::string path = std::string(ODNUSHKA_PICTURES_DIR) + "/" + file_name;
  const std::vector<unsigned char> bytes = read_file(file_name);
  std::string error;
  auto picture = platform::codec::decode_picture(bytes, &error);
  if (!picture) ADD_FAILURE() << path << ": " << error;
  return picture;
}

int stored_palette_entries(const std::string& file_name) {
  std::ifstream file(std::string(ODNUSHKA_PICTURES_DIR) + "/" + file_name, std::ios::binary);
  unsigned char header[13] = {};
  file.read(reinterpret_cast<char*>(header), sizeof header);
  if (!file || std::string(reinterpret_cast<char*>(header), 6) != "GIF89a") return -1;
  const unsigned char packed = header[10];
  if (!(packed & 0x80)) return 0;
  // The low three bits hold the exponent less one: 5 gives 2 << 5 = 64 entries, 7 gives 256.
  return 2 << (packed & 0x07);
}

std::set<toolkit::Rgb> opaque_colours(const toolkit::Picture& picture) {
  std::set<toolkit::Rgb> colours;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (picture.at(x, y) != picture.transparent) colours.insert(rgb_at(picture, x, y));
  return colours;
}

}  // namespace art
