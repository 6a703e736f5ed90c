// Log formatting and the replaceable sink.
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

namespace engine {
namespace {

// Formats messages and hands them to the installed sink, or to standard error when there is none.
// One mutex guards both the sink's replacement and its calls, and both live in function-local
// statics, so they exist by first use.
std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}

LogSink& sink() {
    static LogSink s;
    return s;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "D";
        case LogLevel::Info: return "I";
        case LogLevel::Warn: return "W";
        case LogLevel::Error: return "E";
    }
    return "?";
}

}  // namespace

void logText(LogLevel level, std::string_view text) {
    // Held while the sink runs, so a sink must not log or replace itself: the mutex is not
    // recursive.
    std::lock_guard<std::mutex> lock(sinkMutex());
    if (sink()) {
        sink()(level, text);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(text.size()), text.data());
}

void log(LogLevel level, const char* format, ...) {
    char buffer[2048];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n < 0) return;
    // vsnprintf returns the untruncated length, so 3000 is cut to the 2047 characters actually
    // stored.
    std::size_t len = static_cast<std::size_t>(n) < sizeof buffer ? static_cast<std::size_t>(n) : sizeof buffer - 1;
    logText(level, std::string_view(buffer, len));
}

void setLogSink(LogSink s) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    sink() = std::move(s);
}

}  // namespace engine
