#pragma once
// The game's four screens, named as their handlers name them.

#include <string>

namespace odnushka::shell {
inline const std::string room_screen = "Form1";
inline const std::string fridge_screen = "Form2";
inline const std::string computer_screen = "Form3";
inline const std::string error_box = "Form4";
}  // namespace odnushka::shell
