/*
 * Turns a label string into runs of uniform style in one pass from left to right. Plain characters
 * gather in a buffer; an accepted tag first flushes that buffer under the style in force so far,
 * then pushes or pops one of three stacks. The style is the base overlaid with the stacks' state,
 * so tags of different kinds may overlap without nesting.
 */
#include "engine/ui/rich_text.hpp"

#include <charconv>

namespace eng {

namespace {
// The largest size a tag may ask for; beyond it a label would make a giant texture.
constexpr int kMaxTagSize = 400;
}

// Empty text gives no runs in either mode, and neither does markup made only of accepted tags.
std::vector<TextRun> RichText::Parse(std::string_view text, const TextStyle& base, bool markup) {
    std::vector<TextRun> runs;
    if (!markup) {
        if (!text.empty()) runs.push_back({std::string(text), base});
        return runs;
    }
    // One stack per kind, so a closing tag restores the enclosing value: with sizes 20 and 30
    // open, one close returns to 20.
    std::vector<bool> bolds;
    std::vector<Color> colors;
    std::vector<int> sizes;
    auto current = [&] {
        TextStyle s = base;
        if (!bolds.empty()) s.bold = true;
        if (!colors.empty()) s.color = colors.back();
        if (!sizes.empty()) s.size = sizes.back();
        return s;
    };
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        TextStyle s = current();
        // A tag pair around nothing leaves the style as it was, so the text joins the previous run
        // and neighbouring runs differ in style.
        if (!runs.empty() && runs.back().style == s) runs.back().text += pending;
        else runs.push_back({pending, s});
        pending.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                bool handled = true;
                if (tag == "b") {
                    flush();
                    bolds.push_back(true);
                } else if (tag == "/b" && !bolds.empty()) {
                    flush();
                    bolds.pop_back();
                } else if (tag.starts_with("color=")) {
                    std::string v(tag.substr(6));
                    // Quotes come off only as a pair; the length test stops a lone quote from
                    // counting as both ends.
                    if (v.size() > 1 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
                    Color c;
                    if (Color::TryParseHtml(v.c_str(), c)) {
                        flush();
                        colors.push_back(c);
                    } else {
                        handled = false;
                    }
                } else if (tag == "/color" && !colors.empty()) {
                    flush();
                    colors.pop_back();
                } else if (tag.starts_with("size=")) {
                    std::string_view v = tag.substr(5);
                    int n = 0;
                    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
                    // The whole value must be a positive int: 12px or a number too large for int
                    // leaves the tag as text, while 900 is accepted and cut to 400.
                    if (ec == std::errc() && p == v.data() + v.size() && n > 0) {
                        flush();
                        sizes.push_back(std::min(n, kMaxTagSize));
                    } else {
                        handled = false;
                    }
                } else if (tag == "/size" && !sizes.empty()) {
                    flush();
                    sizes.pop_back();
                } else {
                    handled = false;
                }
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Also reached by a '<' whose tag was refused or never closes. Only that one character is
        // consumed, so a valid tag starting right after it is still found.
        pending += text[i++];
    }
    flush();
    return runs;
}

}  // namespace eng
