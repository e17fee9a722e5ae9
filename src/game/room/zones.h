#pragma once
// Steps 7 and 8 of a key press: Enter in front of the fridge or at the desk
// covers the room with that screen and hands the status panel over to it.

#include "room.h"
#include "toolkit/application.h"

namespace odnushka::room {

void fridge_zone(toolkit::Application& app, toolkit::Screen& room_screen, const Room& room, int key);
void computer_zone(toolkit::Application& app, toolkit::Screen& room_screen, const Room& room, int key);

}  // namespace odnushka::room
