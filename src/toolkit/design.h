#pragma once
// A screen's stored design: a layout table in stacking order, top first, and
// the handlers bound to it. Creating a screen builds it afresh from here.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen.h"

namespace toolkit {

class Application;

// What a layout row may set; each kind reads the fields it has.
struct Props {
  std::string picture;  // catalogue name, empty for a picture-less hot spot
  std::string caption;
  Color fore = colors::button_text;
  Color back = colors::button_face;
  // 0 see-through, 1 filled; none stored, as the kind has it: a caption
  // filled, a shape see-through.
  std::optional<int> back_style;
  Font font;
  Shape::Form form = Shape::Form::rectangle;
  Color border = colors::window_text;
  int border_width = 1;
  bool visible = true;
  bool enabled = true;
  int tab_index = 0;
};

struct WidgetRow {
  std::string name;
  WidgetKind kind;
  Twips left, top, width, height;
  Props props = {};
};

struct TimerRow {
  std::string name;
  int interval_ms;
  bool enabled;
};

using PictureSource = std::function<PicturePtr(std::string_view name)>;

struct ScreenDesign {
  std::string name, title;
  WindowStyle style = WindowStyle::full_screen;
  Rect area;  // a dialog's inner area and where it opens
  Color background = colors::menu_text;
  std::string icon;
  std::vector<TimerRow> timers;
  std::vector<WidgetRow> widgets;  // stacking order, top first
  // Binds the screen's handlers once its widgets exist.
  std::function<void(Screen&, Application&)> bind;
};

std::unique_ptr<Screen> build_screen(const ScreenDesign& design, Scheduler& scheduler, const PictureSource& pictures,
                                     ScreenId id = 0);

}  // namespace toolkit
