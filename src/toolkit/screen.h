#pragma once
// A top-level window of the game and the widgets on it, in stacking order
// (top first). The screen routes the pointer and the keys to its widgets.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "color.h"
#include "event.h"
#include "geometry.h"
#include "timer.h"
#include "widgets.h"

namespace toolkit {

class Scheduler;

enum class WindowStyle {
  full_screen,  // borderless over the whole display, no taskbar entry
  dialog,       // fixed single border, title bar with a close button, taskbar entry
};

class Screen {
 public:
  // For a dialog, area is its inner area: size, and place on the display.
  Screen(std::string name, std::string title, WindowStyle style, Rect area, Color background, Scheduler& scheduler,
         ScreenId id = 0);
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  ScreenId id() const { return id_; }
  const std::string& name() const { return name_; }
  const std::string& title() const { return title_; }
  WindowStyle style() const { return style_; }
  Color background() const { return background_; }
  const Rect& area() const { return area_; }
  // The window system moved the window (dialogs only keep their place).
  void set_position(Twips left, Twips top) { area_.left = left, area_.top = top; }
  bool visible() const { return visible_; }
  void set_visible(bool v);
  std::string icon;  // picture name of the window icon, empty for none

  // Building (used by the screen builder, in stacking order, top first).
  template <class W, class... Args>
  W& add(Args&&... args) {
    auto w = std::make_unique<W>(*this, std::forward<Args>(args)...);
    W& ref = *w;
    widgets_.push_back(std::move(w));
    return ref;
  }
  Timer& add_timer(std::string name, int interval_ms, bool enabled);

  const std::vector<std::unique_ptr<Widget>>& widgets() const { return widgets_; }
  Widget* find(const std::string& name) const;
  Image& image(const std::string& name) const;
  Label& label(const std::string& name) const;
  Shape& shape(const std::string& name) const;
  CommandButton& button(const std::string& name) const;
  Timer& timer(const std::string& name) const;
  const std::vector<std::unique_ptr<Timer>>& timers() const { return timers_; }
  void stop_timers();

  // The topmost visible widget that takes the mouse at a point, or none.
  Widget* widget_at(double x, double y) const;

  // Screen-level handlers.
  std::function<void(int key)> on_key_down;
  std::function<void()> on_mouse_move;
  std::function<void()> on_load;
  std::function<void()> on_close_request;  // the window system asks to close it

  // Input, in twips of this screen. clicks counts quick presses: odd counts
  // are clicks, even counts double clicks.
  void mouse_move(double x, double y);
  // Where this screen last heard the pointer, if it has.
  const std::optional<std::pair<double, double>>& pointer() const { return pointer_; }
  void mouse_down(double x, double y, int clicks);
  void mouse_up(double x, double y);
  void key_down(int key, bool repeat);
  void key_up(int key);
  void lose_keyboard();  // another window took the keys

  // Focus among push buttons, by tab order.
  CommandButton* focused_button() const { return focus_; }
  void focus(CommandButton* button);
  void focus_next(bool backwards);

  // Areas that changed since the last take, in twips. A screen not yet drawn
  // counts as changed everywhere.
  struct Damage {
    bool everywhere = false;
    std::vector<Rect> rects;
  };
  bool needs_redraw() const { return full_redraw_ || !dirty_.empty(); }
  void invalidate(const Rect& r);
  void invalidate_all() { full_redraw_ = true; }
  Damage take_damage();

  // Called by a button whose enabled state changed.
  void button_state_changed(CommandButton& button);

 private:
  std::vector<CommandButton*> tab_order() const;
  void click(Widget* target, int clicks);

  ScreenId id_;
  std::string name_, title_;
  WindowStyle style_;
  Rect area_;
  Color background_;
  Scheduler& scheduler_;
  bool visible_ = false;
  std::vector<std::unique_ptr<Widget>> widgets_;
  std::vector<std::unique_ptr<Timer>> timers_;

  std::optional<std::pair<double, double>> pointer_;
  Widget* pressed_on_ = nullptr;  // where the pointer went down
  int pressed_clicks_ = 0;
  CommandButton* focus_ = nullptr;
  std::set<int> keys_down_here_;  // keys whose press this screen saw

  bool full_redraw_ = true;
  std::vector<Rect> dirty_;
};

}  // namespace toolkit
