/*
 * Opens the fridge or computer screen when Enter is pressed with the walker in the right spot.
 * Both functions read his position, test it against fixed limits, show the other screen and then
 * copy the panel's values to it.
 */
#include "zones.h"

#include "game/shell/screen_names.h"
#include "game/shell/status_panel.h"
#include "toolkit/keys.h"

namespace odnushka::room {

void fridge_zone(toolkit::Application& app, toolkit::Screen& room_screen, const Room& room, int key) {
  const float l = room.walker.left(), t = room.walker.top();
  // The limits are strict: top 2400 or left 6300 is still outside.
  if (key != toolkit::keys::enter || !(t > 2400 && t < 2900 && l > 6300)) return;
  toolkit::Screen& fridge = app.show(shell::fridge_screen);
  shell::hand_over(room_screen, fridge);
}

void computer_zone(toolkit::Application& app, toolkit::Screen& room_screen, const Room& room, int key) {
  const float l = room.walker.left(), t = room.walker.top();
  // He starts at left 3600, just outside; one step left gives 3400, and with top 3960 Enter then
  // works.
  if (key != toolkit::keys::enter || !(l < 3600 && t > 3800)) return;
  toolkit::Screen& computer = app.show(shell::computer_screen);
  shell::hand_over(room_screen, computer);
}

}  // namespace odnushka::room
