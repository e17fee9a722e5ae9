#pragma once
// What a platform hears of the game's windows. The application tells it once
// each event is over, so a screen a handler creates and fills is never seen
// half done; everything is keyed by the screens' stable ids.

#include <vector>

#include "event.h"

namespace toolkit {

class Screen;

class WindowObserver {
 public:
  virtual ~WindowObserver() = default;
  virtual void created(const Screen& screen) = 0;  // hidden until shown
  virtual void shown(ScreenId screen) = 0;
  virtual void hidden(ScreenId screen) = 0;
  // The visible screens, front first, whenever that order changes.
  virtual void restacked(const std::vector<ScreenId>& front_to_back) = 0;
  // The screen that takes the keys now; 0 for none.
  virtual void focused(ScreenId screen) = 0;
  // The game showed the screen in this event, shown already or not: it comes
  // in front and becomes the active window, whatever the window system did
  // meanwhile (a click there may have raised another window over it).
  virtual void brought_forward(ScreenId) {}
  virtual void destroyed(ScreenId screen) = 0;
  // Everything one event changed has been told (an event that changed no
  // window tells nothing at all).
  virtual void settled() {}
};

}  // namespace toolkit
