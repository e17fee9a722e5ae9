#include "display.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "native_system.h"

#if defined(__unix__)
#include <unistd.h>
#endif

#include "display_failure.h"
#include "session_bus.h"
#include "video_drivers.h"
#include "wayland_compositor.h"

namespace platform::sdl {

namespace {

// Client libraries that find no server print their own complaint (Wayland's
// about XDG_RUNTIME_DIR, Xlib's about authorization); the game says in one
// line what failed, naming theirs where it tells the cause.
class CapturedStderr {
 public:
  CapturedStderr() {
#if defined(__unix__)
    std::fflush(stderr);
    saved_ = dup(2);
    capture_ = std::tmpfile();
    if (saved_ >= 0 && capture_) dup2(fileno(capture_), 2);
#endif
  }
  ~CapturedStderr() { restore(); }
  CapturedStderr(const CapturedStderr&) = delete;
  CapturedStderr& operator=(const CapturedStderr&) = delete;

  // Puts stderr back; returns the first line printed meanwhile.
  std::string restore() {
    std::string first;
#if defined(__unix__)
    if (saved_ < 0) return first;
    std::fflush(stderr);
    dup2(saved_, 2);
    close(saved_);
    saved_ = -1;
    if (capture_) {
      std::rewind(capture_);
      for (int c; (c = std::fgetc(capture_)) != EOF && c != '\n' && first.size() < 200;) first += char(c);
      std::fclose(capture_);
      capture_ = nullptr;
    }
#endif
    return first;
  }

 private:
#if defined(__unix__)
  int saved_ = -1;
  std::FILE* capture_ = nullptr;
#endif
};

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool exists(const std::string& path) {
#if defined(__unix__)
  return !path.empty() && access(path.c_str(), F_OK) == 0;
#else
  (void)path;
  return false;
#endif
}
}  // namespace

toolkit::render::DisplayFit fit_for_dpi(float dpi, int width, int height) {
  const int wanted = dpi > 0 ? int(std::lround(dpi / 96.0f)) : 1;
  return toolkit::render::fit_game_to_display(width, height, wanted);
}

Display::Display() {
  do_without_an_absent_session_bus();
  // Before init: these are read when the video subsystem starts.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");  // each window's close is the game's to answer
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");    // an idle game should not keep the screen awake

  DisplayAttempt attempt{.display = environment("DISPLAY"),
                         .wayland_display = environment("WAYLAND_DISPLAY"),
                         .video_driver = environment("SDL_VIDEODRIVER")};
  attempt.x_socket = exists(local_x_socket(attempt.display));
  WaylandCompositor compositor;
  {
    CapturedStderr quiet;  // what the Wayland library says here, it says again for SDL
    compositor = look_at_wayland_compositor();
  }
  const VideoDriverChoice choice =
      choose_video_drivers(attempt.display, attempt.wayland_display, attempt.video_driver, compositor);
  if (!choice.refusal.empty()) {
    error_ = choice.refusal;
    return;
  }
  std::vector<std::string> sdl_has;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) sdl_has.emplace_back(SDL_GetVideoDriver(i));
  if (const std::string drivers = drivers_sdl_has(choice.drivers, sdl_has); !drivers.empty())
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  int failed;
  {
    native::before_video_starts();
    CapturedStderr captured;
    failed = SDL_Init(SDL_INIT_VIDEO);
    attempt.said = captured.restore();
  }
  if (failed != 0) {
    attempt.sdl_error = SDL_GetError();
  } else {
    initialised_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    attempt.driver = driver ? driver : "none";
  }
  error_ = why_no_display(attempt);
  if (!error_.empty()) return;
  SDL_StopTextInput();  // no text fields: spare the input method
  // SDL's Wayland driver has no window surface of its own: it hands the
  // game's pixels to the compositor through a renderer.
  if (attempt.driver == "wayland") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
  // The X server keeps the pointer with the window pressed until release.
  // SDL's own capture grabs it for the window with the keys instead, which
  // is another of ours when the player presses the error box while the room
  // has them: the release then goes to the room and the click is lost.
  if (attempt.driver == "x11") SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");

  if (SDL_GetDisplayBounds(0, &bounds_) != 0) {
    error_ = std::string("cannot read the display's size: ") + SDL_GetError();
    return;
  }
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.format == SDL_PIXELFORMAT_UNKNOWN) draw_through_opengl();
  if (!error_.empty()) return;
  // The game fits where a window manager's panels leave room, so that none
  // covers the exit caption; the full screens still cover the whole display.
  SDL_Rect usable = bounds_;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) usable = bounds_;
  float diagonal = 0, horizontal = 0, vertical = 0;
  dpi_known_ = SDL_GetDisplayDPI(0, &diagonal, &horizontal, &vertical) == 0 && horizontal > 0 && vertical > 0;
  // Drawn from the display's top-left: room up to the far edges of the usable area.
  fit_ = fit_for_dpi(dpi_known_ ? std::min(horizontal, vertical) : 0, usable.x + usable.w - bounds_.x,
                     usable.y + usable.h - bounds_.y);
}

// The window surface has no format for some screens' pixels (30 bits, and 8
// bits with a colour map): SDL then draws the same surface through an OpenGL
// texture. Windows made for OpenGL from the start keep their hints (SDL
// would make them anew otherwise). Tried on a hidden window first, so that
// where OpenGL cannot draw either the player hears why before any window.
void Display::draw_through_opengl() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "opengl");
  window_flags_ = SDL_WINDOW_OPENGL;
  SDL_Window* trial = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | window_flags_);
  if (!trial || !SDL_GetWindowSurface(trial))
    error_ = std::string("the screen's colour depth has no pixel format the game can draw in (") + SDL_GetError() +
             "); it plays on screens of 15, 16, 24 and 30 bits";
  if (trial) SDL_DestroyWindow(trial);
}

Display::~Display() {
  if (initialised_) SDL_Quit();
}

}  // namespace platform::sdl
