// Replays a session recorded on another platform (the browser page) through
// the same game, desktop and compositor, and writes the frames the player saw
// after given numbers of events: the game's time is the events' time, so the
// frames are exact.
//
// Usage: session_frames SESSION OUT_DIR COUNT...   writes OUT_DIR/COUNT.ppm

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/embedded_pictures.h"
#include "assets/fonts.h"
#include "game/setup.h"
#include "platform/text/text_engine.h"
#include "toolkit/desktop/desktop.h"
#include "toolkit/event_log.h"
#include "toolkit/render/desktop_compositor.h"

namespace {

bool write_ppm(const std::string& path, const toolkit::render::PixelBuffer& frame) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << frame.width << " " << frame.height << "\n255\n";
  for (std::uint32_t p : frame.pixels) {
    const char rgb[3] = {char(p >> 16 & 0xFF), char(p >> 8 & 0xFF), char(p & 0xFF)};
    out.write(rgb, 3);
  }
  return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: session_frames SESSION OUT_DIR COUNT...\n");
    return 2;
  }
  std::vector<toolkit::Event> events;
  std::ifstream in(argv[1]);
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    const auto e = toolkit::parse_event_line(line);
    if (!e) {
      std::fprintf(stderr, "session_frames: not an event: %s\n", line.c_str());
      return 1;
    }
    events.push_back(*e);
  }
  platform::text::TtfTextEngine text{odnushka::assets::font_files()};
  toolkit::Application app(odnushka::app::picture_source());
  odnushka::define_screens(app);
  odnushka::start(app);
  toolkit::desktop::Desktop desktop(app);
  toolkit::render::PixelBuffer frame(desktop.bounds().width(), desktop.bounds().height());

  // Events only go forward: the frames are drawn in the order of their counts.
  std::vector<std::size_t> counts;
  for (int i = 3; i < argc; ++i) counts.push_back(std::stoul(argv[i]));
  std::sort(counts.begin(), counts.end());
  std::size_t done = 0;
  for (const std::size_t count : counts) {
    if (count > events.size()) {
      std::fprintf(stderr, "session_frames: the session has only %zu events\n", events.size());
      return 1;
    }
    for (; done < count; ++done) app.dispatch(events[done]);
    toolkit::render::compose_desktop(desktop.layers(), frame.view(), 1, desktop.bounds(), text);
    if (!write_ppm(std::string(argv[2]) + "/" + std::to_string(count) + ".ppm", frame)) return 1;
  }
  return 0;
}
