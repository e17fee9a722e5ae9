#include "failure_report.h"

#include <SDL_messagebox.h>

#include <cstdio>

namespace platform::sdl {

void report_failure(const std::string& message) {
  std::fprintf(stderr, "odnushka: %s\n", message.c_str());
#ifdef _WIN32
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Однушка", message.c_str(), nullptr);
#endif
}

}  // namespace platform::sdl
