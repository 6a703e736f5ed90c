// The host's readable trace on standard output: one line per event, stamped with the host's clock.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

class HostTrace {
public:
    static HostTrace& get();

    // Host time in seconds, set by the frame loop before each frame.
    void setTime(double seconds) { m_time.store(seconds); }
    // Prints "[time] kind  text"; the text is shortened to max bytes and made printable, never used as a format.
    void line(std::string_view kind, std::string_view text, std::size_t max = 160);
    // Lines of kind "error" printed so far, by every run of this process: a run counts from its start.
    std::size_t errorLines() const { return m_errorLines.load(); }

    // Control characters and bytes that are no UTF-8 become escapes (\n, \x1b, \xff), so the trace stays
    // text; past max bytes the rest is cut at a character's edge, with its length noted.
    static std::string shorten(std::string_view text, std::size_t max = 160);

    // Where the lines go in place of standard output (a test reads them); null: standard output again.
    using Sink = std::function<void(const std::string& line)>;
    void setSink(Sink sink);

private:
    std::mutex m_mutex;
    Sink m_sink;
    std::atomic<double> m_time{0};
    std::atomic<std::size_t> m_errorLines{0};
};
