// The game's windows as Windows' desktop has them: what each frame offers
// the player, and where each is listed.

#include <SDL.h>
#include <SDL_syswm.h>
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/sdl/sdl_windows.h"

namespace {

using platform::sdl::NewWindow;

HWND hwnd_of(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  return SDL_GetWindowWMInfo(window, &info) ? info.info.win.window : nullptr;
}

// A full screen has no taskbar or Alt+Tab entry to bring it back by, so
// nothing may minimize it; the box is listed and has its close button only.
TEST(WindowStyles, NoWindowCanBeMinimizedOutOfReach) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  const struct {
    const char* what;
    NewWindow wanted;
    LONG_PTR style_has, style_lacks, extended_has, extended_lacks;
  } cases[] = {
      {"a full screen",
       {.title = "Form1", .dialog = false, .width = 800, .height = 600},
       0,
       WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
       WS_EX_TOOLWINDOW,
       WS_EX_APPWINDOW},
      {"the box",
       {.title = "Ошибка", .dialog = true, .at = {131, 150}, .width = 292, .height = 127},
       WS_SYSMENU,
       WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME,
       0,
       WS_EX_TOOLWINDOW},
  };
  {
    platform::sdl::SdlWindows windows({0, 0, 800, 600}, 0);  // the window surface, as on every Windows desktop
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      std::string error;
      const platform::sdl::NativeId id = windows.create(c.wanted, error);
      ASSERT_NE(id, 0u) << error;
      windows.show(id);
      HWND hwnd = hwnd_of(SDL_GetWindowFromID(id));
      ASSERT_NE(hwnd, nullptr);
      const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE), extended = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
      EXPECT_EQ(style & c.style_has, c.style_has);
      EXPECT_EQ(style & c.style_lacks, 0);
      EXPECT_EQ(extended & c.extended_has, c.extended_has);
      EXPECT_EQ(extended & c.extended_lacks, 0);
    }
  }
  SDL_Quit();
}

}  // namespace
