#pragma once
// A played session as text: the events a platform dispatched, one a line,
// and the whole widget state they left. Replaying the lines into a fresh
// game must give the same state, whichever platform recorded them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/application.h"

namespace support {

std::string to_line(const toolkit::Event& event);
// None for a line that is not an event.
std::optional<toolkit::Event> from_line(std::string_view line);

// Every screen that exists with every widget's and timer's state, the
// stacking and who takes the keys; pictures by their content.
std::string describe(const toolkit::Application& app);

// Dispatches each event in turn.
void replay(toolkit::Application& app, const std::vector<toolkit::Event>& events);

}  // namespace support
