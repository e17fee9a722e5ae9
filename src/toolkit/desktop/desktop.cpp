/*
 * Turns input at display pixels into events for the application, and what the application reports
 * about its windows into pixels to draw anew. Input goes through hit() or the held capture to
 * send(), which runs the event to its end. The callbacks from created() to settled() may run
 * before send() returns and change windows_, so a Window pointer taken before a send must not be
 * used after it. Rectangles gather in damage_ until take_damage() hands them over with those of
 * the screens.
 */
#include "desktop.h"

#include <algorithm>

namespace toolkit::desktop {

using Kind = Event::Kind;

namespace {
bool inside(const PixelRect& r, int x, int y) { return x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1; }
}  // namespace

Desktop::Desktop(Application& app, int scale) : app_(app), scale_(scale) {
  damage_.push_back(bounds());
  // Comes last because the application calls created(), shown() and the rest for existing screens
  // before observe() returns, and they need scale_ and the lists ready.
  app_.observe(this);
}

// Stops the callbacks before the object goes, so the application must outlive the desktop.
Desktop::~Desktop() { app_.observe(nullptr); }

Desktop::Window* Desktop::window(ScreenId id) {
  for (Window& w : windows_)
    if (w.id == id) return &w;
  return nullptr;
}

const Desktop::Window* Desktop::window(ScreenId id) const { return const_cast<Desktop*>(this)->window(id); }

// A dialog's inner area goes where its screen says, its frame kept on the
// display; a full screen covers the display.
FrameGeometry Desktop::place(const Screen& screen) const {
  const PixelRect display = bounds();
  if (screen.style() == WindowStyle::full_screen) return {display, {}, {}, display};
  const Rect& a = screen.area();
  const PixelRect size = to_pixels(Rect{0, 0, a.width, a.height}, scale_);
  const int x = pixel_edge(a.left, scale_), y = pixel_edge(a.top, scale_);
  FrameGeometry f = frame_around(x, y, size.width(), size.height(), scale_);
  // The shift that brings the frame back: at scale 1, a right edge at 830 on the 800 pixel display
  // gives -30. A frame wider than the display keeps its left edge at 0, because the outer max
  // wins.
  const int dx = std::max(display.x0 - f.outer.x0, std::min(0, display.x1 - f.outer.x1));
  const int dy = std::max(display.y0 - f.outer.y0, std::min(0, display.y1 - f.outer.y1));
  if (dx || dy) f = frame_around(x + dx, y + dy, size.width(), size.height(), scale_);
  return f;
}

std::optional<FrameGeometry> Desktop::frame_of(ScreenId screen) const {
  const Window* w = window(screen);
  if (!w || !w->shown || !w->dialog) return std::nullopt;
  return w->drawn;
}

// --- input --------------------------------------------------------------------

void Desktop::send(Event event) { app_.dispatch(event); }

// A screen hears the pointer in its own twips, at the pixel's centre.
void Desktop::pointer_to(const Window& w, Kind kind, int x, int y, std::int64_t time, int clicks) {
  // While a press is held the point can lie outside the window, so the coordinates may be negative
  // or past the inner area.
  send({.kind = kind,
        .time = time,
        .screen = w.id,
        .x = pixel_centre(x - w.drawn.inner.x0, scale_),
        .y = pixel_centre(y - w.drawn.inner.y0, scale_),
        .clicks = clicks});
}

Desktop::Hit Desktop::hit(int x, int y) const {
  for (ScreenId id : stacking_) {
    const Window* w = window(id);
    const Screen* s = app_.find(id);
    if (!w || !s) continue;
    if (const FramePart part = part_at(w->drawn, x, y); part != FramePart::none) return {s, part};
  }
  return {};
}

void Desktop::pointer_move(int x, int y, std::int64_t time) {
  if (!capture_) {
    const Hit h = hit(x, y);
    if (h.part == FramePart::inner) pointer_to(*window(h.screen->id()), Kind::pointer_move, x, y, time);
    return;
  }
  Window* w = window(capture_->screen);
  if (!w) return;
  switch (capture_->part) {
    case FramePart::inner:
      pointer_to(*w, Kind::pointer_move, x, y, time);  // even outside: the press holds the pointer
      break;
    case FramePart::title_bar:
      drag(x, y, time);
      break;
    case FramePart::close_button:
      // Only crossing the button's edge changes its look, so moves that stay on one side cost no
      // redraw.
      if (const bool over = inside(w->drawn.close, x, y); over != capture_->over_close) {
        capture_->over_close = over;
        damage_.push_back(w->drawn.close);
      }
      break;
    default:
      break;
  }
}

// The frame follows the pointer, never leaving the display; the game hears
// the inner area's new place in display twips.
void Desktop::drag(int x, int y, std::int64_t time) {
  const Window* w = window(capture_->screen);
  const PixelRect display = bounds(), from = capture_->outer_at_press;
  // The frame moves as far as the pointer has since the press: pressed at 110 with the frame at
  // 100, a pointer at 130 puts it at 120. For a frame larger than the display the inner max keeps
  // the upper bound from falling below the lower, which std::clamp does not allow.
  const int x0 =
      std::clamp(from.x0 + x - capture_->press_x, display.x0, std::max(display.x0, display.x1 - from.width()));
  const int y0 =
      std::clamp(from.y0 + y - capture_->press_y, display.y0, std::max(display.y0, display.y1 - from.height()));
  const int inner_x = x0 + (w->drawn.inner.x0 - w->drawn.outer.x0),
            inner_y = y0 + (w->drawn.inner.y0 - w->drawn.outer.y0);
  if (inner_x == w->drawn.inner.x0 && inner_y == w->drawn.inner.y0) return;
  // The window's record is not touched here: the event changes the screen's position, and
  // settled() then updates drawn and the damage.
  send({.kind = Kind::moved,
        .time = time,
        .screen = w->id,
        .x = double(inner_x) * twips_per_pixel / scale_,
        .y = double(inner_y) * twips_per_pixel / scale_});
}

void Desktop::pointer_down(int x, int y, std::int64_t time, int clicks) {
  if (capture_) return;  // another button while one is held
  const Hit h = hit(x, y);
  if (!h.screen) return;
  const ScreenId id = h.screen->id();
  // A press brings its window forward, as a window manager does.
  if (id != active_) send({.kind = Kind::focus_gained, .time = time, .screen = id});
  // Looked up after the send, which may have hidden or destroyed the window; for the same reason
  // the id was copied from h.screen beforehand.
  const Window* w = window(id);
  if (!w || !w->shown) return;
  // Set before the press is dispatched: if a handler destroys the screen, destroyed() clears the
  // capture, which would otherwise be left on a window that is gone.
  capture_ = Capture{.screen = id, .part = h.part, .press_x = x, .press_y = y, .outer_at_press = w->drawn.outer};
  switch (h.part) {
    case FramePart::inner: {
      const int n = clicks > 0 ? clicks : count_clicks(last_press_, time, id, x, y, scale_);
      last_press_ = {.time = time, .screen = id, .x = x, .y = y, .clicks = n};
      pointer_to(*w, Kind::pointer_down, x, y, time, n);
      return;
    }
    case FramePart::close_button:
      capture_->over_close = true;
      damage_.push_back(w->drawn.close);
      break;
    default:
      break;
  }
  // A press on the frame breaks the run, so the next one inside counts from 1 again.
  last_press_ = {};
}

void Desktop::pointer_up(int x, int y, std::int64_t time) {
  if (!capture_) return;
  const Capture c = *capture_;
  // Released before any event goes out, and even if the window is gone, so the next press can
  // capture again.
  capture_.reset();
  const Window* w = window(c.screen);
  if (!w) return;
  if (c.part == FramePart::inner) {
    pointer_to(*w, Kind::pointer_up, x, y, time);
  } else if (c.part == FramePart::close_button) {
    // Recorded first, as the close request may erase the window that w points to.
    damage_.push_back(w->drawn.close);
    // Only a press and a release both on the button close the window.
    if (inside(w->drawn.close, x, y)) send({.kind = Kind::close_request, .time = time, .screen = c.screen});
  }
}

void Desktop::key_down(int key, bool repeat, std::int64_t time) {
  send({.kind = Kind::key_down, .time = time, .screen = active_, .key = key, .repeat = repeat});
}

void Desktop::key_up(int key, std::int64_t time) {
  send({.kind = Kind::key_up, .time = time, .screen = active_, .key = key});
}

void Desktop::timers(std::int64_t time) { send({.kind = Kind::timers, .time = time}); }

// --- what is shown ----------------------------------------------------------------

std::vector<Layer> Desktop::layers() const {
  std::vector<Layer> out;
  for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it) {
    const Window* w = window(*it);
    const Screen* s = app_.find(*it);
    if (!w || !s || !w->shown) continue;
    const bool pressed =
        capture_ && capture_->screen == w->id && capture_->part == FramePart::close_button && capture_->over_close;
    out.push_back(
        {.screen = s, .framed = w->dialog, .frame = w->drawn, .active = w->id == active_, .close_pressed = pressed});
  }
  return out;
}

bool Desktop::needs_redraw() const {
  if (!damage_.empty()) return true;
  for (const Window& w : windows_)
    if (const Screen* s = app_.find(w.id); w.shown && s && s->needs_redraw()) return true;
  return false;
}

std::vector<PixelRect> Desktop::take_damage() {
  std::vector<PixelRect> out = std::move(damage_);
  damage_.clear();
  for (const Window& w : windows_) {
    Screen* s = app_.find(w.id);
    if (!w.shown || !s) continue;
    const Screen::Damage d = s->take_damage();
    const PixelRect& inner = w.drawn.inner;
    if (d.everywhere) out.push_back(inner);
    for (const Rect& r : d.rects) {
      const PixelRect p = to_pixels(r, scale_);
      // A screen's rectangle counts from its inner area: 10 to 20 across, with the inner area at
      // 100, becomes 110 to 120. The cut keeps it off the frame.
      out.push_back(PixelRect{p.x0 + inner.x0, p.y0 + inner.y0, p.x1 + inner.x0, p.y1 + inner.y0}.intersect(inner));
    }
  }
  const PixelRect display = bounds();
  for (PixelRect& r : out) r = r.intersect(display);
  std::erase_if(out, [](const PixelRect& r) { return r.empty(); });
  return out;
}

// --- what the application tells ---------------------------------------------------

void Desktop::created(const Screen& screen) {
  windows_.push_back({.id = screen.id(), .dialog = screen.style() == WindowStyle::dialog});
}

void Desktop::shown(ScreenId screen) {
  Window* w = window(screen);
  const Screen* s = app_.find(screen);
  if (!w || !s) return;
  w->shown = true;
  w->drawn = place(*s);
  damage_.push_back(w->drawn.outer);
}

void Desktop::hidden(ScreenId screen) {
  Window* w = window(screen);
  if (!w || !w->shown) return;
  w->shown = false;
  damage_.push_back(w->drawn.outer);
}

// A window that changed its place among the others is drawn anew wherever it is.
void Desktop::restacked(const std::vector<ScreenId>& front_to_back) {
  auto index = [](const std::vector<ScreenId>& order, ScreenId id) {
    return std::find(order.begin(), order.end(), id) - order.begin();
  };
  // An id missing from the old order gets that order's size as its index. From {5} to {5, 3},
  // screen 3 has index 1 in both and is skipped here, but shown() has already damaged its place.
  for (ScreenId id : front_to_back)
    if (index(stacking_, id) != index(front_to_back, id))
      if (const Window* w = window(id); w && w->shown) damage_.push_back(w->drawn.outer);
  stacking_ = front_to_back;
}

void Desktop::focused(ScreenId screen) {
  // Covers the title that loses the active colours and the one that gains them, so active_ may
  // change only afterwards. An id of 0 matches no window, as the application numbers screens from
  // 1.
  for (ScreenId id : {active_, screen})
    if (const Window* w = window(id); w && w->shown && w->dialog) damage_.push_back(w->drawn.title);
  active_ = screen;
}

void Desktop::destroyed(ScreenId screen) {
  // Needs the window's record for its last place, so it runs before the erase.
  hidden(screen);
  std::erase_if(windows_, [screen](const Window& w) { return w.id == screen; });
  std::erase(stacking_, screen);
  if (capture_ && capture_->screen == screen) capture_.reset();
  if (active_ == screen) active_ = 0;
  if (last_press_.screen == screen) last_press_ = {};
}

// A dialog the game or the player moved leaves its old place and takes the new one.
void Desktop::settled() {
  for (Window& w : windows_) {
    const Screen* s = app_.find(w.id);
    if (!w.shown || !s) continue;
    const FrameGeometry now = place(*s);
    if (now.outer == w.drawn.outer) continue;
    // The old place is taken before drawn is replaced, or the pixels the dialog left would keep
    // its image.
    damage_.push_back(w.drawn.outer);
    damage_.push_back(now.outer);
    w.drawn = now;
  }
}

}  // namespace toolkit::desktop
