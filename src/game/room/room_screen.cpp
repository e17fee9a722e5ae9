/*
 * Describes the room screen as data and wires its live widgets to their handlers. room_design
 * fills in the timers and widget rows, then leaves a bind function that runs once a real screen
 * exists. There Room::of looks the widgets up, and the timer and key handlers each keep a copy of
 * that bundle. The game state sits in the widgets themselves: the walker's place and the bar
 * widths are what the handlers read and change.
 */
#include "room_screen.h"

#include <string>

#include "activities.h"
#include "game/shell/exit_caption.h"
#include "game/shell/screen_names.h"
#include "game/shell/status_panel.h"
#include "walking.h"
#include "zones.h"

namespace odnushka::room {

namespace {
// One string without line breaks; the runs of spaces are all that separates its parts, so their
// lengths belong to the layout.
const std::string credits = std::string("Created by Odnushka developers") + std::string(8, ' ') +
                            /* our web address will go here */ std::string(29, ' ') +
                            "Помощь: подойдите к предмету и нажмите Enter. Не забывайте жрать, спать и сра... "
                            "[censored] :)" +
                            std::string(54, ' ');
}  // namespace

// The result holds only references, so copying a Room is cheap and each copy works on the same
// widgets, but none may be used after the screen's widgets are gone. The initialisers must stay in
// the order in which the struct declares its fields.
Room Room::of(toolkit::Screen& s) {
  return {.walker = s.image("Image2"),
          .front_pose = s.image("Image3"),
          .back_pose = s.image("Image4"),
          .left_pose = s.image("Image5"),
          .right_pose = s.image("Image6"),
          .toilet_pose = s.image("Image7"),
          .bed_pose = s.image("Image8"),
          .sleep_bar = s.shape("Shape6"),
          .toilet_bar = s.shape("Shape7"),
          .sleep_decay = s.timer("Timer2"),
          .toilet_decay = s.timer("Timer3"),
          .toilet_recovery = s.timer("Timer4"),
          .sleep_recovery = s.timer("Timer5")};
}

toolkit::ScreenDesign room_design() {
  using shell::panel_row;
  using toolkit::WidgetKind;
  const toolkit::Font verdana{"Verdana", 9.75f, false};

  toolkit::ScreenDesign d;
  d.name = shell::room_screen;
  d.title = "Form1";
  d.area = {0, 0, 12000, 9000};
  d.icon = "window-icon";
  // Both start switched off, unlike the panel's decay timers added next, which run from the start.
  d.timers = {{"Timer5", 500, false}, {"Timer4", 500, false}};  // sleep and toilet recovery
  for (auto& t : shell::panel_timers()) d.timers.push_back(t);

  // Rows run from front to back, so an earlier one covers a later one. That is why the green bars
  // Shape5 to Shape7 come before their red backgrounds Shape2 to Shape4. Image3 to Image6 stay
  // hidden: they only store the pictures that arrow_step copies into Image2.
  d.widgets = {
      {"Label7",
       WidgetKind::label,
       9240,
       2760,
       2535,
       3255,
       {.caption = credits, .fore = 0x0000C0C0, .back = 0x00000000, .back_style = 1, .font = verdana}},
      panel_row("Label6"),
      panel_row("Label5"),
      panel_row("Shape8"),
      panel_row("Shape7"),
      panel_row("Shape6"),
      panel_row("Shape5"),
      panel_row("Shape4"),
      panel_row("Shape3"),
      panel_row("Shape2"),
      panel_row("Label4"),
      panel_row("Label3"),
      panel_row("Label2"),
      {"Image8", WidgetKind::image, 3100, 2560, 2475, 870, {.picture = "walker-bed", .visible = false}},
      {"Image7", WidgetKind::image, 830, 1870, 1260, 2295, {.picture = "walker-toilet", .visible = false}},
      {"Image6", WidgetKind::image, 4800, 7440, 870, 2475, {.picture = "walker-right", .visible = false}},
      {"Image5", WidgetKind::image, 3480, 7440, 870, 2475, {.picture = "walker-left", .visible = false}},
      {"Image4", WidgetKind::image, 2160, 7320, 870, 2475, {.picture = "walker-back", .visible = false}},
      {"Image3", WidgetKind::image, 840, 7320, 870, 2475, {.picture = "walker-front", .visible = false}},
      {"Image2", WidgetKind::image, 3600, 3960, 870, 2475, {.picture = "walker-back"}},
  };
  for (auto& row : shell::exit_caption_rows()) d.widgets.push_back(row);
  // Must be pushed last: it lies under nearly the whole flat and would hide whatever came after
  // it.
  d.widgets.push_back({"Image1", WidgetKind::image, 360, 360, 8295, 6705, {.picture = "room-background"}});

  d.bind = [](toolkit::Screen& screen, toolkit::Application& app) {
    shell::bind_status_panel(screen);
    shell::bind_exit_caption(screen, app);
    Room room = Room::of(screen);
    room.toilet_recovery.on_timer = [room] { recover(room.toilet_bar, room.toilet_recovery); };
    room.sleep_recovery.on_timer = [room] { recover(room.sleep_bar, room.sleep_recovery); };
    // Every step runs on every key, each testing the key itself and reading
    // the position afresh; none ends the handler early.
    screen.on_key_down = [room, &screen, &app](int key) {
      // The step may carry him off the floor, so the clamp must follow before the later steps read
      // his place. From left 6500 a step right gives 6700, and the clamp brings it back to 6600,
      // still within the fridge's reach.
      arrow_step(room, key);
      clamp_to_floor(room, key);
      toilet_entry(room, key);
      toilet_exit(room, key);
      bed_entry(room, key);
      bed_exit(room, key);
      fridge_zone(app, screen, room, key);
      computer_zone(app, screen, room, key);
    };
    screen.on_close_request = [&app] { app.end_game(); };
  };
  return d;
}

}  // namespace odnushka::room
