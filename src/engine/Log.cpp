/*
 * Sends each log line to standard error, when echo is on and the level is high enough, and then to
 * the listeners by ascending id, all under one console's mutex, which is not recursive: a listener
 * must not log, or add or remove listeners, from its callback.
 */
#include "engine/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace Tamarind::Engine::Log {
namespace {
struct Console {
    std::mutex mutex;
    std::map<int, Listener> listeners;
    int nextId = 1;
    bool echo = false;
    LogLevel echoLevel = LogLevel::Info;
};
Console& TheConsole()
{
    // Built on first use, so logging during another file's static initialisation works.
    static Console console;
    return console;
}
} // namespace

const char* LevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "info";
}

void Write(LogLevel level, std::string_view text)
{
    auto& c = TheConsole();
    std::lock_guard lock(c.mutex);
    // Levels compare by enum order. The precision bounds the text, since a string_view need not
    // end in a null.
    if (c.echo && level >= c.echoLevel)
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    for (auto& [id, fn] : c.listeners) fn(level, text);
}

int AddListener(Listener listener)
{
    auto& c = TheConsole();
    std::lock_guard lock(c.mutex);
    int id = c.nextId++;
    c.listeners.emplace(id, std::move(listener));
    return id;
}

void RemoveListener(int id)
{
    auto& c = TheConsole();
    std::lock_guard lock(c.mutex);
    c.listeners.erase(id);
}

void SetEchoToStderr(bool on)
{
    auto& c = TheConsole();
    std::lock_guard lock(c.mutex);
    c.echo = on;
}

void SetEchoLevel(LogLevel level)
{
    auto& c = TheConsole();
    std::lock_guard lock(c.mutex);
    c.echoLevel = level;
}

} // namespace Tamarind::Engine::Log
