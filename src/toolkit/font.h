#pragma once
#include <string>

namespace toolkit {

inline constexpr int cyrillic_charset = 204;

struct Font {
  std::string name = "MS Sans Serif";  // the toolkit's default
  float points = 8.25f;
  bool bold = false;
  int charset = cyrillic_charset;
  friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace toolkit
