/*
 * Builds a live screen from its stored design in one pass: the screen, its timers, its widgets row
 * by row, then the starting focus.
 */
#include "design.h"

#include <stdexcept>

namespace toolkit {

std::unique_ptr<Screen> build_screen(const ScreenDesign& d, Scheduler& scheduler, const PictureSource& pictures,
                                     ScreenId id) {
  auto screen = std::make_unique<Screen>(d.name, d.title, d.style, d.area, d.background, scheduler, id);
  screen->icon = d.icon;
  for (const auto& t : d.timers) screen->add_timer(t.name, t.interval_ms, t.enabled);
  for (const auto& w : d.widgets) {
    const Rect bounds{w.left, w.top, w.width, w.height};
    const Props& p = w.props;
    switch (w.kind) {
      case WidgetKind::image: {
        PicturePtr picture;
        // An empty name gives an image without a picture. A name the source cannot resolve, or any
        // name when no source is set, throws, and the half-built screen is freed with its pointer.
        if (!p.picture.empty()) {
          picture = pictures ? pictures(p.picture) : nullptr;
          if (!picture) throw std::runtime_error("picture " + p.picture + " is missing");
        }
        screen->add<Image>(w.name, bounds, p.visible, std::move(picture));
        break;
      }
      case WidgetKind::label:
        // Only a value of exactly 1 fills the label; value_or steps in just for a missing one, so
        // a stored 0 stays see-through.
        screen->add<Label>(w.name, bounds, p.visible, p.caption,
                           Label::Style{p.fore, p.back, p.back_style.value_or(1) == 1, p.font});
        break;
      case WidgetKind::shape:
        screen->add<Shape>(w.name, bounds, p.visible,
                           Shape::Style{p.form, p.back, p.back_style.value_or(0) == 1, p.border, p.border_width});
        break;
      case WidgetKind::button:
        screen->add<CommandButton>(w.name, bounds, p.visible, p.caption, p.enabled, p.tab_index);
        break;
    }
  }
  // Runs after the loop, since before it the screen has no buttons to choose from.
  screen->focus_next(false);  // the first button in tab order starts with the focus
  return screen;
}

}  // namespace toolkit
