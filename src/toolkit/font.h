#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

// Every font the game draws with shows Cyrillic: the files are chosen so, and
// no character set is asked for.
struct Font {
  std::string name = "MS Sans Serif";  // the toolkit's default
  float points = 8.25f;
  bool bold = false;
  friend bool operator==(const Font&, const Font&) = default;
};

// Which font file stands in for a font a design names, and at what size.
struct FontChoice {
  std::string_view file;        // a name FontFiles::bytes knows
  int pixels = 0;               // outline fonts: em size at the scale asked for; bitmap fonts: the strike's cell height
  bool bitmap = false;          // fixed strikes only: drawn at scale 1, then enlarged pixel by pixel
  bool synthetic_bold = false;  // asked for bold, and the file has none of its own
};

// The fonts a text engine may draw with: the program says which they are,
// the engine only opens and draws them.
struct FontFiles {
  std::vector<std::string_view> names;  // every file choose may name; checked at start
  std::function<std::span<const unsigned char>(std::string_view file)> bytes;  // must outlive the engine
  std::function<FontChoice(const Font& font, int scale)> choose;
};

}  // namespace toolkit
