#include "dom_keys.h"

#include <utility>

#include "toolkit/keys.h"

namespace platform::web {

namespace {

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
    {"ShiftLeft", 16},
    {"ShiftRight", 16},
    {"ControlLeft", 17},
    {"ControlRight", 17},
    {"AltLeft", 18},
    {"AltRight", 18},
    {"Pause", 19},
    {"CapsLock", 20},
    {"PageUp", 33},
    {"PageDown", 34},
    {"End", 35},
    {"Home", 36},
    {"Insert", 45},
    {"Delete", 46},
    {"NumLock", 144},
    {"ScrollLock", 145},
    {"NumpadMultiply", 106},
    {"NumpadAdd", 107},
    {"NumpadSubtract", 109},
    {"NumpadDivide", 111},
};

// The keypad without Num Lock moves the cursor, as the arrows do.
constexpr int keypad_navigation[10] = {45, 35, 40, 34, 37, 12, 39, 36, 38, 33};  // 0 to 9

bool starts(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

int key_code(std::string_view code, bool num_lock) {
  if (code.size() == 4 && starts(code, "Key") && code[3] >= 'A' && code[3] <= 'Z') return code[3];
  if (code.size() == 6 && starts(code, "Digit") && code[5] >= '0' && code[5] <= '9') return code[5];
  if (code.size() == 7 && starts(code, "Numpad") && code[6] >= '0' && code[6] <= '9') {
    const int digit = code[6] - '0';
    return num_lock ? 96 + digit : keypad_navigation[digit];
  }
  if (code == "NumpadDecimal") return num_lock ? 110 : 46;
  if (starts(code, "F") && code.size() <= 3) {
    int n = 0;
    for (char c : code.substr(1)) {
      if (c < '0' || c > '9') return 0;
      n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= 12 ? 111 + n : 0;
  }
  for (const auto& [name, key] : named)
    if (name == code) return key;
  return 0;
}

}  // namespace platform::web
