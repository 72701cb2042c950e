#pragma once
// A command of tamarind-levels. Each command lives in its own file and
// registers itself with a static LevelCommand object:
//
//     static const LevelCommand crossword{"crossword", "Generates the crossword levels", &RunCrossword};
//
// Run gets the arguments after the command's name and returns the exit code;
// it reports bad arguments or input on standard error with a non-zero code.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tamarind::Levels {

class LevelCommand {
public:
    using Run = int (*)(std::span<const std::string> arguments);

    LevelCommand(std::string_view name, std::string_view summary, Run run);

    std::string_view Name() const { return name; }
    std::string_view Summary() const { return summary; }
    int operator()(std::span<const std::string> arguments) const { return run(arguments); }

    // Every registered command, by name.
    static const std::vector<const LevelCommand*>& All();

private:
    std::string_view name;
    std::string_view summary;
    Run run;
};

} // namespace Tamarind::Levels
