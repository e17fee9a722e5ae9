// How captions break into lines: greedy, at runs of blanks, with the blanks
// that break a line thrown away.

#include "toolkit/render/word_wrap.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace {

using toolkit::render::word_wrap;

// One pixel per byte keeps the cases readable: the width is in characters.
std::vector<std::string> wrap(std::string_view text, int width) {
  std::vector<std::string> out;
  // word_wrap returns views into the text; they are copied into strings here so that they compare
  // with the expected lines. Cyrillic letters take two bytes, so \"Голод:\" counts as 11 wide.
  for (auto line : word_wrap(text, width, [](std::string_view s) { return int(s.size()); })) out.emplace_back(line);
  return out;
}

struct Case {
  const char* what;
  const char* text;
  int width;
  std::vector<std::string> lines;
  // GoogleTest finds this by argument type and prints the description in place of the raw bytes of
  // the struct.
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }
};

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique, so
// two descriptions must differ in more than punctuation. \"a CR LF pair is one break\" becomes
// a_CR_LF_pair_is_one_break.
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  std::string name;
  // The cast matters: isalnum is undefined for negative values, which a plain char can hold.
  for (const char* p = info.param.what; *p; ++p) name += std::isalnum((unsigned char)*p) ? *p : '_';
  return name;
}

class WordWrap : public ::testing::TestWithParam<Case> {};

TEST_P(WordWrap, BreaksAsTheGameDoes) {
  const Case& c = GetParam();
  EXPECT_EQ(wrap(c.text, c.width), c.lines) << c.what;
}

// Blanks are judged with the line they follow. In \"abcd   e\" at width 6 the run ends at 7, past
// the edge, so it is dropped and breaks the line. In \"abc   defg\" at width 8 the run ends at 6
// and fits, but the word would end at 10, so the line breaks and the run is dropped all the same.
const Case cases[] = {
    {"empty text gives no lines", "", 10, {}},
    {"text that fits is one line", "Голод:", 20, {"Голод:"}},
    {"a fitting line exactly at the edge", "abc def", 7, {"abc def"}},
    {"a word that does not fit goes to the next line", "abc def", 6, {"abc", "def"}},
    {"lines fill greedily", "aa bb cc dd", 5, {"aa bb", "cc dd"}},
    {"a run of blanks that fits stays as spacing", "ab   cd", 7, {"ab   cd"}},
    {"a run of blanks past the edge ends the line and is dropped", "ab      cd", 6, {"ab", "cd"}},
    {"a run of blanks reaching just past the edge still breaks", "abcd   e", 6, {"abcd", "e"}},
    {"the blanks before a word that breaks are not carried over", "abc   defg", 8, {"abc", "defg"}},
    {"a word wider than the line stands alone", "a verylongword b", 5, {"a", "verylongword", "b"}},
    {"a too wide word at the start stands alone", "verylongword ab", 4, {"verylongword", "ab"}},
    {"a too wide word without blanks is one line", "verylongword", 3, {"verylongword"}},
    {"trailing blanks past the edge leave no empty line", "abc        ", 5, {"abc"}},
    {"leading blanks that fit indent the first line", "  ab", 5, {"  ab"}},
    {"leading blanks past the edge leave an empty first line", "      ab", 4, {"", "ab"}},
    {"a line break always breaks", "ab\ncd", 20, {"ab", "cd"}},
    {"a CR LF pair is one break", "ab\r\ncd", 20, {"ab", "cd"}},
    {"an empty paragraph is an empty line", "ab\n\ncd", 20, {"ab", "", "cd"}},
    {"zero width puts every word alone", "a b c", 0, {"a", "b", "c"}},
    {"tabs count as blanks", "ab\t\t\t\tcd", 5, {"ab", "cd"}},
};

INSTANTIATE_TEST_SUITE_P(Captions, WordWrap, ::testing::ValuesIn(cases), case_name);

TEST(WordWrapMeasure, MeasuresWholeLinesSoKerningAndShapingCount) {
  // A measure that makes pairs cheaper than their parts: "ab cd" fits in 4
  // only if the line is measured as a whole.
  auto measure = [](std::string_view s) { return int(s.size()) - (s.size() >= 5 ? 1 : 0); };
  // Adding up the parts gives 2 + 1 + 2 = 5 and would break the line; the whole, 5 bytes less 1,
  // measures 4 and fits.
  const auto lines = word_wrap("ab cd", 4, measure);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "ab cd");
}

TEST(WordWrapMeasure, LinesAreViewsIntoTheCaption) {
  const std::string text = "один два три";
  // Two bytes count as one, so \"один два\" measures 15 / 2 = 7 and fits, while all three words
  // measure 22 / 2 = 11 and do not. That puts a view in the middle of the text under test as well.
  const auto lines = word_wrap(text, 10, [](std::string_view s) { return int(s.size()) / 2; });
  // With no lines the loop below would pass without checking anything.
  ASSERT_FALSE(lines.empty());
  for (auto line : lines) {
    EXPECT_GE(line.data(), text.data());
    EXPECT_LE(line.data() + line.size(), text.data() + text.size());
  }
}

}  // namespace
