// The game as players run it, writing down every event it dispatches and,
// once the game has ended, the state it left:
//   recording_game EVENTS-FILE STATE-FILE

#include <cstdio>
#include <fstream>

#include "app/embedded_pictures.h"
#include "assets/fonts.h"
#include "game/setup.h"
#include "platform/sdl/display.h"
#include "platform/sdl/event_loop.h"
#include "platform/text/text_engine.h"
#include "support/session.h"
#include "toolkit/event_log.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: recording_game EVENTS-FILE STATE-FILE\n");
    return 2;
  }
  platform::sdl::Display display;
  if (!display.ok()) {
    std::fprintf(stderr, "recording_game: %s\n", display.error().c_str());
    return 1;
  }
  platform::text::TtfTextEngine text{odnushka::assets::font_files()};
  toolkit::Application app(odnushka::app::picture_source());
  odnushka::define_screens(app);
  odnushka::start(app);
  std::ofstream events(argv[1]);
  app.on_dispatch = [&events](const toolkit::Event& e) { events << toolkit::event_line(e) << '\n' << std::flush; };
  const int status = platform::sdl::run_event_loop(app, display, text);
  std::ofstream(argv[2]) << support::describe(app);
  return status;
}
