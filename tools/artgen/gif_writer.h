#pragma once
#include <string>

#include "indexed_image.h"

namespace artgen {

// Writes a single-frame, non-interlaced GIF 89a file that keeps the palette at
// its full entry count and names the transparent entry, if any, in a graphic
// control extension. Returns an empty string on success, else what failed.
std::string write_gif(const IndexedImage& image, const std::string& path);

}  // namespace artgen
