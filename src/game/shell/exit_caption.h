#pragma once
// The room screen's way out: "ВЫХОД" in a magenta oval, green under the
// pointer, yellow again over bare screen; a click ends the game at once.

#include <vector>

#include "toolkit/application.h"
#include "toolkit/design.h"

namespace odnushka::shell {

inline constexpr toolkit::Color exit_yellow = toolkit::colors::yellow, exit_green = toolkit::colors::green;

// Shape1 (the oval) and Label1 (the caption), in stacking order.
std::vector<toolkit::WidgetRow> exit_caption_rows();
// Label1's Click and MouseMove, and the screen's own MouseMove.
void bind_exit_caption(toolkit::Screen& screen, toolkit::Application& app);

}  // namespace odnushka::shell
