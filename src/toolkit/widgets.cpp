/*
 * Holds the state of the widgets and tells the owning screen which area to redraw when that state
 * changes. Setters that find no change return early, so handlers may set the same value repeatedly
 * without causing redraws. Focus lives in the screen rather than in the buttons, which ask for it
 * and report when they are enabled or disabled.
 */
#include "widgets.h"

#include <algorithm>

#include "screen.h"

namespace toolkit {

Widget::Widget(Screen& owner, std::string name, WidgetKind kind, Rect bounds, bool visible)
    : owner_(&owner), name_(std::move(name)), kind_(kind), bounds_(bounds), visible_(visible) {
  // Negative sizes become zero here and in set_bounds, so a stored width or height is never below
  // zero.
  bounds_.width = std::max(bounds_.width, 0.0f);
  bounds_.height = std::max(bounds_.height, 0.0f);
}

void Widget::set_bounds(Rect r) {
  r.width = std::max(r.width, 0.0f);
  r.height = std::max(r.height, 0.0f);
  if (r == bounds_) return;
  // The old place must be redrawn to uncover what lay beneath, and the new one to show the widget.
  if (visible_) owner_->invalidate(bounds_);
  bounds_ = r;
  if (visible_) owner_->invalidate(bounds_);
}

void Widget::set_visible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  // Not repaint(), which skips hidden widgets: hiding one must redraw its area too.
  owner_->invalidate(bounds_);
}

void Widget::repaint() const {
  if (visible_) owner_->invalidate(bounds_);
}

Image::Image(Screen& owner, std::string name, Rect bounds, bool visible, PicturePtr picture)
    : Widget(owner, std::move(name), WidgetKind::image, bounds, visible) {
  set_picture(std::move(picture));
}

void Image::set_picture(PicturePtr picture) {
  picture_ = std::move(picture);
  // The picture dictates the size, replacing the one given at construction; with no picture the
  // previous size stays.
  if (picture_) {
    set_width(Twips(picture_->width * twips_per_pixel));
    set_height(Twips(picture_->height * twips_per_pixel));
  }
  // A picture of the same size changes no bounds, so the redraw is asked for here.
  repaint();
}

Label::Label(Screen& owner, std::string name, Rect bounds, bool visible, std::string caption, Style style)
    : Widget(owner, std::move(name), WidgetKind::label, bounds, visible),
      caption_(std::move(caption)),
      style_(std::move(style)) {}

void Label::set_caption(std::string text) {
  if (text == caption_) return;
  caption_ = std::move(text);
  repaint();
}

void Label::set_fore_color(Color c) {
  if (c == style_.fore) return;
  style_.fore = c;
  repaint();
}

Shape::Shape(Screen& owner, std::string name, Rect bounds, bool visible, Style style)
    : Widget(owner, std::move(name), WidgetKind::shape, bounds, visible), style_(style) {}

// The enabled state is set directly, without telling the screen, so creating a button does not
// move the focus.
CommandButton::CommandButton(Screen& owner, std::string name, Rect bounds, bool visible, std::string caption,
                             bool enabled, int tab_index)
    : Widget(owner, std::move(name), WidgetKind::button, bounds, visible),
      caption_(std::move(caption)),
      enabled_(enabled),
      tab_index_(tab_index) {}

void CommandButton::set_enabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  // A button disabled while held comes up at once, and the release of space then finds it not
  // pressed and does not click.
  if (!on) pressed_ = false;
  repaint();
  // Comes last because the screen reads the new enabled state when it looks for another button to
  // focus.
  screen().button_state_changed(*this);
}

bool CommandButton::focused() const { return screen().focused_button() == this; }

void CommandButton::set_pressed(bool on) {
  if (on == pressed_) return;
  pressed_ = on;
  repaint();
}

}  // namespace toolkit
