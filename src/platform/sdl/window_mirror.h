#pragma once
// The game's screens as native windows: made, shown, hidden, raised, focused
// and destroyed as the application tells, each by its screen's id; and the
// window system's own doings with them heard in one place. The rules are
// plain code over NativeWindows, and their clock is the events' time.

#include <SDL_events.h>
#include <SDL_rect.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "event_translation.h"
#include "native_windows.h"
#include "toolkit/application.h"

namespace platform::sdl {

// The display as the mirror needs it.
struct DisplayFacts {
  SDL_Rect bounds{0, 0, 800, 600};
  toolkit::render::DisplayFit fit;
  // False when the first window has to tell the scale.
  bool scale_known = true;
};

class WindowMirror final : public toolkit::WindowObserver {
 public:
  WindowMirror(toolkit::Application& app, NativeWindows& native, DisplayFacts display);
  ~WindowMirror() override;
  WindowMirror(const WindowMirror&) = delete;
  WindowMirror& operator=(const WindowMirror&) = delete;

  // Empty while all is well; else why a window could not be made or drawn.
  const std::string& error() const { return error_; }
  const TranslationContext& translation() const { return translation_; }
  TranslationContext& translation() { return translation_; }

  // Draws every shown window whose screen changed.
  void draw_all(toolkit::render::TextEngine& text);
  // What the window system did to one of the windows, at its time; what the
  // game should hear of it, if anything.
  std::optional<toolkit::Event> heard(const SDL_WindowEvent& event, std::int64_t time);

  // toolkit::WindowObserver
  void created(const toolkit::Screen& screen) override;
  void shown(toolkit::ScreenId screen) override;
  void hidden(toolkit::ScreenId screen) override;
  void restacked(const std::vector<toolkit::ScreenId>& front_to_back) override;
  void focused(toolkit::ScreenId screen) override;
  void brought_forward(toolkit::ScreenId screen) override;
  void destroyed(toolkit::ScreenId screen) override;
  void settled() override;

 private:
  struct Window;
  Window* window_of(toolkit::ScreenId screen) const;
  Window* window_of_native(NativeId window) const;
  Place dialog_place(const toolkit::Screen& screen) const;
  bool minimized(const Window& w);
  bool activates(const Window& w) const;
  void place_dialog(Window& w);
  bool place_inner_area(Window& w, Place at);
  void move_past_the_frame(Window& w, Place want, Place at);
  void cover_the_display(Window& w, Place at);
  void bring_back(Window& w);
  toolkit::ScreenId front_full_screen(const std::vector<toolkit::ScreenId>& front_to_back) const;
  void tie_dialogs_to_front();
  void give_focus(toolkit::ScreenId screen);
  std::int64_t now() const;
  std::int64_t since_focus_moved() const;

  std::optional<toolkit::Event> focus_gained(Window& w, std::int64_t time);
  std::optional<toolkit::Event> focus_lost(Window& w, std::int64_t time);
  std::optional<toolkit::Event> moved(Window& w, Place at, std::int64_t time);
  void resized(Window& w, Place size);
  std::optional<toolkit::Event> went_minimized(Window& w, std::int64_t time);

  toolkit::Application& app_;
  NativeWindows& native_;
  SDL_Rect bounds_;
  toolkit::render::DisplayFit fit_;
  bool scale_known_;
  std::vector<std::unique_ptr<Window>> windows_;
  std::vector<toolkit::ScreenId> stacked_;      // front to back, as last put on the display
  std::vector<toolkit::ScreenId> to_raise_;     // back first, once the event is over
  bool adopt_next_stacking_ = false;            // the window manager already raised what comes in front
  bool full_screen_state_ = false;              // the window manager moves borderless full screens
  toolkit::ScreenId keys_to_ = 0;               // the screen the game says takes the keys
  toolkit::ScreenId focused_ = 0;               // whose window we last gave the keys to
  bool refocus_ = false;                        // raising may have moved the window manager's focus
  std::optional<std::int64_t> focus_moved_at_;  // none: whatever the manager does now follows the player
  std::int64_t heard_at_ = 0;                   // the time of the last window event
  TranslationContext translation_;
  std::string error_;
};

}  // namespace platform::sdl
