// Formatting of the host's trace lines.
#include "HostTrace.h"

#include <cstdio>

HostTrace& HostTrace::get() {
    static HostTrace t;
    return t;
}

void HostTrace::line(std::string_view kind, std::string_view text, std::size_t max) {
    std::string s = shorten(text, max);
    if (kind == "error") ++m_errorLines;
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

namespace {

// The length of the well-formed UTF-8 sequence of a printable character at text[i], or 0 when the bytes there
// are none (a stray, overlong, surrogate or cut sequence) or stand for a control character or a mark that
// shows nothing (C1 controls, the byte-order mark).
std::size_t printableSequence(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    const std::size_t n = lead >= 0xC2 && lead <= 0xDF   ? 2
                          : lead >= 0xE0 && lead <= 0xEF ? 3
                          : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                         : 0;
    if (n == 0 || i + n > text.size()) return 0;
    char32_t code = lead & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    const bool overlong = (n == 3 && code < 0x800) || (n == 4 && code < 0x10000);
    if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    if (code <= 0x9F || code == 0xFEFF) return 0;
    return n;
}

}  // namespace

std::string HostTrace::shorten(std::string_view text, std::size_t max) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size() && out.size() < max) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
            ++i;
        } else if (c == '\n' || c == '\r' || c == '\t') {
            out += c == '\n' ? "\\n" : c == '\r' ? "\\r" : "\\t";
            ++i;
        } else if (const std::size_t n = c >= 0x80 ? printableSequence(text, i) : 0) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
            ++i;
        }
    }
    if (i < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}
