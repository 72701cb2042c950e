/*
 * Holds one fault mode for each outside service and translates between the enums and the driver's
 * words. Enum values serve directly as indexes into the mode array and both name tables, so
 * parsing is a search for the index and naming is a lookup.
 */
#include "platform/FaultRegistry.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace Tamarind::Platform {

namespace {
// Must stay in the order of FaultService: "signin" stands at index 3, the value of
// FaultService::SignIn. A new service needs its enum value, its name here and a higher
// FaultServiceCount.
constexpr std::array<std::string_view, FaultServiceCount> ServiceNames{"cloud",  "files",   "ads",
                                                                       "signin", "consent", "prefs"};
constexpr std::array<std::string_view, 4> ModeNames{"none", "fail", "hang", "off"};
} // namespace

void FaultRegistry::Set(FaultService service, FaultMode mode) { modes[static_cast<int>(service)] = mode; }

FaultMode FaultRegistry::Mode(FaultService service) const { return modes[static_cast<int>(service)]; }

void FaultRegistry::Clear()
{
    // Each mode is atomic by itself, but the sweep is not: another thread may see some services
    // cleared and others not yet.
    for (auto& m : modes) m = FaultMode::None;
}

// Both words are parsed before anything is stored, so an unknown one leaves the registry
// unchanged.
void FaultRegistry::Set(std::string_view service, std::string_view mode)
{
    auto s = ParseService(service);
    if (!s)
        throw std::invalid_argument(
            fmt::format("Unknown service \"{}\"; known: {}", service, fmt::join(ServiceNames, ", ")));
    auto m = ParseMode(mode);
    if (!m)
        throw std::invalid_argument(
            fmt::format("Unknown fault mode \"{}\"; known: {}", mode, fmt::join(ModeNames, ", ")));
    Set(*s, *m);
}

std::optional<FaultService> FaultRegistry::ParseService(std::string_view name)
{
    // The match is exact, including case: "Cloud" finds nothing.
    for (int i = 0; i < FaultServiceCount; ++i)
        if (ServiceNames[i] == name) return static_cast<FaultService>(i);
    return std::nullopt;
}

std::optional<FaultMode> FaultRegistry::ParseMode(std::string_view name)
{
    for (std::size_t i = 0; i < ModeNames.size(); ++i)
        if (ModeNames[i] == name) return static_cast<FaultMode>(i);
    return std::nullopt;
}

std::string_view FaultRegistry::Name(FaultService service) { return ServiceNames[static_cast<int>(service)]; }
std::string_view FaultRegistry::Name(FaultMode mode) { return ModeNames[static_cast<int>(mode)]; }

} // namespace Tamarind::Platform
