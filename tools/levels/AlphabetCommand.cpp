// tamarind-levels alphabet LANG: prints a language's level alphabet, one
// letter a line in code order (a quick look at the table the levels use).

#include "LevelCommand.h"

#include "content/levels/CharsLookup.h"
#include "engine/ui/RichText.h"

#include <fmt/format.h>

#include <cstdio>

namespace Tamarind::Levels {
namespace {

int RunAlphabet(std::span<const std::string> arguments)
{
    const auto language = arguments.size() == 1 ? ParseLanguage(arguments[0]) : std::nullopt;
    if (!language) {
        fmt::print(stderr, "usage: tamarind-levels alphabet LANG (a language's member name, such as EN)\n");
        return 2;
    }
    const auto letters = CharsLookup::CharsForLanguage(*language);
    for (std::size_t code = 0; code < letters.size(); ++code)
        fmt::print("{} {}\n", code, Engine::EncodeUtf8(std::u32string_view(&letters[code], 1)));
    return 0;
}

const LevelCommand alphabet{"alphabet", "Prints a language's level alphabet in code order", &RunAlphabet};

} // namespace
} // namespace Tamarind::Levels
