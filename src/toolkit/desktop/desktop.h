#pragma once
// One display of 800 x 600 pixels (times the scale) holding every window the
// application tells of, as a desktop's window system would: full screens fill
// it, dialogs float above at their stored place in a frame of our own. It
// turns the pointer at display pixels into toolkit events (the window under
// it, capture until release, dragging by the title bar, the close button) and
// says which display pixels must be drawn anew.

#include <cstdint>
#include <optional>
#include <vector>

#include "clicks.h"
#include "frame.h"
#include "toolkit/application.h"

namespace toolkit::desktop {

inline constexpr int display_width = 800, display_height = 600;  // at scale 1

// A window as the compositor draws it, back to front.
struct Layer {
  const Screen* screen = nullptr;
  bool framed = false;         // a dialog, drawn in its frame
  FrameGeometry frame;         // for a full screen only inner and outer, the whole display
  bool active = false;         // its screen takes the keys: the title bar in active colours
  bool close_pressed = false;  // held down with the pointer on it
};

class Desktop final : public WindowObserver {
 public:
  explicit Desktop(Application& app, int scale = 1);
  ~Desktop() override;
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  int scale() const { return scale_; }
  PixelRect bounds() const { return {0, 0, display_width * scale_, display_height * scale_}; }

  // Input at display pixels, stamped with the platform's time. clicks 0
  // counts the presses here.
  void pointer_move(int x, int y, std::int64_t time);
  void pointer_down(int x, int y, std::int64_t time, int clicks = 0);
  void pointer_up(int x, int y, std::int64_t time);
  void key_down(int key, bool repeat, std::int64_t time);
  void key_up(int key, std::int64_t time);
  void timers(std::int64_t time);

  // The visible windows, back to front.
  std::vector<Layer> layers() const;
  // The topmost window at a display pixel and the part of it there.
  struct Hit {
    const Screen* screen = nullptr;
    FramePart part = FramePart::none;
  };
  Hit hit(int x, int y) const;
  // The frame of a shown screen's window, if it has one.
  std::optional<FrameGeometry> frame_of(ScreenId screen) const;
  // Display pixels to draw anew since the last take: what the desktop moved,
  // stacked, showed or hid, and what changed on the screens shown.
  std::vector<PixelRect> take_damage();
  bool needs_redraw() const;
  // Everything, as after the display lost what it showed.
  void invalidate_all() { damage_.push_back(bounds()); }

  // WindowObserver
  void created(const Screen& screen) override;
  void shown(ScreenId screen) override;
  void hidden(ScreenId screen) override;
  void restacked(const std::vector<ScreenId>& front_to_back) override;
  void focused(ScreenId screen) override;
  void destroyed(ScreenId screen) override;
  void settled() override;

 private:
  struct Window {
    ScreenId id = 0;
    bool dialog = false;
    bool shown = false;
    FrameGeometry drawn;  // where it was last put on the display
  };
  // What the pointer went down on, until it comes up.
  struct Capture {
    ScreenId screen = 0;
    FramePart part = FramePart::none;
    int press_x = 0, press_y = 0;  // display pixels
    PixelRect outer_at_press;      // for dragging
    bool over_close = false;
  };

  Window* window(ScreenId id);
  const Window* window(ScreenId id) const;
  FrameGeometry place(const Screen& screen) const;
  void send(Event event);
  void pointer_to(const Window& w, Event::Kind kind, int x, int y, std::int64_t time, int clicks = 0);
  void drag(int x, int y, std::int64_t time);

  Application& app_;
  int scale_;
  std::vector<Window> windows_;
  std::vector<ScreenId> stacking_;  // visible, front first
  ScreenId active_ = 0;
  std::optional<Capture> capture_;
  Press last_press_;
  std::vector<PixelRect> damage_;
};

}  // namespace toolkit::desktop
