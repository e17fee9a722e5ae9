#pragma once
// The whole widget state a played session left, as text: replaying its
// events (toolkit/event_log.h) into a fresh game must give the same state,
// whichever platform recorded them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/application.h"

namespace support {

// Every screen that exists with every widget's and timer's state, the
// stacking and who takes the keys; pictures by their content.
std::string describe(const toolkit::Application& app);

// Dispatches each event in turn.
void replay(toolkit::Application& app, const std::vector<toolkit::Event>& events);

}  // namespace support
