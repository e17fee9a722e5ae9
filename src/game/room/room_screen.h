#pragma once
#include "toolkit/design.h"

namespace odnushka::room {

// Form1: the flat, the walker, the status panel, the credits and the exit.
toolkit::ScreenDesign room_design();

// The credits caption's text, one line the caption wraps itself.
extern const char* const credits_text;

}  // namespace odnushka::room
