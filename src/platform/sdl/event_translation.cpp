/*
 * Maps one SDL event to at most one toolkit event, finding the target screen through the context's
 * window lookup. Translation only reads the context; the button's state changes in a separate step
 * that has to follow it.
 */
#include "event_translation.h"

#include <SDL_timer.h>

#include <algorithm>

#include "key_codes.h"
#include "toolkit/geometry.h"

namespace platform::sdl {

using Kind = toolkit::Event::Kind;

std::optional<toolkit::Event> translate(const SDL_Event& e, const TranslationContext& c, std::int64_t time) {
  auto pointer = [&](Uint32 id, Kind kind, int x, int y, int clicks) -> std::optional<toolkit::Event> {
    const WindowFacts* w = c.window(id);
    // Pointer events for unknown or hidden windows are dropped; keys below need only a known
    // window.
    if (!w || !w->shown) return std::nullopt;
    return toolkit::Event{.kind = kind,
                          .time = time,
                          .screen = w->screen,
                          .x = toolkit::pixel_centre(x, c.scale),
                          .y = toolkit::pixel_centre(y, c.scale),
                          .clicks = clicks};
  };
  switch (e.type) {
    case SDL_MOUSEMOTION:
      return pointer(e.motion.windowID, Kind::pointer_move, e.motion.x, e.motion.y, 0);
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      // A press counts as at least one click, even if SDL reports 0.
      return pointer(e.button.windowID, Kind::pointer_down, e.button.x, e.button.y, std::max<int>(1, e.button.clicks));
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      // SDL window ids start at 1, so 0 means SDL named no window and the pressed one stands in.
      return pointer(e.button.windowID ? e.button.windowID : c.pressed_window, Kind::pointer_up, e.button.x, e.button.y,
                     0);
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const WindowFacts* w = c.window(e.key.windowID);
      if (!w) return std::nullopt;
      return toolkit::Event{.kind = e.type == SDL_KEYDOWN ? Kind::key_down : Kind::key_up,
                            .time = time,
                            .screen = w->screen,
                            .key = key_code(e.key.keysym.sym, e.key.keysym.mod),
                            .repeat = e.type == SDL_KEYDOWN && e.key.repeat != 0};
    }
    default:
      return std::nullopt;
  }
}

void follow_the_button(const SDL_Event& e, TranslationContext& c) {
  // Other buttons leave the pressed window alone, so a right click during a left drag does not
  // lose it.
  if ((e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) && e.button.button == SDL_BUTTON_LEFT)
    c.pressed_window = e.type == SDL_MOUSEBUTTONDOWN ? e.button.windowID : 0;
}

std::int64_t event_time(const SDL_Event& event) {
  // SDL stamps events with 32 bits of milliseconds; they come from the recent past.
  const Uint64 now = SDL_GetTicks64();
  // The 32-bit subtraction gives the event's age even across a wrap: with now at 4294967396 (low
  // half 100) and a stamp of 4294967290, the age is 106 and the result 4294967290. An age of 2^32
  // ms or more would be misread.
  return std::int64_t(now - Uint32(Uint32(now) - event.common.timestamp));
}

}  // namespace platform::sdl
