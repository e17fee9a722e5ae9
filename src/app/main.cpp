// Odnushka: the room, the fridge and the computer on the player's desktop.

#include <cstdio>
#include <exception>

#include "app/embedded_pictures.h"
#include "assets/fonts.h"
#include "game/setup.h"
#include "platform/sdl/display.h"
#include "platform/sdl/event_loop.h"
#include "platform/sdl/text_engine.h"

int main() {
  try {
    platform::sdl::Display display;
    if (!display.ok()) {
      std::fprintf(stderr, "odnushka: %s\n", display.error().c_str());
      return 1;
    }
    platform::sdl::SdlTextEngine text{odnushka::assets::font_files()};
    toolkit::Application app(odnushka::app::picture_source());
    odnushka::define_screens(app);
    odnushka::start(app);
    return platform::sdl::run_event_loop(app, display, text);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "odnushka: %s\n", e.what());
    return 1;
  }
}
