// Replays recorded events into a fresh game without a display and prints the
// state they leave:  replay_session EVENTS-FILE

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/embedded_pictures.h"
#include "game/setup.h"
#include "support/session.h"
#include "toolkit/event_log.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: replay_session EVENTS-FILE\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  std::vector<toolkit::Event> events;
  for (std::string line; std::getline(in, line);) {
    const auto event = toolkit::parse_event_line(line);
    if (!event) {
      std::fprintf(stderr, "replay_session: not an event: %s\n", line.c_str());
      return 1;
    }
    events.push_back(*event);
  }
  toolkit::Application app(odnushka::app::picture_source());
  odnushka::define_screens(app);
  odnushka::start(app);
  support::replay(app, events);
  std::fputs(support::describe(app).c_str(), stdout);
  return 0;
}
