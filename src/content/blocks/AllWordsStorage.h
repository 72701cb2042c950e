#pragma once
// AllWordsStorage: the blocks campaign's words of the current language, its
// dictionary (is a selected word a real word?) and its levels.
//
// The three tables belong to the class, one set for the whole app, always of
// one language: the dictionary "BlocksWordsData/{LANG}/all_words", the
// built-in levels "BlockLocalLevels/{LANG}" and the hinted levels
// "BlocksHintedLevelData/{LANG}". The component loads them once the game has
// loaded and again, at once, on every store of the language. A level is read
// from its downloaded file "Levels/{LANG}/{n}.bytes" in the data folder when
// there is one (the levelset download writes them), else from the built-in
// table; level 1, the tutorial's, always from the built-in table.
//
// Nothing here stops the campaign: a missing or damaged resource is logged
// and loads as an empty table in place of the old one (so two languages never
// mix), a damaged level entry is skipped, a downloaded file that is damaged
// or fits no board is deleted so that it is fetched again, and a level number past the built-in
// table takes a built-in level, the number wrapped into the table. Main
// thread only.

#include "content/blocks/BlocksHintedLevelData.h"
#include "content/blocks/BlocksRemoteLevelData.h"
#include "content/blocks/WordDictionary.h"
#include "core/component/TamSingleton.h"
#include "core/language/Language.h"
#include "core/storage/KeyListeners.h"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace Tamarind {

class MissingLevelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AllWordsStorage : public TamSingleton<AllWordsStorage> {
public:
    static constexpr int HintedLevelLimit = 1000;
    // The level that is always the built-in one.
    static constexpr int BuiltInLevel = 1;

    // False until a dictionary has been loaded.
    static bool IsWord(std::string_view word);
    // The downloaded file of the app-state language, else the built-in level;
    // throws MissingLevelError only when there is no built-in level at all.
    static BlocksRemoteLevelData GetLevelData(int levelId);
    // The downloaded or built-in level of exactly that number, without the
    // fallback (the level export wants to know).
    static std::optional<BlocksRemoteLevelData> FindLevelData(int levelId);
    // None above level 1000 or with no hinted level loaded; levels wrap
    // around the table.
    static std::optional<BlocksHintedLevelData> GetHintedLevelData(int levelId);

    // "Levels/EN/12.bytes": where a downloaded level lives in the data folder.
    static std::string LevelFilePath(Tamarind::Language language, int levelNumber);

    // The reload of the stored language's tables, also usable without a scene
    // (the levelset tool's export, tests).
    static void LoadLanguage(Tamarind::Language language);
    static const WordDictionary* Dictionary() { return storage.get(); }
    static std::size_t LevelCount() { return remoteLevelData ? remoteLevelData->size() : 0; }

    void OnStarted() override;
    void OnShown() override;
    void OnDestroyed() override;
    void OnLanguageChange(Tamarind::Language language);
    Routine Read();
    // Reads the stored language, then its dictionary, hinted and built-in levels.
    void Reload();
    void ReadWordsData();
    void ReadHintedLevelData();
    void ReadRemoteLevelData();

    Tamarind::Language LoadedLanguage() const { return language; }

private:
    static void LoadWords(Tamarind::Language language);
    static void LoadHinted(Tamarind::Language language);
    static void LoadLevels(Tamarind::Language language);

    static inline std::unique_ptr<WordDictionary> storage;
    static inline std::unique_ptr<std::map<int, BlocksHintedLevelData>> hintedLevelData;
    static inline std::unique_ptr<std::map<int, BlocksRemoteLevelData>> remoteLevelData;

    Tamarind::Language language = Tamarind::Language::EN;
    ListenerId languageListener = 0;
    bool listening = false;
};

} // namespace Tamarind
