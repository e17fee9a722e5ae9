#include "money.h"

#include <charconv>

namespace odnushka::shell {

double read_money(std::string_view text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::string money_text(double value) {
  if (value == 0) value = 0;  // never "-0"
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return {buffer, result.ptr};
}

}  // namespace odnushka::shell
