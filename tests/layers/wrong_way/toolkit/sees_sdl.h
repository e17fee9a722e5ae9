#pragma once
// The toolkit drawing through SDL: what the check must refuse.
#include <SDL.h>

#include <vector>
