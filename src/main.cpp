// Odnushka: the room, the fridge and the computer on the player's desktop.

#include <cstdio>
#include <exception>

#include "assets/pictures.h"
#include "game_setup.h"
#include "toolkit/sdl/display.h"
#include "toolkit/sdl/real_clock.h"
#include "toolkit/sdl/text_engine.h"
#include "toolkit/sdl/window_loop.h"

// Sets up display, text engine and clock before the application that runs on them. Locals are
// destroyed in reverse order, so the application goes first, while its clock still exists. An
// exception from any step ends in a message and exit status 1.
int main() {
  try {
    toolkit::sdl::Display display;
    // Display reports failure through ok() here, so it is tested before anything else is built.
    if (!display.ok()) {
      std::fprintf(stderr, "odnushka: %s\n", display.error().c_str());
      return 1;
    }
    toolkit::sdl::SdlTextEngine text;
    toolkit::sdl::RealClock clock;
    toolkit::Application app(clock, odnushka::assets::picture_source());
    odnushka::define_screens(app);
    odnushka::start(app);
    return toolkit::sdl::run_window_loop(app, display, text);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "odnushka: %s\n", e.what());
    return 1;
  }
}
