#include "display.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "native_system.h"

#if defined(__unix__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform::sdl {

namespace {

// Client libraries that find no server print their own complaint (Wayland's
// about XDG_RUNTIME_DIR, say); the game says in one line what failed.
class QuietStderr {
 public:
  QuietStderr() {
#if defined(__unix__)
    std::fflush(stderr);
    saved_ = dup(2);
    const int null = open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && null >= 0) dup2(null, 2);
    if (null >= 0) close(null);
#endif
  }
  ~QuietStderr() {
#if defined(__unix__)
    if (saved_ >= 0) {
      std::fflush(stderr);
      dup2(saved_, 2);
      close(saved_);
    }
#endif
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};
}  // namespace

int choose_scale(float dpi, int width, int height) {
  int by_dpi = dpi > 0 ? int(std::lround(dpi / 96.0f)) : 1;
  const int fits = std::min(width / 800, height / 600);
  return std::max(1, std::min(by_dpi, fits));
}

Display::Display() {
  // Before init: these are read when the video subsystem starts.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");  // each window's close is the game's to answer
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");    // an idle game should not keep the screen awake

  int failed;
  {
    native::before_video_starts();
    QuietStderr quiet;
    failed = SDL_Init(SDL_INIT_VIDEO);
  }
  if (failed != 0) {
    error_ = std::string("no display: ") + SDL_GetError();
    return;
  }
  initialised_ = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) driver = "none";
  if ((std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    error_ = std::string("no display: only SDL's invisible '") + driver + "' video driver started (is DISPLAY set?)";
    return;
  }
  SDL_StopTextInput();  // no text fields: spare the input method
  // The X server keeps the pointer with the window pressed until release.
  // SDL's own capture grabs it for the window with the keys instead, which
  // is another of ours when the player presses the error box while the room
  // has them: the release then goes to the room and the click is lost.
  if (std::strcmp(driver, "x11") == 0) SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");

  if (SDL_GetDisplayBounds(0, &bounds_) != 0) {
    error_ = std::string("cannot read the display's size: ") + SDL_GetError();
    return;
  }
  float diagonal = 0, horizontal = 0, vertical = 0;
  if (SDL_GetDisplayDPI(0, &diagonal, &horizontal, &vertical) == 0 && horizontal > 0 && vertical > 0) {
    scale_ = choose_scale(std::min(horizontal, vertical), bounds_.w, bounds_.h);
    scale_known_ = true;
  }
}

int scale_from_window(SDL_Window* window, const SDL_Rect& bounds) {
  const int scale = native::scale_of(window, bounds);
  return scale > 0 ? scale : 1;
}

Display::~Display() {
  if (initialised_) SDL_Quit();
}

}  // namespace platform::sdl
