#pragma once
// Native windows that only write down what was done to them, by title, and
// play a window manager as simply as a test needs: one that puts a window's
// frame where its inner area was asked for (telling the frame's size or not,
// and landing each request a little differently if told so), minimizes when
// the player does, and keeps its ways as set.

#include <string>
#include <vector>

#include "platform/sdl/native_windows.h"

namespace support {

class RecordingWindows final : public platform::sdl::NativeWindows {
 public:
  using Place = platform::sdl::Place;
  using NativeId = platform::sdl::NativeId;

  std::vector<std::string> done;  // "show Form1", "activate Ошибка", "place Ошибка 127,128"
  platform::sdl::ManagerWays ways;
  bool frames = true;  // takes a dialog into a frame of its own: not with no manager, nor on Windows
  bool frame_told = true;
  // Where the inner area lands past the place asked for, request by request
  // (creation first); the last one holds after. None: lands where asked.
  std::vector<Place> frame_offsets;
  bool refuses_moves = false;  // leaves a window where it is
  int scale = 0;

  NativeId id_of(const std::string& title) const;
  Place at(const std::string& title) const;
  bool shown(const std::string& title) const;
  // What the player does through the manager; the test sends the event.
  void minimize(const std::string& title);
  void move(const std::string& title, Place to);

  NativeId create(const platform::sdl::NewWindow& wanted, std::string& error) override;
  void destroy(NativeId window) override;
  const platform::sdl::ManagerWays& manager() const override { return ways; }
  int scale_of(NativeId) override { return scale; }
  void show(NativeId window) override;
  void hide(NativeId window) override;
  void raise(NativeId window, bool activate) override;
  void give_keys(NativeId window) override;
  platform::sdl::FocusHolder focus_holder(NativeId) override { return platform::sdl::FocusHolder::nobody; }
  void place(NativeId window, Place at) override;
  void resize(NativeId window, int width, int height) override;
  Place where(NativeId window) override;
  bool framed_by_manager(NativeId) override { return frames; }
  bool frame_extents_told(NativeId) override { return frame_told; }
  bool minimized(NativeId window) override;
  void restore(NativeId window) override;
  void ask_for_full_screen(NativeId window) override;
  void take_full_screen_anew(NativeId window) override;
  void tie(NativeId dialog, NativeId screen, platform::sdl::DialogTie how) override;
  bool draw(NativeId, toolkit::Screen&, const toolkit::render::DisplayFit&, toolkit::render::TextEngine&,
            std::string&) override {
    return true;
  }

 private:
  struct Window {
    NativeId id = 0;
    std::string title;
    bool dialog = false, shown = false, minimized = false;
    Place at;
    int requests = 0;
  };
  Window& window(NativeId id);
  const Window& window(const std::string& title) const;
  void land(Window& w, Place asked);
  std::vector<Window> windows_;
  NativeId next_ = 100;
};

}  // namespace support
