/*
 * Carries out the window operations through SDL, through the native functions of the window system
 * at hand, or through one with the other as fallback. create learns the manager's ways from the
 * first window made, and show, place, give_keys and the full-screen calls branch on them, so they
 * count on a window having been created. Callers hold SDL's window numbers; the windows themselves
 * are owned in a list here, each with the presenter that draws it, until destroy or the end of
 * this object.
 */
#include "sdl_windows.h"

#include <SDL.h>

#include "display.h"
#include "native_system.h"
#include "toolkit/render/argb.h"

namespace platform::sdl {

namespace {

void set_icon(SDL_Window* window, const toolkit::Picture& picture) {
  // The surface borrows these pixels rather than copying them, so the array must outlive it; SDL
  // keeps its own copy of the icon, which lets both go on return.
  std::vector<std::uint32_t> argb = toolkit::render::to_argb(picture);
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), picture.width, picture.height, 32,
                                                         picture.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace

SdlWindows::SdlWindows(SDL_Rect display_bounds, Uint32 window_flags) : bounds_(display_bounds), flags_(window_flags) {
  const char* driver = SDL_GetCurrentVideoDriver();
  wayland_ = driver && SDL_strcmp(driver, "wayland") == 0;
}

SdlWindows::Window::~Window() {
  if (sdl) SDL_DestroyWindow(sdl);
}

SdlWindows::~SdlWindows() = default;

SdlWindows::Window* SdlWindows::find(NativeId window) const {
  for (const auto& w : windows_)
    if (SDL_GetWindowID(w->sdl) == window) return w.get();
  return nullptr;
}

SDL_Window* SdlWindows::sdl(NativeId window) const { return SDL_GetWindowFromID(window); }

NativeId SdlWindows::create(const NewWindow& wanted, std::string& error) {
  // A full screen is borderless over the display rather than in a full-screen
  // mode: the same with or without a window manager, and the desktop keeps
  // its mode. A dialog is not always on top: above the game's screens only,
  // never above other programs; the manager keeps it so by its tie.
  Uint32 flags = SDL_WINDOW_HIDDEN | flags_;
  if (!wanted.dialog) flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR;
  auto w = std::make_unique<Window>();
  w->sdl = SDL_CreateWindow(wanted.title.c_str(), wanted.at.x, wanted.at.y, wanted.width, wanted.height, flags);
  if (!w->sdl) {
    error = SDL_GetError();
    return 0;
  }
  native::dress(w->sdl, wanted.title.c_str(), wanted.dialog);
  if (wanted.icon) set_icon(w->sdl, *wanted.icon);
  if (!ways_learned_) {
    // Once: the manager has been running since before the game started.
    const native::ManagerFacts facts = native::window_manager(w->sdl);
    // Under SDL's Wayland driver the facts are set aside: the ways are the compositor's, whatever
    // the manager's name.
    ways_ = wayland_ ? wayland_compositor_ways() : manager_ways(facts.name, facts.full_screen_state);
    ways_learned_ = true;
  }
  const NativeId id = SDL_GetWindowID(w->sdl);
  windows_.push_back(std::move(w));
  return id;
}

void SdlWindows::destroy(NativeId window) {
  // Dropping the entry destroys the SDL window too, through ~Window.
  std::erase_if(windows_, [window](const auto& w) { return SDL_GetWindowID(w->sdl) == window; });
}

int SdlWindows::scale_of(NativeId window) { return native::scale_of(sdl(window), bounds_); }

void SdlWindows::show(NativeId window) {
  if (SDL_GetWindowFlags(sdl(window)) & SDL_WINDOW_SHOWN) return;
  SDL_ShowWindow(sdl(window));
  // A child tie made while the dialog was hidden is made again now that it is shown; tie left the
  // screen in modal_for for this.
  if (const Window* w = find(window); ways_.tie == DialogTie::child && w && w->modal_for)
    SDL_SetWindowModalFor(w->sdl, w->modal_for);
  SDL_PumpEvents();  // where the manager put it as it mapped it
}

void SdlWindows::hide(NativeId window) { SDL_HideWindow(sdl(window)); }

void SdlWindows::raise(NativeId window, bool activate) {
  // native::raise tells whether it did the job. SDL's raise also takes the focus, so it stands in
  // only when focus is wanted; otherwise nothing more is done.
  if (!native::raise(sdl(window), activate) && activate) SDL_RaiseWindow(sdl(window));
}

void SdlWindows::give_keys(NativeId window) {
  // Three ways in turn: the compositor's command, the native call, then SDL, each tried only when
  // the one before did not do it.
  if (ways_.moves_and_keys == MovesAndKeys::compositor_commands && native::compositor_gives_keys(sdl(window))) return;
  if (!native::give_keys(sdl(window))) SDL_SetWindowInputFocus(sdl(window));
}

FocusHolder SdlWindows::focus_holder(NativeId ours) { return native::focus_holder(sdl(ours)); }

void SdlWindows::place(NativeId window, Place at) {
  if (ways_.moves_and_keys == MovesAndKeys::compositor_commands && native::compositor_moves(sdl(window), at.x, at.y))
    return;
  SDL_SetWindowPosition(sdl(window), at.x, at.y);
}

void SdlWindows::resize(NativeId window, int width, int height) { SDL_SetWindowSize(sdl(window), width, height); }

Place SdlWindows::where(NativeId window) {
  Place at;
  SDL_GetWindowPosition(sdl(window), &at.x, &at.y);
  return at;
}

// A compositor's title bars are its own, around a window X sees unframed.
bool SdlWindows::framed_by_manager(NativeId window) {
  return ways_.moves_and_keys == MovesAndKeys::compositor_commands || native::framed_by_manager(sdl(window));
}

bool SdlWindows::frame_extents_told(NativeId window) {
  int top = 0, left = 0;
  return SDL_GetWindowBordersSize(sdl(window), &top, &left, nullptr, nullptr) == 0 && (top || left);
}

bool SdlWindows::minimized(NativeId window) { return (SDL_GetWindowFlags(sdl(window)) & SDL_WINDOW_MINIMIZED) != 0; }

void SdlWindows::restore(NativeId window) { SDL_RestoreWindow(sdl(window)); }

void SdlWindows::ask_for_full_screen(NativeId window) {
  switch (ways_.full_screen_by) {
    case FullScreenBy::x_state:
      return native::ask_for_full_screen(sdl(window));
    case FullScreenBy::sdl_full_screen:
      // SDL ignores a request for the state a window already has, so the state is dropped first to
      // make the second call a real one.
      SDL_SetWindowFullscreen(sdl(window), 0);
      SDL_SetWindowFullscreen(sdl(window), SDL_WINDOW_FULLSCREEN_DESKTOP);
      return;
  }
}

void SdlWindows::take_full_screen_anew(NativeId window) {
  // The SDL way already drops the state and asks anew, so it serves both calls.
  if (ways_.full_screen_by != FullScreenBy::x_state) return ask_for_full_screen(window);
  native::take_full_screen_anew(sdl(window));
}

void SdlWindows::tie(NativeId dialog, NativeId screen, DialogTie how) {
  // A group tie does not record the screen in modal_for, as show repeats child ties only.
  if (how == DialogTie::group) return native::tie_to_group_of(sdl(dialog), sdl(screen));
  if (Window* w = find(dialog)) w->modal_for = sdl(screen);
  SDL_SetWindowModalFor(sdl(dialog), sdl(screen));
}

bool SdlWindows::draw(NativeId window, toolkit::Screen& screen, const toolkit::render::DisplayFit& fit,
                      toolkit::render::TextEngine& text, std::string& error) {
  Window* w = find(window);
  return w && w->presenter.present(w->sdl, screen, fit, text, error);
}

}  // namespace platform::sdl
