/*
 * Registers the designs of the four screens with the application and then shows the room;
 * define_screens has to run before start, because show asks for a screen by name.
 */
#include "game/setup.h"

#include "game/computer/computer_screen.h"
#include "game/computer/error_box.h"
#include "game/fridge/fridge_screen.h"
#include "game/room/room_screen.h"
#include "game/shell/screen_names.h"

namespace odnushka {

void define_screens(toolkit::Application& app) {
  app.define(room::room_design());
  app.define(fridge::fridge_design());
  app.define(computer::computer_design());
  app.define(computer::error_box_design());
}

void start(toolkit::Application& app) { app.show(shell::room_screen); }

}  // namespace odnushka
