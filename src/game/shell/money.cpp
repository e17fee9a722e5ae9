#include "money.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace odnushka::shell {

// printf and strtod, as every standard library has them for floating point
// (from_chars and to_chars for double are not everywhere).

double read_money(std::string_view text) {
  if (text.empty() || !(text[0] == '-' || (text[0] >= '0' && text[0] <= '9'))) return 0;
  return std::strtod(std::string(text).c_str(), nullptr);
}

std::string money_text(double value) {
  if (value == 0) value = 0;  // never "-0"
  // The fewest significant digits that read back as the same number.
  char scientific[40];
  for (int precision = 0; precision <= 17; ++precision) {
    std::snprintf(scientific, sizeof scientific, "%.*e", precision, value);
    if (std::strtod(scientific, nullptr) == value) break;
  }
  // The same digits without an exponent, which wins unless it is longer.
  const std::string s = scientific;
  const std::size_t e = s.find('e');
  const bool negative = s[0] == '-';
  std::string digits;
  for (std::size_t i = negative; i < e; ++i)
    if (s[i] != '.') digits += s[i];
  const int exponent = std::atoi(s.c_str() + e + 1), count = int(digits.size());
  std::string fixed = negative ? "-" : "";
  if (exponent >= count - 1)
    fixed += digits + std::string(std::size_t(exponent - (count - 1)), '0');
  else if (exponent >= 0)
    fixed += digits.substr(0, std::size_t(exponent + 1)) + "." + digits.substr(std::size_t(exponent + 1));
  else
    fixed += "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
  return fixed.size() <= s.size() ? fixed : s;
}

}  // namespace odnushka::shell
