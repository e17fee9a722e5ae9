#pragma once
// The money lives as the text of a caption; these read and write it.

#include <string>
#include <string_view>

namespace odnushka::shell {

// An optional leading "-" and digits, as a number.
double read_money(std::string_view text);

// The shortest decimal form: "500", "0", "-100"; no sign for positives, no
// separators, no point for whole numbers.
std::string money_text(double value);

}  // namespace odnushka::shell
