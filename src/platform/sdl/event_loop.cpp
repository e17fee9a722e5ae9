/*
 * Runs the game on one thread: draw, sleep until input or a timer, handle what is queued, then
 * fire due timers. Window events go through the mirror, other input through the translation, and
 * both reach the application as toolkit events. An ended game or a mirror error stops the loop.
 */
#include "event_loop.h"

#include <SDL.h>

#include <algorithm>
#include <climits>

#include "display.h"
#include "event_translation.h"
#include "failure_report.h"
#include "sdl_windows.h"
#include "window_mirror.h"

namespace platform::sdl {

namespace {

// Sleeps until an event comes or the next timer is due.
bool wait(toolkit::Application& app, SDL_Event& event) {
  const auto due = app.scheduler().next_due();
  if (!due) return SDL_WaitEvent(&event) == 1;
  const std::int64_t left = *due - std::int64_t(SDL_GetTicks64());
  if (left <= 0) return SDL_PollEvent(&event) == 1;
  // With a timer due at 5000 and the clock at 4980 this sleeps 20 ms at most. A wait cut to
  // INT_MAX only wakes early, as the loop compares the due time again.
  return SDL_WaitEventTimeout(&event, int(std::min<std::int64_t>(left, INT_MAX))) == 1;
}

void handle(toolkit::Application& app, WindowMirror& mirror, const SDL_Event& e) {
  if (e.type == SDL_QUIT) return app.end_game();  // SIGINT, SIGTERM, or the session ending
  const std::int64_t time = event_time(e);
  std::optional<toolkit::Event> event;
  if (e.type == SDL_WINDOWEVENT) {
    event = mirror.heard(e.window, time);
  } else {
    event = translate(e, mirror.translation(), time);
    // After translate, which still needs the pressed window for a release that names none.
    follow_the_button(e, mirror.translation());
  }
  if (event) app.dispatch(*event);
}

}  // namespace

int run_event_loop(toolkit::Application& app, const Display& display, toolkit::render::TextEngine& text) {
  SdlWindows windows(display.bounds());
  WindowMirror mirror(app, windows, {display.bounds(), display.scale(), display.scale_known()});
  app.observe(&mirror);
  auto going = [&] { return !app.ended() && mirror.error().empty(); };
  while (going()) {
    mirror.draw_all(text);
    if (!going()) break;
    SDL_Event event;
    if (wait(app, event)) {
      // Empties the queue before the next draw, so a burst of events costs one redraw.
      handle(app, mirror, event);
      while (going() && SDL_PollEvent(&event)) handle(app, mirror, event);
    }
    if (!going()) break;
    const std::int64_t now = std::int64_t(SDL_GetTicks64());
    if (const auto due = app.scheduler().next_due(); due && *due <= now)
      app.dispatch({.kind = toolkit::Event::Kind::timers, .time = now});
  }
  // The mirror is local and the application outlives it, so it must not stay registered.
  app.observe(nullptr);
  if (!mirror.error().empty()) {
    report_failure(mirror.error());
    return 1;
  }
  return 0;
}

}  // namespace platform::sdl
