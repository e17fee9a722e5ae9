#pragma once
// Puts the game's four screens into an application and starts it: the one
// place where the room, fridge and computer meet.

#include "toolkit/application.h"

namespace odnushka {

void define_screens(toolkit::Application& app);

// Start-up: only the room screen exists, shown.
void start(toolkit::Application& app);

}  // namespace odnushka
