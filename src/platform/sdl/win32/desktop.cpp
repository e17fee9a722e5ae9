// Windows' desktop does what SDL asks of it: no manager's ways to learn, no
// state to ask for, and SDL's own raising and focus.

#include "platform/sdl/native_system.h"

namespace platform::sdl::native {

void before_video_starts() {}
int scale_of(SDL_Window*, const SDL_Rect&) { return 0; }  // SDL reads the display's dots per inch
ManagerFacts window_manager(SDL_Window*) { return {}; }
// Its frames are the windows' own, and a window goes where it was created.
bool framed_by_manager(SDL_Window*) { return false; }
void ask_for_full_screen(SDL_Window*) {}
void take_full_screen_anew(SDL_Window*) {}
void tie_to_group_of(SDL_Window*, SDL_Window*) {}
bool raise(SDL_Window*, bool) { return false; }
bool give_keys(SDL_Window*) { return false; }
bool compositor_moves(SDL_Window*, int, int) { return false; }
bool compositor_gives_keys(SDL_Window*) { return false; }
FocusHolder focus_holder(SDL_Window*) { return FocusHolder::nobody; }

}  // namespace platform::sdl::native
