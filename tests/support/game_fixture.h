#pragma once
// The whole game on a virtual clock, without a display: the same screens and
// handlers as the real thing, with blank pictures of the right sizes.

#include <memory>
#include <string>

#include "game/shell/screen_names.h"
#include "platform/headless/headless_driver.h"
#include "toolkit/application.h"

namespace support {

// A blank picture of the catalogue's size for each name.
toolkit::PicturePtr blank_picture(std::string_view name);

struct Game {
  toolkit::Application app{blank_picture};
  platform::headless::HeadlessDriver driver{app};

  Game();  // defined and started, as at launch

  toolkit::Screen& room() const { return app.get(odnushka::shell::room_screen); }
  toolkit::Screen* fridge() const { return app.find(odnushka::shell::fridge_screen); }
  toolkit::Screen* computer() const { return app.find(odnushka::shell::computer_screen); }
  toolkit::Screen* error_box() const { return app.find(odnushka::shell::error_box); }
  toolkit::Image& walker() const { return room().image("Image2"); }
  float bar(const toolkit::Screen& s, const char* shape) const { return s.shape(shape).width(); }
  std::string money(const toolkit::Screen& s) const { return s.label("Label6").caption(); }

  void press(int key) { driver.press(key); }
  void press(int key, int times) {
    for (int i = 0; i < times; ++i) driver.press(key);
  }
  void put_walker(float left, float top) const { walker().move(left, top); }
  // Enter with the walker at the fridge or the desk.
  void open_fridge();
  void open_computer();
};

}  // namespace support
