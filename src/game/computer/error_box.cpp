/*
 * Describes the message dialog as data, and shows it with a given text on request.
 */
#include "error_box.h"

#include "game/shell/screen_names.h"

namespace odnushka::computer {

toolkit::ScreenDesign error_box_design() {
  using toolkit::WidgetKind;
  toolkit::ScreenDesign d;
  d.name = shell::error_box;
  d.title = "Ошибка";
  d.style = toolkit::WindowStyle::dialog;
  d.area = {1965, 2250, 4380, 1905};
  d.background = toolkit::colors::button_face;
  d.widgets = {
      {"Command1", WidgetKind::button, 1680, 1320, 975, 435, {.caption = "OK", .tab_index = 0}},
      {"Label1", WidgetKind::label, 240, 240, 3735, 975, {.caption = "Label1"}},
  };
  d.bind = [](toolkit::Screen& screen, toolkit::Application& app) {
    // OK and the window's own close button both destroy the box, so the next message builds a new
    // one.
    auto close = [&app] { app.destroy(shell::error_box); };
    screen.button("Command1").on_click = close;
    screen.on_close_request = close;
  };
  return d;
}

// The caption is set on the screen that show returns, replacing whatever text the label held.
void show_message(toolkit::Application& app, const std::string& text) {
  app.show(shell::error_box).label("Label1").set_caption(text);
}

}  // namespace odnushka::computer
