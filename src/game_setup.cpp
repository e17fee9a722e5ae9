/*
 * Gives the application the designs of its four screens and opens the first one, the room; the
 * designs must be defined before start shows a screen by name.
 */
#include "game_setup.h"

#include "computer/computer_screen.h"
#include "computer/error_box.h"
#include "fridge/fridge_screen.h"
#include "room/room_screen.h"
#include "shell/screen_names.h"

namespace odnushka {

void define_screens(toolkit::Application& app) {
  app.define(room::room_design());
  app.define(fridge::fridge_design());
  app.define(computer::computer_design());
  app.define(computer::error_box_design());
}

void start(toolkit::Application& app) { app.show(shell::room_screen); }

}  // namespace odnushka
