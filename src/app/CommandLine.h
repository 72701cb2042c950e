#pragma once
// The options both game programs take, parsed with CLI11. Returns the exit
// code to leave with when parsing ends the program (help, a wrong flag).

#include "app/GameOptions.h"

#include <optional>

namespace Tamarind::App {

// driver: also --seed and --now. Prints errors to standard error.
std::optional<int> ParseCommandLine(int argc, char** argv, bool driver, GameOptions& options);

} // namespace Tamarind::App
