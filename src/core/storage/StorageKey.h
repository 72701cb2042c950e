#pragma once
// One typed value of local storage: its base name, its default, whether it is
// kept once per language and once per level, and who wants to hear of writes.
//
// The full name is read from the application state at each call, so one key
// object names another entry as the language changes. Names, flags and the
// default are set once when the catalogue is built.

#include "core/state/AppState.h"
#include "core/storage/IStorageKey.h"
#include "core/storage/KeyListeners.h"

#include <string>
#include <utility>

namespace Tamarind {

// Name, then "_" and the language's member name, then "_" and the level.
std::string FullKeyName(const std::string& name, bool languageSensitive, Language language, bool levelSensitive,
                        int level);

template <class T>
class StorageKey : public IStorageKey {
public:
    using ValueType = T;

    StorageKey(std::string name, T defaultValue, bool languageSensitive, bool levelSensitive)
        : name(std::move(name)), languageSensitive(languageSensitive), levelSensitive(levelSensitive),
          defaultValue(std::move(defaultValue))
    {}
    StorageKey(const StorageKey&) = delete;
    StorageKey& operator=(const StorageKey&) = delete;

    KeyListeners<T> ValueListeners;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    bool IsLanguageSensitive() const override { return languageSensitive; }
    void SetIsLanguageSensitive(bool value) { languageSensitive = value; }
    bool IsLevelSensitive() const { return levelSensitive; }
    void SetIsLevelSensitive(bool value) { levelSensitive = value; }
    virtual const T& DefaultValue() const { return defaultValue; }
    virtual void SetDefaultValue(T value) { defaultValue = std::move(value); }

    std::string Key() const override { return KeyByLanguageLevel(AS::Language, AS::Level); }
    // Another language; the level part still follows the application state.
    std::string KeyByLanguage(Language language) const override { return KeyByLanguageLevel(language, AS::Level); }
    std::string KeyByLanguageLevel(Language language, int level) const
    {
        return FullKeyName(name, languageSensitive, language, levelSensitive, level);
    }
    std::type_index Type() const override { return typeid(T); }
    std::any DefaultValueAsObject() const override { return DefaultValue(); }

    void InvokeListeners(const T& newValue) const { ValueListeners.Emit(newValue, name); }

private:
    std::string name;
    bool languageSensitive;
    bool levelSensitive;
    T defaultValue;
};

} // namespace Tamarind
