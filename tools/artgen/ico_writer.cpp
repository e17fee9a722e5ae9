/*
 * Builds the whole icon in memory, then writes it in one go. Each picture is first turned into a
 * self-contained bitmap, because the directory at the front must state every bitmap's size and
 * offset before the data begins. Numbers are stored low byte first, whatever the host's byte
 * order.
 */
#include "ico_writer.h"

#include <cstdint>
#include <fstream>

namespace artgen {
namespace {

void put16(std::vector<std::uint8_t>& out, unsigned v) {
  out.push_back(std::uint8_t(v));
  out.push_back(std::uint8_t(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

std::vector<std::uint8_t> bitmap(const IndexedImage& image) {
  const int w = image.width(), h = image.height();
  // Rows of both bitmaps are padded to four bytes: a width of 33 gives 36 colour bytes and, at one
  // bit per pixel, 8 mask bytes.
  const int colour_stride = (w + 3) / 4 * 4;
  const int mask_stride = ((w + 31) / 32) * 4;
  std::vector<std::uint8_t> out;
  put32(out, 40);     // BITMAPINFOHEADER
  put32(out, std::uint32_t(w));
  put32(out, std::uint32_t(h * 2));  // colour bitmap and mask together
  put16(out, 1);
  put16(out, 8);
  put32(out, 0);
  put32(out, std::uint32_t((colour_stride + mask_stride) * h));
  put32(out, 0);
  put32(out, 0);
  put32(out, 256);
  put32(out, 0);
  // The header promises 256 entries, so a shorter palette is padded with black. Entries are stored
  // blue first with a zero fourth byte.
  for (int i = 0; i < 256; ++i) {
    Rgb c = i < int(image.palette().size()) ? image.palette()[std::size_t(i)] : Rgb{};
    out.insert(out.end(), {c.b, c.g, c.r, 0});
  }
  // Bitmap rows run from the bottom up, and the mask below must follow the same order to line up.
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < colour_stride; ++x) {
      const bool inside = x < w;
      const bool clear = inside && image.at(x, y) == image.transparent();
      out.push_back(inside && !clear ? image.at(x, y) : 0);
    }
  }
  for (int y = h - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(std::size_t(mask_stride), 0);
    // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1. With transparent at -1
    // nothing matches and the mask stays zero, which means opaque.
    for (int x = 0; x < w; ++x)
      if (image.at(x, y) == image.transparent()) row[std::size_t(x / 8)] |= std::uint8_t(0x80 >> (x % 8));
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

}  // namespace

std::string write_ico(const std::vector<IndexedImage>& images, const std::string& path) {
  std::vector<std::vector<std::uint8_t>> bitmaps;
  for (const auto& image : images) bitmaps.push_back(bitmap(image));
  std::vector<std::uint8_t> out;
  put16(out, 0);
  put16(out, 1);  // icon
  put16(out, unsigned(images.size()));
  // Data starts after the 6-byte header and 16 bytes per picture, at 38 for two pictures.
  std::uint32_t offset = 6 + 16 * std::uint32_t(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    // A side of 256 wraps to 0, which is how the format spells 256.
    out.push_back(std::uint8_t(images[i].width()));
    out.push_back(std::uint8_t(images[i].height()));
    out.push_back(0);  // 256 colours
    out.push_back(0);
    put16(out, 1);
    put16(out, 8);
    put32(out, std::uint32_t(bitmaps[i].size()));
    put32(out, offset);
    offset += std::uint32_t(bitmaps[i].size());
  }
  for (const auto& b : bitmaps) out.insert(out.end(), b.begin(), b.end());
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
  return file ? std::string{} : path + ": cannot write";
}

}  // namespace artgen
