/*
 * The typed reads all go through the store's own Get and never convert: GetFloat on a stored
 * integer 3 gives the fallback, not 3.0.
 */
#include "platform/Preferences.h"

namespace Tamarind::Platform {

PreferencesError::PreferencesError(const std::string& path, const std::string& reason, bool damaged)
    : std::runtime_error("Preference store " + path + ": " + reason), path(path), damaged(damaged)
{}

void Preferences::WriteTogether(const std::function<void()>& writes) { writes(); }

std::int32_t Preferences::GetInt(const std::string& key, std::int32_t fallback) const
{
    auto v = Get(key);
    // The conditional guards the dereference: an empty optional yields a null pointer, the same
    // result get_if gives for another type.
    if (auto* i = v ? std::get_if<std::int32_t>(&*v) : nullptr) return *i;
    return fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) const
{
    auto v = Get(key);
    if (auto* f = v ? std::get_if<float>(&*v) : nullptr) return *f;
    return fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const
{
    auto v = Get(key);
    if (auto* s = v ? std::get_if<std::string>(&*v) : nullptr) return *s;
    return fallback;
}

} // namespace Tamarind::Platform
