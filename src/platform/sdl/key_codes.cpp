/*
 * Translates by range where SDL's codes run in sequence, and by a switch for the rest. Num Lock is
 * the one modifier consulted: it decides whether keypad digits and the period type or navigate.
 * Left and right variants of Shift, Control and Alt share a code, so handlers cannot tell them
 * apart.
 */
#include "key_codes.h"

#include "toolkit/keys.h"

namespace platform::sdl {

namespace {
// The keypad without Num Lock moves the cursor, as the arrows do.
int keypad_navigation(SDL_Keycode key) {
  // Covers all ten keypad digits, so the 0 at the end is not reached from key_code.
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
      return toolkit::keys::home;
    case SDLK_KP_1:
      return toolkit::keys::end;
    case SDLK_KP_9:
      return toolkit::keys::page_up;
    case SDLK_KP_3:
      return toolkit::keys::page_down;
    case SDLK_KP_0:
      return toolkit::keys::insert;
    case SDLK_KP_5:
      return toolkit::keys::clear;
    default:
      return 0;
  }
}
}  // namespace

int key_code(SDL_Keycode key, Uint16 modifiers) {
  // SDL names letter keys by their lower-case character whether or not Shift is held; the result
  // is the capital, so SDLK_q gives 'A' + 16, which is 'Q'.
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  // Needs the toolkit's function keys to be consecutive too: F5 becomes f1 + 4.
  if (key >= SDLK_F1 && key <= SDLK_F12) return toolkit::keys::f1 + (key - SDLK_F1);
  // SDL orders the keypad digits 1 to 9 and then 0, so KP_0 is the upper end of the range.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_0) {
    if (!(modifiers & KMOD_NUM)) return keypad_navigation(key);
    // KP_0 is last in SDL but first here, hence its own case: KP_5 gives keypad_0 + 1 + 4, and
    // KP_0 gives keypad_0 itself.
    return toolkit::keys::keypad_0 + (key == SDLK_KP_0 ? 0 : 1 + (key - SDLK_KP_1));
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
      // The period lies outside the digit range above, so it tests Num Lock for itself.
      return (modifiers & KMOD_NUM) ? toolkit::keys::keypad_decimal : toolkit::keys::del;
    case SDLK_KP_MULTIPLY:
      return toolkit::keys::keypad_multiply;
    case SDLK_KP_PLUS:
      return toolkit::keys::keypad_add;
    case SDLK_KP_MINUS:
      return toolkit::keys::keypad_subtract;
    case SDLK_KP_DIVIDE:
      return toolkit::keys::keypad_divide;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return toolkit::keys::shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return toolkit::keys::control;
    case SDLK_LALT:
    case SDLK_RALT:
      return toolkit::keys::alt;
    case SDLK_PAUSE:
      return toolkit::keys::pause;
    case SDLK_CAPSLOCK:
      return toolkit::keys::caps_lock;
    case SDLK_PAGEUP:
      return toolkit::keys::page_up;
    case SDLK_PAGEDOWN:
      return toolkit::keys::page_down;
    case SDLK_END:
      return toolkit::keys::end;
    case SDLK_HOME:
      return toolkit::keys::home;
    case SDLK_INSERT:
      return toolkit::keys::insert;
    case SDLK_DELETE:
      return toolkit::keys::del;
    case SDLK_NUMLOCKCLEAR:
      return toolkit::keys::num_lock;
    case SDLK_SCROLLLOCK:
      return toolkit::keys::scroll_lock;
    default:
      // Letters outside a to z, punctuation and F13 upwards end here.
      return 0;
  }
}

}  // namespace platform::sdl
