#pragma once
// The native windows on a real display, through SDL and what only the
// window system at hand has (native_system.h).

#include <SDL_rect.h>
#include <SDL_video.h>

#include <memory>
#include <vector>

#include "native_windows.h"
#include "presenter.h"

namespace platform::sdl {

class SdlWindows final : public NativeWindows {
 public:
  // window_flags: what the display needs every window made with (OpenGL).
  SdlWindows(SDL_Rect display_bounds, Uint32 window_flags);
  ~SdlWindows() override;
  SdlWindows(const SdlWindows&) = delete;
  SdlWindows& operator=(const SdlWindows&) = delete;

  NativeId create(const NewWindow& wanted, std::string& error) override;
  void destroy(NativeId window) override;
  const ManagerWays& manager() const override { return ways_; }
  int scale_of(NativeId window) override;
  void show(NativeId window) override;
  void hide(NativeId window) override;
  void raise(NativeId window, bool activate) override;
  void give_keys(NativeId window) override;
  FocusHolder focus_holder(NativeId ours) override;
  void place(NativeId window, Place at) override;
  void resize(NativeId window, int width, int height) override;
  Place where(NativeId window) override;
  bool framed_by_manager(NativeId window) override;
  bool frame_extents_told(NativeId window) override;
  bool minimized(NativeId window) override;
  void restore(NativeId window) override;
  void ask_for_full_screen(NativeId window) override;
  void take_full_screen_anew(NativeId window) override;
  void tie(NativeId dialog, NativeId screen, DialogTie how) override;
  bool draw(NativeId window, toolkit::Screen& screen, const toolkit::render::DisplayFit& fit,
            toolkit::render::TextEngine& text, std::string& error) override;

 private:
  struct Window {
    SDL_Window* sdl = nullptr;
    SDL_Window* modal_for = nullptr;  // the screen a dialog is transient for
    Presenter presenter;
    ~Window();
  };
  Window* find(NativeId window) const;
  SDL_Window* sdl(NativeId window) const;

  SDL_Rect bounds_;
  Uint32 flags_;
  bool wayland_ = false;  // SDL's Wayland driver: a compositor's ways, whichever it is
  ManagerWays ways_;
  bool ways_learned_ = false;
  std::vector<std::unique_ptr<Window>> windows_;
};

}  // namespace platform::sdl
