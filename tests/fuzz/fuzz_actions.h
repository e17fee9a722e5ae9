#pragma once
// Plays a byte string as a session of key presses, clock jumps, pointer moves
// and clicks anywhere, and checks after every action what must hold in every
// state of the game. Shared by the libFuzzer target and the fixed-seed run.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace fuzz {

using Failure = std::function<void(const std::string& what)>;

void play(std::span<const std::uint8_t> bytes, const Failure& fail);

}  // namespace fuzz
