/*
 * Supplies the two widgets of the exit sign and makes the caption react to the pointer. The rows
 * go into a screen's design first; binding works later on the live screen and needs Label1 to
 * exist there. The caption's own colour is the only state.
 */
#include "exit_caption.h"

namespace odnushka::shell {

std::vector<toolkit::WidgetRow> exit_caption_rows() {
  using toolkit::WidgetKind;
  return {
      {"Shape1",
       WidgetKind::shape,
       10560,
       8280,
       1335,
       615,
       {.back_style = 0, .form = toolkit::Shape::Form::oval, .border = 0x00FF00FF, .border_width = 6}},
      {"Label1",
       WidgetKind::label,
       10690,
       8400,
       1095,
       375,
       {.caption = "ВЫХОД", .fore = exit_yellow, .back_style = 0, .font = {"Century Gothic", 14.25f, true}}},
  };
}

void bind_exit_caption(toolkit::Screen& screen, toolkit::Application& app) {
  // The handlers keep this pointer, so the label must live as long as they can be called.
  toolkit::Label* caption = &screen.label("Label1");
  caption->on_click = [&app] { app.end_game(); };
  caption->on_mouse_move = [caption] { caption->set_fore_color(exit_green); };
  screen.on_mouse_move = [caption] { caption->set_fore_color(exit_yellow); };
}

}  // namespace odnushka::shell
