/*
 * Serves texts from one shared state that pairs the loaded table with its language and the
 * listeners to tell of a change. Lookups in the game's language go through Current(), which loads
 * the stored language on first use by way of SetLanguage, so a plain read can run listener
 * callbacks. A request for a language that is not loaded reads a table that is dropped after the
 * call and leaves the shared state alone.
 */
#include "core/localisation/TextLocalisation.h"

#include "core/language/CultureReference.h"
#include "core/state/AppState.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/Assets.h"
#include "engine/Log.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

namespace Tamarind {
namespace {

struct State {
    // language describes table only while table is set: Reset leaves the old value behind, so
    // CurrentLanguage checks the table first.
    std::optional<TextTable> table;
    Language language = Language::EN;
    // Borrowed pointers, called in the order they were added; a listener must be removed before it
    // is destroyed.
    std::vector<ILocalisationChangedListener*> listeners;
};

State& Shared()
{
    static State state;
    return state;
}

// Indexed by month minus 1, so the order must stay January to December: month 3 reads multitext67.
constexpr std::array<TextNames, 12> MonthTexts = {
    TextNames::multitext65, TextNames::multitext66, TextNames::multitext67, TextNames::multitext68,
    TextNames::multitext69, TextNames::multitext70, TextNames::multitext71, TextNames::multitext72,
    TextNames::multitext73, TextNames::multitext74, TextNames::multitext75, TextNames::multitext76};

std::string Cased(std::string_view text, Language language, bool capitalize)
{
    if (!capitalize) return std::string(text);
    return CultureReference::GetTextInfo(language).ToUpper(text);
}

} // namespace

std::string TextLocalisation::ResourcePath(Language lang)
{
    return "LanguageData/" + std::string(LanguageName(lang)) + "/strings";
}

std::vector<std::uint8_t> TextLocalisation::GetBytesForLanguage(Language lang)
{
    auto bytes = Engine::Assets::ReadBytes(ResourcePath(lang));
    std::vector<std::uint8_t> out(bytes.size());
    // An empty vector's data() may be null, which memcpy does not accept even for zero bytes.
    if (!bytes.empty()) std::memcpy(out.data(), bytes.data(), bytes.size());
    return out;
}

TextTable TextLocalisation::ReadTable(Language lang)
{
    return TextTable(GetBytesForLanguage(lang), ResourcePath(lang));
}

const TextTable& TextLocalisation::Current()
{
    auto& state = Shared();
    // SetLanguage throws when the table cannot be read, so the dereference below is reached only
    // after a load, and the next lookup tries again.
    if (!state.table) SetLanguage(LS::Get(SKe::Language));
    return *state.table;
}

const std::vector<std::uint8_t>& TextLocalisation::Bytes() { return Current().Bytes(); }

std::optional<Language> TextLocalisation::CurrentLanguage()
{
    auto& state = Shared();
    return state.table ? std::optional(state.language) : std::nullopt;
}

std::string TextLocalisation::Text(TextNames name, bool capitalize)
{
    // Must come before language is read: on first use this call is what sets it.
    const auto& table = Current();
    return Cased(table.Text(name), Shared().language, capitalize);
}

std::string TextLocalisation::Text(TextNames name, Language language, bool capitalize)
{
    auto& state = Shared();
    // With no table loaded this does not load the game's own, so no listener runs.
    if (state.table && state.language == language) return Text(name, capitalize);
    auto table = ReadTable(language);
    return Cased(table.Text(name), language, capitalize);
}

std::string TextLocalisation::GetMonthText(int month, bool capitalize)
{
    if (month < 1 || month > 12) throw std::out_of_range("month " + std::to_string(month) + " is not 1 to 12");
    return Text(MonthTexts[static_cast<std::size_t>(month - 1)], capitalize);
}

void TextLocalisation::SetLanguage(Language lang)
{
    auto table = ReadTable(lang); // a failure leaves everything as it was
    auto& state = Shared();
    // Table and language are both replaced before the first listener is called, so one that reads
    // its text again gets the new language.
    state.table = std::move(table);
    state.language = lang;
    AS::Language = lang;
    // A copy, so listeners may come and go; one removed meanwhile is skipped.
    auto listeners = state.listeners;
    for (auto* listener : listeners) {
        if (!HasListener(*listener)) continue;
        // One listener's exception is logged here, so the listeners after it are still refreshed.
        try {
            listener->LocalisationChanged();
        } catch (const std::exception& e) {
            Engine::Log::Error("[TextLocalisation] a text could not be refreshed: {}", e.what());
        }
    }
}

void TextLocalisation::AddListener(ILocalisationChangedListener& listener)
{
    if (!HasListener(listener)) Shared().listeners.push_back(&listener);
}

void TextLocalisation::RemoveListener(ILocalisationChangedListener& listener)
{
    auto& list = Shared().listeners;
    list.erase(std::remove(list.begin(), list.end(), &listener), list.end());
}

bool TextLocalisation::HasListener(const ILocalisationChangedListener& listener)
{
    const auto& list = Shared().listeners;
    return std::find(list.begin(), list.end(), &listener) != list.end();
}

void TextLocalisation::Reset()
{
    auto& state = Shared();
    state.table.reset();
    // Listeners are dropped without a call and must add themselves again.
    state.listeners.clear();
}

} // namespace Tamarind
