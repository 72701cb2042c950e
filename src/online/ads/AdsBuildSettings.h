#pragma once
// The settings of this build that the ads service starts with: the
// mediation application and its ad zones, and the consent flags it is given
// (the game does not read the consent dialog's answer; the flags are fixed
// per build and reviewed with each release).

#include <string>
#include <vector>

namespace Tamarind::Services {

struct AdsStartOptions {
    std::string ApplicationId;
    std::vector<std::string> ZoneIds;
    std::string UserConsent;     // "1" consent given, "0" not
    std::string SubjectToGdpr;   // "1" or "0"
    std::string SubjectToCcpa;   // "1" or "0"
    std::string IsChild;         // "1" or "0"
    bool SecureTransport = true;
};

namespace AdsBuildSettings {

inline const std::string ApplicationId = "tamarind-desktop";
inline const std::vector<std::string> ZoneIds = {"rewarded-main"};
inline const std::string UserConsent = "1";
inline const std::string SubjectToGdpr = "1";
inline const std::string SubjectToCcpa = "0";
inline const std::string IsChild = "0";
inline constexpr bool SecureTransport = true;

inline AdsStartOptions StartOptions()
{
    return {ApplicationId, ZoneIds, UserConsent, SubjectToGdpr, SubjectToCcpa, IsChild, SecureTransport};
}

} // namespace AdsBuildSettings
} // namespace Tamarind::Services
