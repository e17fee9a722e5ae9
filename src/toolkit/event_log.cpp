/*
 * Writes an event as eight space-separated numbers and reads them back, with fields in the same
 * order on both sides, so a change to one format string needs the same change in the other.
 */
#include "event_log.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace toolkit {

// printf and strtod rather than to_chars and from_chars, which not every
// standard library has for floating point.
std::string event_line(const Event& e) {
  char line[160];
  // 17 significant digits bring any finite double back unchanged.
  std::snprintf(line, sizeof line, "%d %lld %u %d %d %.17g %.17g %d", int(e.kind), (long long)e.time,
                unsigned(e.screen), e.key, int(e.repeat), e.x, e.y, e.clicks);
  return line;
}

std::optional<Event> parse_event_line(std::string_view line) {
  const std::string text(line);
  int kind, key, repeat, clicks;
  long long time;
  unsigned screen;
  double x, y;
  int used = 0;
  // %n is not counted among the 8 conversions. It records where reading stopped, so trailing text,
  // even a newline, makes the line invalid.
  if (std::sscanf(text.c_str(), "%d %lld %u %d %d %lf %lf %d%n", &kind, &time, &screen, &key, &repeat, &x, &y, &clicks,
                  &used) != 8 ||
      used != int(text.size()))
    return std::nullopt;
  if (kind < 0 || kind > int(Event::Kind::moved)) return std::nullopt;
  return Event{.kind = Event::Kind(kind),
               .time = time,
               .screen = screen,
               .key = key,
               .repeat = repeat != 0,
               .x = x,
               .y = y,
               .clicks = clicks};
}

}  // namespace toolkit
