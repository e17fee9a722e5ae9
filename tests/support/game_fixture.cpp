/*
 * Supplies the application with pictures sized from the catalogue, registers the screens before
 * starting the game, and opens the fridge or computer through the game's own Enter handling
 * instead of showing a screen directly.
 */
#include "game_fixture.h"

#include <functional>

#include "assets/catalogue.h"
#include "game/setup.h"
#include "toolkit/keys.h"

namespace support {

toolkit::PicturePtr blank_picture(std::string_view name) {
  const auto listed = odnushka::assets::find_picture(name);
  // A name the catalogue doesn't list gives a null picture, not an error.
  if (!listed) return nullptr;
  auto p = std::make_shared<toolkit::Picture>();
  p->width = listed->width;
  p->height = listed->height;
  // The entries are all the same white, so pictures differ by pixel index, not by colour.
  p->palette.assign(std::size_t(listed->palette_entries), 0xFFFFFF);
  // Each name its own content, so tests can tell which picture a widget shows.
  p->pixels.assign(std::size_t(p->width) * p->height, std::uint8_t(std::hash<std::string_view>{}(name) % 200));
  p->transparent = listed->transparent;
  return p;
}

Game::Game() {
  odnushka::define_screens(app);
  odnushka::start(app);
}

void Game::open_fridge() {
  put_walker(6600, 2760);
  press(toolkit::keys::enter);
}

void Game::open_computer() {
  put_walker(3400, 3960);
  press(toolkit::keys::enter);
}

}  // namespace support
