#pragma once
// The window system as the window mirror uses it: the few operations it
// performs on native windows, so that its rules are plain code a recording
// fake can test (tests/sdl/recording_windows.h), and SdlWindows carries them
// out on a real display.

#include <cstdint>
#include <string>

#include "manager_ways.h"
#include "toolkit/picture.h"
#include "toolkit/render/compositor.h"
#include "toolkit/render/display_fit.h"
#include "toolkit/screen.h"
#include "window_decisions.h"

namespace platform::sdl {

// A native window, by the number the window system gives it; 0 is none.
using NativeId = std::uint32_t;

// A place on the display, in its pixels.
struct Place {
  int x = 0, y = 0;
  friend bool operator==(const Place&, const Place&) = default;
};

struct NewWindow {
  std::string title;
  bool dialog = false;  // framed, close button only, on the taskbar; else borderless, off it
  Place at;             // for a dialog, where its inner area goes
  int width = 1, height = 1;
  const toolkit::Picture* icon = nullptr;
};

class NativeWindows {
 public:
  virtual ~NativeWindows() = default;

  // Hidden until shown; 0, with the reason in error, when it cannot be made.
  virtual NativeId create(const NewWindow& wanted, std::string& error) = 0;
  virtual void destroy(NativeId window) = 0;
  // The manager's ways, learned once the first window exists.
  virtual const ManagerWays& manager() const = 0;
  // Pixels per 15 twips from the display's dots per inch, as the window can
  // tell; 0 where it cannot.
  virtual int scale_of(NativeId window) = 0;

  // Shows the window, or does nothing when it is on the display already.
  virtual void show(NativeId window) = 0;
  virtual void hide(NativeId window) = 0;
  // In front of the others; with activate, also asks the manager to focus it.
  virtual void raise(NativeId window, bool activate) = 0;
  // The keyboard focus, outright: without a manager raising gives none.
  virtual void give_keys(NativeId window) = 0;
  virtual FocusHolder focus_holder(NativeId ours) = 0;

  // Asks for the inner area at a place; the manager has the last word.
  virtual void place(NativeId window, Place at) = 0;
  virtual void resize(NativeId window, int width, int height) = 0;
  // Where the manager has the inner area, as last heard: once shown, or
  // once a place asked for was answered.
  virtual Place where(NativeId window) = 0;
  // Whether a window manager took the shown window into a frame of its own,
  // and so places it itself (and tells where, once it has): not with no
  // manager, nor on Windows, whose frames are the windows' own.
  virtual bool framed_by_manager(NativeId window) = 0;
  // Whether the manager tells how large its frame is (so that a place asked
  // for is the inner area's).
  virtual bool frame_extents_told(NativeId window) = 0;

  // By the player, through the manager.
  virtual bool minimized(NativeId window) = 0;
  virtual void restore(NativeId window) = 0;
  // The manager's full-screen state, for a borderless window it framed or
  // moved anyway: asked for, or dropped and asked for anew (for a window
  // back from minimized that the manager restores below the one in front).
  virtual void ask_for_full_screen(NativeId window) = 0;
  virtual void take_full_screen_anew(NativeId window) = 0;
  // Keeps the dialog above the screen, and only above the game's screens.
  virtual void tie(NativeId dialog, NativeId screen, DialogTie how) = 0;

  // Draws what changed on the screen; false, with the reason, when the
  // window has nothing to draw on.
  virtual bool draw(NativeId window, toolkit::Screen& screen, const toolkit::render::DisplayFit& fit,
                    toolkit::render::TextEngine& text, std::string& error) = 0;
};

}  // namespace platform::sdl
