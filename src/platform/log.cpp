// The debug log's sinks.
#include "platform/log.h"

#include <cstdio>

namespace platform {

// Names log levels and provides two sinks: one prints each line to stderr, the other stores lines
// in memory, can pass each on to an echo sink, and hands out unread lines through a cursor.
std::string_view LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "INFO";
    case LogLevel::Warning:
        return "WARNING";
    case LogLevel::Error:
        return "ERROR";
    }
    return "INFO";
}

void StderrLog::Write(LogLevel level, std::string_view text) {
    // The precision arguments bound both strings, because a string_view need not end in a null.
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(LogLevelName(level).size()), LogLevelName(level).data(),
                 static_cast<int>(text.size()), text.data());
}

void CapturingLog::Write(LogLevel level, std::string_view text) {
    m_lines.push_back({level, std::string(text)});
    if (m_echo != nullptr) {
        m_echo->Write(level, text);
    }
}

std::vector<CapturingLog::Line> CapturingLog::TakeLines() {
    // Taken lines stay stored, so Contains still finds them. With five lines and m_taken at 3,
    // this returns the last two.
    std::vector<Line> fresh(m_lines.begin() + static_cast<std::ptrdiff_t>(m_taken), m_lines.end());
    m_taken = m_lines.size();
    return fresh;
}

bool CapturingLog::Contains(LogLevel level, std::string_view fragment) const {
    for (const Line& line : m_lines) {
        if (line.level == level && line.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace platform
