// tamarind: the game in a portrait window.

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/WindowLoop.h"
#include "engine/Log.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    using namespace Tamarind;
    App::GameOptions options;
    // A value here means the program should end now, with that value as its exit status.
    if (auto exit = App::ParseCommandLine(argc, argv, false, options)) return *exit;
    if (options.dataDir.empty()) {
        const char* home = std::getenv("HOME");
        // Without HOME the data goes under the current directory, in ./.local/share/tamarind.
        options.dataDir = std::filesystem::path(home ? home : ".") / ".local/share/tamarind";
    }
    Engine::Log::SetEchoToStderr(true);
    // TAMARIND_LOG: everything, as the driver echoes it.
    Engine::Log::SetEchoLevel(std::getenv("TAMARIND_LOG") ? Engine::LogLevel::Info : Engine::LogLevel::Warning);
    // Covers construction as well as the loop, so an exception from either ends in a message and
    // status 1.
    try {
        App::GameApp app(options);
        return App::RunWindowLoop(app);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tamarind: %s\n", e.what());
        return 1;
    }
}
