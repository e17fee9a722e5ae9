#include "window_mirror.h"

#include <SDL.h>

#include <algorithm>
#include <climits>

#include "dialog_frame.h"
#include "display.h"
#include "toolkit/render/argb.h"
#include "window_decisions.h"
#include "x11_hints.h"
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
  bool framed = false;            // the window manager has told where it put the dialog
  SDL_Point asked{INT_MIN, INT_MIN};  // the last place asked for past a frame of unknown size
  bool asked_full_screen = false;  // since it last came in front: a manager may refuse, and asking again loops
  bool tie_by_group = false;      // a dialog the player can minimize: tied so it goes alone
  bool activate = true;           // coming forward with the keys, asks the manager to activate it
  bool put_away = false;          // minimized by the player; back when its screen comes in front
  SDL_Window* tied_to = nullptr;  // the full screen a dialog is kept above
  Presenter presenter;

  // By the player, through the window manager; SDL knows before the game
  // hears of it.
  bool minimized() const { return put_away || (SDL_GetWindowFlags(sdl) & SDL_WINDOW_MINIMIZED) != 0; }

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
    : app_(app), bounds_(display.bounds()), fit_(display.fit()), window_flags_(display.window_flags()) {
  translation_.display = bounds_;
  translation_.fit = fit_;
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
  Uint32 flags = SDL_WINDOW_HIDDEN | window_flags_;
  int x, y, width, height;
  if (!dialog) {
    // Borderless over the display rather than a full-screen mode: the same
    // with or without a window manager, and the desktop keeps its mode.
    flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR;
    x = bounds_.x, y = bounds_.y, width = bounds_.w, height = bounds_.h;
  } else {
    const toolkit::PixelRect size =
        toolkit::to_pixels(toolkit::Rect{0, 0, s.area().width, s.area().height}, fit_.scale);
    const SDL_Point at = dialog_place(s);
    x = at.x, y = at.y, width = std::max(1, size.width()), height = std::max(1, size.height());
    // Not always on top: above the game's screens only, never above other
    // programs. The manager keeps it above them by its tie (see tie_dialog).
  }
  w->sdl = SDL_CreateWindow(s.title().c_str(), x, y, width, height, flags);
  if (!w->sdl) {
    error_ = "cannot create the window of " + s.name() + ": " + SDL_GetError();
    return;
  }
  w->id = SDL_GetWindowID(w->sdl);
  give_title_to_older_managers(w->sdl, s.title().c_str());
  if (dialog) {
    ask_for_close_button_only(w->sdl);
    const std::string manager = window_manager_name(w->sdl);
    w->tie_by_group = dialog_tie(manager) == DialogTie::group;
    w->activate = dialog_focus(manager) == DialogFocus::activate;
  }
#ifdef _WIN32
  if (!dialog) win32::make_tool_window(w->sdl);  // full screens out of Alt+Tab too
#endif
  // A dialog is never shrunk: it fits, and its message stays legible.
  w->facts.fit = dialog ? toolkit::render::whole_scale(fit_.scale) : fit_;
  if (!s.icon.empty() && app_.pictures())
    if (toolkit::PicturePtr picture = app_.pictures()(s.icon)) set_icon(w->sdl, *picture);
  windows_.push_back(std::move(w));
}

void WindowMirror::shown(toolkit::ScreenId screen) {
  Window* w = window_of(screen);
  if (!w) return;
  const bool cover = full_screen_state_ && w->style == toolkit::WindowStyle::full_screen;
  const FullScreenAsk ask = full_screen_ask(window_manager_name(w->sdl));
  if (cover && ask == FullScreenAsk::before_map) ask_for_full_screen(w->sdl), w->asked_full_screen = true;
  // Tied before it maps: a manager that shows only what belongs to the full
  // screen over it (i3) never maps it otherwise, and SDL waits for the map.
  tie_dialogs_to_front();
  SDL_ShowWindow(w->sdl);
  if (cover && ask == FullScreenAsk::once_mapped) ask_for_full_screen(w->sdl), w->asked_full_screen = true;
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
    // Raised once the event is over, when it is known who takes the keys.
    to_raise_ = windows_to_raise(stacked_, front_to_back);
  }
  // The screen now in front takes the manager's one full screen back.
  const toolkit::ScreenId front = front_full_screen(front_to_back);
  if (Window* w = window_of(front); full_screen_state_ && w && front != front_full_screen(stacked_))
    ask_for_full_screen(w->sdl), w->asked_full_screen = true;
  for (toolkit::ScreenId id : stacked_)
    if (Window* w = window_of(id); w && id != front) w->asked_full_screen = false;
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
  // What the player minimized stays so until its screen comes in front (a
  // dialog: until it takes the keys, with the next message). Only the window
  // taking the keys is activated: activating another would bring back what
  // the manager is minimizing along with a screen just now (metacity).
  const toolkit::ScreenId front = front_full_screen(stacked_);
  for (toolkit::ScreenId id : to_raise_)
    if (Window* w = window_of(id); w && !(w->minimized() && id != front))
      bring_back(*w), raise_window(w->sdl, id == keys_to_ && w->activate);
  if (!to_raise_.empty()) refocus_ = true;
  to_raise_.clear();
  if (error_.empty() && (keys_to_ != focused_ || refocus_)) give_focus(keys_to_);
  refocus_ = false;
  adopt_next_stacking_ = false;
}

// --- placing and stacking -----------------------------------------------------------

// Where a dialog's inner area goes, in display pixels.
SDL_Point WindowMirror::dialog_place(const toolkit::Screen& s) const {
  return {bounds_.x + fit_.pixel_x(s.area().left), bounds_.y + fit_.pixel_y(s.area().top)};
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

// A manager that puts the frame where we asked for the inner area: once it
// says where the inner area went, move it to its place. SDL allows for the
// frame where the manager tells its extents; where not (twm), undo the
// offset seen. True when the dialog was moved again.
bool WindowMirror::place_inner_area(Window& w, int x, int y) {
  const toolkit::Screen* s = app_.find(w.screen);
  if (!s) return false;
  const SDL_Point want = dialog_place(*s);
  if (x == want.x && y == want.y) return false;
  int top = 0, left = 0;
  if (SDL_GetWindowBordersSize(w.sdl, &top, &left, nullptr, nullptr) == 0 && (top || left))
    SDL_SetWindowPosition(w.sdl, want.x, want.y);
  else
    move_past_the_frame(w, want, x, y);
  return true;
}

// Puts the inner area at want under a manager that tells no frame size: by
// the offset each request landed at (SDL waits for the manager's answer and
// reads it back). A few tries; a manager may refuse.
void WindowMirror::move_past_the_frame(Window& w, SDL_Point want, int x, int y) {
  SDL_Point asked = w.asked.x == INT_MIN ? want : w.asked;
  for (int tries = 0; tries < 3 && (x != want.x || y != want.y); ++tries) {
    asked = {asked.x + want.x - x, asked.y + want.y - y};
    SDL_SetWindowPosition(w.sdl, asked.x, asked.y);
    SDL_GetWindowPosition(w.sdl, &x, &y);
  }
  w.asked = asked;
}

// A manager that frames or floats a borderless window anyway: where it has a
// full-screen state, ask for it, for this and every full screen shown after;
// where not (twm), move the frame so the inner area is at the corner.
void WindowMirror::cover_the_display(Window& w, int x, int y) {
  if (manager_supports(w.sdl, "_NET_WM_STATE_FULLSCREEN")) {
    full_screen_state_ = true;
    if (!w.asked_full_screen) ask_for_full_screen(w.sdl);
    w.asked_full_screen = true;
  } else {
    move_past_the_frame(w, {bounds_.x, bounds_.y}, x, y);
  }
}

// A screen the game shows is shown, whatever the window manager did to its
// window (minimized it, with or without the window it is transient for).
void WindowMirror::bring_back(Window& w) const {
  w.put_away = false;
  const Uint32 flags = SDL_GetWindowFlags(w.sdl);
  if (flags & SDL_WINDOW_MINIMIZED) {
    SDL_RestoreWindow(w.sdl);
    if (full_screen_state_ && w.style == toolkit::WindowStyle::full_screen) take_full_screen_anew(w.sdl);
  }
  else if (!(flags & SDL_WINDOW_SHOWN))
    SDL_ShowWindow(w.sdl);
}

toolkit::ScreenId WindowMirror::front_full_screen(const std::vector<toolkit::ScreenId>& front_to_back) const {
  for (toolkit::ScreenId id : front_to_back)
    if (const Window* w = window_of(id); w && w->style == toolkit::WindowStyle::full_screen) return id;
  return 0;
}

// A focused borderless full screen may be lifted above every window that
// does not belong to it (openbox, metacity), and a manager with full screens
// of its own shows over one only what is transient for it (i3): a dialog
// belongs to the full screen in front (see dialog_tie for how).
void WindowMirror::tie_dialogs_to_front() {
  const toolkit::ScreenId front_id = front_full_screen(stacked_);
  Window* front = window_of(front_id);
  if (!front) return;
  for (auto& w : windows_)
    // One the player minimized is tied anew as it comes back: a manager may
    // bring back the screen it is tied to along with it (icewm).
    if (w->style == toolkit::WindowStyle::dialog && w->tied_to != front->sdl && !w->minimized()) {
      if (w->tie_by_group)
        tie_to_group_of(w->sdl, front->sdl);
      else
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
  if (w->minimized()) {
    bring_back(*w);
    tie_dialogs_to_front();
    raise_window(w->sdl, w->activate);
  }
  // Without a window manager raising gives no focus; ask for it outright.
  give_keys(w->sdl);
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
  if (answer_focus_lost(w->facts.shown, w->screen == keys_to_, since_focus_moved(), focus_holder(w->sdl)) ==
      FocusAnswer::take_back)
    give_keys(w->sdl);
  return toolkit::Event{.kind = toolkit::Event::Kind::focus_lost, .time = time, .screen = w->screen};
}

std::optional<toolkit::Event> WindowMirror::moved(const SDL_Event& e, std::int64_t time) {
  Window* w = window_of_sdl(e.window.windowID);
  if (!w) return std::nullopt;
  const int x = e.window.data1, y = e.window.data2;
  // Only the screen in front: a manager with one full screen at a time (i3)
  // moves the others aside, and asking for them would put them in front.
  if (w->style == toolkit::WindowStyle::full_screen && w->screen == front_full_screen(stacked_) &&
      (x != bounds_.x || y != bounds_.y))
    cover_the_display(*w, x, y);
  if (w->style == toolkit::WindowStyle::dialog && !w->framed) {
    w->framed = true;
    if (place_inner_area(*w, x, y)) return std::nullopt;  // the next move is the answer
  }
  return translate(e, translation_, time);
}

std::optional<toolkit::Event> WindowMirror::minimized(Uint32 window_id, std::int64_t time) {
  Window* gone = window_of_sdl(window_id);
  if (!gone) return std::nullopt;
  gone->put_away = true;
  // A dialog tied to this screen as its transient goes with it: the manager
  // minimizes it too, a moment later (often after this event is read), or
  // leaves it behind the screen taking the keys. Raising it meanwhile would
  // bring both back (xfwm4).
  if (gone->style == toolkit::WindowStyle::full_screen)
    for (auto& w : windows_)
      if (w->style == toolkit::WindowStyle::dialog && !w->tie_by_group && w->tied_to == gone->sdl) w->put_away = true;
  focus_moved_at_ = 0;  // the manager handing the focus on now follows the player
  std::vector<StackedWindow> stack;
  for (toolkit::ScreenId id : stacked_)
    if (const Window* w = window_of(id))
      stack.push_back({id, w->style == toolkit::WindowStyle::full_screen,
                       w->minimized()});
  // The keys move as if the player had clicked the screen left in front.
  if (const toolkit::ScreenId next = keys_after_minimize(gone->screen, keys_to_, stack))
    return toolkit::Event{.kind = toolkit::Event::Kind::focus_gained, .time = time, .screen = next};
  return std::nullopt;
}

// --- drawing ------------------------------------------------------------------

void WindowMirror::draw_all(toolkit::render::TextEngine& text) {
  for (auto& w : windows_) {
    if (!w->facts.shown || !error_.empty()) continue;
    toolkit::Screen* s = app_.find(w->screen);
    if (s && s->needs_redraw()) w->presenter.present(w->sdl, *s, w->facts.fit, text, error_);
  }
}

void WindowMirror::redraw(Uint32 window_id) {
  if (Window* w = window_of_sdl(window_id))
    if (toolkit::Screen* s = app_.find(w->screen)) s->invalidate_all();
}

}  // namespace platform::sdl
