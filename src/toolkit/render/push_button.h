#pragma once
#include "compositor.h"

namespace toolkit::render {

// A push button in the classic raised look, its caption in the dialog font.
void draw_push_button(const CommandButton& button, const PixelView& target, const PixelRect& clip, const PixelRect& r,
                      int scale, TextEngine& text);

}  // namespace toolkit::render
