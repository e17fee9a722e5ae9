#include "window_mirror.h"

#include <SDL.h>

#include <algorithm>

#include "dialog_frame.h"
#include "display.h"
#include "toolkit/render/argb.h"
#include "window_decisions.h"
#ifdef _WIN32
#include "win32_window_styles.h"
#endif

namespace platform::sdl {

struct WindowMirror::Window {
  toolkit::ScreenId screen = 0;
  toolkit::WindowStyle style = toolkit::WindowStyle::full_screen;
  SDL_Window* sdl = nullptr;
  Uint32 id = 0;
  WindowFacts facts;
  bool placed = false;            // a dialog sits where it should since its first showing
  SDL_Window* tied_to = nullptr;  // the full screen a dialog is kept above
  Presenter presenter;

  ~Window() {
    if (sdl) SDL_DestroyWindow(sdl);
  }
};

namespace {

void set_icon(SDL_Window* window, const toolkit::Picture& picture) {
  std::vector<std::uint32_t> argb = toolkit::render::to_argb(picture);
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), picture.width, picture.height, 32,
                                                         picture.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace

WindowMirror::WindowMirror(toolkit::Application& app, const Display& display)
    : app_(app), bounds_(display.bounds()), scale_(display.scale()), scale_known_(display.scale_known()) {
  translation_.display = bounds_;
  translation_.scale = scale_;
  translation_.window = [this](Uint32 id) -> const WindowFacts* {
    const Window* w = window_of_sdl(id);
    return w ? &w->facts : nullptr;
  };
}

WindowMirror::~WindowMirror() = default;

WindowMirror::Window* WindowMirror::window_of(toolkit::ScreenId screen) const {
  for (const auto& w : windows_)
    if (w->screen == screen) return w.get();
  return nullptr;
}

WindowMirror::Window* WindowMirror::window_of_sdl(Uint32 window_id) const {
  for (const auto& w : windows_)
    if (w->id == window_id) return w.get();
  return nullptr;
}

std::int64_t WindowMirror::since_focus_moved() const { return std::int64_t(SDL_GetTicks64() - focus_moved_at_); }

// --- what the application tells -------------------------------------------------

void WindowMirror::created(const toolkit::Screen& s) {
  if (!error_.empty()) return;
  auto w = std::make_unique<Window>();
  w->screen = s.id();
  w->style = s.style();
  w->facts.screen = s.id();
  const bool dialog = s.style() == toolkit::WindowStyle::dialog;
  Uint32 flags = SDL_WINDOW_HIDDEN;
  int x, y, width, height;
  if (!dialog) {
    // Borderless over the display rather than a full-screen mode: the same
    // with or without a window manager, and the desktop keeps its mode.
    flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR;
    x = bounds_.x, y = bounds_.y, width = bounds_.w, height = bounds_.h;
  } else {
    const toolkit::PixelRect size = toolkit::to_pixels(toolkit::Rect{0, 0, s.area().width, s.area().height}, scale_);
    const SDL_Point at = dialog_place(s);
    x = at.x, y = at.y, width = std::max(1, size.width()), height = std::max(1, size.height());
    // A plain window, not the dialog type: some window managers take a
    // dialog as belonging to all our windows and restack the full screens
    // beneath it in an order of their own. Kept above them instead, as the
    // game's model has it, so a focused full screen never hides it.
    flags |= SDL_WINDOW_ALWAYS_ON_TOP;
  }
  w->sdl = SDL_CreateWindow(s.title().c_str(), x, y, width, height, flags);
  if (!w->sdl) {
    error_ = "cannot create the window of " + s.name() + ": " + SDL_GetError();
    return;
  }
  w->id = SDL_GetWindowID(w->sdl);
  if (dialog) ask_for_close_button_only(w->sdl);
#ifdef _WIN32
  if (!dialog) win32::make_tool_window(w->sdl);  // full screens out of Alt+Tab too
#endif
  if (!scale_known_) {
    scale_ = scale_from_window(w->sdl, bounds_);
    translation_.scale = scale_;
    scale_known_ = true;
    if (dialog && scale_ != 1) {  // a full screen's size needs no scale
      const toolkit::PixelRect scaled =
          toolkit::to_pixels(toolkit::Rect{0, 0, s.area().width, s.area().height}, scale_);
      const SDL_Point at = dialog_place(s);
      SDL_SetWindowSize(w->sdl, std::max(1, scaled.width()), std::max(1, scaled.height()));
      SDL_SetWindowPosition(w->sdl, at.x, at.y);
    }
  }
  if (!s.icon.empty() && app_.pictures())
    if (toolkit::PicturePtr picture = app_.pictures()(s.icon)) set_icon(w->sdl, *picture);
  windows_.push_back(std::move(w));
}

void WindowMirror::shown(toolkit::ScreenId screen) {
  Window* w = window_of(screen);
  if (!w) return;
  SDL_ShowWindow(w->sdl);
  w->facts.shown = true;
  place_dialog(*w);
  if (toolkit::Screen* s = app_.find(screen)) s->invalidate_all();
}

void WindowMirror::hidden(toolkit::ScreenId screen) {
  Window* w = window_of(screen);
  if (!w) return;
  SDL_HideWindow(w->sdl);
  w->facts.shown = false;
}

void WindowMirror::restacked(const std::vector<toolkit::ScreenId>& front_to_back) {
  if (adopt_next_stacking_) {
    adopt_next_stacking_ = false;  // already so on the display
  } else {
    const std::vector<toolkit::ScreenId> raise = windows_to_raise(stacked_, front_to_back);
    for (toolkit::ScreenId id : raise)
      if (Window* w = window_of(id)) SDL_RaiseWindow(w->sdl);
    if (!raise.empty()) refocus_ = true;
  }
  stacked_ = front_to_back;
  tie_dialogs_to_front();
}

void WindowMirror::focused(toolkit::ScreenId screen) { keys_to_ = screen; }

void WindowMirror::destroyed(toolkit::ScreenId screen) {
  std::erase_if(windows_, [screen](const auto& w) { return w->screen == screen; });
  std::erase(stacked_, screen);
  if (focused_ == screen) focused_ = 0;
}

void WindowMirror::settled() {
  if (error_.empty() && (keys_to_ != focused_ || refocus_)) give_focus(keys_to_);
  refocus_ = false;
  adopt_next_stacking_ = false;
}

// --- placing and stacking -----------------------------------------------------------

// Where a dialog's inner area goes, in display pixels.
SDL_Point WindowMirror::dialog_place(const toolkit::Screen& s) const {
  return {bounds_.x + toolkit::pixel_edge(s.area().left, scale_),
          bounds_.y + toolkit::pixel_edge(s.area().top, scale_)};
}

// A window manager puts the frame, not the inner area, at the place asked
// for at creation; once the frame is known, move the inner area to its place.
// Done once: a dialog the player moved stays where it was put.
void WindowMirror::place_dialog(Window& w) {
  if (w.placed || w.style != toolkit::WindowStyle::dialog) return;
  w.placed = true;
  w.facts.follows_moves = true;
  const toolkit::Screen* s = app_.find(w.screen);
  if (!s) return;
  SDL_PumpEvents();
  const SDL_Point want = dialog_place(*s);
  int x = 0, y = 0;
  SDL_GetWindowPosition(w.sdl, &x, &y);
  if (x != want.x || y != want.y) SDL_SetWindowPosition(w.sdl, want.x, want.y);
}

// A window manager may lift a focused borderless full screen above every
// other window (openbox does); one that knows the dialog belongs to the
// screen in front keeps it above that screen.
void WindowMirror::tie_dialogs_to_front() {
  Window* front = nullptr;
  for (toolkit::ScreenId id : stacked_)
    if (Window* w = window_of(id); w && w->style == toolkit::WindowStyle::full_screen) {
      front = w;
      break;
    }
  if (!front) return;
  for (auto& w : windows_)
    if (w->facts.shown && w->style == toolkit::WindowStyle::dialog && w->tied_to != front->sdl) {
      SDL_SetWindowModalFor(w->sdl, front->sdl);
      w->tied_to = front->sdl;
    }
}

// --- focus --------------------------------------------------------------------

// The keys' screen need not be the one in front: the room takes them back
// from the computer while an error box stays open above it.
void WindowMirror::give_focus(toolkit::ScreenId screen) {
  focused_ = screen;
  Window* w = window_of(screen);
  if (!w || !w->facts.shown) return;
  // Without a window manager raising gives no focus; ask for it outright.
  SDL_SetWindowInputFocus(w->sdl);
  focus_moved_at_ = SDL_GetTicks64();
}

std::optional<toolkit::Event> WindowMirror::focus_gained(Uint32 window_id, std::int64_t time) {
  Window* w = window_of_sdl(window_id);
  if (!w) return std::nullopt;
  switch (answer_focus_gained(w->facts.shown, w->screen == keys_to_, since_focus_moved())) {
    case FocusAnswer::take_back:
      give_focus(keys_to_);
      return std::nullopt;
    case FocusAnswer::follow:
      // The player, through the window manager, brought the window forward;
      // it is already in front on the display and has the keys.
      adopt_next_stacking_ = true;
      focused_ = w->screen;
      return toolkit::Event{.kind = toolkit::Event::Kind::focus_gained, .time = time, .screen = w->screen};
    case FocusAnswer::ignore:
      break;
  }
  return std::nullopt;
}

std::optional<toolkit::Event> WindowMirror::focus_lost(Uint32 window_id, std::int64_t time) {
  Window* w = window_of_sdl(window_id);
  if (!w) return std::nullopt;
  if (answer_focus_lost(w->facts.shown, w->screen == keys_to_, since_focus_moved()) == FocusAnswer::take_back)
    SDL_SetWindowInputFocus(w->sdl);
  return toolkit::Event{.kind = toolkit::Event::Kind::focus_lost, .time = time, .screen = w->screen};
}

// --- drawing ------------------------------------------------------------------

void WindowMirror::draw_all(toolkit::render::TextEngine& text) {
  for (auto& w : windows_) {
    if (!w->facts.shown || !error_.empty()) continue;
    toolkit::Screen* s = app_.find(w->screen);
    if (s && s->needs_redraw()) w->presenter.present(w->sdl, *s, scale_, text, error_);
  }
}

void WindowMirror::redraw(Uint32 window_id) {
  if (Window* w = window_of_sdl(window_id))
    if (toolkit::Screen* s = app_.find(w->screen)) s->invalidate_all();
}

}  // namespace platform::sdl
