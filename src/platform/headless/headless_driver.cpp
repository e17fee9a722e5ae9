/*
 * Drives an application with made-up input and a clock that moves only when told to. Keys, pointer
 * actions and timer ticks all become events that send or advance dispatches with the virtual time
 * on them. In return the application reports its windows through the observer calls, and the
 * stacking and focus kept from those decide where the next input goes.
 */
#include "headless_driver.h"

#include <algorithm>
#include <stdexcept>

namespace platform::headless {

using toolkit::Event;
using Kind = toolkit::Event::Kind;

HeadlessDriver::HeadlessDriver(toolkit::Application& app) : app_(app) {
  now_ = app_.now();
  app_.observe(this);
}

// Unregisters itself, so the application must still exist when the driver is destroyed.
HeadlessDriver::~HeadlessDriver() { app_.observe(nullptr); }

void HeadlessDriver::send(Event event) {
  // Stamped here, so callers leave the time unset.
  event.time = now_;
  app_.dispatch(event);
}

void HeadlessDriver::advance(std::int64_t ms) {
  const std::int64_t target = now_ + ms;
  Event tick{.kind = Kind::timers};
  while (!app_.ended()) {
    // Asked again after each dispatch, since a handler may start or stop timers or end the game.
    // With a 1000 ms timer started at 0, advance(2500) ticks at 1000 and 2000, then leaves the
    // clock at 2500.
    const auto due = app_.scheduler().next_due();
    if (!due || *due > target) break;
    // An overdue tick runs at the present moment, so the clock never steps back.
    now_ = tick.time = std::max(now_, *due);
    app_.dispatch(tick);
  }
  now_ = target;
  send({.kind = Kind::timers});  // nothing is due: the clock reaches the target
}

void HeadlessDriver::key_down(int key, bool repeat) {
  send({.kind = Kind::key_down, .screen = focus_, .key = key, .repeat = repeat});
}

void HeadlessDriver::key_up(int key) { send({.kind = Kind::key_up, .screen = focus_, .key = key}); }

toolkit::ScreenId HeadlessDriver::id_of(const std::string& screen) const {
  const toolkit::Screen* s = app_.find(screen);
  // Zero stands for no such screen; click_at drops such clicks.
  return s ? s->id() : 0;
}

toolkit::Screen* HeadlessDriver::screen_at(double x, double y, double& local_x, double& local_y) const {
  // The list runs front to back, so the first window that contains the point wins. A full-screen
  // window takes every point unchanged; in one whose left edge is at 3000, x 3500 becomes 500. The
  // local position is set only when a screen is found.
  for (toolkit::ScreenId id : stacking_) {
    toolkit::Screen* s = app_.find(id);
    if (!s) continue;
    const toolkit::Rect& a = s->area();
    const bool full = s->style() == toolkit::WindowStyle::full_screen;
    if (full || a.contains(x, y)) {
      local_x = full ? x : x - a.left;
      local_y = full ? y : y - a.top;
      return s;
    }
  }
  return nullptr;
}

void HeadlessDriver::move(double x, double y) {
  double lx, ly;
  if (toolkit::Screen* s = screen_at(x, y, lx, ly))
    send({.kind = Kind::pointer_move, .screen = s->id(), .x = lx, .y = ly});
}

void HeadlessDriver::click(double x, double y) {
  double lx, ly;
  if (toolkit::Screen* s = screen_at(x, y, lx, ly)) click_at(s->id(), lx, ly, 1);
}

void HeadlessDriver::double_click(double x, double y) {
  double lx, ly;
  if (toolkit::Screen* s = screen_at(x, y, lx, ly)) {
    // The id is saved because the first click may destroy the screen and leave the pointer
    // dangling.
    const toolkit::ScreenId id = s->id();
    click_at(id, lx, ly, 1);
    click_at(id, lx, ly, 2);
  }
}

void HeadlessDriver::move_on(const std::string& screen, double x, double y) {
  send({.kind = Kind::pointer_move, .screen = id_of(screen), .x = x, .y = y});
}

void HeadlessDriver::click_on(const std::string& screen, double x, double y, int clicks) {
  click_at(id_of(screen), x, y, clicks);
}

void HeadlessDriver::double_click_on(const std::string& screen, double x, double y) {
  // Looked up once, so both clicks carry the same id even if the first closes the screen.
  const toolkit::ScreenId id = id_of(screen);
  click_at(id, x, y, 1);
  click_at(id, x, y, 2);
}

// A press and a release are separate events: the game may end or change
// screens between them. The release goes where the press went.
void HeadlessDriver::click_at(toolkit::ScreenId screen, double x, double y, int clicks) {
  if (screen == 0) return;
  send({.kind = Kind::pointer_down, .screen = screen, .x = x, .y = y, .clicks = clicks});
  send({.kind = Kind::pointer_up, .screen = screen, .x = x, .y = y});
}

void HeadlessDriver::request_close(const std::string& screen) {
  send({.kind = Kind::close_request, .screen = id_of(screen)});
}

// --- the virtual desktop ------------------------------------------------------

void HeadlessDriver::created(const toolkit::Screen& screen) {
  // Each id may be announced only once until it is destroyed; a repeat throws.
  if (std::find(windows_.begin(), windows_.end(), screen.id()) != windows_.end())
    throw std::logic_error("a window was created twice: " + screen.name());
  windows_.push_back(screen.id());
}

// What is shown is what the stacking holds.
void HeadlessDriver::shown(toolkit::ScreenId) {}

void HeadlessDriver::hidden(toolkit::ScreenId) {}

// The new list replaces the old one whole, so it must name every window shown.
void HeadlessDriver::restacked(const std::vector<toolkit::ScreenId>& front_to_back) { stacking_ = front_to_back; }

void HeadlessDriver::focused(toolkit::ScreenId screen) { focus_ = screen; }

void HeadlessDriver::destroyed(toolkit::ScreenId screen) {
  std::erase(windows_, screen);
  std::erase(stacking_, screen);
  // Keys then carry screen 0 until the application reports a new focus.
  if (focus_ == screen) focus_ = 0;
}

}  // namespace platform::headless
