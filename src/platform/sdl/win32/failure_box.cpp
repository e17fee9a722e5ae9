// A program without a console has no stderr anyone sees: the player reads
// what went wrong in a box, in Russian first, then in the words of the
// libraries for anyone who looks the cause up.

#include <SDL_messagebox.h>

#include "platform/sdl/native_system.h"

namespace platform::sdl::native {

void show_failure(const std::string& message) {
  const std::string text =
      "Однушка не смогла запуститься.\n"
      "Попробуйте запустить её ещё раз. Если не поможет, перезагрузите компьютер "
      "или обновите драйвер видеокарты.\n\n"
      "Odnushka could not start: " +
      message +
      ".\n"
      "Try starting it again; if that does not help, restart the computer or update the graphics driver.";
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Однушка", text.c_str(), nullptr);
}

}  // namespace platform::sdl::native
