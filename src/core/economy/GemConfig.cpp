/*
 * Maps the stored option number to one of five profile objects, looked up afresh for each value.
 * Set limits what it writes, and GetProfile still copes with any number it finds stored.
 */
#include "core/economy/GemConfig.h"

#include "core/economy/GemProfiles.h"
#include "core/storage/LS.h"

namespace Tamarind {

// The map lives until the program ends, so references from GetProfile stay valid. A further
// profile needs an entry here and a higher LastOption, or Set will turn its number into 0.
const std::map<int, std::unique_ptr<IGemConfig>>& GemConfig::Options()
{
    // Made on first use; profiles hold no state, so one of each serves the run.
    static const auto opt = [] {
        std::map<int, std::unique_ptr<IGemConfig>> options;
        options[0] = std::make_unique<GemProfiles::A>();
        options[1] = std::make_unique<GemProfiles::B>();
        options[2] = std::make_unique<GemProfiles::C>();
        options[3] = std::make_unique<GemProfiles::D>();
        options[4] = std::make_unique<GemProfiles::E>();
        return options;
    }();
    return opt;
}

int GemConfig::StoredOption() { return LS::Get<std::int32_t>(key, FirstOption); }

const IGemConfig& GemConfig::GetProfile()
{
    const auto& options = Options();
    auto found = options.find(StoredOption());
    // Option 0 is filled in by Options, so at() cannot throw here.
    return found != options.end() ? *found->second : *options.at(FirstOption);
}

void GemConfig::Set(int option)
{
    bool known = option >= FirstOption && option <= LastOption;
    LS::Set<std::int32_t>(key, known ? option : FirstOption);
}

} // namespace Tamarind
