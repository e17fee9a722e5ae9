#pragma once
// The toolkit reaching up into the game.
#include "game/setup.h"
