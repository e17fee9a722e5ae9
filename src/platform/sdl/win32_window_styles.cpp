/*
 * Changes a window's Win32 style bits through the handle SDL gives for it: both entry points look
 * up the handle, do nothing when there is none, and otherwise clear and set bits in one style
 * word.
 */
#ifdef _WIN32
#include "win32_window_styles.h"

#include <SDL_syswm.h>
#include <windows.h>

namespace platform::sdl::win32 {

namespace {

HWND hwnd_of(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL needs the caller's struct version filled in before it will fill the rest.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WINDOWS) return nullptr;
  return info.info.win.window;
}

// Windows redraws a frame whose style changed only when told to.
void restyle(HWND hwnd, int which, LONG_PTR remove, LONG_PTR add) {
  const LONG_PTR style = GetWindowLongPtrW(hwnd, which);
  SetWindowLongPtrW(hwnd, which, (style & ~remove) | add);
  // The zeros are ignored: the flags keep place, size and order, leaving just the frame to be
  // recomputed.
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

}  // namespace

void remove_minimize_and_maximize(SDL_Window* window) {
  if (HWND hwnd = hwnd_of(window)) restyle(hwnd, GWL_STYLE, WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0);
}

void make_tool_window(SDL_Window* window) {
  if (HWND hwnd = hwnd_of(window)) restyle(hwnd, GWL_EXSTYLE, WS_EX_APPWINDOW, WS_EX_TOOLWINDOW);
}

}  // namespace platform::sdl::win32
#endif
