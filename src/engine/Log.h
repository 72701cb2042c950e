#pragma once
// The console: leveled log lines that go to standard error and to any
// listener (the driver collects them for its "log" command).

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace Tamarind::Engine {

enum class LogLevel { Info, Warning, Error };

namespace Log {

void Write(LogLevel level, std::string_view text);
inline void Info(std::string_view text) { Write(LogLevel::Info, text); }
inline void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
inline void Error(std::string_view text) { Write(LogLevel::Error, text); }

template <class... A>
void Info(fmt::format_string<A...> f, A&&... a)
{
    Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Warning(fmt::format_string<A...> f, A&&... a)
{
    Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a)
{
    Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
}

// Listeners are called on the thread that writes, under the console's lock.
using Listener = std::function<void(LogLevel, std::string_view)>;
int AddListener(Listener listener);
void RemoveListener(int id);
// Off by default in tests; the programs turn standard error output on.
void SetEchoToStderr(bool on);
// Lowest level echoed to standard error.
void SetEchoLevel(LogLevel level);

const char* LevelName(LogLevel level);

} // namespace Log
} // namespace Tamarind::Engine
