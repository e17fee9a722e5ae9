#include "window_loop.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "dialog_frame.h"
#include "display.h"
#include "key_codes.h"

namespace platform::sdl {

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A window manager may hand the focus around on its own right after we move
// it (to the window it last focused, say); for this long such a change is
// undone rather than taken as the player's choice.
constexpr Uint64 focus_settle_ms = 400;

struct Window {
  toolkit::Screen* screen = nullptr;
  std::string name;
  SDL_Window* sdl = nullptr;
  Uint32 id = 0;
  bool shown = false;
  bool placed = false;                           // a dialog sits where it should since its first showing
  SDL_Window* tied_to = nullptr;                 // the full screen a dialog is kept above
  int pointer_x = INT_MIN, pointer_y = INT_MIN;  // last move told to the screen
  SurfacePtr shadow{nullptr, SDL_FreeSurface};   // for window surfaces not in 0x00RRGGBB

  ~Window() {
    if (sdl) SDL_DestroyWindow(sdl);
  }
};

SurfacePtr icon_surface(const toolkit::Picture& picture) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32, SDL_PIXELFORMAT_ARGB8888),
               SDL_FreeSurface);
  if (!s) return s;
  SDL_LockSurface(s.get());
  for (int y = 0; y < picture.height; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<unsigned char*>(s->pixels) + std::size_t(y) * s->pitch);
    for (int x = 0; x < picture.width; ++x) {
      const int i = picture.at(x, y);
      const toolkit::Rgb rgb = i < int(picture.palette.size()) ? picture.palette[i] : 0;
      row[x] = i == picture.transparent ? 0 : 0xFF000000u | rgb;
    }
  }
  SDL_UnlockSurface(s.get());
  return s;
}

class WindowLoop {
 public:
  WindowLoop(toolkit::Application& app, const Display& display, toolkit::render::TextEngine& text)
      : app_(app),
        text_(text),
        bounds_(display.bounds()),
        scale_(display.scale()),
        scale_known_(display.scale_known()) {}

  int run() {
    after_handler();
    while (!app_.ended() && error_.empty()) {
      draw_all();
      if (!error_.empty()) break;
      SDL_Event event;
      if (wait(event)) {
        handle(event);
        while (!app_.ended() && error_.empty() && SDL_PollEvent(&event)) handle(event);
      }
      if (app_.ended() || !error_.empty()) break;
      app_.scheduler().run_due();
      after_handler();
    }
    windows_.clear();
    if (!error_.empty()) {
      std::fprintf(stderr, "odnushka: %s\n", error_.c_str());
      return 1;
    }
    return 0;
  }

 private:
  // Sleeps until an event comes or the next timer is due.
  bool wait(SDL_Event& event) {
    const auto due = app_.scheduler().next_due();
    if (!due) return SDL_WaitEvent(&event) == 1;
    const std::int64_t left = *due - app_.scheduler().now();
    if (left <= 0) return SDL_PollEvent(&event) == 1;
    return SDL_WaitEventTimeout(&event, int(std::min<std::int64_t>(left, INT_MAX))) == 1;
  }

  void after_handler() {
    // Before the garbage goes: a screen destroyed just now still holds its
    // address, so a screen made anew cannot be mistaken for it.
    if (app_.revision() != synced_revision_) sync();
    if (error_.empty() && app_.active() != focused_) give_focus();
    app_.collect_garbage();
  }

  Window* window_of(Uint32 id) {
    for (auto& w : windows_)
      if (w->id == id) return w.get();
    return nullptr;
  }
  Window* window_of(const toolkit::Screen* s) {
    for (auto& w : windows_)
      if (w->screen == s) return w.get();
    return nullptr;
  }

  // --- windows follow the screens -------------------------------------------

  void sync() {
    synced_revision_ = app_.revision();
    const std::vector<toolkit::Screen*> existing = app_.existing();
    std::erase_if(windows_, [&](const auto& w) {
      return std::find(existing.begin(), existing.end(), w->screen) == existing.end();
    });
    if (std::find(existing.begin(), existing.end(), focused_) == existing.end()) focused_ = nullptr;
    for (toolkit::Screen* s : existing)
      if (!window_of(s) && !create_window(*s)) return;

    for (auto& w : windows_) {
      if (w->screen->visible() == w->shown) continue;
      if (w->screen->visible()) {
        SDL_ShowWindow(w->sdl);
        place_dialog(*w);
        w->screen->invalidate_all();
      } else {
        SDL_HideWindow(w->sdl);
      }
      w->shown = w->screen->visible();
    }
    restack();
  }

  bool create_window(toolkit::Screen& s) {
    auto w = std::make_unique<Window>();
    w->screen = &s;
    w->name = s.name();
    const toolkit::PixelRect size = toolkit::to_pixels(toolkit::Rect{0, 0, s.area().width, s.area().height}, scale_);
    Uint32 flags = SDL_WINDOW_HIDDEN;
    int x, y, width, height;
    if (s.style() == toolkit::WindowStyle::full_screen) {
      // Borderless over the display rather than a full-screen mode: the same
      // with or without a window manager, and the desktop keeps its mode.
      flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR;
      x = bounds_.x, y = bounds_.y, width = bounds_.w, height = bounds_.h;
    } else {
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
      return false;
    }
    w->id = SDL_GetWindowID(w->sdl);
    if (s.style() == toolkit::WindowStyle::dialog) ask_for_close_button_only(w->sdl);
    if (!scale_known_) {
      scale_ = scale_from_window(w->sdl, bounds_);
      scale_known_ = true;
      if (s.style() == toolkit::WindowStyle::dialog && scale_ != 1) {  // a full screen's size needs no scale
        const toolkit::PixelRect scaled =
            toolkit::to_pixels(toolkit::Rect{0, 0, s.area().width, s.area().height}, scale_);
        const SDL_Point at = dialog_place(s);
        SDL_SetWindowSize(w->sdl, std::max(1, scaled.width()), std::max(1, scaled.height()));
        SDL_SetWindowPosition(w->sdl, at.x, at.y);
      }
    }
    if (!s.icon.empty() && app_.pictures()) {
      if (toolkit::PicturePtr picture = app_.pictures()(s.icon))
        if (SurfacePtr icon = icon_surface(*picture)) SDL_SetWindowIcon(w->sdl, icon.get());
    }
    windows_.push_back(std::move(w));
    return true;
  }

  // Where a dialog's inner area goes, in display pixels.
  SDL_Point dialog_place(const toolkit::Screen& s) const {
    return {bounds_.x + toolkit::pixel_edge(s.area().left, scale_),
            bounds_.y + toolkit::pixel_edge(s.area().top, scale_)};
  }

  // A window manager puts the frame, not the inner area, at the place asked
  // for at creation; once the frame is known, move the inner area to its place.
  // Done once: a dialog the player moved stays where it was put.
  void place_dialog(Window& w) {
    if (w.placed || w.screen->style() != toolkit::WindowStyle::dialog) return;
    w.placed = true;
    SDL_PumpEvents();
    const SDL_Point want = dialog_place(*w.screen);
    int x = 0, y = 0;
    SDL_GetWindowPosition(w.sdl, &x, &y);
    if (x != want.x || y != want.y) SDL_SetWindowPosition(w.sdl, want.x, want.y);
  }

  // Raises the windows that came forward since last time, back first.
  void restack() {
    const std::vector<toolkit::Screen*>& order = app_.front_to_back();
    std::vector<toolkit::Screen*> stale = stacked_;
    std::vector<toolkit::Screen*> fresh = order;
    while (!stale.empty() && !fresh.empty() && stale.back() == fresh.back()) stale.pop_back(), fresh.pop_back();
    for (auto it = fresh.rbegin(); it != fresh.rend(); ++it)
      if (Window* w = window_of(*it)) SDL_RaiseWindow(w->sdl);
    stacked_ = order;
    tie_dialogs_to(front_full_screen());
    // Raising may have moved the window manager's focus.
    if (!fresh.empty()) focused_ = nullptr;
  }

  Window* front_full_screen() {
    for (toolkit::Screen* s : app_.front_to_back())
      if (s->style() == toolkit::WindowStyle::full_screen) return window_of(s);
    return nullptr;
  }

  // A window manager may lift a focused borderless full screen above every
  // other window (openbox does); one that knows the dialog belongs to the
  // screen in front keeps it above that screen.
  void tie_dialogs_to(Window* full_screen) {
    if (!full_screen) return;
    for (auto& w : windows_)
      if (w->shown && w->screen->style() == toolkit::WindowStyle::dialog && w->tied_to != full_screen->sdl) {
        SDL_SetWindowModalFor(w->sdl, full_screen->sdl);
        w->tied_to = full_screen->sdl;
      }
  }

  // The keys' screen need not be the one in front: the room takes them back
  // from the computer while an error box stays open above it.
  void give_focus() {
    focused_ = app_.active();
    Window* w = focused_ ? window_of(focused_) : nullptr;
    if (!w || !w->shown) return;
    // Without a window manager raising gives no focus; ask for it outright.
    SDL_SetWindowInputFocus(w->sdl);
    focus_moved_at_ = SDL_GetTicks64();
  }

  // --- drawing ----------------------------------------------------------------

  void draw_all() {
    for (auto& w : windows_)
      if (w->shown && w->screen->needs_redraw()) draw(*w);
  }

  void draw(Window& w) {
    SDL_Surface* surface = SDL_GetWindowSurface(w.sdl);
    if (!surface) {
      error_ = "cannot draw the window of " + w.name + ": " + SDL_GetError();
      return;
    }
    const toolkit::PixelRect whole{0, 0, surface->w, surface->h};
    const toolkit::Screen::Damage damage = w.screen->take_damage();
    std::vector<toolkit::PixelRect> rects;
    if (damage.everywhere) {
      rects.push_back(whole);
    } else {
      for (const toolkit::Rect& r : damage.rects)
        if (toolkit::PixelRect p = toolkit::to_pixels(r, scale_).intersect(whole); !p.empty()) rects.push_back(p);
    }
    if (rects.empty()) return;

    // The compositor writes 0x00RRGGBB; any other window format goes through
    // a surface of that kind first.
    const bool direct = surface->format->format == SDL_PIXELFORMAT_RGB888;
    SDL_Surface* target = surface;
    if (!direct) {
      if (!w.shadow || w.shadow->w != surface->w || w.shadow->h != surface->h)
        w.shadow.reset(SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_RGB888));
      if (!w.shadow) {
        error_ = "cannot draw the window of " + w.name + ": " + SDL_GetError();
        return;
      }
      target = w.shadow.get();
    }
    if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
    const toolkit::render::PixelView view{static_cast<std::uint32_t*>(target->pixels), target->w, target->h,
                                          target->pitch / 4};
    for (const toolkit::PixelRect& r : rects) toolkit::render::compose(*w.screen, view, scale_, r, text_);
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);

    std::vector<SDL_Rect> updates;
    for (const toolkit::PixelRect& r : rects) {
      SDL_Rect u{r.x0, r.y0, r.width(), r.height()};
      if (!direct) SDL_BlitSurface(target, &u, surface, &u);
      updates.push_back(u);
    }
    SDL_UpdateWindowSurfaceRects(w.sdl, updates.data(), int(updates.size()));
  }

  // --- input ----------------------------------------------------------------

  void handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:  // SIGINT, SIGTERM, or the session ending
        app_.end_game();
        return;
      case SDL_WINDOWEVENT:
        window_event(e.window);
        break;
      case SDL_MOUSEMOTION:
        if (Window* w = input_window(e.motion.windowID)) pointer_moved(*w, e.motion.x, e.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT) break;
        if (Window* w = input_window(e.button.windowID)) {
          // A click brings its window forward, as a window manager does.
          app_.activate(*w->screen);
          if (e.button.x != w->pointer_x || e.button.y != w->pointer_y) pointer_moved(*w, e.button.x, e.button.y);
          if (!app_.ended() && w->screen->visible())
            w->screen->mouse_down(toolkit::pixel_centre(e.button.x, scale_), toolkit::pixel_centre(e.button.y, scale_),
                                  std::max<int>(1, e.button.clicks));
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT) break;
        if (Window* w = input_window(e.button.windowID))
          w->screen->mouse_up(toolkit::pixel_centre(e.button.x, scale_), toolkit::pixel_centre(e.button.y, scale_));
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Keys go to the screen in front, which holds the keyboard focus.
        if (toolkit::Screen* s = app_.active(); s && window_of(e.key.windowID)) {
          const int code = key_code(e.key.keysym.sym, e.key.keysym.mod);
          if (e.type == SDL_KEYDOWN)
            s->key_down(code, e.key.repeat != 0);
          else
            s->key_up(code);
        }
        break;
      default:
        break;
    }
    after_handler();
  }

  // The window of a visible screen, for pointer events.
  Window* input_window(Uint32 id) {
    Window* w = window_of(id);
    return w && w->shown && w->screen->visible() ? w : nullptr;
  }

  void pointer_moved(Window& w, int x, int y) {
    w.pointer_x = x, w.pointer_y = y;
    w.screen->mouse_move(toolkit::pixel_centre(x, scale_), toolkit::pixel_centre(y, scale_));
  }

  void window_event(const SDL_WindowEvent& e) {
    Window* w = window_of(e.windowID);
    if (!w) return;
    switch (e.event) {
      case SDL_WINDOWEVENT_CLOSE:
        if (w->screen->on_close_request) w->screen->on_close_request();
        break;
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        w->screen->invalidate_all();
        break;
      case SDL_WINDOWEVENT_MOVED:
        if (w->screen->style() == toolkit::WindowStyle::dialog && w->placed)
          w->screen->set_position(float((e.data1 - bounds_.x) * toolkit::twips_per_pixel) / float(scale_),
                                  float((e.data2 - bounds_.y) * toolkit::twips_per_pixel) / float(scale_));
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        focus_gained(*w);
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        w->screen->lose_keyboard();
        // A window manager falling back to a focus of its own just after we
        // gave the keys away (openbox when a screen hides): take them back.
        if (w->screen == app_.active() && w->shown && SDL_GetTicks64() - focus_moved_at_ < focus_settle_ms)
          SDL_SetWindowInputFocus(w->sdl);
        break;
      default:
        break;
    }
  }

  // The player, through the window manager, brought another of our windows
  // forward: its screen comes in front and takes the keys.
  void focus_gained(Window& w) {
    if (!w.screen->visible() || w.screen == app_.active()) return;
    if (SDL_GetTicks64() - focus_moved_at_ < focus_settle_ms) {
      give_focus();
      return;
    }
    app_.activate(*w.screen);
    stacked_ = app_.front_to_back();  // already so on the display
    focused_ = w.screen;
  }

  toolkit::Application& app_;
  toolkit::render::TextEngine& text_;
  SDL_Rect bounds_;
  int scale_;
  bool scale_known_;
  std::vector<std::unique_ptr<Window>> windows_;
  std::vector<toolkit::Screen*> stacked_;  // front to back, as last put on the display
  std::uint64_t synced_revision_ = ~std::uint64_t(0);
  toolkit::Screen* focused_ = nullptr;  // whose window we last gave the toolkit::keys to
  Uint64 focus_moved_at_ = 0;
  std::string error_;
};

}  // namespace

int run_window_loop(toolkit::Application& app, const Display& display, toolkit::render::TextEngine& text) {
  return WindowLoop(app, display, text).run();
}

}  // namespace platform::sdl
