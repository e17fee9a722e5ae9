#pragma once
// The set of screens the game may have, each existing at most once, and the
// four operations on them: show, hide, destroy and end the game.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "design.h"
#include "scheduler.h"
#include "screen.h"

namespace toolkit {

class Application {
 public:
  Application(const Clock& clock, PictureSource pictures);

  Scheduler& scheduler() { return scheduler_; }
  const PictureSource& pictures() const { return pictures_; }

  void define(ScreenDesign design);
  const ScreenDesign& design(const std::string& name) const;

  // The screen if it exists now, else null.
  Screen* find(const std::string& name) const;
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

  // Visible screens, front first.
  const std::vector<Screen*>& front_to_back() const { return z_order_; }
  // The screen that takes the keys. When it goes away the keys pass to the
  // topmost full screen, so leaving the computer gives them to the room even
  // while an error box stays open above it.
  Screen* active() const { return active_; }
  // The player clicked a screen: it comes in front (of the other full screens
  // if it is one) and takes the keys.
  void activate(Screen& screen);
  // Every screen that exists, in the order they were defined.
  std::vector<Screen*> existing() const;

  // Counts changes of which screens exist, are shown or in front.
  std::uint64_t revision() const { return revision_; }

  // Frees destroyed screens; call when no handler is running.
  void collect_garbage() { graveyard_.clear(); }

 private:
  struct Slot {
    ScreenDesign design;
    std::unique_ptr<Screen> screen;
  };
  Slot& slot(const std::string& name);
  const Slot& slot(const std::string& name) const;

  Scheduler scheduler_;
  PictureSource pictures_;
  std::vector<std::pair<std::string, Slot>> slots_;
  void pass_keys_on();

  std::vector<Screen*> z_order_;
  Screen* active_ = nullptr;
  std::vector<std::unique_ptr<Screen>> graveyard_;
  std::uint64_t revision_ = 0;
  bool ended_ = false;
};

}  // namespace toolkit
