/*
 * Writes to stderr first, then passes the same message to the native layer.
 */
#include "failure_report.h"

#include <cstdio>

#include "native_system.h"

namespace platform::sdl {

void report_failure(const std::string& message) {
  std::fprintf(stderr, "odnushka: %s\n", message.c_str());
  native::show_failure(message);
}

}  // namespace platform::sdl
