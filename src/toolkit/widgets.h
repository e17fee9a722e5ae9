#pragma once
// The widget kinds the game is made of. Handlers work on these properties and
// nothing else; every change tells the screen which area to redraw.

#include <functional>
#include <string>

#include "color.h"
#include "font.h"
#include "geometry.h"
#include "picture.h"

namespace toolkit {

class Screen;

enum class WidgetKind { image, label, shape, button };

class Widget {
 public:
  Widget(Screen& owner, std::string name, WidgetKind kind, Rect bounds, bool visible);
  virtual ~Widget() = default;
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;

  const std::string& name() const { return name_; }
  WidgetKind kind() const { return kind_; }
  Screen& screen() const { return *owner_; }

  Twips left() const { return bounds_.left; }
  Twips top() const { return bounds_.top; }
  Twips width() const { return bounds_.width; }
  Twips height() const { return bounds_.height; }
  const Rect& bounds() const { return bounds_; }
  bool visible() const { return visible_; }

  void set_left(Twips v) { set_bounds({v, bounds_.top, bounds_.width, bounds_.height}); }
  void set_top(Twips v) { set_bounds({bounds_.left, v, bounds_.width, bounds_.height}); }
  // A width or height below zero is kept at zero.
  void set_width(Twips v) { set_bounds({bounds_.left, bounds_.top, v, bounds_.height}); }
  void set_height(Twips v) { set_bounds({bounds_.left, bounds_.top, bounds_.width, v}); }
  void move(Twips left, Twips top) { set_bounds({left, top, bounds_.width, bounds_.height}); }
  void set_visible(bool v);

  // Pictures and captions take the mouse; shapes never do.
  bool takes_mouse() const { return kind_ != WidgetKind::shape; }

  std::function<void()> on_click;
  std::function<void()> on_dbl_click;
  std::function<void()> on_mouse_move;

 protected:
  void set_bounds(Rect r);
  void repaint() const;

 private:
  Screen* owner_;
  std::string name_;
  WidgetKind kind_;
  Rect bounds_;
  bool visible_;
};

class Image final : public Widget {
 public:
  Image(Screen& owner, std::string name, Rect bounds, bool visible, PicturePtr picture);
  const PicturePtr& picture() const { return picture_; }
  // A widget with a picture is exactly as large as it at 15 twips a pixel.
  void set_picture(PicturePtr picture);

 private:
  PicturePtr picture_;
};

class Label final : public Widget {
 public:
  struct Style {
    Color fore = colors::button_text;
    Color back = colors::button_face;
    bool opaque = true;  // BackStyle 1
    Font font;
  };
  Label(Screen& owner, std::string name, Rect bounds, bool visible, std::string caption, Style style);

  const std::string& caption() const { return caption_; }
  void set_caption(std::string text);
  Color fore_color() const { return style_.fore; }
  void set_fore_color(Color c);
  const Style& style() const { return style_; }

 private:
  std::string caption_;
  Style style_;
};

class Shape final : public Widget {
 public:
  enum class Form { rectangle = 0, oval = 2 };
  struct Style {
    Form form = Form::rectangle;
    Color back = 0x00FFFFFF;
    bool opaque = false;  // BackStyle 0: the inside is see-through
    Color border = colors::window_text;
    int border_width = 1;  // pixels
  };
  Shape(Screen& owner, std::string name, Rect bounds, bool visible, Style style);
  const Style& style() const { return style_; }

 private:
  Style style_;
};

class CommandButton final : public Widget {
 public:
  CommandButton(Screen& owner, std::string name, Rect bounds, bool visible, std::string caption, bool enabled,
                int tab_index);
  const std::string& caption() const { return caption_; }
  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  int tab_index() const { return tab_index_; }

  // Drawing state the screen keeps up to date.
  bool focused() const;
  bool pressed() const { return pressed_; }
  void set_pressed(bool on);

 private:
  std::string caption_;
  bool enabled_;
  int tab_index_;
  bool pressed_ = false;
};

}  // namespace toolkit
