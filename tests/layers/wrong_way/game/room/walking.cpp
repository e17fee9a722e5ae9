// The game reading the wall clock through SDL: what the check must refuse.
#include <SDL2/SDL_timer.h>

#include <cstdint>
