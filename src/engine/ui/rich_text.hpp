#pragma once
// The few markup tags labels use: <b>...</b>, <color=#RRGGBB>...</color> (or #RRGGBBAA) and
// <size=N>...</size>. Anything else, a malformed tag included, stays in the text as written.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace eng {

struct TextStyle {
    bool bold = false;
    Color color = Color::white();
    int size = 14;
    bool operator==(const TextStyle& o) const { return bold == o.bold && color == o.color && size == o.size; }
};

struct TextRun {
    std::string text;
    TextStyle style;
};

class RichText {
public:
    // Splits text into runs of one style. With markup off the whole text is one run.
    static std::vector<TextRun> Parse(std::string_view text, const TextStyle& base, bool markup);
};

}  // namespace eng
