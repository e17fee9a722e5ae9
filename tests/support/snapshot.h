#pragma once
// Whole screens as pictures on disk: for tests to show what the game draws.

#include <string>

#include "toolkit/render/compositor.h"

namespace support {

// False with a line on stderr if the file cannot be written.
bool save_png(const toolkit::render::PixelBuffer& pixels, const std::string& path);

// The screen's whole area (a dialog's inner area) drawn at the scale.
toolkit::render::PixelBuffer render_screen(const toolkit::Screen& screen, int scale, toolkit::render::TextEngine& text);

}  // namespace support
