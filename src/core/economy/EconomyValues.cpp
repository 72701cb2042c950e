#include "core/economy/EconomyValues.h"

#include "core/errors/DescriptiveError.h"

#include <exception>
#include <utility>

namespace Tamarind {

namespace {
std::function<EconomyValues()>& Source()
{
    static std::function<EconomyValues()> source;
    return source;
}
} // namespace

EconomyValues EconomyValues::Current()
{
    auto& source = Source();
    if (!source) return {};
    try {
        return source();
    } catch (...) {
        DescriptiveError::Log(std::current_exception(), "[EconomyValues] Reading the configuration failed");
        return {};
    }
}

void EconomyValues::SetSource(std::function<EconomyValues()> source) { Source() = std::move(source); }

} // namespace Tamarind
