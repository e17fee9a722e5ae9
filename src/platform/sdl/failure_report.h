#pragma once
// Tells the player why the game cannot go on: on stderr, and on Windows,
// where a program without a console has no stderr anyone sees, in a message
// box as well.

#include <string>

namespace platform::sdl {

void report_failure(const std::string& message);

}  // namespace platform::sdl
