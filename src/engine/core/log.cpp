/*
 * Counts each line by level, echoes it to stderr when enabled and stores it until the capacity is
 * reached. All of this state sits in one function-local static that the readers and setters share.
 */
#include "engine/core/log.hpp"

#include <cstdio>

namespace eng {
namespace {
struct LogState {
    std::vector<LogEntry> entries;
    int counts[3] = {0, 0, 0};
    bool echo = true;
    bool verbose = false;
    size_t capacity = 20000;
};
LogState& S() {
    static LogState s;
    return s;
}
}  // namespace

void Log::Write(LogLevel level, std::string text) {
    auto& s = S();
    // The level is the array index: Debug 0, Warning 1, Error 2. A new level needs a larger array
    // and a wider reset in Clear.
    s.counts[static_cast<int>(level)]++;
    if (s.echo && (level != LogLevel::Debug || s.verbose)) {
        const char* tag = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "debug";
        std::fprintf(stderr, "[%s] %s\n", tag, text.c_str());
    }
    // Once full, the oldest lines stay and new ones are dropped, so Contains cannot find them.
    if (s.entries.size() < s.capacity) s.entries.push_back({level, std::move(text)});
}

std::string Log::FormatArgs(std::string_view fmt, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(fmt.size() + 16);
    for (size_t i = 0; i < fmt.size(); ++i) {
        if (fmt[i] == '{') {
            size_t j = i + 1;
            size_t idx = 0;
            bool digits = false;
            while (j < fmt.size() && fmt[j] >= '0' && fmt[j] <= '9') {
                idx = idx * 10 + static_cast<size_t>(fmt[j] - '0');
                ++j;
                digits = true;
            }
            // With two arguments "a" and "b", "{1}-{0}" gives "b-a", while "{2}" and "{x}" are
            // copied as they stand. Inserted text is not scanned again.
            if (digits && j < fmt.size() && fmt[j] == '}' && idx < args.size()) {
                out += args[idx];
                // Lands on the closing brace; the loop's own increment then steps past it.
                i = j;
                continue;
            }
        }
        out += fmt[i];
    }
    return out;
}

const std::vector<LogEntry>& Log::Entries() { return S().entries; }
int Log::Count(LogLevel level) { return S().counts[static_cast<int>(level)]; }
bool Log::Contains(std::string_view fragment) {
    for (auto& e : S().entries)
        if (e.text.find(fragment) != std::string::npos) return true;
    return false;
}
void Log::Clear() {
    auto& s = S();
    s.entries.clear();
    s.counts[0] = s.counts[1] = s.counts[2] = 0;
}
void Log::SetEcho(bool echo, bool verbose) {
    S().echo = echo;
    S().verbose = verbose;
}
void Log::SetCapacity(size_t n) { S().capacity = n; }

}  // namespace eng
