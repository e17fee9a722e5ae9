#pragma once
// Key codes as the game's handlers see them: the classic desktop's. Letters
// and digits are their own capital ASCII codes.

namespace toolkit::keys {
inline constexpr int backspace = 8;
inline constexpr int tab = 9;
inline constexpr int clear = 12;  // keypad 5 without Num Lock
inline constexpr int enter = 13;
inline constexpr int shift = 16;
inline constexpr int control = 17;
inline constexpr int alt = 18;
inline constexpr int pause = 19;
inline constexpr int caps_lock = 20;
inline constexpr int escape = 27;
inline constexpr int space = 32;
inline constexpr int page_up = 33;
inline constexpr int page_down = 34;
inline constexpr int end = 35;
inline constexpr int home = 36;
inline constexpr int left = 37;
inline constexpr int up = 38;
inline constexpr int right = 39;
inline constexpr int down = 40;
inline constexpr int insert = 45;
inline constexpr int del = 46;
inline constexpr int keypad_0 = 96;  // to keypad_0 + 9
inline constexpr int keypad_multiply = 106;
inline constexpr int keypad_add = 107;
inline constexpr int keypad_subtract = 109;
inline constexpr int keypad_decimal = 110;
inline constexpr int keypad_divide = 111;
inline constexpr int f1 = 112;  // to f1 + 11
inline constexpr int num_lock = 144;
inline constexpr int scroll_lock = 145;
}  // namespace toolkit::keys
