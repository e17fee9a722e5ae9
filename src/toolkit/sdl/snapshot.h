#pragma once
// Whole screens as pictures on disk: for looking at what the game draws.

#include <string>

#include "toolkit/render/compositor.h"

namespace toolkit::sdl {

// False with a line on stderr if the file cannot be written.
bool save_png(const render::PixelBuffer& pixels, const std::string& path);

// The screen's whole area (a dialog's inner area) drawn at the scale.
render::PixelBuffer render_screen(const Screen& screen, int scale, render::TextEngine& text);

}  // namespace toolkit::sdl
