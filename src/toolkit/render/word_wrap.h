#pragma once
// Breaks a caption into lines the way the game's captions break: greedily at
// runs of blanks, measured by whatever font will draw them.

#include <functional>
#include <string_view>
#include <vector>

namespace toolkit::render {

using MeasureText = std::function<int(std::string_view)>;

// Each line is a piece of text: words with the blank runs between them that
// fit. A run of blanks that reaches past the right edge ends its line and
// vanishes; a word that does not fit starts the next line; a word wider than
// the whole line stands alone. A line break in the text always breaks.
std::vector<std::string_view> word_wrap(std::string_view text, int width, const MeasureText& measure);

}  // namespace toolkit::render
