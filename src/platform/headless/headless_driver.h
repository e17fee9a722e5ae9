#pragma once
// Plays the game without a display: keys, pointer moves and clicks at display
// positions in twips, and a virtual clock that jumps ahead on request. It
// only turns these into toolkit events and keeps a virtual desktop of the
// windows it hears of, as a real platform does; the application routes.

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/application.h"

namespace platform::headless {

class HeadlessDriver final : public toolkit::WindowObserver {
 public:
  explicit HeadlessDriver(toolkit::Application& app);
  ~HeadlessDriver() override;
  HeadlessDriver(const HeadlessDriver&) = delete;
  HeadlessDriver& operator=(const HeadlessDriver&) = delete;

  // Runs every timer tick that falls due within the next ms milliseconds,
  // each at its own moment.
  void advance(std::int64_t ms);
  std::int64_t now() const { return now_; }

  // Keys go to the screen in front, as on a real desktop.
  void key_down(int key, bool repeat = false);
  void key_up(int key);
  void press(int key) { key_down(key), key_up(key); }

  // The pointer at a display position; it lands on the topmost window there.
  void move(double x, double y);
  void click(double x, double y);
  void double_click(double x, double y);
  // The same, on a named screen, in its own twips (a dialog's inner area).
  void move_on(const std::string& screen, double x, double y);
  void click_on(const std::string& screen, double x, double y, int clicks = 1);
  void double_click_on(const std::string& screen, double x, double y);

  // The window system's close button or close key on a screen.
  void request_close(const std::string& screen);

  // The screen whose window is under a display position, and the position
  // inside it.
  toolkit::Screen* screen_at(double x, double y, double& local_x, double& local_y) const;

  // The virtual desktop: windows shown, front first, as the platform heard.
  const std::vector<toolkit::ScreenId>& stacking() const { return stacking_; }
  toolkit::ScreenId focus() const { return focus_; }

  // toolkit::WindowObserver
  void created(const toolkit::Screen& screen) override;
  void shown(toolkit::ScreenId screen) override;
  void hidden(toolkit::ScreenId screen) override;
  void restacked(const std::vector<toolkit::ScreenId>& front_to_back) override;
  void focused(toolkit::ScreenId screen) override;
  void destroyed(toolkit::ScreenId screen) override;

 private:
  void send(toolkit::Event event);
  toolkit::ScreenId id_of(const std::string& screen) const;
  void click_at(toolkit::ScreenId screen, double x, double y, int clicks);

  toolkit::Application& app_;
  std::int64_t now_ = 0;
  std::vector<toolkit::ScreenId> windows_;  // every window made and not destroyed
  std::vector<toolkit::ScreenId> stacking_;
  toolkit::ScreenId focus_ = 0;
};

}  // namespace platform::headless
