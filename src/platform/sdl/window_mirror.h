#pragma once
// The game's screens as SDL windows: made, shown, hidden, raised, focused and
// destroyed as the application tells, each by its screen's id.

#include <SDL_events.h>
#include <SDL_video.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "event_translation.h"
#include "presenter.h"
#include "toolkit/application.h"

namespace platform::sdl {

class Display;

class WindowMirror final : public toolkit::WindowObserver {
 public:
  WindowMirror(toolkit::Application& app, const Display& display);
  ~WindowMirror() override;
  WindowMirror(const WindowMirror&) = delete;
  WindowMirror& operator=(const WindowMirror&) = delete;

  // Empty while all is well; else why a window could not be made or drawn.
  const std::string& error() const { return error_; }
  const TranslationContext& translation() const { return translation_; }
  TranslationContext& translation() { return translation_; }

  // Draws every shown window whose screen changed.
  void draw_all(toolkit::render::TextEngine& text);
  // The window system lost what a window showed.
  void redraw(Uint32 window_id);
  // The window system moved the focus; returns what the game should hear.
  std::optional<toolkit::Event> focus_gained(Uint32 window_id, std::int64_t time);
  std::optional<toolkit::Event> focus_lost(Uint32 window_id, std::int64_t time);
  // The window manager put a window at x, y (its inner area); what the game
  // should hear, if anything.
  std::optional<toolkit::Event> moved(const SDL_Event& event, std::int64_t time);
  // The player minimized a window through the window manager.
  std::optional<toolkit::Event> minimized(Uint32 window_id, std::int64_t time);

  // toolkit::WindowObserver
  void created(const toolkit::Screen& screen) override;
  void shown(toolkit::ScreenId screen) override;
  void hidden(toolkit::ScreenId screen) override;
  void restacked(const std::vector<toolkit::ScreenId>& front_to_back) override;
  void focused(toolkit::ScreenId screen) override;
  void destroyed(toolkit::ScreenId screen) override;
  void settled() override;

 private:
  struct Window;
  Window* window_of(toolkit::ScreenId screen) const;
  Window* window_of_sdl(Uint32 window_id) const;
  SDL_Point dialog_place(const toolkit::Screen& screen) const;
  void place_dialog(Window& w);
  bool place_inner_area(Window& w, int x, int y);
  void move_past_the_frame(Window& w, SDL_Point want, int x, int y);
  void cover_the_display(Window& w, int x, int y);
  void bring_back(Window& w) const;
  toolkit::ScreenId front_full_screen(const std::vector<toolkit::ScreenId>& front_to_back) const;
  void tie_dialogs_to_front();
  void give_focus(toolkit::ScreenId screen);
  std::int64_t since_focus_moved() const;

  toolkit::Application& app_;
  SDL_Rect bounds_;
  toolkit::render::DisplayFit fit_;
  Uint32 window_flags_;
  std::vector<std::unique_ptr<Window>> windows_;
  std::vector<toolkit::ScreenId> stacked_;  // front to back, as last put on the display
  std::vector<toolkit::ScreenId> to_raise_;  // back first, once the event is over
  bool adopt_next_stacking_ = false;        // the window manager already raised what comes in front
  bool full_screen_state_ = false;          // the window manager moves borderless full screens
  toolkit::ScreenId keys_to_ = 0;           // the screen the game says takes the keys
  toolkit::ScreenId focused_ = 0;           // whose window we last gave the keys to
  bool refocus_ = false;                    // raising may have moved the window manager's focus
  std::uint64_t focus_moved_at_ = 0;
  TranslationContext translation_;
  std::string error_;
};

}  // namespace platform::sdl
