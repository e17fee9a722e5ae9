// Commands to sway, whose X window manager centres a floating window on every
// move an X client asks for and takes back the focus the client sets: sent
// through sway's own socket, as swaymsg sends them.

#include <SDL_events.h>
#include <SDL_timer.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/sdl/native_system.h"
#include "x11_window.h"

namespace platform::sdl::native {

namespace {

bool write_all(int fd, const std::string& data) {
  for (std::size_t done = 0; done < data.size();) {
    const ssize_t n = write(fd, data.data() + done, data.size() - done);
    if (n <= 0) return false;
    done += std::size_t(n);
  }
  return true;
}

bool read_exactly(int fd, std::size_t size, std::string& into) {
  into.resize(size);
  for (std::size_t done = 0; done < size;) {
    const ssize_t n = read(fd, into.data() + done, size - done);
    if (n <= 0) return false;
    done += std::size_t(n);
  }
  return true;
}

// A message is "i3-ipc", the payload's length and the message type (0: run
// a command) in the machine's byte order, then the payload; the answer comes
// the same way, a result for each command.
bool sway_command(const std::string& command) {
  const char* path = std::getenv("SWAYSOCK");
  sockaddr_un address{};
  if (!path || std::strlen(path) >= sizeof address.sun_path) return false;
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, path);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const std::uint32_t header[2] = {std::uint32_t(command.size()), 0};
  std::string message = "i3-ipc";
  message.append(reinterpret_cast<const char*>(header), sizeof header);
  message += command;
  std::string reply_header, reply;
  bool done = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && write_all(fd, message) &&
              read_exactly(fd, 6 + sizeof header, reply_header);
  if (done) {
    std::uint32_t length = 0;
    std::memcpy(&length, reply_header.data() + 6, sizeof length);
    done = read_exactly(fd, length, reply) && reply.find("true") != std::string::npos &&
           reply.find("false") == std::string::npos;
  }
  close(fd);
  return done;
}

std::string criteria(const x11::X11Window& x) { return "[id=" + std::to_string(x.window) + "] "; }

}  // namespace

// sway puts the frame where asked, as an X manager does with a client's
// move; the mirror takes the inner area on to its place from where it lands.
// As SDL does after a move, wait a moment for the new place to come back, so
// the next look at the window's place sees it.
bool compositor_moves(SDL_Window* window, int x, int y) {
  const x11::X11Window xw = x11::x11_of(window);
  if (!xw) return false;
  int was_x = 0, was_y = 0;
  SDL_GetWindowPosition(window, &was_x, &was_y);
  if (!sway_command(criteria(xw) + "move absolute position " + std::to_string(x) + " " + std::to_string(y)))
    return false;
  const Uint64 until = SDL_GetTicks64() + 100;
  for (int now_x = was_x, now_y = was_y; now_x == was_x && now_y == was_y && SDL_GetTicks64() < until;) {
    SDL_Delay(1);
    XSync(xw.display, False);
    SDL_PumpEvents();
    SDL_GetWindowPosition(window, &now_x, &now_y);
  }
  return true;
}

bool compositor_gives_keys(SDL_Window* window) {
  const x11::X11Window xw = x11::x11_of(window);
  return xw && sway_command(criteria(xw) + "focus");
}

}  // namespace platform::sdl::native
