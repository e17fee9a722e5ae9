#pragma once
// A session as text, one event a line, so a session played on one platform
// replays exactly on another: the game's time is the events' time.

#include <optional>
#include <string>
#include <string_view>

#include "event.h"

namespace toolkit {

// "kind time screen key repeat x y clicks", positions exact.
std::string event_line(const Event& event);
// None for a line that is not one.
std::optional<Event> parse_event_line(std::string_view line);

}  // namespace toolkit
