#pragma once
// The status panel: three need bars over their red backgrounds, the money
// caption, and the decay that shrinks the bars every second. The room, fridge
// and computer screens each carry a complete copy of it.

#include <string_view>
#include <vector>

#include "toolkit/design.h"

namespace odnushka::shell {

inline constexpr float full_need = 1005;  // a full bar covers its background exactly

// One of the panel's twelve widgets (Label2..Label6, Shape2..Shape8).
toolkit::WidgetRow panel_row(std::string_view name);
// Adds the panel to a screen's layout with a background picture between its
// captions and bars above and the bars' red backgrounds below, as the fridge
// and the computer stack them.
void add_panel_around(std::vector<toolkit::WidgetRow>& widgets, toolkit::WidgetRow background);
// The panel's decay timers, Timer1 (hunger), Timer2 (sleep), Timer3 (toilet).
std::vector<toolkit::TimerRow> panel_timers();
// Each decay timer takes 5 from its bar per tick.
void bind_status_panel(toolkit::Screen& screen);

// Copies the three bar widths and the money caption from one screen's panel
// to another's, in that order, and nothing else.
void hand_over(const toolkit::Screen& from, toolkit::Screen& to);

}  // namespace odnushka::shell
