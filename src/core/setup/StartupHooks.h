#pragma once
// StartupHooks: what the start-up tasks ask of services that live in rooms
// above this one (sign-in, consent, levelsets, economy, ads, world tour,
// attribution). app/ connects them when it assembles the game; a hook left
// empty makes its step fail or do nothing, as each line says, and the
// start-up goes on either way.

#include "core/language/Language.h"
#include "engine/Task.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tamarind::Setup {

// The levelset chosen for a language, as the start-up stores it.
struct LevelsetChoice {
    std::string LevelsetName;
    int LevelCount = 0;
    int GoldConfig = 0; // the economy profile it asks for
};

// How the ads service is started; the values are settings of the build.
struct AdsStartSettings {
    std::string ApplicationId;
    std::vector<std::string> AdZoneIds;
    std::string UserConsent;
    std::string GdprApplies;
    std::string CcpaApplies;
    std::string IsChild;
    bool SecureTransport = true;
};

// A failure of the consent service, with its own error code.
class ConsentError : public std::runtime_error {
public:
    ConsentError(const std::string& message, int code) : std::runtime_error(message), code(code) {}
    int Code() const { return code; }

private:
    int code;
};

struct StartupHooks {
    // Whether the cloud platform is available on the device. Empty: available.
    std::function<Engine::Task<bool>()> CheckCloudDependencies;
    // The sign-in service's sign-in. Empty: the sign-in fails.
    std::function<Engine::Task<void>()> SignIn;
    // Starts attribution with the player's id as its custom user id.
    std::function<void(const std::string& userId)> StartAttribution;
    // Updates the consent information; fails with a ConsentError. Empty: fails.
    std::function<Engine::Task<void>(bool underAgeOfConsent)> RequestConsentInfoUpdate;
    // Loads the consent form and shows it when it is required; calls
    // formShown once it is on screen and completes when it was dismissed (at
    // once when none is required). Fails with a ConsentError. Empty: fails.
    std::function<Engine::Task<void>(std::function<void()> formShown)> LoadAndShowConsentForm;
    // The level server's levelset choice for a language (none: no levelset).
    // Empty: the choice fails and nothing is stored.
    std::function<Engine::Task<std::optional<LevelsetChoice>>(Language)> SelectLevelSet;
    // Hands a language's levelset to the level server (starts a due download).
    std::function<void(Language)> HandleLevelset;
    // Switches the economy profile (0 to 4).
    std::function<void(int goldConfig)> SetEconomyProfile;
    // The install amount of the economy profile in force, and the wallet's
    // grant of gold without animation. Either empty: no grant.
    std::function<int()> InstallGemAmount;
    std::function<void(int amount)> GrantInstallGold;
    // Starts the ads service, then restores the ad-revenue tracker's totals.
    AdsStartSettings Ads;
    std::function<void(const AdsStartSettings&)> StartAds;
    std::function<void(float totalEarnedMoney, float adCount)> RestoreAdRevenueTotals;
    // Builds the world-tour table; its errors are swallowed.
    std::function<void()> ConfigureWorldTour;
    // The device model the ad-ban check is asked about.
    std::function<std::string()> DeviceModel;

    // The one set the tasks use (also the admin panel's own levelset task).
    static StartupHooks& Current();
};

} // namespace Tamarind::Setup
