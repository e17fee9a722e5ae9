#pragma once
// The set of screens the game may have, each existing at most once; the four
// operations on them (show, hide, destroy, end the game); and the one entry
// for input, whatever the platform: dispatch.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "clock.h"
#include "design.h"
#include "event.h"
#include "scheduler.h"
#include "screen.h"
#include "window_observer.h"

namespace toolkit {

class Application {
 public:
  explicit Application(PictureSource pictures);

  Scheduler& scheduler() { return scheduler_; }
  const PictureSource& pictures() const { return pictures_; }
  // The game's time: the time of the last event dispatched.
  std::int64_t now() const { return clock_.now_ms(); }

  void define(ScreenDesign design);

  // The screen if it exists now, else null.
  Screen* find(const std::string& name) const;
  Screen* find(ScreenId id) const;
  // The screen, which must exist.
  Screen& get(const std::string& name) const;

  // Creates the screen from its design if need be (running its Load handler),
  // makes it visible and puts it in front, where it takes the keys.
  Screen& show(const std::string& name);
  void hide(const std::string& name);
  // Removes the screen with its widgets and timers. Safe from a handler of the
  // screen itself: the object lives on until the event is over.
  void destroy(const std::string& name);
  void end_game() { ended_ = true; }
  bool ended() const { return ended_; }

  // Runs one event to its end: the clock moves to its time, the screen it
  // concerns (or the one taking the keys) gets it, then the platform hears
  // what became of the windows and destroyed screens are freed.
  void dispatch(const Event& event);

  // The platform that mirrors the windows; it hears at once of every screen
  // that exists now, then of each change after each event. Null to stop.
  void observe(WindowObserver* observer);
  // Sees every event as it is dispatched, to record a session.
  std::function<void(const Event&)> on_dispatch;

  // Visible screens, front first.
  const std::vector<Screen*>& front_to_back() const { return z_order_; }
  // The screen that takes the keys. When it goes away the keys pass to the
  // topmost full screen, so leaving the computer gives them to the room even
  // while an error box stays open above it.
  Screen* active() const { return active_; }
  // Every screen that exists, in the order they were defined.
  std::vector<Screen*> existing() const;

 private:
  struct Slot {
    ScreenDesign design;
    std::unique_ptr<Screen> screen;
  };
  // What the observer was last told.
  struct Published {
    std::vector<std::pair<ScreenId, bool>> screens;  // existing, and whether shown
    std::vector<ScreenId> order;
    ScreenId active = 0;
  };

  Slot& slot(const std::string& name);
  const Slot& slot(const std::string& name) const;
  // A click or a window manager brought the screen forward: it comes in
  // front (of the other full screens if it is one) and takes the keys.
  void activate(Screen& screen);
  void pass_keys_on();
  void route(const Event& event);
  // After each event, or at once for a change made outside any (start-up).
  void changed();
  void publish();

  ManualClock clock_;
  Scheduler scheduler_;
  PictureSource pictures_;
  std::vector<std::pair<std::string, Slot>> slots_;
  ScreenId last_id_ = 0;

  std::vector<Screen*> z_order_;
  Screen* active_ = nullptr;
  std::vector<std::unique_ptr<Screen>> graveyard_;
  bool ended_ = false;
  bool dispatching_ = false;

  WindowObserver* observer_ = nullptr;
  Published published_;
  bool windows_changed_ = false;     // since the observer was last told
  std::vector<ScreenId> shown_now_;  // by the game, since the observer was last told
};

}  // namespace toolkit
