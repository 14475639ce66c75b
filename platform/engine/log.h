#pragma once
// The engine log: information, warning and error lines, each with an optional context object.
// The game's quoted messages are behaviour, so tests capture lines with LogCapture and assert on them.
// Logging is on in debug builds and off in release builds (Log::SetEnabled overrides). Any thread
// may write; sinks run on the main thread, so a worker's lines arrive with the next frame.

#include <functional>
#include <string>
#include <vector>

namespace ly {

class Object;

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
    std::string context;  // name of the context object, empty when none was given
};

class Log {
public:
    static void Info(const std::string& text, const Object* context = nullptr);
    static void Warning(const std::string& text, const Object* context = nullptr);
    static void Error(const std::string& text, const Object* context = nullptr);
    static void Write(LogLevel level, const std::string& text, const Object* context = nullptr);

    static bool Enabled();
    static void SetEnabled(bool enabled);

    using Sink = std::function<void(const LogLine&)>;
    // Adds a sink and returns its id; lines go to every sink and, when none is installed, to stderr.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Back to the build's default: no sinks, enabled in debug builds only.
    static void Reset();
};

// Records every line written while it lives (and keeps them off stderr), in every build type and
// whatever Log::SetEnabled says meanwhile. For tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return _lines; }
    bool Contains(LogLevel level, const std::string& text) const;
    bool ContainsText(const std::string& text) const;
    int Count(const std::string& text) const;
    void Clear() { _lines.clear(); }

private:
    std::vector<LogLine> _lines;
    int _sink;
};

}  // namespace ly
