// tamarind-drive: the real game without a window, steered through standard
// input, one JSON command a line; one JSON reply a line on standard output
// and nothing else there.

#include "app/CommandLine.h"
#include "app/Driver.h"
#include "app/GameApp.h"
#include "engine/Log.h"

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    using namespace Tamarind;
    App::GameOptions options;
    options.headless = true;
    if (auto exit = App::ParseCommandLine(argc, argv, true, options)) return *exit;
    Engine::Log::SetEchoToStderr(std::getenv("TAMARIND_LOG") != nullptr);
    try {
        App::GameApp app(options);
        App::Driver driver(app);
        std::string line;
        std::ios::sync_with_stdio(false);
        while (std::getline(std::cin, line)) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            std::cout << driver.Handle(line) << '\n' << std::flush;
            if (driver.Quitting()) break;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tamarind-drive: %s\n", e.what());
        return 1;
    }
    return 0;
}
