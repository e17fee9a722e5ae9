#include "window_mirror.h"

#include <algorithm>
#include <limits>

#include "window_decisions.h"

namespace platform::sdl {

using toolkit::WindowStyle;

struct WindowMirror::Window {
  toolkit::ScreenId screen = 0;
  WindowStyle style = WindowStyle::full_screen;
  NativeId native = 0;
  WindowFacts facts;
  bool placed = false;             // a dialog sits where it should since its first showing
  bool awaits_manager = false;     // a manager framed the dialog and has yet to say where it put it
  std::optional<Place> asked;      // the last place asked for past a frame of unknown size
  bool asked_full_screen = false;  // since it last came in front: a manager may refuse, and asking again loops
  bool put_away = false;           // minimized by the player; back when its screen comes in front
  NativeId tied_to = 0;            // the full screen a dialog is kept above
  bool follows_moves = false;      // a dialog placed where the game wants it: later moves are the player's
};

WindowMirror::WindowMirror(toolkit::Application& app, NativeWindows& native, DisplayFacts display)
    : app_(app), native_(native), bounds_(display.bounds), fit_(display.fit), scale_known_(display.scale_known) {
  translation_.window = [this](Uint32 id) -> const WindowFacts* {
    const Window* w = window_of_native(id);
    return w ? &w->facts : nullptr;
  };
}

WindowMirror::~WindowMirror() {
  for (const auto& w : windows_) native_.destroy(w->native);
}

WindowMirror::Window* WindowMirror::window_of(toolkit::ScreenId screen) const {
  for (const auto& w : windows_)
    if (w->screen == screen) return w.get();
  return nullptr;
}

WindowMirror::Window* WindowMirror::window_of_native(NativeId window) const {
  for (const auto& w : windows_)
    if (w->native == window) return w.get();
  return nullptr;
}

// The game's clock, or a window event heard since that the game did not hear.
std::int64_t WindowMirror::now() const { return std::max(app_.now(), heard_at_); }

std::int64_t WindowMirror::since_focus_moved() const {
  return focus_moved_at_ ? now() - *focus_moved_at_ : std::numeric_limits<std::int64_t>::max();
}

// By the player, through the window manager; the window system knows before
// the game hears of it.
bool WindowMirror::minimized(const Window& w) { return w.put_away || native_.minimized(w.native); }

// Coming forward with the keys, a window asks the manager to activate it,
// but for a dialog under a manager that would give up its full screen.
bool WindowMirror::activates(const Window& w) const {
  return w.style != WindowStyle::dialog || native_.manager().dialog_focus == DialogFocus::activate;
}

// --- what the application tells -------------------------------------------------

void WindowMirror::created(const toolkit::Screen& s) {
  if (!error_.empty()) return;
  auto w = std::make_unique<Window>();
  w->screen = s.id();
  w->style = s.style();
  w->facts.screen = s.id();
  const bool dialog = s.style() == WindowStyle::dialog;
  auto size = [&s](int scale) {
    const toolkit::PixelRect r = toolkit::to_pixels(toolkit::Rect{0, 0, s.area().width, s.area().height}, scale);
    return Place{std::max(1, r.width()), std::max(1, r.height())};
  };
  NewWindow wanted{.title = s.title(), .dialog = dialog};
  const Place inner = size(fit_.scale);
  wanted.at = dialog ? dialog_place(s) : Place{bounds_.x, bounds_.y};
  wanted.width = dialog ? inner.x : bounds_.w;
  wanted.height = dialog ? inner.y : bounds_.h;
  toolkit::PicturePtr icon = !s.icon.empty() && app_.pictures() ? app_.pictures()(s.icon) : nullptr;
  wanted.icon = icon.get();
  std::string why;
  w->native = native_.create(wanted, why);
  if (!w->native) {
    error_ = "cannot create the window of " + s.name() + ": " + why;
    return;
  }
  if (!scale_known_) {
    // A display too small for the game keeps it shrunk, whatever its dots per inch.
    if (!fit_.shrunk()) fit_ = toolkit::render::whole_scale(std::max(1, native_.scale_of(w->native)));
    scale_known_ = true;
    if (dialog && fit_.scale != 1) {  // a full screen's size needs no scale
      const Place scaled = size(fit_.scale);
      native_.resize(w->native, scaled.x, scaled.y);
      native_.place(w->native, dialog_place(s));
    }
  }
  // A dialog is never shrunk: it fits, and its message stays legible.
  w->facts.fit = dialog ? toolkit::render::whole_scale(fit_.scale) : fit_;
  windows_.push_back(std::move(w));
}

void WindowMirror::shown(toolkit::ScreenId screen) {
  Window* w = window_of(screen);
  if (!w) return;
  const bool cover = full_screen_state_ && w->style == WindowStyle::full_screen;
  const FullScreenAsk ask = native_.manager().full_screen_ask;
  if (cover && ask == FullScreenAsk::before_map) native_.ask_for_full_screen(w->native), w->asked_full_screen = true;
  // Tied before it maps: a manager that shows only what belongs to the full
  // screen over it never maps it otherwise, and SDL waits for the map.
  tie_dialogs_to_front();
  native_.show(w->native);
  if (cover && ask == FullScreenAsk::once_mapped) native_.ask_for_full_screen(w->native), w->asked_full_screen = true;
  w->facts.shown = true;
  place_dialog(*w);
  if (toolkit::Screen* s = app_.find(screen)) s->invalidate_all();
}

void WindowMirror::hidden(toolkit::ScreenId screen) {
  Window* w = window_of(screen);
  if (!w) return;
  native_.hide(w->native);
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
    native_.ask_for_full_screen(w->native), w->asked_full_screen = true;
  for (toolkit::ScreenId id : stacked_)
    if (Window* w = window_of(id); w && id != front) w->asked_full_screen = false;
  stacked_ = front_to_back;
  tie_dialogs_to_front();
}

void WindowMirror::focused(toolkit::ScreenId screen) { keys_to_ = screen; }

// Raised with whatever the game has in front of it, though its stacking did
// not change: the player's click may have raised another window over it, and
// on Windows nothing ties a box to its screen.
void WindowMirror::brought_forward(toolkit::ScreenId screen) {
  const auto at = std::find(stacked_.begin(), stacked_.end(), screen);
  if (at == stacked_.end()) return;
  const std::size_t front = std::max(std::size_t(at - stacked_.begin()) + 1, to_raise_.size());
  to_raise_.assign(stacked_.rend() - std::ptrdiff_t(front), stacked_.rend());
}

void WindowMirror::destroyed(toolkit::ScreenId screen) {
  if (Window* w = window_of(screen)) native_.destroy(w->native);
  std::erase_if(windows_, [screen](const auto& w) { return w->screen == screen; });
  std::erase(stacked_, screen);
  if (focused_ == screen) focused_ = 0;
}

void WindowMirror::settled() {
  // What the player minimized stays so until its screen comes in front (a
  // dialog: until it takes the keys, with the next message). Only the window
  // taking the keys is activated: activating another would bring back what
  // the manager is minimizing along with a screen just now.
  const toolkit::ScreenId front = front_full_screen(stacked_);
  for (toolkit::ScreenId id : to_raise_)
    if (Window* w = window_of(id); w && !(minimized(*w) && id != front))
      bring_back(*w), native_.raise(w->native, id == keys_to_ && activates(*w));
  if (!to_raise_.empty()) refocus_ = true;
  to_raise_.clear();
  if (error_.empty() && (keys_to_ != focused_ || refocus_)) give_focus(keys_to_);
  refocus_ = false;
  adopt_next_stacking_ = false;
}

// --- placing and stacking -----------------------------------------------------------

// Where a dialog's inner area goes, in display pixels.
Place WindowMirror::dialog_place(const toolkit::Screen& s) const {
  return {bounds_.x + fit_.pixel_x(s.area().left), bounds_.y + fit_.pixel_y(s.area().top)};
}

// A window manager puts the frame, not the inner area, at the place asked
// for at creation; once the frame is known, move the inner area to its place.
// Done once: a dialog the player moved stays where it was put. Only a manager
// that framed the dialog places it: with none, and on Windows, whose frame is
// the window's own, every move is the player's or another program's.
void WindowMirror::place_dialog(Window& w) {
  if (w.placed || w.style != WindowStyle::dialog) return;
  w.placed = true;
  w.follows_moves = true;
  w.awaits_manager = native_.framed_by_manager(w.native);
  const toolkit::Screen* s = app_.find(w.screen);
  if (!s) return;
  const Place want = dialog_place(*s);
  if (native_.where(w.native) != want) native_.place(w.native, want);
}

// A manager that puts the frame where we asked for the inner area: once it
// says where the inner area went, move it to its place. Where the manager
// tells its frame's extents the place asked for is the inner area's; where
// not (twm), undo the offset seen. True when the dialog was moved again.
bool WindowMirror::place_inner_area(Window& w, Place at) {
  const toolkit::Screen* s = app_.find(w.screen);
  if (!s) return false;
  const Place want = dialog_place(*s);
  if (at == want) return false;
  if (native_.frame_extents_told(w.native))
    native_.place(w.native, want);
  else
    move_past_the_frame(w, want, at);
  return true;
}

// Puts the inner area at want under a manager that tells no frame size: by
// the offset each request landed at. A few tries; a manager may refuse.
void WindowMirror::move_past_the_frame(Window& w, Place want, Place at) {
  Place asked = w.asked.value_or(want);
  for (int tries = 0; tries < 3 && at != want; ++tries) {
    asked = {asked.x + want.x - at.x, asked.y + want.y - at.y};
    native_.place(w.native, asked);
    at = native_.where(w.native);
  }
  w.asked = asked;
}

// A manager that frames or floats a borderless window anyway: where it has a
// full-screen state, ask for it, for this and every full screen shown after;
// where not (twm), move the frame so the inner area is at the corner.
void WindowMirror::cover_the_display(Window& w, Place at) {
  if (native_.manager().full_screen_state) {
    full_screen_state_ = true;
    if (!w.asked_full_screen) native_.ask_for_full_screen(w.native);
    w.asked_full_screen = true;
  } else {
    move_past_the_frame(w, {bounds_.x, bounds_.y}, at);
  }
}

// A screen the game shows is shown, whatever the window manager did to its
// window (minimized it, with or without the window it is transient for).
void WindowMirror::bring_back(Window& w) {
  w.put_away = false;
  if (native_.minimized(w.native)) {
    native_.restore(w.native);
    if (full_screen_state_ && w.style == WindowStyle::full_screen) native_.take_full_screen_anew(w.native);
  } else {
    native_.show(w.native);
  }
}

toolkit::ScreenId WindowMirror::front_full_screen(const std::vector<toolkit::ScreenId>& front_to_back) const {
  for (toolkit::ScreenId id : front_to_back)
    if (const Window* w = window_of(id); w && w->style == WindowStyle::full_screen) return id;
  return 0;
}

// A focused borderless full screen may be lifted above every window that
// does not belong to it, and a manager with full screens of its own shows
// over one only what is transient for it: a dialog belongs to the full screen
// in front, tied as the manager's ways say.
void WindowMirror::tie_dialogs_to_front() {
  const Window* front = window_of(front_full_screen(stacked_));
  if (!front) return;
  for (auto& w : windows_)
    // One the player minimized is tied anew as it comes back: a manager may
    // bring back the screen it is tied to along with it.
    if (w->style == WindowStyle::dialog && w->tied_to != front->native && !minimized(*w)) {
      native_.tie(w->native, front->native, native_.manager().tie);
      w->tied_to = front->native;
    }
}

// --- focus --------------------------------------------------------------------

// The keys' screen need not be the one in front: the room takes them back
// from the computer while an error box stays open above it.
void WindowMirror::give_focus(toolkit::ScreenId screen) {
  focused_ = screen;
  Window* w = window_of(screen);
  if (!w || !w->facts.shown) return;
  if (minimized(*w)) {
    bring_back(*w);
    tie_dialogs_to_front();
    native_.raise(w->native, activates(*w));
  }
  native_.give_keys(w->native);
  focus_moved_at_ = now();
}

std::optional<toolkit::Event> WindowMirror::heard(const SDL_WindowEvent& e, std::int64_t time) {
  Window* w = window_of_native(e.windowID);
  if (!w) return std::nullopt;
  heard_at_ = std::max(heard_at_, time);
  if (e.event == SDL_WINDOWEVENT_SIZE_CHANGED) resized(*w, {e.data1, e.data2});
  if (redraw_after(SDL_WindowEventID(e.event))) {
    if (toolkit::Screen* s = app_.find(w->screen)) s->invalidate_all();
    return std::nullopt;
  }
  switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return focus_gained(*w, time);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return focus_lost(*w, time);
    case SDL_WINDOWEVENT_MOVED:
      return moved(*w, {e.data1, e.data2}, time);
    case SDL_WINDOWEVENT_MINIMIZED:
      return went_minimized(*w, time);
    case SDL_WINDOWEVENT_CLOSE:
      return toolkit::Event{.kind = toolkit::Event::Kind::close_request, .time = time, .screen = w->screen};
    default:
      return std::nullopt;
  }
}

std::optional<toolkit::Event> WindowMirror::focus_gained(Window& w, std::int64_t time) {
  switch (answer_focus_gained(w.facts.shown, w.screen == keys_to_, since_focus_moved())) {
    case FocusAnswer::take_back:
      give_focus(keys_to_);
      return std::nullopt;
    case FocusAnswer::follow:
      // The player, through the window manager, brought the window forward;
      // it is already in front on the display and has the keys.
      adopt_next_stacking_ = true;
      focused_ = w.screen;
      return toolkit::Event{.kind = toolkit::Event::Kind::focus_gained, .time = time, .screen = w.screen};
    case FocusAnswer::ignore:
      break;
  }
  return std::nullopt;
}

std::optional<toolkit::Event> WindowMirror::focus_lost(Window& w, std::int64_t time) {
  if (answer_focus_lost(w.facts.shown, w.screen == keys_to_, since_focus_moved(), native_.focus_holder(w.native)) ==
      FocusAnswer::take_back)
    native_.give_keys(w.native);
  return toolkit::Event{.kind = toolkit::Event::Kind::focus_lost, .time = time, .screen = w.screen};
}

// The window manager put a window at a place (its inner area).
std::optional<toolkit::Event> WindowMirror::moved(Window& w, Place at, std::int64_t time) {
  // Only the screen in front: a manager with one full screen at a time moves
  // the others aside, and asking for them would put them in front.
  if (w.style == WindowStyle::full_screen && w.screen == front_full_screen(stacked_) &&
      at != Place{bounds_.x, bounds_.y})
    cover_the_display(w, at);
  if (w.style == WindowStyle::dialog && w.awaits_manager) {
    w.awaits_manager = false;
    if (place_inner_area(w, at)) return std::nullopt;  // the next move is the answer
  }
  if (!w.follows_moves) return std::nullopt;
  return toolkit::Event{.kind = toolkit::Event::Kind::moved,
                        .time = time,
                        .screen = w.screen,
                        .x = double(float(fit_.twips_x(at.x - bounds_.x))),
                        .y = double(float(fit_.twips_y(at.y - bounds_.y)))};
}

// A compositor that sizes every window itself tiled the full screen in front.
void WindowMirror::resized(Window& w, Place size) {
  if (native_.manager().places_every_window && w.style == WindowStyle::full_screen &&
      w.screen == front_full_screen(stacked_) && (size.x < bounds_.w || size.y < bounds_.h))
    cover_the_display(w, {bounds_.x, bounds_.y});
}

// The player minimized a window through the window manager.
std::optional<toolkit::Event> WindowMirror::went_minimized(Window& gone, std::int64_t time) {
  gone.put_away = true;
  // A dialog tied to this screen as its transient goes with it: the manager
  // minimizes it too, a moment later (often after this event is read), or
  // leaves it behind the screen taking the keys. Raising it meanwhile would
  // bring both back.
  if (gone.style == WindowStyle::full_screen)
    for (auto& w : windows_)
      if (w->style == WindowStyle::dialog && native_.manager().tie != DialogTie::group && w->tied_to == gone.native)
        w->put_away = true;
  focus_moved_at_.reset();  // the manager handing the focus on now follows the player
  std::vector<StackedWindow> stack;
  for (toolkit::ScreenId id : stacked_)
    if (const Window* w = window_of(id)) stack.push_back({id, w->style == WindowStyle::full_screen, minimized(*w)});
  // The keys move as if the player had clicked the screen left in front.
  if (const toolkit::ScreenId next = keys_after_minimize(gone.screen, keys_to_, stack))
    return toolkit::Event{.kind = toolkit::Event::Kind::focus_gained, .time = time, .screen = next};
  return std::nullopt;
}

// --- drawing ------------------------------------------------------------------

void WindowMirror::draw_all(toolkit::render::TextEngine& text) {
  for (auto& w : windows_) {
    if (!w->facts.shown || !error_.empty()) continue;
    toolkit::Screen* s = app_.find(w->screen);
    if (s && s->needs_redraw()) native_.draw(w->native, *s, w->facts.fit, text, error_);
  }
}

}  // namespace platform::sdl
