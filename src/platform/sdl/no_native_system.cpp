// Neither X11 nor Windows (the browser, or another video driver): SDL's own
// ways are all there is.

#include "native_system.h"

namespace platform::sdl::native {

void before_video_starts() {}
void dress(SDL_Window*, const char*, bool) {}
int scale_of(SDL_Window*, const SDL_Rect&) { return 0; }
ManagerFacts window_manager(SDL_Window*) { return {}; }
bool framed_by_manager(SDL_Window* window) {
  int top = 0, left = 0;
  return SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) == 0 && (top || left);
}
void ask_for_full_screen(SDL_Window*) {}
void take_full_screen_anew(SDL_Window*) {}
void tie_to_group_of(SDL_Window*, SDL_Window*) {}
bool raise(SDL_Window*, bool) { return false; }
bool give_keys(SDL_Window*) { return false; }
bool compositor_moves(SDL_Window*, int, int) { return false; }
bool compositor_gives_keys(SDL_Window*) { return false; }
FocusHolder focus_holder(SDL_Window*) { return FocusHolder::nobody; }
void show_failure(const std::string&) {}

}  // namespace platform::sdl::native
