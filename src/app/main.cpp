// Odnushka: the room, the fridge and the computer on the player's desktop.

#include <SDL_main.h>  // on Windows SDL2 starts the program: main is SDL_main there

#include <exception>

#include "app/embedded_pictures.h"
#include "assets/fonts.h"
#include "game/setup.h"
#include "platform/sdl/display.h"
#include "platform/sdl/event_loop.h"
#include "platform/sdl/failure_report.h"
#include "platform/text/text_engine.h"

int main(int, char*[]) {
  try {
    platform::sdl::Display display;
    if (!display.ok()) {
      platform::sdl::report_failure(display.error());
      return 1;
    }
    platform::text::TtfTextEngine text{odnushka::assets::font_files()};
    toolkit::Application app(odnushka::app::picture_source());
    odnushka::define_screens(app);
    odnushka::start(app);
    return platform::sdl::run_event_loop(app, display, text);
  } catch (const std::exception& e) {
    platform::sdl::report_failure(e.what());
    return 1;
  }
}
