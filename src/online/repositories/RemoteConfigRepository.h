#pragma once
// RemoteConfigRepository: the configuration sections in the cloud database,
// under "config": "global" for the "Global" section and one child per
// language's member name. A section is one JSON object of plain values; it
// arrives as a map of texts (a number as its decimal text). An absent or
// empty node is an empty section; a read failure or a section that is not
// such an object fails the task. Stateless; callers choose their time-out.

#include "core/config/RemoteConfig.h"
#include "core/language/Language.h"
#include "engine/Task.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Tamarind {

class RemoteConfigRepository {
public:
    static constexpr const char* Root = "config";
    static constexpr const char* GlobalChild = "global";

    static Engine::Task<Setup::ConfigSection> GetGlobal();
    static Engine::Task<Setup::ConfigSection> Get(Language language);
    // No device model is banned: answers false at once without a read.
    static Engine::Task<bool> CheckForAdBan(std::string deviceModel);
    static Engine::Task<void> LogDeviceModel(std::string deviceModel);

    // The texts of a section's JSON; throws std::invalid_argument for
    // anything but an object of plain values (null or "" give none).
    static Setup::ConfigSection ToSection(const nlohmann::json& value);

private:
    static Engine::Task<Setup::ConfigSection> Read(std::string child);
};

} // namespace Tamarind
