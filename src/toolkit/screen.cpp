/*
 * Routes pointer and key input to the widgets of one window and gathers the areas to redraw. A
 * press is remembered on mouse down and becomes a click on mouse up, if the pointer is still on
 * the same widget. Keys go first to the screen's own handler and then to the focused button.
 * Changes to focus and widgets end in invalidate, and take_damage hands the collected areas over
 * and starts afresh.
 */
#include "screen.h"

#include <algorithm>
#include <stdexcept>

#include "keys.h"
#include "scheduler.h"

namespace toolkit {

Screen::Screen(std::string name, std::string title, WindowStyle style, Rect area, Color background,
               Scheduler& scheduler, ScreenId id)
    : id_(id),
      name_(std::move(name)),
      title_(std::move(title)),
      style_(style),
      area_(area),
      background_(background),
      scheduler_(scheduler) {}

Screen::~Screen() = default;

void Screen::set_visible(bool v) {
  if (v && !visible_) full_redraw_ = true;
  visible_ = v;
  if (!v) {
    // Forgetting the press means that a release arriving after the screen was hidden clicks
    // nothing.
    pressed_on_ = nullptr;
    lose_keyboard();
  }
}

Timer& Screen::add_timer(std::string name, int interval_ms, bool enabled) {
  timers_.push_back(std::make_unique<Timer>(scheduler_, std::move(name), interval_ms, enabled));
  return *timers_.back();
}

void Screen::stop_timers() {
  for (auto& t : timers_) t->set_enabled(false);
}

Widget* Screen::find(const std::string& name) const {
  for (const auto& w : widgets_)
    if (w->name() == name) return w.get();
  return nullptr;
}

namespace {
template <class W>
W& find_as(const Screen& screen, const std::string& name) {
  // A missing widget and one of another kind both give null here, so both end in the same
  // exception.
  if (auto* w = dynamic_cast<W*>(screen.find(name))) return *w;
  throw std::logic_error(screen.name() + " has no widget " + name + " of that kind");
}
}  // namespace

Image& Screen::image(const std::string& name) const { return find_as<Image>(*this, name); }
Label& Screen::label(const std::string& name) const { return find_as<Label>(*this, name); }
Shape& Screen::shape(const std::string& name) const { return find_as<Shape>(*this, name); }
CommandButton& Screen::button(const std::string& name) const { return find_as<CommandButton>(*this, name); }

Timer& Screen::timer(const std::string& name) const {
  for (const auto& t : timers_)
    if (t->name() == name) return *t;
  throw std::logic_error(name_ + " has no timer " + name);
}

Widget* Screen::widget_at(double x, double y) const {
  // The list is top first, so the first match is the one on top.
  for (const auto& w : widgets_)
    if (w->visible() && w->takes_mouse() && w->bounds().contains(x, y)) return w.get();
  return nullptr;
}

void Screen::mouse_move(double x, double y) {
  pointer_ = std::make_pair(x, y);
  Widget* target = widget_at(x, y);
  // A held button rises when the pointer leaves it and sinks again on return, because pressed_on_
  // is kept until the release.
  if (auto* button = dynamic_cast<CommandButton*>(pressed_on_)) button->set_pressed(target == button);
  if (target) {
    if (target->on_mouse_move) target->on_mouse_move();
  } else if (on_mouse_move) {
    on_mouse_move();
  }
}

void Screen::mouse_down(double x, double y, int clicks) {
  pressed_on_ = widget_at(x, y);
  pressed_clicks_ = clicks;
  if (auto* button = dynamic_cast<CommandButton*>(pressed_on_)) {
    // A disabled button still absorbs the press; it is not passed to a widget beneath.
    if (!button->enabled()) {
      pressed_on_ = nullptr;
      return;
    }
    focus(button);
    button->set_pressed(true);
  }
}

void Screen::mouse_up(double x, double y) {
  Widget* pressed = pressed_on_;
  // Cleared before any handler runs, so a handler that hides the screen or feeds it more input
  // finds no press pending.
  pressed_on_ = nullptr;
  if (!pressed) return;
  if (auto* button = dynamic_cast<CommandButton*>(pressed)) button->set_pressed(false);
  // A click counts only where it began, and only on what is still there.
  if (widget_at(x, y) == pressed) click(pressed, pressed_clicks_);
}

void Screen::click(Widget* target, int clicks) {
  if (auto* button = dynamic_cast<CommandButton*>(target)) {
    if (button->enabled() && button->on_click) button->on_click();  // buttons take every press as a click
    return;
  }
  // Counts 2 and 4 are double clicks, 1 and 3 single ones; a count of 0 is taken as single.
  const bool double_click = clicks > 0 && clicks % 2 == 0;
  const auto& handler = double_click ? target->on_dbl_click : target->on_click;
  if (handler) handler();
}

void Screen::key_down(int key, bool repeat) {
  // A key already held when this screen got the keyboard arrives only as repeats, so it never
  // enters the set.
  if (!repeat) keys_down_here_.insert(key);
  if (on_key_down) on_key_down(key);
  // Checked after the screen's handler: if that hid the screen, the set is now empty and the key
  // goes no further.
  if (!focus_ || !keys_down_here_.contains(key)) return;  // a key pressed elsewhere never works a button
  if (key == keys::tab && !repeat) {
    focus_next(false);
  } else if (key == keys::enter && !repeat) {
    CommandButton* button = focus_;
    if (button->enabled() && button->visible() && button->on_click) button->on_click();
  } else if (key == keys::space) {
    // Space only sinks the button; the click comes in key_up.
    focus_->set_pressed(true);
  }
}

void Screen::key_up(int key) {
  // Erased for every key, before the early return, so a later repeat without a fresh press is not
  // taken as this screen's own.
  const bool here = keys_down_here_.erase(key) > 0;
  if (key != keys::space || !here || !focus_) return;
  CommandButton* button = focus_;
  // If focus moved or the button was disabled while space was down, the focused button is not sunk
  // and must not click.
  if (!button->pressed()) return;
  button->set_pressed(false);
  if (button->enabled() && button->visible() && button->on_click) button->on_click();
}

void Screen::lose_keyboard() {
  keys_down_here_.clear();
  if (focus_) focus_->set_pressed(false);
}

std::vector<CommandButton*> Screen::tab_order() const {
  std::vector<CommandButton*> buttons;
  for (const auto& w : widgets_)
    if (auto* b = dynamic_cast<CommandButton*>(w.get())) buttons.push_back(b);
  // The stable sort leaves buttons with equal tab indexes in stacking order.
  std::stable_sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->tab_index() < b->tab_index(); });
  return buttons;
}

void Screen::focus(CommandButton* button) {
  if (button == focus_) return;
  CommandButton* old = focus_;
  focus_ = button;
  // The focus mark leaves one button and appears on the other, so both areas need drawing.
  if (old) invalidate(old->bounds());
  if (focus_) invalidate(focus_->bounds());
}

void Screen::focus_next(bool backwards) {
  auto order = tab_order();
  if (order.empty()) return;
  if (backwards) std::reverse(order.begin(), order.end());
  auto at = std::find(order.begin(), order.end(), focus_);
  // Without a current focus the search starts at the last entry, so the first step wraps to the
  // front: with three buttons, (2 + 1) % 3 = 0.
  const std::size_t start = at == order.end() ? order.size() - 1 : std::size_t(at - order.begin());
  // The last step comes back to the starting button, so a sole usable button keeps the focus; if
  // none is usable, the focus becomes null.
  for (std::size_t step = 1; step <= order.size(); ++step) {
    CommandButton* b = order[(start + step) % order.size()];
    if (b->enabled() && b->visible()) return focus(b);
  }
  focus(nullptr);
}

// Relies on the button's enabled state being updated already. After the last usable button was
// disabled nothing has focus, and the next one enabled picks it up.
void Screen::button_state_changed(CommandButton& button) {
  if (!button.enabled() && focus_ == &button) focus_next(false);
  if (!focus_ && button.enabled()) focus(&button);
}

void Screen::invalidate(const Rect& r) {
  if (full_redraw_ || r.empty()) return;
  dirty_.push_back(r);
  // The 65th area trades the list for one full redraw, which bounds its growth; until the next
  // take, further areas are ignored.
  if (dirty_.size() > 64) {
    dirty_.clear();
    full_redraw_ = true;
  }
}

Screen::Damage Screen::take_damage() {
  // When everything is to be redrawn, rects stays empty and any areas listed earlier are dropped,
  // being covered already.
  Damage out{full_redraw_, {}};
  if (!full_redraw_) out.rects.swap(dirty_);
  dirty_.clear();
  full_redraw_ = false;
  return out;
}

}  // namespace toolkit
