/*
 * Turns clicks, drags and key presses into desktop calls stamped with a clock that moves only when
 * told. The game is set up inside the initialiser of desktop, so app and heard must stay declared
 * before it. Gestures leave the clock moved on behind them, so a later gesture carries a later
 * time.
 */
#include "desktop_fixture.h"

#include "game/setup.h"
#include "toolkit/keys.h"

namespace desktop_test {

namespace {
toolkit::Application& started(toolkit::Application& app, std::vector<toolkit::Event>& heard) {
  odnushka::define_screens(app);
  odnushka::start(app);
  // Hooked up after start, so heard holds nothing of what start itself dispatches.
  app.on_dispatch = [&heard](const toolkit::Event& e) { heard.push_back(e); };
  return app;
}
}  // namespace

DesktopGame::DesktopGame() : desktop(started(app, heard)) {}

void DesktopGame::click(Point p) {
  move(p);
  down(p);
  up(p);
  now += 50;
}

void DesktopGame::double_click(Point p) {
  move(p);
  down(p), up(p);
  now += 100;
  down(p), up(p);
  now += 1000;  // the next press starts a click of its own
}

void DesktopGame::drag(Point from, Point to) {
  move(from);
  down(from);
  now += 20;
  move({(from.x + to.x) / 2, (from.y + to.y) / 2});
  now += 20;
  move(to);
  up(to);
  now += 50;
}

void DesktopGame::press(int key) {
  desktop.key_down(key, false, now);
  desktop.key_up(key, now);
  now += 50;
}

void DesktopGame::open_computer() {
  room().image("Image2").move(3400, 3960);
  press(toolkit::keys::enter);
}

void DesktopGame::open_box() {
  open_computer();
  double_click(my_computer_icon);
}

std::vector<const toolkit::Screen*> DesktopGame::drawn() const {
  std::vector<const toolkit::Screen*> out;
  for (const auto& layer : desktop.layers()) out.push_back(layer.screen);
  return out;
}

}  // namespace desktop_test
