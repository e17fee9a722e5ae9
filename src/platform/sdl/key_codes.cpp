#include "key_codes.h"

#include "toolkit/keys.h"

namespace platform::sdl {

namespace {
// The keypad without Num Lock moves the cursor, as the arrows do.
int keypad_navigation(SDL_Keycode key) {
  switch (key) {
    case SDLK_KP_4:
      return toolkit::keys::left;
    case SDLK_KP_8:
      return toolkit::keys::up;
    case SDLK_KP_6:
      return toolkit::keys::right;
    case SDLK_KP_2:
      return toolkit::keys::down;
    case SDLK_KP_7:
      return 36;  // Home
    case SDLK_KP_1:
      return 35;  // End
    case SDLK_KP_9:
      return 33;  // Page Up
    case SDLK_KP_3:
      return 34;  // Page Down
    case SDLK_KP_0:
      return 45;  // Insert
    case SDLK_KP_5:
      return 12;  // Clear
    default:
      return 0;
  }
}
}  // namespace

int key_code(SDL_Keycode key, Uint16 modifiers) {
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return 112 + (key - SDLK_F1);
  if (key >= SDLK_KP_1 && key <= SDLK_KP_0) {
    if (!(modifiers & KMOD_NUM)) return keypad_navigation(key);
    return key == SDLK_KP_0 ? 96 : 97 + (key - SDLK_KP_1);
  }
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_RETURN2:
      return toolkit::keys::enter;
    case SDLK_LEFT:
      return toolkit::keys::left;
    case SDLK_UP:
      return toolkit::keys::up;
    case SDLK_RIGHT:
      return toolkit::keys::right;
    case SDLK_DOWN:
      return toolkit::keys::down;
    case SDLK_TAB:
      return toolkit::keys::tab;
    case SDLK_SPACE:
      return toolkit::keys::space;
    case SDLK_BACKSPACE:
      return toolkit::keys::backspace;
    case SDLK_ESCAPE:
      return toolkit::keys::escape;
    case SDLK_KP_PERIOD:
      return (modifiers & KMOD_NUM) ? 110 : 46;
    case SDLK_KP_MULTIPLY:
      return 106;
    case SDLK_KP_PLUS:
      return 107;
    case SDLK_KP_MINUS:
      return 109;
    case SDLK_KP_DIVIDE:
      return 111;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return 17;
    case SDLK_LALT:
    case SDLK_RALT:
      return 18;
    case SDLK_PAUSE:
      return 19;
    case SDLK_CAPSLOCK:
      return 20;
    case SDLK_PAGEUP:
      return 33;
    case SDLK_PAGEDOWN:
      return 34;
    case SDLK_END:
      return 35;
    case SDLK_HOME:
      return 36;
    case SDLK_INSERT:
      return 45;
    case SDLK_DELETE:
      return 46;
    case SDLK_NUMLOCKCLEAR:
      return 144;
    case SDLK_SCROLLLOCK:
      return 145;
    default:
      return 0;
  }
}

}  // namespace platform::sdl
