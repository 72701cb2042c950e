#pragma once
// ActionLogger: the last three steps the app went through (start-up steps,
// screens opened, ad calls), kept in the crash reporter's custom key
// "LastActions" joined by "|", oldest first, so every later report shows how
// the app got there. Log() never throws: a missing or failing crash reporter
// is written to the console and the caller goes on. Any thread may call it.

#include <string>
#include <string_view>

namespace Tamarind {

struct ActionLogger {
    static void Log(std::string_view actionName) noexcept;
    // The key's current text ("" before the first step).
    static std::string LastActions();
    // Forgets the steps (a new run in the same process, as in tests).
    static void Reset();

    static constexpr std::size_t KeptActions = 3;
    static constexpr const char* CrashKey = "LastActions";
};

} // namespace Tamarind
