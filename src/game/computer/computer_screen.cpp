/*
 * Builds the computer screen in two stages: the design lists widgets and timers as plain data, and
 * bind attaches behaviour once the widgets exist. Double clicks on the hot spots open the message
 * box, and a small menu over the desktop picture leads back to the room. Values pass to the room
 * screen on leaving, before this screen is destroyed.
 */
#include "computer_screen.h"

#include "error_box.h"
#include "game/shell/screen_names.h"
#include "game/shell/status_panel.h"
#include "toolkit/application.h"

namespace odnushka::computer {

const IconMessage icon_messages[8] = {
    {"Image11", "В мой компьютер нет доступа таким ламерам, как ты!"},
    {"Image10", "Эта мусорка переполнена хламом! И там нет ничего интересного, мусорщик! "},
    {"Image9", "Эта игра содержит сцены жестокости и насилия. Вам играть в такое не рекомендуется!"},
    {"Image8", "Некий файл какой-то библиотеки не найден!"},
    {"Image7", "Windows 3000 определила что все симы сдохли!"},
    {"Image6", "Windows 3000 не поддерживает такой старый движок от Quake 3."},
    {"Image5", "Windows 3000 обнаружила некорректное (и нецензурное) имя ярлыка."},
    {"Image4", "Не хватает оперативки чтобы запустить игру!"},
};

namespace {

void bind(toolkit::Screen& screen, toolkit::Application& app) {
  shell::bind_status_panel(screen);
  // Each handler owns its text as a std::string, while the application is held by reference and
  // must outlive the screen.
  for (const auto& icon : icon_messages)
    screen.image(icon.hot_spot).on_dbl_click = [&app, text = std::string(icon.text)] { show_message(app, text); };

  // Clicking Image3 opens the menu, and moving the mouse over the bare desktop picture closes it
  // again.
  toolkit::Image* start_menu = &screen.image("Image2");
  screen.image("Image3").on_click = [start_menu] { start_menu->set_visible(true); };
  screen.image("Image1").on_mouse_move = [start_menu] { start_menu->set_visible(false); };
  // The hand-over reads from this screen, so it has to come before destroy. The lambda captures
  // only the application, not a widget.
  auto leave = [&app] {
    app.hide(shell::computer_screen);
    shell::hand_over(app.get(shell::computer_screen), app.get(shell::room_screen));
    app.destroy(shell::computer_screen);  // the last step: nothing of the screen is touched after it
  };
  start_menu->on_click = leave;
  screen.on_close_request = leave;
}

}  // namespace

toolkit::ScreenDesign computer_design() {
  using toolkit::WidgetKind;
  toolkit::ScreenDesign d;
  d.name = shell::computer_screen;
  d.title = "Form3";
  // In twips, 15 to a pixel at scale 1: 12000 x 9000 is 800 x 600 pixels.
  d.area = {0, 0, 12000, 9000};
  d.timers = shell::panel_timers();
  // The hot spots hold no picture: nothing is drawn, but they take the mouse
  // over their whole rectangle, above the desktop picture.
  d.widgets = {
      {"Image11", WidgetKind::image, 600, 360, 855, 615},
      {"Image10", WidgetKind::image, 7800, 5640, 735, 615},
      {"Image9", WidgetKind::image, 7440, 360, 735, 735},
      {"Image8", WidgetKind::image, 2160, 360, 975, 615},
      {"Image7", WidgetKind::image, 2160, 1320, 1095, 855},
      {"Image6", WidgetKind::image, 2280, 2400, 855, 855},
      {"Image5", WidgetKind::image, 480, 3480, 1095, 735},
      {"Image4", WidgetKind::image, 600, 4440, 855, 735},
      {"Image3", WidgetKind::image, 360, 6720, 855, 375},
      {"Image2", WidgetKind::image, 330, 5560, 4410, 1185, {.picture = "start-menu", .visible = false}},
  };
  // The desktop goes in after the hot spots and the menu, which keeps it behind them; 8295 x 6705
  // twips is its 553 x 447 pixels.
  shell::add_panel_around(d.widgets,
                          {"Image1", WidgetKind::image, 360, 360, 8295, 6705, {.picture = "computer-desktop"}});
  d.bind = bind;
  return d;
}

}  // namespace odnushka::computer
