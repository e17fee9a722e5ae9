// SDL's events as the game hears them: which window, which screen, where in
// twips, and what is dropped.

#include "platform/sdl/event_translation.h"

#include <gtest/gtest.h>

#include <optional>

#include "toolkit/keys.h"

namespace {

using platform::sdl::translate;
using platform::sdl::TranslationContext;
using platform::sdl::WindowFacts;
using Kind = toolkit::Event::Kind;

// Window 7 is the shown room (screen 1), window 8 a hidden fridge (screen 2),
// window 9 an error box (screen 3).
struct Desk {
  WindowFacts room{.screen = 1, .shown = true};
  WindowFacts fridge{.screen = 2, .shown = false};
  WindowFacts box{.screen = 3, .shown = true};
  // The lookup captures this and hands out pointers to the fields above, so the Desk must outlive
  // every context made from it.
  TranslationContext context(int scale, Uint32 pressed_window = 0) {
    return {.scale = scale,
            .window = [this](Uint32 id) -> const WindowFacts* {
              // Any other id, including 0 for no window, gives null, which is how translate learns
              // that a window is not the game's.
              return id == 7 ? &room : id == 8 ? &fridge : id == 9 ? &box : nullptr;
            },
            .pressed_window = pressed_window};
  }
};

SDL_Event mouse(Uint32 type, Uint32 window, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint8 clicks = 1) {
  SDL_Event e{};
  e.type = type;
  // SDL_Event is a union, so only the member that belongs to the type is filled; a move ignores
  // the button and click arguments.
  if (type == SDL_MOUSEMOTION) {
    e.motion.windowID = window, e.motion.x = x, e.motion.y = y;
  } else {
    e.button.windowID = window, e.button.x = x, e.button.y = y, e.button.button = button, e.button.clicks = clicks;
  }
  return e;
}

SDL_Event key(Uint32 type, Uint32 window, SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.windowID = window;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

// A pixel is 15 / scale twips and a position is taken at its centre. Pixel 10 gives 10.5 * 15 =
// 157.5 at scale 1 and 10.5 * 7.5 = 78.75 at scale 2. Positions outside the window are kept as
// they are: -10 gives -9.5 * 15 = -142.5.
TEST(EventTranslation, PointerAndKeysBecomeToolkitEvents) {
  Desk desk;
  const struct {
    const char* what;
    SDL_Event in;
    int scale;
    std::optional<toolkit::Event> out;
    // Last in the struct so that rows can leave it out; 0 means no button is held.
    Uint32 pressed_window = 0;
  } cases[] = {
      {"move at a pixel's centre", mouse(SDL_MOUSEMOTION, 7, 10, 20), 1,
       toolkit::Event{.kind = Kind::pointer_move, .time = 5, .screen = 1, .x = 157.5, .y = 307.5}},
      {"move at scale 2: half the twips a pixel", mouse(SDL_MOUSEMOTION, 7, 10, 20), 2,
       toolkit::Event{.kind = Kind::pointer_move, .time = 5, .screen = 1, .x = 78.75, .y = 153.75}},
      {"press with its click count", mouse(SDL_MOUSEBUTTONDOWN, 9, 0, 0, SDL_BUTTON_LEFT, 2), 1,
       toolkit::Event{.kind = Kind::pointer_down, .time = 5, .screen = 3, .x = 7.5, .y = 7.5, .clicks = 2}},
      {"a press never counts less than one", mouse(SDL_MOUSEBUTTONDOWN, 9, 0, 0, SDL_BUTTON_LEFT, 0), 1,
       toolkit::Event{.kind = Kind::pointer_down, .time = 5, .screen = 3, .x = 7.5, .y = 7.5, .clicks = 1}},
      {"release", mouse(SDL_MOUSEBUTTONUP, 7, 1, 1), 1,
       toolkit::Event{.kind = Kind::pointer_up, .time = 5, .screen = 1, .x = 22.5, .y = 22.5}},
      {"a release past the box's edge, in no window for SDL, is the box's", mouse(SDL_MOUSEBUTTONUP, 0, 300, -10), 1,
       toolkit::Event{.kind = Kind::pointer_up, .time = 5, .screen = 3, .x = 4507.5, .y = -142.5}, 9},
      {"a release in no window with nothing pressed goes nowhere", mouse(SDL_MOUSEBUTTONUP, 0, 1, 1), 1, std::nullopt},
      {"the right button is not the game's", mouse(SDL_MOUSEBUTTONDOWN, 7, 1, 1, SDL_BUTTON_RIGHT), 1, std::nullopt},
      {"the pointer never reaches a hidden window", mouse(SDL_MOUSEMOTION, 8, 1, 1), 1, std::nullopt},
      {"nor a window that is not ours", mouse(SDL_MOUSEBUTTONDOWN, 42, 1, 1), 1, std::nullopt},
      {"Enter", key(SDL_KEYDOWN, 7, SDLK_RETURN), 1,
       toolkit::Event{.kind = Kind::key_down, .time = 5, .screen = 1, .key = toolkit::keys::enter}},
      {"a repeated arrow", key(SDL_KEYDOWN, 7, SDLK_LEFT, true), 1,
       toolkit::Event{.kind = Kind::key_down, .time = 5, .screen = 1, .key = toolkit::keys::left, .repeat = true}},
      {"keys through a hidden window of ours still count", key(SDL_KEYUP, 8, SDLK_DOWN), 1,
       toolkit::Event{.kind = Kind::key_up, .time = 5, .screen = 2, .key = toolkit::keys::down}},
      {"keys of another program's window do not", key(SDL_KEYDOWN, 42, SDLK_RETURN), 1, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The time is passed in rather than read from the SDL event, so every expected event carries
    // the same 5.
    const std::optional<toolkit::Event> got = translate(c.in, desk.context(c.scale, c.pressed_window), 5);
    // An assertion rather than an expectation, because the comparison below reads both optionals;
    // it ends the test at the first row where one is empty and the other is not.
    ASSERT_EQ(got.has_value(), c.out.has_value());
    if (got) {
      EXPECT_EQ(*got, *c.out);
    }
  }
}

// A release outside every window arrives with window 0 and finds its screen only through
// pressed_window. As following that release clears the field, the event has to be translated
// before it is followed, or it would go nowhere.
TEST(EventTranslation, TheWindowPressedIsKeptUntilTheLeftButtonComesUp) {
  TranslationContext c;
  platform::sdl::follow_the_button(mouse(SDL_MOUSEBUTTONDOWN, 9, 5, 5), c);
  EXPECT_EQ(c.pressed_window, 9u);
  platform::sdl::follow_the_button(mouse(SDL_MOUSEBUTTONDOWN, 7, 5, 5, SDL_BUTTON_RIGHT), c);
  platform::sdl::follow_the_button(mouse(SDL_MOUSEMOTION, 7, 5, 5), c);
  EXPECT_EQ(c.pressed_window, 9u) << "another button or a move changes nothing";
  // The window of the release does not matter: it comes with 0 here, not 9, and still ends the
  // hold.
  platform::sdl::follow_the_button(mouse(SDL_MOUSEBUTTONUP, 0, 500, 5), c);
  EXPECT_EQ(c.pressed_window, 0u);
}

}  // namespace
