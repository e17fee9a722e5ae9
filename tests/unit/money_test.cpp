// The money lives as caption text: what reads and writes it.

#include "game/shell/money.h"

#include <gtest/gtest.h>

namespace {

TEST(MoneyText, WritesTheShortestWholeNumberText) {
  const std::pair<double, const char*> cases[] = {{500, "500"}, {200, "200"}, {0, "0"}, {-100, "-100"}, {-0.0, "0"}};
  for (auto [value, text] : cases) EXPECT_EQ(odnushka::shell::money_text(value), text) << value;
}

TEST(MoneyText, ReadsWhatItWrote) {
  for (double value : {500.0, 200.0, 0.0, -100.0, -400.0})
    EXPECT_EQ(odnushka::shell::read_money(odnushka::shell::money_text(value)), value);
}

}  // namespace
