/*
 * Turns a KeyboardEvent.code string into one of the toolkit's key codes. Letters, digits, the
 * keypad and function keys are worked out from the string's form; the rest are searched for in a
 * table. Num Lock matters only for the keypad's digits and decimal key.
 */
#include "dom_keys.h"

#include <utility>

#include "toolkit/keys.h"

namespace platform::web {

namespace {

// Left and right modifiers share one code, as do the two Enter keys, so handlers cannot tell them
// apart.
constexpr std::pair<std::string_view, int> named[] = {
    {"Enter", toolkit::keys::enter},
    {"NumpadEnter", toolkit::keys::enter},
    {"ArrowLeft", toolkit::keys::left},
    {"ArrowUp", toolkit::keys::up},
    {"ArrowRight", toolkit::keys::right},
    {"ArrowDown", toolkit::keys::down},
    {"Tab", toolkit::keys::tab},
    {"Space", toolkit::keys::space},
    {"Backspace", toolkit::keys::backspace},
    {"Escape", toolkit::keys::escape},
    {"ShiftLeft", toolkit::keys::shift},
    {"ShiftRight", toolkit::keys::shift},
    {"ControlLeft", toolkit::keys::control},
    {"ControlRight", toolkit::keys::control},
    {"AltLeft", toolkit::keys::alt},
    {"AltRight", toolkit::keys::alt},
    {"Pause", toolkit::keys::pause},
    {"CapsLock", toolkit::keys::caps_lock},
    {"PageUp", toolkit::keys::page_up},
    {"PageDown", toolkit::keys::page_down},
    {"End", toolkit::keys::end},
    {"Home", toolkit::keys::home},
    {"Insert", toolkit::keys::insert},
    {"Delete", toolkit::keys::del},
    {"NumLock", toolkit::keys::num_lock},
    {"ScrollLock", toolkit::keys::scroll_lock},
    {"NumpadMultiply", toolkit::keys::keypad_multiply},
    {"NumpadAdd", toolkit::keys::keypad_add},
    {"NumpadSubtract", toolkit::keys::keypad_subtract},
    {"NumpadDivide", toolkit::keys::keypad_divide},
};

// The keypad without Num Lock moves the cursor, as the arrows do.
namespace k = toolkit::keys;
// Indexed by the digit on the key: Numpad7 without Num Lock gives home, Numpad5 gives clear.
constexpr int keypad_navigation[10] = {k::insert, k::end,   k::down, k::page_down, k::left,
                                       k::clear,  k::right, k::home, k::up,        k::page_up};  // 0 to 9

bool starts(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

int key_code(std::string_view code, bool num_lock) {
  // The length is tested first, so code[3] is never read past the end. KeyA returns 'A', which is
  // 65, whatever the layout types.
  if (code.size() == 4 && starts(code, "Key") && code[3] >= 'A' && code[3] <= 'Z') return code[3];
  if (code.size() == 6 && starts(code, "Digit") && code[5] >= '0' && code[5] <= '9') return code[5];
  if (code.size() == 7 && starts(code, "Numpad") && code[6] >= '0' && code[6] <= '9') {
    const int digit = code[6] - '0';
    return num_lock ? toolkit::keys::keypad_0 + digit : keypad_navigation[digit];
  }
  if (code == "NumpadDecimal") return num_lock ? toolkit::keys::keypad_decimal : toolkit::keys::del;
  // F1 gives f1 + 0 and F12 gives f1 + 11. F13, a bare F and anything with a non-digit after the F
  // give 0, without reaching the table.
  if (starts(code, "F") && code.size() <= 3) {
    int n = 0;
    for (char c : code.substr(1)) {
      if (c < '0' || c > '9') return 0;
      n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= 12 ? toolkit::keys::f1 + n - 1 : 0;
  }
  for (const auto& [name, key] : named)
    if (name == code) return key;
  return 0;
}

}  // namespace platform::web
