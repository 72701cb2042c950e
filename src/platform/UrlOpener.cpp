/*
 * Checks URLs against a short list of schemes, records the accepted ones and hands them on. Open
 * checks, logs, records and then launches; TakeNew drains the record under the same mutex.
 * OpenWithDesktop repeats the check because it can be called without going through Open.
 */
#include "platform/UrlOpener.h"

#include "engine/Log.h"

#include <array>
#include <spawn.h>
#include <string_view>

extern char** environ;

namespace Tamarind::Platform {

namespace {
// What the game opens: its web pages, the support mail and the store page.
constexpr std::array AcceptedSchemes{std::string_view("https:"), std::string_view("http:"), std::string_view("mailto:"),
                                     std::string_view("market:")};
} // namespace

bool UrlOpener::IsAcceptable(const std::string& url)
{
    // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, pass instead of comparing as
    // negative and being refused as control characters.
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) return false;
    for (auto scheme : AcceptedSchemes)
        if (url.size() > scheme.size() && std::string_view(url).substr(0, scheme.size()) == scheme) return true;
    return false;
}

std::string UrlOpener::PercentEncode(std::string_view text)
{
    constexpr const char* Hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High half of the byte, then the low half: a space (0x20) becomes %20. The unsigned
            // loop variable keeps both indexes within 0 to 15.
            out += Hex[c >> 4];
            out += Hex[c & 0xF];
        }
    }
    return out;
}

void UrlOpener::Open(const std::string& url)
{
    if (!IsAcceptable(url)) {
        Engine::Log::Warning("Refused to open a malformed URL.");
        return;
    }
    Engine::Log::Info("Open URL: {}", url);
    {
        // The lock covers only the list, so the launcher runs outside it and may itself call
        // TakeNew without a deadlock.
        std::lock_guard lock(mutex);
        pending.push_back(url);
    }
    if (launcher) launcher(url);
}

std::vector<std::string> UrlOpener::TakeNew()
{
    std::lock_guard lock(mutex);
    std::vector<std::string> out;
    out.swap(pending);
    return out;
}

bool OpenWithDesktop(const std::string& url)
{
    if (!UrlOpener::IsAcceptable(url)) return false;
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp: no shell, so nothing in the URL is ever interpreted.
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        Engine::Log::Warning("The desktop opener could not be started.");
        return false;
    }
    return true;
}

} // namespace Tamarind::Platform
