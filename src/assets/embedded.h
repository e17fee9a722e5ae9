#pragma once
// Files built into the binary: the pictures drawn at build time and the fonts.

#include <span>
#include <string_view>

namespace odnushka::assets {

struct EmbeddedFile {
  std::string_view name;
  const unsigned char* begin;
  const unsigned char* end;
  std::span<const unsigned char> bytes() const { return {begin, end}; }
};

extern const std::span<const EmbeddedFile> pictures;  // NAME of NAME.gif, and "window-icon"
extern const std::span<const EmbeddedFile> fonts;     // see fonts.h

// The bytes of a named file, empty if there is none.
inline std::span<const unsigned char> find(std::span<const EmbeddedFile> table, std::string_view name) {
  for (const auto& file : table)
    if (file.name == name) return file.bytes();
  return {};
}

}  // namespace odnushka::assets
