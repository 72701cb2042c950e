#pragma once
// The command line of the programs, parsed once.

#include "engine/Clock.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Tamarind::App {

struct GameOptions {
    std::filesystem::path dataDir;
    int width = 540;
    int height = 960;
    std::optional<std::uint64_t> seed;
    std::optional<Engine::WallTime> now;
    // Empty: the embedded cloud; "none": offline; otherwise a ws:// address.
    std::string cloud;
    bool headless = false;
    // The built resources; empty means next to the program (../resources).
    std::filesystem::path resources;
};

// Parses "540x960"; false when malformed or out of range.
bool ParseSize(const std::string& text, int& width, int& height);
// The resources folder beside the running program.
std::filesystem::path DefaultResourceDir(const char* argv0);

} // namespace Tamarind::App
