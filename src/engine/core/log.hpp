#pragma once
// Debug, warning and error lines. Every line is also kept in memory so tests and the headless
// report can read what was said.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Debug, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

namespace detail {
inline void AppendArg(std::vector<std::string>& out) { (void)out; }
template <class T, class... Rest>
void AppendArg(std::vector<std::string>& out, const T& v, const Rest&... rest) {
    std::ostringstream os;
    os << v;
    out.push_back(os.str());
    AppendArg(out, rest...);
}
}  // namespace detail

class Log {
public:
    static void Write(LogLevel level, std::string text);
    static void Debug(std::string text) { Write(LogLevel::Debug, std::move(text)); }
    static void Warning(std::string text) { Write(LogLevel::Warning, std::move(text)); }
    static void Error(std::string text) { Write(LogLevel::Error, std::move(text)); }

    // "{0} and {1}" style formatting, as the game's messages are quoted.
    static std::string FormatArgs(std::string_view fmt, const std::vector<std::string>& args);
    template <class... A>
    static std::string Format(std::string_view fmt, const A&... a) {
        std::vector<std::string> v;
        detail::AppendArg(v, a...);
        return FormatArgs(fmt, v);
    }

    // Everything written since the last Clear().
    static const std::vector<LogEntry>& Entries();
    static int Count(LogLevel level);
    static bool Contains(std::string_view fragment);
    static void Clear();
    // Whether lines go to stderr as well (debug lines only when verbose).
    static void SetEcho(bool echo, bool verbose = false);
    // Keep at most this many entries in memory (the counts keep counting).
    static void SetCapacity(size_t n);
};

}  // namespace eng
