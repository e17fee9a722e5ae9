// The money lives as caption text: what reads and writes it.

#include <gtest/gtest.h>

#include "shell/money.h"

namespace {

TEST(MoneyText, WritesTheShortestWholeNumberText) {
  const std::pair<double, const char*> cases[] = {{500, "500"}, {200, "200"}, {0, "0"}, {-100, "-100"}, {-0.0, "0"}};
  for (auto [value, text] : cases) EXPECT_EQ(shell::money_text(value), text) << value;
}

TEST(MoneyText, ReadsWhatItWrote) {
  for (double value : {500.0, 200.0, 0.0, -100.0, -400.0}) EXPECT_EQ(shell::read_money(shell::money_text(value)), value);
}

}  // namespace
