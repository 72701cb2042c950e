#pragma once
// RemoteConfig: the configuration the developers keep in the cloud, by
// section ("Global" and one per language, named by the language's member
// name), with every value falling back to a built-in default.
//
// A value is looked up in the application language's section once a first
// language was chosen, then in "Global", then it is the caller's default, so
// the game runs on its defaults until (and unless) the cloud answers. Texts
// are converted to the default's type in the invariant locale: a decimal
// point is always ".", whatever the device's settings. Each installed section
// is also written to "<section>-config.json" in the data folder for the
// developers; nothing reads those files back, so a file that cannot be
// written is logged and the section stays in use.
//
// The cloud is reached through a Source that app/ connects (the online
// room's repository sits above this one). Main thread only.

#include "core/language/Language.h"
#include "engine/Task.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Tamarind::Setup {

using ConfigSection = std::map<std::string, std::string>;

class RemoteConfig {
public:
    static constexpr const char* GlobalSection = "Global";
    static constexpr const char* FileSuffix = "-config.json";

    // Where the sections come from. A missing function fails the read.
    struct Source {
        std::function<Engine::Task<ConfigSection>()> GetGlobal;
        std::function<Engine::Task<ConfigSection>(Language)> Get;
        std::function<Engine::Task<bool>(std::string)> CheckForAdBan;
    };
    static void SetSource(Source source);
    static const Source& GetSource();

    // Reads "Global" and the language section; true when both were read.
    // A failure is logged and answers false; what was installed stays.
    static Engine::Task<bool> Initialize();
    // Reads the section of the application language, once a first language
    // was chosen (else completes at once). A failed read fails the task.
    static Engine::Task<void> UpdateLanguageConfig();
    // Installs the section, then writes its file. A file that cannot be
    // written is logged; the section stays in use.
    static void UpdateConfig(const std::string& type, ConfigSection config);

    template <class T>
    static T GetValue(const std::string& key, const T& defaultValue)
    {
        const std::string* text = Find(key);
        if (!text) return defaultValue;
        if constexpr (std::is_same_v<T, std::string>) return *text;
        else if constexpr (std::is_same_v<T, std::int32_t>) return ParseInt(*text).value_or(defaultValue);
        else if constexpr (std::is_same_v<T, std::int64_t>) return ParseLong(*text).value_or(defaultValue);
        else if constexpr (std::is_floating_point_v<T>)
            return static_cast<T>(ParseDouble(*text).value_or(static_cast<double>(defaultValue)));
        else static_assert(sizeof(T) == 0, "configuration values are integers, floats or texts");
    }
    static std::string GetValue(const std::string& key, const char* defaultValue)
    {
        return GetValue<std::string>(key, defaultValue);
    }

    // The folder of the section files: once set it stays; empty on first use,
    // it is taken from the application constants, else the data folder.
    static const std::string& ConfigPath();
    static void SetConfigPath(std::string path) { configPath = std::move(path); }

    // The installed section of that name, if any (for the admin panel and tests).
    static const ConfigSection* Section(const std::string& type);
    // Forgets every section and the folder (a new run in the same process).
    static void Reset();

    // Invariant-locale conversions: the whole text (spaces around it
    // allowed) or nothing.
    static std::optional<std::int32_t> ParseInt(std::string_view text);
    static std::optional<std::int64_t> ParseLong(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);

private:
    static const std::string* Find(const std::string& key);
    static inline std::map<std::string, ConfigSection> storage;
    static inline std::string configPath;
};

} // namespace Tamarind::Setup
