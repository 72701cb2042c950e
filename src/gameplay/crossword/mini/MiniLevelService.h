#pragma once
// MiniLevelService: the words of the timed one-word game, from the built-in
// list "MiniLevels/{LANG}" of the current language (one word a line: its
// five-letter words form one list, its six-letter words the other, in file
// order). The lists are read once the game has loaded and again, at once,
// whenever the stored language changes, so a game never offers a word of
// the language before.
//
// Get takes the next word of the six-letter list when the stored
// MaxWheelLetter is above 4, else of the five-letter list. The positions
// start at 0 on every start of the app. Past the end of its list, or with
// that list empty, it falls back to a random six-letter word, else a random
// five-letter word; with no word of either length it answers nothing, and
// the game refuses to start. Main thread only.

#include "core/component/TamSingleton.h"
#include "core/language/Language.h"
#include "core/storage/KeyListeners.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tamarind::Gameplay {

class MiniLevelService : public TamSingleton<MiniLevelService> {
public:
    static constexpr float LoadTimeout = 2;
    static constexpr int LongWordsAbove = 4; // MaxWheelLetter past this asks for six letters
    static constexpr int ShortLength = 5;
    static constexpr int LongLength = 6;

    // "MiniLevels/EN": where a language's list lives among the resources.
    static std::string ResourcePath(Language language);

    void OnStarted() override;
    void OnShown() override;
    void OnDestroyed() override;

    // Waits until the game is loaded (at most LoadTimeout), then wait
    // seconds, then fills the lists of the current language.
    Routine Read(float wait);
    // Fills the lists of that language at once; a missing list reads as none.
    void Load(Language language);
    // Splits a list's text into the two lists (carriage returns dropped).
    void Fill(std::string_view text);

    std::optional<std::string> Get();
    bool HasWords() const { return !levels5.empty() || !levels6.empty(); }

    const std::vector<std::string>& Levels5() const { return levels5; }
    const std::vector<std::string>& Levels6() const { return levels6; }
    int Idx5() const { return idx5; }
    int Idx6() const { return idx6; }
    Language LoadedLanguage() const { return language; }

private:
    std::optional<std::string> RandomFallback() const;

    std::vector<std::string> levels5;
    std::vector<std::string> levels6;
    int idx5 = 0;
    int idx6 = 0;
    Language language = Language::EN;
    ListenerId languageListener = 0;
    bool listening = false;
};

} // namespace Tamarind::Gameplay
