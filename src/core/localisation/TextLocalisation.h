#pragma once
// TextLocalisation: every text the player reads, by key, in the game's
// language.
//
// It holds the current language's table ("LanguageData/<LANG>/strings") and
// tells its listeners when the table is replaced, so shown texts change at
// once. A capitalised text is upper-cased by the casing rules of the language
// it is written in (Turkish and Azerbaijani "i" becomes a dotted capital).
//
// A language whose table is missing or damaged leaves the current table in
// place and raises TextTableError (or AssetError) to the caller. Main thread.

#include "core/language/Language.h"
#include "core/localisation/ILocalisationChangedListener.h"
#include "core/localisation/TextNames.h"
#include "core/localisation/TextTable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tamarind {

class TextLocalisation {
public:
    // The text of name in the current table. Before any table was loaded, the
    // stored language's table is loaded first (which also tells the listeners).
    static std::string Text(TextNames name, bool capitalize = false);
    // The text in another language, read from its table for this one call.
    static std::string Text(TextNames name, Language language, bool capitalize = false);
    // January is 1; throws std::out_of_range outside 1 to 12.
    static std::string GetMonthText(int month, bool capitalize = false);

    // Makes lang's table current and the app-state language lang, then tells
    // every listener, also when lang was current already.
    static void SetLanguage(Language lang);
    // The language of the current table, if one is loaded.
    static std::optional<Language> CurrentLanguage();

    // A listener is kept once however often it is added. Listeners may come
    // and go during a refresh: one removed then is not called.
    static void AddListener(ILocalisationChangedListener& listener);
    static void RemoveListener(ILocalisationChangedListener& listener);
    static bool HasListener(const ILocalisationChangedListener& listener);

    // The current table's bytes, loading the stored language's when none is.
    static const std::vector<std::uint8_t>& Bytes();
    static std::vector<std::uint8_t> GetBytesForLanguage(Language lang);
    static std::string ResourcePath(Language lang);

    // Forgets the current table and every listener (tests and a new scene).
    static void Reset();

private:
    static const TextTable& Current();
    static TextTable ReadTable(Language lang);
};

} // namespace Tamarind
