// tamarind-levels COMMAND [ARGS...]: see LevelCommand.h.

#include "LevelCommand.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <exception>

namespace Tamarind::Levels {

namespace {
// The list is a local static, built on the first call, so command objects in other files can
// register during static initialisation, whichever file is initialised first.
std::vector<const LevelCommand*>& Registry()
{
    static std::vector<const LevelCommand*> commands;
    return commands;
}
} // namespace

LevelCommand::LevelCommand(std::string_view name, std::string_view summary, Run run)
    : name(name), summary(summary), run(run)
{
    auto& commands = Registry();
    // Inserting at the upper bound keeps the list sorted by name; a duplicate name lands after the
    // earlier one, and main runs the first match. The bare pointer is never removed, so a command
    // must live as long as the program.
    commands.insert(
        std::upper_bound(commands.begin(), commands.end(), this,
                         [](const LevelCommand* a, const LevelCommand* b) { return a->Name() < b->Name(); }),
        this);
}

const std::vector<const LevelCommand*>& LevelCommand::All() { return Registry(); }

} // namespace Tamarind::Levels

int main(int argc, char** argv)
{
    using Tamarind::Levels::LevelCommand;
    const std::string_view wanted = argc > 1 ? argv[1] : "";
    for (const auto* command : LevelCommand::All()) {
        if (command->Name() != wanted) continue;
        // Skips the program and command names: "tamarind-levels crossword EN --count 5" passes EN,
        // --count and 5.
        std::vector<std::string> arguments(argv + 2, argv + argc);
        try {
            return (*command)(arguments);
        } catch (const std::exception& e) {
            fmt::print(stderr, "tamarind-levels {}: {}\n", wanted, e.what());
            return 1;
        }
    }
    if (!wanted.empty() && wanted != "--help" && wanted != "-h")
        fmt::print(stderr, "tamarind-levels: unknown command '{}'\n\n", wanted);
    fmt::print(stderr, "usage: tamarind-levels COMMAND [ARGS...]\n\ncommands:\n");
    for (const auto* command : LevelCommand::All())
        fmt::print(stderr, "  {:<12} {}\n", command->Name(), command->Summary());
    // Asking for help or giving no command succeeds; an unknown name exits with 2.
    return wanted.empty() || wanted == "--help" || wanted == "-h" ? 0 : 2;
}
