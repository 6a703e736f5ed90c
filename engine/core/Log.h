// Free-text engine log with a level; tests may capture it through a sink.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warn, Error };

// Formats from a literal in our own code; text from outside goes in as an argument, never as the format.
void log(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));
void logText(LogLevel level, std::string_view text);

// Replaces standard error as the destination (nullptr restores it). Used by tests and the host.
using LogSink = std::function<void(LogLevel, std::string_view)>;
void setLogSink(LogSink sink);

}  // namespace engine
