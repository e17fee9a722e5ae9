#include "headless_driver.h"

namespace platform::headless {

void HeadlessDriver::advance(std::int64_t ms) {
  const std::int64_t target = clock_.now_ms() + ms;
  while (!app_.ended()) {
    const auto due = app_.scheduler().next_due();
    if (!due || *due > target) break;
    if (*due > clock_.now_ms()) clock_.set(*due);
    app_.scheduler().run_due();
    settle();
  }
  clock_.set(target);
}

void HeadlessDriver::key_down(int key, bool repeat) {
  if (app_.ended()) return;
  if (toolkit::Screen* s = app_.active()) s->key_down(key, repeat);
  settle();
}

void HeadlessDriver::key_up(int key) {
  if (app_.ended()) return;
  if (toolkit::Screen* s = app_.active()) s->key_up(key);
  settle();
}

toolkit::Screen* HeadlessDriver::screen_at(double x, double y, double& local_x, double& local_y) const {
  for (toolkit::Screen* s : app_.front_to_back()) {
    const toolkit::Rect& a = s->area();
    if (s->style() == toolkit::WindowStyle::full_screen || a.contains(x, y)) {
      local_x = s->style() == toolkit::WindowStyle::full_screen ? x : x - a.left;
      local_y = s->style() == toolkit::WindowStyle::full_screen ? y : y - a.top;
      return s;
    }
  }
  return nullptr;
}

void HeadlessDriver::move(double x, double y) {
  double lx, ly;
  if (toolkit::Screen* s = screen_at(x, y, lx, ly)) move_on(s->name(), lx, ly);
}

void HeadlessDriver::click(double x, double y) {
  double lx, ly;
  if (toolkit::Screen* s = screen_at(x, y, lx, ly)) click_on(s->name(), lx, ly);
}

void HeadlessDriver::double_click(double x, double y) {
  double lx, ly;
  if (toolkit::Screen* s = screen_at(x, y, lx, ly)) double_click_on(s->name(), lx, ly);
}

void HeadlessDriver::move_on(const std::string& screen, double x, double y) {
  if (app_.ended()) return;
  if (toolkit::Screen* s = app_.find(screen); s && s->visible()) s->mouse_move(x, y);
  settle();
}

void HeadlessDriver::click_on(std::string screen, double x, double y, int clicks) {
  // A press and a release are separate events: the game may end or change
  // screens between them.
  if (app_.ended()) return;
  toolkit::Screen* s = app_.find(screen);
  if (!s || !s->visible()) return;
  app_.activate(*s);  // as a window manager does on click
  s->mouse_move(x, y);
  s->mouse_down(x, y, clicks);
  settle();
  if (app_.ended()) return;
  s = app_.find(screen);
  if (s && s->visible()) s->mouse_up(x, y);
  settle();
}

void HeadlessDriver::double_click_on(std::string screen, double x, double y) {
  click_on(screen, x, y, 1);
  click_on(screen, x, y, 2);
}

void HeadlessDriver::request_close(const std::string& screen) {
  if (app_.ended()) return;
  if (toolkit::Screen* s = app_.find(screen); s && s->on_close_request) s->on_close_request();
  settle();
}

}  // namespace platform::headless
