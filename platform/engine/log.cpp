#include "platform/engine/log.h"

#include <cstdio>
#include <map>

#include "platform/engine/object.h"

namespace ly {
namespace {

#ifdef LINKYARD_DEBUG_BUILD
bool g_enabled = true;
#else
bool g_enabled = false;
#endif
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

}  // namespace

void Log::Info(const std::string& text, const Object* context) { Write(LogLevel::Info, text, context); }
void Log::Warning(const std::string& text, const Object* context) { Write(LogLevel::Warning, text, context); }
void Log::Error(const std::string& text, const Object* context) { Write(LogLevel::Error, text, context); }

void Log::Write(LogLevel level, const std::string& text, const Object* context) {
    if (!g_enabled) return;
    LogLine line{level, text, context ? context->ContextName() : std::string()};
    if (Sinks().empty()) {
        if (line.context.empty())
            std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
        else
            std::fprintf(stderr, "[%s] %s (%s)\n", LevelName(level), text.c_str(), line.context.c_str());
        return;
    }
    // Copy first: a sink may remove itself while we call it.
    auto sinks = Sinks();
    for (auto& [id, sink] : sinks) sink(line);
}

bool Log::Enabled() { return g_enabled; }
void Log::SetEnabled(bool enabled) { g_enabled = enabled; }

int Log::AddSink(Sink sink) {
    int id = g_nextSink++;
    Sinks().emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) { Sinks().erase(id); }

LogCapture::LogCapture() {
    _sink = Log::AddSink([this](const LogLine& line) { _lines.push_back(line); });
}

LogCapture::~LogCapture() { Log::RemoveSink(_sink); }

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
