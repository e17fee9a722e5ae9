// libFuzzer entry: any byte string is a session; a broken invariant aborts.

#include <cstdio>
#include <cstdlib>

#include "fuzz_actions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::play({data, size}, [](const std::string& what) {
    std::fprintf(stderr, "invariant broken: %s\n", what.c_str());
    std::abort();
  });
  return 0;
}
