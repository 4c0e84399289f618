// The debug log: information, warning and error lines, written to a sink the app hands in.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

class Log {
public:
    virtual ~Log() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;

    void Info(std::string_view text) { Write(LogLevel::Info, text); }
    void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }
};

// Writes "LEVEL: text" lines to standard error.
class StderrLog final : public Log {
public:
    void Write(LogLevel level, std::string_view text) override;
};

// Keeps every line in memory, for tests and the scenario runner's "dump log".
class CapturingLog final : public Log {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    void Write(LogLevel level, std::string_view text) override;
    // The lines written since the last call, oldest first.
    std::vector<Line> TakeLines();
    const std::vector<Line>& Lines() const { return m_lines; }
    bool Contains(LogLevel level, std::string_view fragment) const;

    // Also forwards every line to another log (the scenario runner echoes errors to stderr).
    void SetEcho(Log* echo) { m_echo = echo; }

private:
    std::vector<Line> m_lines;
    size_t m_taken = 0;
    Log* m_echo = nullptr;
};

} // namespace platform
