#pragma once
// SDL's input events as toolkit events: window pixels become twips of the
// screen (the pixel's centre), SDL keys the classic key codes.

#include <SDL_events.h>

#include <cstdint>
#include <functional>
#include <optional>

#include "toolkit/event.h"

namespace platform::sdl {

// What the translation needs to know of the window an event came through.
struct WindowFacts {
  toolkit::ScreenId screen = 0;
  bool shown = false;  // on the display, so the pointer can reach it
};

struct TranslationContext {
  int scale = 1;
  // Null for a window that is not ours.
  std::function<const WindowFacts*(Uint32 window_id)> window;
  // The window the left button went down in, until it comes up: the X
  // server sends the release there wherever the pointer went, but SDL names
  // no window for it once the pointer has left.
  Uint32 pressed_window = 0;
};

// None for anything the game has no event for (other buttons, wheel); window
// events are the window mirror's to hear.
std::optional<toolkit::Event> translate(const SDL_Event& event, const TranslationContext& context, std::int64_t time);

// Keeps pressed_window up to date; after translating the event.
void follow_the_button(const SDL_Event& event, TranslationContext& context);

// The 64-bit time of an SDL event, on SDL's clock.
std::int64_t event_time(const SDL_Event& event);

}  // namespace platform::sdl
