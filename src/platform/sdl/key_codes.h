#pragma once
// SDL keys as the game's handlers know them: classic desktop key codes.

#include <SDL_keyboard.h>

namespace platform::sdl {

// 0 for a key the game has no code for.
int key_code(SDL_Keycode key, Uint16 modifiers);

}  // namespace platform::sdl
