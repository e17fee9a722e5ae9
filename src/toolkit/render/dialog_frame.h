#pragma once
// The frame of a dialog on the desktop, in the classic look: a raised border,
// a title bar shading from left to right in active or inactive colours with
// the bold title, and a close button.

#include "compositor.h"
#include "toolkit/desktop/desktop.h"

namespace toolkit::render {

// The title bar's colours, left end and right end, and the title's.
struct TitleColours {
  Rgb left, right, text;
};
inline constexpr TitleColours active_title{0x000080, 0x1084D0, 0xFFFFFF};
inline constexpr TitleColours inactive_title{0x808080, 0xC0C0C0, 0xC0C0C0};

// Draws the frame of a framed layer (everything but its inner area) where it
// meets clip, in display pixels.
void draw_dialog_frame(const desktop::Layer& layer, const std::string& title, const PixelView& target,
                       const PixelRect& clip, int scale, TextEngine& text);

}  // namespace toolkit::render
