#pragma once
// The whole desktop in one picture: each window back to front, a dialog in
// its frame, drawn only where asked.

#include <vector>

#include "compositor.h"
#include "toolkit/desktop/desktop.h"

namespace toolkit::render {

// Draws what of the layers lies in clip (display pixels); where no window is
// the display is black.
void compose_desktop(const std::vector<desktop::Layer>& back_to_front, const PixelView& target, int scale,
                     const PixelRect& clip, TextEngine& text);

// The same for every rectangle the desktop says changed; returns them, for
// presenting.
std::vector<PixelRect> draw_damage(desktop::Desktop& desktop, const PixelView& target, TextEngine& text);

}  // namespace toolkit::render
