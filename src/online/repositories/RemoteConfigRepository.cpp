/*
 * Reads one child of the configuration root, global or per language, and flattens it into text
 * values. Both getters go through Read, which passes the downloaded JSON to ToSection.
 */
#include "online/repositories/RemoteConfigRepository.h"

#include "platform/cloud/CloudDatabase.h"
#include "platform/cloud/CloudDatabaseAccess.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Tamarind {

using Engine::Task;

Task<Setup::ConfigSection> RemoteConfigRepository::GetGlobal() { return Read(GlobalChild); }

Task<Setup::ConfigSection> RemoteConfigRepository::Get(Language language)
{
    return Read(std::string(LanguageName(language)));
}

Task<bool> RemoteConfigRepository::CheckForAdBan(std::string) { return Engine::FromResult(false); }

Task<void> RemoteConfigRepository::LogDeviceModel(std::string) { return Engine::CompletedTask(); }

Task<Setup::ConfigSection> RemoteConfigRepository::Read(std::string child)
{
    auto snapshot = co_await CloudDatabaseAccess::Database().Reference(Root).Child(child).GetValue();
    co_return ToSection(snapshot.Value());
}

Setup::ConfigSection RemoteConfigRepository::ToSection(const nlohmann::json& value)
{
    Setup::ConfigSection section;
    // A null or an empty string counts as a section without entries, not as an error.
    if (value.is_null() || (value.is_string() && value.get_ref<const std::string&>().empty())) return section;
    if (!value.is_object())
        throw std::invalid_argument("a configuration section is not a JSON object: " + value.dump());
    for (const auto& [key, entry] : value.items()) {
        // Strings are copied directly because dump() would put quotes around them; the number 3
        // becomes "3" and true becomes "true". Null entries are left out, while a nested object or
        // array throws and so fails the whole section.
        if (entry.is_string()) section[key] = entry.get<std::string>();
        else if (entry.is_number() || entry.is_boolean()) section[key] = entry.dump();
        else if (!entry.is_null())
            throw std::invalid_argument("the configuration value \"" + key +
                                        "\" is not a plain value: " + entry.dump());
    }
    return section;
}

} // namespace Tamarind
