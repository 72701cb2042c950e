/*
 * Holds the cloud's configuration sections in memory and answers each lookup from them. Initialize
 * awaits the connected source for "Global", installs it through UpdateConfig, then has
 * UpdateLanguageConfig do the same for the chosen language. GetValue reaches the installed texts
 * through Find and converts them with the Parse functions, which share ParseWhole. The source has
 * to be connected before Initialize runs, since without one the read fails and lookups go on
 * giving defaults.
 */
#include "core/config/RemoteConfig.h"

#include "core/errors/DescriptiveError.h"
#include "core/state/AppState.h"
#include "core/state/RunState.h"
#include "core/storage/LS.h"
#include "platform/DataDir.h"
#include "platform/Services.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Tamarind::Setup {

namespace {
RemoteConfig::Source& TheSource()
{
    // Built on first use, so it exists even for code that runs while other statics are still being
    // initialized.
    static RemoteConfig::Source source;
    return source;
}

// The sections read, the folder and the source are the game's own.
const RunState::Part config{[] {
    // Reset leaves the source connected, so the source is cleared separately here.
    RemoteConfig::Reset();
    TheSource() = {};
}};

std::string_view Trim(std::string_view text)
{
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Converts with from_chars, which ignores the locale but accepts neither leading spaces nor a plus
// sign; both are removed first. " +12 " gives 12, while an empty text or a number too large for T
// gives nothing.
template <class T>
std::optional<T> ParseWhole(std::string_view text)
{
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character it cannot use. Comparing end with the end of
    // the text rejects "1.5" or "12abc" as an integer instead of reading 1 or 12.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string SectionName(Language language) { return std::string(LanguageName(language)); }
} // namespace

void RemoteConfig::SetSource(Source source) { TheSource() = std::move(source); }
const RemoteConfig::Source& RemoteConfig::GetSource() { return TheSource(); }

Engine::Task<bool> RemoteConfig::Initialize()
{
    try {
        auto& source = TheSource();
        if (!source.GetGlobal) throw std::runtime_error("no configuration source is connected");
        ConfigSection global = co_await source.GetGlobal();
        // "Global" is installed before the language read starts, so it stays in use even when that
        // read fails and the answer is false.
        UpdateConfig(GlobalSection, std::move(global));
        co_await UpdateLanguageConfig();
        co_return true;
    } catch (...) {
        DescriptiveError::Log(std::current_exception(), "RemoteConfig could not be initialized");
    }
    co_return false;
}

Engine::Task<void> RemoteConfig::UpdateLanguageConfig()
{
    if (!LS::HasMilestoneReached(Milestone::FirstLanguageSelected)) co_return;
    // The language at the call: a change while the read runs does not move
    // the answer to another section.
    Language language = AS::Language;
    auto& source = TheSource();
    if (!source.Get) throw std::runtime_error("no configuration source is connected");
    ConfigSection section = co_await source.Get(language);
    UpdateConfig(SectionName(language), std::move(section));
}

void RemoteConfig::UpdateConfig(const std::string& type, ConfigSection config)
{
    // The JSON copy has to be made before the next line moves config away.
    nlohmann::json file(config);
    // Replaces the whole section: a key missing from the new one is gone, not kept from the old.
    // Pointers that Find gave into the old texts end here, which is why GetValue copies or
    // converts before it returns.
    storage[type] = std::move(config);
    try {
        const std::string& folder = ConfigPath();
        if (folder.empty()) throw std::runtime_error("no data folder to write the section into");
        Platform::DataDir::WriteFileAtomically(std::filesystem::path(folder) / (type + FileSuffix), file.dump(2));
    } catch (...) {
        DescriptiveError::Log(std::current_exception(), "RemoteConfig could not write the " + type + " section file");
    }
}

const std::string& RemoteConfig::ConfigPath()
{
    // When neither place offers a folder the path stays empty, so the next call tries again.
    if (configPath.empty()) {
        if (!AC::PersistentDataPath.empty()) configPath = AC::PersistentDataPath;
        else if (auto* services = Platform::Services::Current(); services && services->Data)
            configPath = services->Data->Root().string();
    }
    return configPath;
}

const ConfigSection* RemoteConfig::Section(const std::string& type)
{
    auto it = storage.find(type);
    return it == storage.end() ? nullptr : &it->second;
}

void RemoteConfig::Reset()
{
    storage.clear();
    configPath.clear();
}

// Falls back by presence, not by whether the text converts. If the language section holds "abc"
// for an integer and "Global" holds "20", the caller gets its default and not 20. The result
// points into storage, and null means neither section has the key.
const std::string* RemoteConfig::Find(const std::string& key)
{
    auto lookup = [&](const std::string& section) -> const std::string* {
        auto it = storage.find(section);
        if (it == storage.end()) return nullptr;
        auto entry = it->second.find(key);
        return entry == it->second.end() ? nullptr : &entry->second;
    };
    // Only two sections are ever consulted: sections of other languages read
    // earlier in the run stay out of it.
    if (LS::HasMilestoneReached(Milestone::FirstLanguageSelected))
        if (auto* found = lookup(SectionName(AS::Language))) return found;
    return lookup(GlobalSection);
}

std::optional<std::int32_t> RemoteConfig::ParseInt(std::string_view text) { return ParseWhole<std::int32_t>(text); }
std::optional<std::int64_t> RemoteConfig::ParseLong(std::string_view text) { return ParseWhole<std::int64_t>(text); }

std::optional<double> RemoteConfig::ParseDouble(std::string_view text)
{
    // from_chars accepts "inf" and "nan" as doubles, so a successful parse still needs the finite
    // check.
    auto value = ParseWhole<double>(text);
    // A configured infinity or NaN would only break whatever it tunes.
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

} // namespace Tamarind::Setup
