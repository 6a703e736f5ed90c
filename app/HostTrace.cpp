// Formatting of the host's trace lines.
#include "HostTrace.h"

#include <cstdio>

HostTrace& HostTrace::get() {
    static HostTrace t;
    return t;
}

void HostTrace::line(std::string_view kind, std::string_view text) {
    std::string s = shorten(text);
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "[%9.3f] %-8.*s ", m_time.load(), static_cast<int>(kind.size()), kind.data());
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_sink) {
        m_sink(stamp + s);
        return;
    }
    std::printf("%s%s\n", stamp, s.c_str());
    std::fflush(stdout);
}

void HostTrace::setSink(Sink sink) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sink = std::move(sink);
}

std::string HostTrace::shorten(std::string_view text, std::size_t max) {
    std::string out;
    std::size_t i = 0;
    for (; i < text.size() && out.size() < max; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (i < text.size()) {
        // Back off to a character boundary so a cut never leaves half a UTF-8 sequence.
        std::size_t lead = out.size();
        while (lead > 0 && (static_cast<unsigned char>(out[lead - 1]) & 0xC0) == 0x80) --lead;
        if (lead > 0 && (static_cast<unsigned char>(out[lead - 1]) & 0x80)) {
            unsigned char b = static_cast<unsigned char>(out[lead - 1]);
            std::size_t need = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
            if (out.size() - (lead - 1) < need) out.resize(lead - 1);
        }
        out += "... (" + std::to_string(text.size()) + " bytes)";
    }
    return out;
}
