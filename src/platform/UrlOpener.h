#pragma once
// Opening a web page, a mail link or a store page.
//
// Every URL asked for is logged and recorded, so the driver's "log" can list
// what the game tried to open; the window program also hands it to the
// desktop (see OpenWithDesktop).

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Tamarind::Platform {

class UrlOpener {
public:
    // launcher, when set, is called after recording (the window program's
    // desktop hand-off); headless runs leave it empty.
    explicit UrlOpener(std::function<void(const std::string&)> launcher = {}) : launcher(std::move(launcher)) {}

    // Records and logs the URL, then launches it. A URL with control
    // characters or an unknown scheme is refused with a warning.
    void Open(const std::string& url);
    // The URLs opened since the previous call, oldest first.
    std::vector<std::string> TakeNew();

    static bool IsAcceptable(const std::string& url);
    // Every byte but the unreserved letters, digits and "-._~" as %XX, so that
    // a text from outside (a player's id, a title) stays one part of a link.
    static std::string PercentEncode(std::string_view text);

private:
    std::function<void(const std::string&)> launcher;
    std::mutex mutex;
    std::vector<std::string> pending;
};

// Runs the desktop's opener (xdg-open) with the URL as its one argument,
// without a shell, and does not wait for it. False when it cannot start.
bool OpenWithDesktop(const std::string& url);

} // namespace Tamarind::Platform
