// Collects the engine log during a test and restores standard error afterwards.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testsupport {

class LogCapture {
public:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    LogCapture() {
        engine::setLogSink([this](engine::LogLevel level, std::string_view text) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() { engine::setLogSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> lines() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }
    int count(engine::LogLevel level) const {
        int n = 0;
        for (const auto& line : lines()) n += line.level == level;
        return n;
    }
    // Whether any line contains the text (used to prove secrets are never logged).
    bool contains(const std::string& text) const {
        for (const auto& line : lines())
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    }
    void clear() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.clear();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Line> m_lines;
};

}  // namespace testsupport
