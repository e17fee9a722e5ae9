#pragma once
#include <string>
#include <vector>

#include "indexed_image.h"

namespace artgen {

// Writes an icon file with one 8-bit, 256-colour, masked bitmap per image.
// Pixels of the image's transparent index become mask bits (and colour 0).
std::string write_ico(const std::vector<IndexedImage>& images, const std::string& path);

}  // namespace artgen
