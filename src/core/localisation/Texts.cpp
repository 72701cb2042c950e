/*
 * Looks keys up in JSON tables that are read on first use and cached per language, all under one
 * mutex. A missing or unreadable file is cached as an empty object, so it is not tried again until
 * ClearCache.
 */
#include "core/localisation/Texts.h"

#include "engine/Assets.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <map>
#include <mutex>

namespace Tamarind::Texts {
namespace {
std::mutex mutex;
std::map<Language, nlohmann::json> tables;

// The caller must hold mutex. The reference survives the adding of other languages, since std::map
// does not move its entries, but not a ClearCache.
const nlohmann::json& Table(Language language)
{
    auto it = tables.find(language);
    if (it != tables.end()) return it->second;
    nlohmann::json table = nlohmann::json::object();
    auto path = "Texts/" + std::string(LanguageName(language));
    try {
        if (Engine::Assets::Exists(path)) table = nlohmann::json::parse(Engine::Assets::ReadText(path));
    } catch (const std::exception& e) {
        Engine::Log::Error("[Texts] {} could not be read: {}", path, e.what());
        table = nlohmann::json::object();
    }
    // A file can parse and still hold an array or a number; it then counts as having no keys.
    if (!table.is_object()) table = nlohmann::json::object();
    return tables.emplace(language, std::move(table)).first->second;
}
} // namespace

std::string Get(std::string_view key, Language language)
{
    std::lock_guard lock(mutex);
    for (auto lang : {language, Language::EN}) {
        const auto& table = Table(lang);
        auto it = table.find(key);
        if (it != table.end() && it->is_string()) return it->get<std::string>();
    }
    return std::string(key);
}

void ClearCache()
{
    std::lock_guard lock(mutex);
    tables.clear();
}

} // namespace Tamarind::Texts
