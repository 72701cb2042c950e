/*
 * Reads levelset lists and level texts from the cloud database by building a node path, awaiting
 * the snapshot and converting its value. GetLevel serves named levelsets itself and passes the
 * endless one on to GetInfiniteLevel. Names are checked before they enter a path, and the text of
 * a single level is checked for size before it is returned. No state is kept between calls.
 */
#include "content/levelsets/LevelsetRepository.h"

#include "platform/cloud/CloudDatabase.h"
#include "platform/cloud/CloudDatabaseAccess.h"
#include "platform/cloud/CloudError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Tamarind {

using Engine::Task;
using Platform::CloudError;
using Platform::CloudErrorCode;

namespace {

std::string LanguagePath(const char* root, Language language)
{
    return fmt::format("{}/{}", root, LanguageName(language));
}

// A name such as "a/b" would add a segment and reach another node, so it is refused before the
// path is built.
void CheckName(const std::string& name)
{
    if (!LevelsetMeta::IsValidName(name))
        throw CloudError(CloudErrorCode::InvalidArgument, fmt::format("\"{}\" is not a levelset name", name));
}

void CheckSize(std::size_t bytes)
{
    if (bytes > LevelsetRepository::MaxLevelBytes)
        throw std::length_error(fmt::format("a level of {} bytes is longer than any level can be", bytes));
}

} // namespace

// A string loses its JSON quotes here, while dump turns the number 12 into "12" and an object into
// its JSON. Size is measured on the resulting text, not on the stored value.
std::string LevelsetRepository::LevelText(const nlohmann::json& value)
{
    std::string text;
    if (value.is_null()) return text;
    if (value.is_string()) text = value.get<std::string>();
    else text = value.dump();
    CheckSize(text.size());
    return text;
}

Task<std::optional<std::vector<LevelsetMeta>>> LevelsetRepository::GetMeta(Language language) const
{
    auto path = LanguagePath(LevelsRoot, language) + "/" + MetaChild;
    auto snapshot = co_await CloudDatabaseAccess::Database().Get(path).ResumeWhereDone();
    const auto& value = snapshot.Value();
    // An empty string counts as an absent node; any other value that is not an array becomes none
    // in ListFromJson.
    if (value.is_null() || (value.is_string() && value.get_ref<const std::string&>().empty())) co_return std::nullopt;
    co_return LevelsetMeta::ListFromJson(value);
}

Task<std::string> LevelsetRepository::GetLevel(Language language, std::string levelsetName, int idx) const
{
    // The endless levelset lives under its own root, so this name must branch off before the
    // ordinary path is built.
    if (levelsetName == NextLevelsName) {
        auto raw = co_await GetInfiniteLevel(language, idx).ResumeWhereDone();
        // The caller gets the same empty text for an absent level from either root.
        co_return raw.value_or(std::string{});
    }
    CheckName(levelsetName);
    auto path = fmt::format("{}/{}/{}", LanguagePath(LevelsRoot, language), levelsetName, idx);
    auto snapshot = co_await CloudDatabaseAccess::Database().Get(path).ResumeWhereDone();
    co_return LevelText(snapshot.Value());
}

Task<std::optional<std::string>> LevelsetRepository::GetInfiniteLevel(Language language, int idx) const
{
    auto path = fmt::format("{}/{}", LanguagePath(NextLevelsRoot, language), idx);
    auto snapshot = co_await CloudDatabaseAccess::Database().Get(path).ResumeWhereDone();
    if (!snapshot.Exists()) co_return std::nullopt;
    auto raw = snapshot.RawJson();
    // Exactly MaxLevelBytes still passes; one byte more throws.
    CheckSize(raw.size());
    co_return raw;
}

Task<std::map<std::string, std::string>> LevelsetRepository::GetLevelset(Language language,
                                                                         std::string levelsetName) const
{
    CheckName(levelsetName);
    auto path = LanguagePath(LevelsRoot, language) + "/" + levelsetName;
    auto snapshot = co_await CloudDatabaseAccess::Database().Get(path).ResumeWhereDone();
    std::map<std::string, std::string> levels;
    // The texts are raw JSON, so a level stored as a string does not go through LevelText's
    // unquoting as in GetLevel.
    for (const auto& child : snapshot.Children())
        if (!child.Key().empty() && child.Exists()) levels[child.Key()] = child.RawJson();
    // The meta key does not name a level; erasing it does nothing when it is absent.
    levels.erase(MetaChild);
    co_return levels;
}

} // namespace Tamarind
