#pragma once
// The game in a browser page: every window on one canvas through the
// desktop, drawn by our compositor and put on the canvas only where it
// changed. The page wakes only for input and for the next timer due; a
// hidden tab draws nothing until it is seen again; when the game ends
// nothing runs on and the page hears of it.

#include <cstdint>
#include <string>

#include "canvas.h"
#include "toolkit/application.h"
#include "toolkit/desktop/desktop.h"
#include "toolkit/render/compositor.h"

namespace platform::web {

class WebPlatform {
 public:
  WebPlatform(toolkit::Application& app, toolkit::render::TextEngine& text);
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  // Listens to the page, draws the first frame and waits for the first timer.
  void start();

  // What the page's listeners report, in display pixels; slop is how far
  // apart a finger's two taps may land (0 for a mouse).
  void pointer(PointerKind kind, int x, int y, int slop);
  void key(bool down, int key, bool repeat);
  void page_left();  // the window lost the keyboard
  void visibility(bool hidden);
  void timer_due();

  // Every event dispatched so far, one a line, when the page asked for it.
  const std::string& session() const { return session_; }

 private:
  std::int64_t now() const;
  int tap(int x, int y, std::int64_t time, int slop);
  // After each wake-up: draw what changed, then sleep until the next timer.
  void settle();
  void arm_timer();
  void stop();

  toolkit::Application& app_;
  toolkit::render::TextEngine& text_;
  toolkit::desktop::Desktop desktop_;
  Canvas canvas_;
  double started_at_;
  long timeout_ = 0;
  std::int64_t timeout_for_ = -1;
  bool hidden_ = false;
  bool stopped_ = false;
  toolkit::desktop::Press last_tap_;
  std::string session_;
};

}  // namespace platform::web
