#pragma once
// Plays the game without a display: keys, pointer moves and clicks at display
// positions in twips, and a clock that jumps ahead on request. Tests and
// benchmarks drive the same screens and handlers as the real window loop.

#include <cstdint>
#include <string>

#include "toolkit/application.h"
#include "toolkit/clock.h"

namespace platform::headless {

class HeadlessDriver {
 public:
  HeadlessDriver(toolkit::Application& app, toolkit::ManualClock& clock) : app_(app), clock_(clock) {}

  // Runs every timer tick that falls due within the next ms milliseconds,
  // each at its own moment.
  void advance(std::int64_t ms);
  std::int64_t now() const { return clock_.now_ms(); }

  // Keys go to the screen in front, as on a real desktop.
  void key_down(int key, bool repeat = false);
  void key_up(int key);
  void press(int key) { key_down(key), key_up(key); }

  // The pointer at a display position; it lands on the topmost screen there.
  void move(double x, double y);
  void click(double x, double y);
  void double_click(double x, double y);
  // The same, on a named screen, in its own twips (a dialog's inner area).
  // Names are taken by value: a click may destroy the screen owning the text.
  void move_on(const std::string& screen, double x, double y);
  void click_on(std::string screen, double x, double y, int clicks = 1);
  void double_click_on(std::string screen, double x, double y);

  // The window system's close button or close key on a screen.
  void request_close(const std::string& screen);

  // The screen under a display position, and the position inside it.
  toolkit::Screen* screen_at(double x, double y, double& local_x, double& local_y) const;

 private:
  void settle() { app_.collect_garbage(); }

  toolkit::Application& app_;
  toolkit::ManualClock& clock_;
};

}  // namespace platform::headless
