#pragma once
// Faults on purpose: every outside service can be told to fail, to hang
// (never answer, so its caller's time-out decides) or to be off, from the
// driver's "fault" command and from tests. Services ask Mode() on each call.
// Any thread may read and set.

#include <array>
#include <atomic>
#include <optional>
#include <string_view>

namespace Tamarind::Platform {

enum class FaultService { Cloud, Files, Ads, SignIn, Consent, Prefs };
enum class FaultMode { None, Fail, Hang, Off };

inline constexpr int FaultServiceCount = 6;

class FaultRegistry {
public:
    void Set(FaultService service, FaultMode mode);
    FaultMode Mode(FaultService service) const;
    bool IsNormal(FaultService service) const { return Mode(service) == FaultMode::None; }
    // Back to no faults anywhere.
    void Clear();

    // By the driver's names ("cloud", "files", "ads", "signin", "consent",
    // "prefs"; "none", "fail", "hang", "off"). Throws std::invalid_argument
    // naming the unknown word and the accepted ones.
    void Set(std::string_view service, std::string_view mode);

    static std::optional<FaultService> ParseService(std::string_view name);
    static std::optional<FaultMode> ParseMode(std::string_view name);
    static std::string_view Name(FaultService service);
    static std::string_view Name(FaultMode mode);

private:
    std::array<std::atomic<FaultMode>, FaultServiceCount> modes{};
};

} // namespace Tamarind::Platform
