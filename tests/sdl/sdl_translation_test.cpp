// What the SDL layer makes of keys and displays before the game sees them.

#include <gtest/gtest.h>

#include "platform/sdl/display.h"
#include "platform/sdl/key_codes.h"
#include "toolkit/keys.h"

namespace {

using platform::sdl::fit_for_dpi;
using platform::sdl::key_code;
namespace keys = toolkit::keys;

// The modifiers change the result only for keypad digits: SDLK_KP_4 is the left arrow without Num
// Lock and 100 with it, while keypad Enter stays Enter either way. Letters come out as capitals.
TEST(KeyCodes, EnterArrowsAndTheKeypadReachTheGameAsClassicCodes) {
  const struct {
    SDL_Keycode key;
    Uint16 modifiers;
    int code;
  } cases[] = {
      {SDLK_RETURN, KMOD_NONE, keys::enter},
      {SDLK_KP_ENTER, KMOD_NONE, keys::enter},
      {SDLK_KP_ENTER, KMOD_NUM, keys::enter},
      {SDLK_LEFT, KMOD_NONE, keys::left},
      {SDLK_UP, KMOD_SHIFT, keys::up},
      {SDLK_RIGHT, KMOD_CTRL, keys::right},
      {SDLK_DOWN, KMOD_NONE, keys::down},
      {SDLK_KP_4, KMOD_NONE, keys::left},  // Num Lock off: cursor keys
      {SDLK_KP_8, KMOD_NONE, keys::up},
      {SDLK_KP_4, KMOD_NUM, 100},  // Num Lock on: digits
      {SDLK_a, KMOD_NONE, 'A'},
      {SDLK_SPACE, KMOD_NONE, keys::space},
      {SDLK_TAB, KMOD_NONE, keys::tab},
      {SDLK_F1, KMOD_NONE, 112},
  };
  for (const auto& c : cases) EXPECT_EQ(key_code(c.key, c.modifiers), c.code) << SDL_GetKeyName(c.key);
}

// Guards just Enter and the arrows, so a key here may still yield some other code.
TEST(KeyCodes, NothingElseLooksLikeAGameKey) {
  for (SDL_Keycode key : {SDLK_LSHIFT, SDLK_LCTRL, SDLK_LALT, SDLK_CAPSLOCK, SDLK_MENU, SDLK_KP_5, SDLK_HOME})
    for (Uint16 modifiers : {Uint16(KMOD_NONE), Uint16(KMOD_NUM)}) {
      const int code = key_code(key, modifiers);
      // Treats the arrow codes as one unbroken run from left to down.
      EXPECT_TRUE(code != keys::enter && (code < keys::left || code > keys::down)) << SDL_GetKeyName(key);
    }
}

// The rows fit dpi over 96, rounded, then lowered until 800x600 times the factor fits. 144 dpi
// gives 1.5, so 2: 1600x1200 fits 2560x1440 but not 1920x1080, which stays at 1. An unknown dpi of
// 0 gives 1.
TEST(Scale, WholeFactorsFromTheDotsPerInchThatStillFit800x600) {
  const struct {
    float dpi;
    int width, height, scale;
  } cases[] = {
      {96, 1024, 768, 1},   {72, 800, 600, 1},    {120, 1920, 1080, 1}, {144, 1920, 1080, 1}, {144, 2560, 1440, 2},
      {192, 3840, 2160, 2}, {288, 3840, 2160, 3}, {192, 1024, 768, 1},  {0, 1024, 768, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(fit_for_dpi(c.dpi, c.width, c.height).scale, c.scale)
        << c.dpi << " dpi on " << c.width << "x" << c.height;
}

}  // namespace
