#include "word_wrap.h"

namespace toolkit::render {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim_blanks_right(std::string_view s) {
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

// One paragraph, that is text without line breaks.
void wrap_paragraph(std::string_view text, int width, const MeasureText& measure,
                    std::vector<std::string_view>& lines) {
  std::size_t line_start = 0;
  bool line_open = true;  // the paragraph's first line exists even if it starts with blanks
  bool has_word = false;  // the open line holds a word already
  std::size_t i = 0;
  auto end_line = [&](std::size_t end) {
    lines.push_back(trim_blanks_right(text.substr(line_start, end - line_start)));
    line_open = false;
    has_word = false;
  };
  while (i < text.size()) {
    std::size_t j = i;
    const bool blanks = is_blank(text[i]);
    while (j < text.size() && is_blank(text[j]) == blanks) ++j;
    if (!line_open) {
      // Only a word can open a new line: the blanks that broke the old one are gone.
      line_start = i;
      line_open = true;
    }
    const bool fits = measure(text.substr(line_start, j - line_start)) <= width;
    if (blanks) {
      if (!fits) end_line(i);
    } else if (!fits && has_word) {
      end_line(i);
      line_start = i;
      line_open = true;
      has_word = true;
    } else {
      has_word = true;
    }
    i = j;
  }
  if (line_open) end_line(text.size());
}

}  // namespace

std::vector<std::string_view> word_wrap(std::string_view text, int width, const MeasureText& measure) {
  std::vector<std::string_view> lines;
  if (text.empty()) return lines;
  while (true) {
    const std::size_t nl = text.find('\n');
    std::string_view paragraph = text.substr(0, nl);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    wrap_paragraph(paragraph, width, measure, lines);
    if (nl == std::string_view::npos) break;
    text.remove_prefix(nl + 1);
  }
  return lines;
}

}  // namespace toolkit::render
