#pragma once
// The game reaching down into a platform: what the check must refuse.
#include "platform/sdl/display.h"
