#pragma once
#include "toolkit/design.h"

namespace odnushka::room {

// Form1: the flat, the walker, the status panel, the credits and the exit.
toolkit::ScreenDesign room_design();

}  // namespace odnushka::room
