/*
 * Holds the layout of the status panel and the code that runs it on a live screen. Designs take
 * copies of rows from one shared table, so the panel looks alike wherever it is used. Once a
 * screen exists, bind_status_panel ties each decay timer to its bar. The values live in each
 * screen's own widgets, so hand_over has to carry them across when another screen takes over.
 */
#include "status_panel.h"

#include <stdexcept>
#include <string>

namespace odnushka::shell {
namespace {

using toolkit::Font;
using toolkit::Props;
using toolkit::WidgetKind;
using toolkit::WidgetRow;

using toolkit::colors::yellow;
// Red sits in the lowest byte of a colour and green in the next one, the reverse of the usual
// RRGGBB order.
constexpr toolkit::Color green = 0x0000C000, red = 0x000000FF;
const Font money_font{"MS Sans Serif", 9.75f, false};

Props need_label(const char* caption) { return {.caption = caption, .fore = yellow, .back_style = 0}; }
Props money_label(const char* caption) {
  return {.caption = caption, .fore = yellow, .back_style = 0, .font = money_font};
}
Props bar() { return {.back = green, .back_style = 1, .border = green, .border_width = 1}; }
Props bar_background() { return {.back = red, .back_style = 1, .border = red, .border_width = 2}; }

const std::vector<WidgetRow>& rows() {
  // Built on the first call and shared afterwards. Each bar has the same left, top and width as
  // its red background, so the width a bar loses shows up as red.
  static const std::vector<WidgetRow> table = {
      {"Label2", WidgetKind::label, 9120, 600, 495, 255, need_label("Голод:")},
      {"Label3", WidgetKind::label, 9120, 840, 615, 255, need_label("Сон:")},
      {"Label4", WidgetKind::label, 9120, 1080, 615, 255, need_label("Туалет:")},
      {"Shape5", WidgetKind::shape, 9840, 660, full_need, 105, bar()},
      {"Shape6", WidgetKind::shape, 9840, 885, full_need, 105, bar()},
      {"Shape7", WidgetKind::shape, 9840, 1140, full_need, 105, bar()},
      {"Shape8", WidgetKind::shape, 9240, 1800, 1935, 495, {.back_style = 0, .border = red, .border_width = 3}},
      {"Label5", WidgetKind::label, 9360, 1920, 735, 255, money_label("Деньги:")},
      {"Label6", WidgetKind::label, 10200, 1920, 855, 255, money_label("500")},
      {"Shape2", WidgetKind::shape, 9840, 660, full_need, 105, bar_background()},
      {"Shape3", WidgetKind::shape, 9840, 885, full_need, 105, bar_background()},
      {"Shape4", WidgetKind::shape, 9840, 1140, full_need, 105, bar_background()},
  };
  return table;
}

}  // namespace

// Returns a copy, so a caller may change its row without touching the table. An unknown name
// throws, which makes a misspelt row fail as soon as the design is built.
WidgetRow panel_row(std::string_view name) {
  for (const auto& row : rows())
    if (row.name == name) return row;
  throw std::logic_error("the status panel has no " + std::string(name));
}

void add_panel_around(std::vector<WidgetRow>& widgets, WidgetRow background) {
  for (const char* name : {"Label2", "Label3", "Label4", "Shape5", "Shape6", "Shape7", "Shape8", "Label5", "Label6"})
    widgets.push_back(panel_row(name));
  // The place of this push sets the stacking: what was added before lies over the picture, what
  // follows lies under it, so the red shows only where the picture lets it through.
  widgets.push_back(std::move(background));
  for (const char* name : {"Shape2", "Shape3", "Shape4"}) widgets.push_back(panel_row(name));
}

std::vector<toolkit::TimerRow> panel_timers() {
  return {{"Timer1", 1000, true}, {"Timer2", 1000, true}, {"Timer3", 1000, true}};
}

void bind_status_panel(toolkit::Screen& screen) {
  const std::pair<const char*, const char*> decays[] = {
      {"Timer1", "Shape5"}, {"Timer2", "Shape6"}, {"Timer3", "Shape7"}};
  for (auto [timer, bar_name] : decays) {
    // A pointer to the widget is captured by value, since the loop's own variables are gone by the
    // time the timer fires.
    toolkit::Shape* need_bar = &screen.shape(bar_name);
    // A full bar of 1005 lasts 1005 / 5 = 201 ticks, or 201 seconds at the timers' 1000 ms, if
    // nothing refills it.
    screen.timer(timer).on_timer = [need_bar] { need_bar->set_width(need_bar->width() - 5); };
  }
}

void hand_over(const toolkit::Screen& from, toolkit::Screen& to) {
  for (const char* bar_name : {"Shape5", "Shape6", "Shape7"})
    to.shape(bar_name).set_width(from.shape(bar_name).width());
  // The money is carried over as caption text, with no conversion to a number and back.
  to.label("Label6").set_caption(from.label("Label6").caption());
}

}  // namespace odnushka::shell
