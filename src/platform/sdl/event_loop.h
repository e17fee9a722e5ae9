#pragma once
// Shows an application's screens in SDL windows and feeds it SDL's input and
// its timers as toolkit events until the game ends.

#include "toolkit/application.h"
#include "toolkit/render/compositor.h"

namespace platform::sdl {

class Display;

// Returns the process's exit status: 0 when the game ended, 1 (after one line
// on stderr) when a window could not be made or drawn.
int run_event_loop(toolkit::Application& app, const Display& display, toolkit::render::TextEngine& text);

}  // namespace platform::sdl
