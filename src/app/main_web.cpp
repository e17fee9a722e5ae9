// Odnushka in a browser page: the same game on one canvas.

#include <cstdio>
#include <exception>

#include "app/embedded_pictures.h"
#include "assets/fonts.h"
#include "game/setup.h"
#include "platform/text/text_engine.h"
#include "platform/web/web_platform.h"

int main() {
  try {
    // The page's callbacks run the game once main returns, so all of it
    // lives on after main.
    static platform::text::TtfTextEngine text{odnushka::assets::font_files()};
    static toolkit::Application app(odnushka::app::picture_source());
    odnushka::define_screens(app);
    odnushka::start(app);
    static platform::web::WebPlatform web(app, text);
    web.start();
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "odnushka: %s\n", e.what());
    return 1;
  }
}
