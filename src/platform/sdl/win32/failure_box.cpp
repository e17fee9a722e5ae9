// A program without a console has no stderr anyone sees.

#include <SDL_messagebox.h>

#include "platform/sdl/native_system.h"

namespace platform::sdl::native {

void show_failure(const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Однушка", message.c_str(), nullptr);
}

}  // namespace platform::sdl::native
