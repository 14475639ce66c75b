#include "platform/engine/log.h"

#include <atomic>
#include <cstdio>
#include <map>

#include "platform/engine/main_thread.h"
#include "platform/engine/object.h"

namespace ly {
namespace {

#ifdef LINKYARD_DEBUG_BUILD
constexpr bool kEnabledByDefault = true;
#else
constexpr bool kEnabledByDefault = false;
#endif
std::atomic<bool> g_enabled{kEnabledByDefault};
// Live LogCaptures: while one records, lines are written whatever the game switched.
std::atomic<int> g_captures{0};
int g_nextSink = 1;

std::map<int, Log::Sink>& Sinks() {
    static std::map<int, Log::Sink> sinks;
    return sinks;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

// Sinks live on the main thread; lines from other threads reach them through the main loop.
void Deliver(const LogLine& line) {
    MainThread::AssertCurrent("Log delivery");
    if (Sinks().empty()) {
        if (line.context.empty())
            std::fprintf(stderr, "[%s] %s\n", LevelName(line.level), line.text.c_str());
        else
            std::fprintf(stderr, "[%s] %s (%s)\n", LevelName(line.level), line.text.c_str(),
                         line.context.c_str());
        return;
    }
    // Copy first: a sink may remove itself while we call it.
    auto sinks = Sinks();
    for (auto& [id, sink] : sinks) sink(line);
}

}  // namespace

void Log::Info(const std::string& text, const Object* context) { Write(LogLevel::Info, text, context); }
void Log::Warning(const std::string& text, const Object* context) { Write(LogLevel::Warning, text, context); }
void Log::Error(const std::string& text, const Object* context) { Write(LogLevel::Error, text, context); }

void Log::Write(LogLevel level, const std::string& text, const Object* context) {
    if (!g_enabled && g_captures == 0) return;
    LogLine line{level, text, context ? context->ContextName() : std::string()};
    if (MainThread::IsMainThread())
        Deliver(line);
    else
        MainThread::Post([line] { Deliver(line); });
}

bool Log::Enabled() { return g_enabled; }
void Log::SetEnabled(bool enabled) { g_enabled = enabled; }

int Log::AddSink(Sink sink) {
    MainThread::AssertCurrent("Log::AddSink");
    int id = g_nextSink++;
    Sinks().emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    MainThread::AssertCurrent("Log::RemoveSink");
    Sinks().erase(id);
}

void Log::Reset() {
    Sinks().clear();
    g_enabled = kEnabledByDefault;
}

// A test that reads lines needs them in every build type, also after the game switched the log
// off as release builds do at start.
LogCapture::LogCapture() {
    ++g_captures;
    _sink = Log::AddSink([this](const LogLine& line) { _lines.push_back(line); });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(_sink);
    --g_captures;
}

bool LogCapture::Contains(LogLevel level, const std::string& text) const {
    for (auto& l : _lines)
        if (l.level == level && l.text == text) return true;
    return false;
}

bool LogCapture::ContainsText(const std::string& text) const {
    for (auto& l : _lines)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(const std::string& text) const {
    int n = 0;
    for (auto& l : _lines)
        if (l.text == text) ++n;
    return n;
}

}  // namespace ly
