// Windows' own window styles, where SDL's window flags do not reach.

#include <SDL_syswm.h>
#include <windows.h>

#include "platform/sdl/native_system.h"

namespace platform::sdl::native {

namespace {

HWND hwnd_of(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WINDOWS) return nullptr;
  return info.info.win.window;
}

// Windows redraws a frame whose style changed only when told to.
void restyle(HWND hwnd, int which, LONG_PTR remove, LONG_PTR add) {
  const LONG_PTR style = GetWindowLongPtrW(hwnd, which);
  SetWindowLongPtrW(hwnd, which, (style & ~remove) | add);
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

}  // namespace

// A dialog: a title bar with a close button only, where SDL gives every
// captioned window a minimize box (and a resizable one a maximize box).
// A full screen: out of Alt+Tab as well as the taskbar. SDL keeps a
// SKIP_TASKBAR window off the taskbar by giving it a hidden owner; the
// tool-window style also keeps it out of the task switcher. With neither
// entry, nothing would bring it back once minimized: SDL gives a borderless
// window a minimize box, which is what Win+M and the like minimize.
void dress(SDL_Window* window, const char*, bool dialog) {
  HWND hwnd = hwnd_of(window);
  if (!hwnd) return;
  restyle(hwnd, GWL_STYLE, WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0);
  if (!dialog) restyle(hwnd, GWL_EXSTYLE, WS_EX_APPWINDOW, WS_EX_TOOLWINDOW);
}

}  // namespace platform::sdl::native
