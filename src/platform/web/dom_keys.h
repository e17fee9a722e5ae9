#pragma once
// The page's keys as the classic key codes the game's handlers know. The
// key's place on the keyboard (KeyboardEvent.code) decides, not the letter
// it types, so a Russian layout walks the same as a Latin one.

#include <string_view>

namespace platform::web {

// 0 for a key the game has no code for.
int key_code(std::string_view code, bool num_lock);

}  // namespace platform::web
