#include "session_bus.h"

#if defined(__unix__)
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#endif

namespace platform::sdl {

void do_without_an_absent_session_bus() {
#if defined(__unix__)
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return;
  // The per-user bus of a systemd session, which the library finds itself.
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
    struct stat bus;
    if (stat((std::string(runtime) + "/bus").c_str(), &bus) == 0 && S_ISSOCK(bus.st_mode)) return;
  }
  // An address of no transport: the library fails at once instead of
  // launching a bus.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
#endif
}

}  // namespace platform::sdl
