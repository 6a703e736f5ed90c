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
    // Prints "[time] kind  text"; the text is shortened and made printable, never used as a format.
    void line(std::string_view kind, std::string_view text);

    // Control characters become escapes, and past max bytes the rest is cut with its length noted.
    static std::string shorten(std::string_view text, std::size_t max = 160);

    // Where the lines go in place of standard output (a test reads them); null: standard output again.
    using Sink = std::function<void(const std::string& line)>;
    void setSink(Sink sink);

private:
    std::mutex m_mutex;
    Sink m_sink;
    std::atomic<double> m_time{0};
};
