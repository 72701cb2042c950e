/*
 * Exercises TextLocalisation from the first lookup through language changes, failed loads and
 * listener handling. The fixture writes tables for five languages, so a text names the language it
 * was read from. Listeners count their calls and read a text during the call, which shows whether
 * the new table was in place before they were told. Tests of failure compare the current language
 * and its texts before and after the attempt.
 */
#include "TextTableFixture.h"

#include "core/state/AppState.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/Assets.h"

#include <gtest/gtest.h>

using namespace Tamarind;
using Testing::MakeTable;

namespace {

// Looks up a text from inside the callback. If listeners were told before the table was swapped,
// seen would hold the old language's text.
struct CountingListener : ILocalisationChangedListener {
    int calls = 0;
    std::string seen;
    void LocalisationChanged() override
    {
        ++calls;
        seen = TextLocalisation::Text(TextNames::PlayText);
    }
};

class TextLocalisationTest : public Testing::TextTableFixture {
protected:
    TextLocalisationTest()
    {
        // IT and PL are left out, so the damage test can write its own Italian tables and find no
        // Polish one.
        for (auto language : {Language::EN, Language::DE, Language::TR, Language::AZ, Language::FR})
            WriteTable(language, {{TextNames::PlayText, std::string(LanguageName(language)) + " play"},
                                  {TextNames::ConfirmText, "pick it"}});
    }
};

TEST_F(TextLocalisationTest, FirstLookupLoadsTheStoredLanguageAndTellsTheListeners)
{
    // The stored language and AS::Language differ on purpose: the first lookup has to follow the
    // stored one and bring AS::Language into line with it.
    LS::Set(SKe::Language, Language::DE);
    AS::Language = Language::AZ;
    CountingListener listener;
    TextLocalisation::AddListener(listener);
    TextLocalisation::AddListener(listener); // kept once

    // Nothing has set a language yet, so this lookup does the loading and calls the listener once,
    // although it was added twice.
    EXPECT_EQ(TextLocalisation::Text(TextNames::PlayText), "DE play");
    EXPECT_EQ(AS::Language, Language::DE);
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(listener.seen, "DE play");
    // LevelText was given no text of its own, so it shows the "<LANG> <key>" form of the table
    // builder.
    EXPECT_EQ(TextLocalisation::Text(TextNames::LevelText), "DE LevelText");
    EXPECT_EQ(listener.calls, 1); // later lookups read the loaded table

    // The same language again still refreshes everyone.
    TextLocalisation::SetLanguage(Language::DE);
    EXPECT_EQ(listener.calls, 2);
    TextLocalisation::RemoveListener(listener);
    TextLocalisation::SetLanguage(Language::FR);
    EXPECT_EQ(listener.calls, 2);
    EXPECT_EQ(TextLocalisation::CurrentLanguage(), Language::FR);
    EXPECT_EQ(AS::Language, Language::FR);
}

TEST_F(TextLocalisationTest, CapitalsFollowTheRulesOfTheTextsOwnLanguage)
{
    struct Case {
        Language current, asked;
        const char* expected;
    };
    // Each row pairs the current language with the one asked for. In the fourth, English is
    // current and Turkish is asked, and the i still becomes İ, so the capitals come from the
    // language of the text and not from the current one.
    for (auto [current, asked, expected] : std::vector<Case>{
             {Language::TR, Language::TR, "PİCK İT"}, // dotted capital I
             {Language::AZ, Language::AZ, "PİCK İT"},
             {Language::EN, Language::EN, "PICK IT"},
             {Language::EN, Language::TR, "PİCK İT"}, // another language's text, its own rules
             {Language::TR, Language::DE, "PICK IT"},
         }) {
        TextLocalisation::SetLanguage(current);
        EXPECT_EQ(TextLocalisation::Text(TextNames::ConfirmText, asked, true), expected)
            << LanguageName(current) << " asking " << LanguageName(asked);
        EXPECT_EQ(TextLocalisation::Text(TextNames::ConfirmText, asked, false), "pick it");
    }
    TextLocalisation::SetLanguage(Language::EN);
    EXPECT_EQ(TextLocalisation::Text(TextNames::PlayText, Language::DE), "DE play");
    EXPECT_EQ(TextLocalisation::CurrentLanguage(), Language::EN); // read for one call only
}

TEST_F(TextLocalisationTest, ADamagedOrMissingTableLeavesTheCurrentOneInPlace)
{
    TextLocalisation::SetLanguage(Language::EN);
    CountingListener listener;
    TextLocalisation::AddListener(listener);

    auto good = MakeTable(Language::IT);
    auto truncated = std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    auto flipped = good;
    // FlexBuffers are read from the end, where the last two bytes hold the root's width and type.
    // The third byte from the end belongs to the root's offset, so the flip sends the reader to a
    // wrong place while the size stays right.
    flipped[flipped.size() - 3] ^= 0x5A;
    // A well-formed buffer whose root is a string, so a check of the encoding alone would let it
    // through.
    flexbuffers::Builder notAVector;
    notAVector.String("hello");
    notAVector.Finish();
    flexbuffers::Builder numbers;
    // The right number of entries but of the wrong type, so the elements must be checked as well
    // as the count.
    numbers.Vector([&] {
        for (int i = 0; i < TextNameCount; ++i) numbers.Int(i);
    });
    numbers.Finish();

    // The last entry holds proper texts but is one short of TextNameCount, so its highest key
    // would have no text.
    for (const auto& bytes : {std::vector<std::uint8_t>{}, truncated, flipped, notAVector.GetBuffer(),
                              numbers.GetBuffer(), MakeTable(Language::IT, {}, TextNameCount - 1)}) {
        WriteTable(Language::IT, bytes);
        EXPECT_ANY_THROW(TextLocalisation::SetLanguage(Language::IT));
        // Reading the damaged language for a single call has to fail too, not only switching to
        // it.
        EXPECT_ANY_THROW(TextLocalisation::Text(TextNames::PlayText, Language::IT));
        EXPECT_EQ(TextLocalisation::Text(TextNames::PlayText), "EN play");
        EXPECT_EQ(TextLocalisation::CurrentLanguage(), Language::EN);
    }
    EXPECT_THROW(TextLocalisation::SetLanguage(Language::PL), Engine::AssetError); // no table at all
    // No failed change may reach the listeners, since the texts they show are still those of the
    // English table.
    EXPECT_EQ(listener.calls, 0);
    EXPECT_EQ(AS::Language, Language::EN);
}

TEST_F(TextLocalisationTest, ListenersMayComeAndGoDuringARefresh)
{
    TextLocalisation::SetLanguage(Language::EN);
    // Takes another listener off the list while the list is being notified. other has to be set
    // before the first refresh, because the callback dereferences it.
    struct Remover : ILocalisationChangedListener {
        ILocalisationChangedListener* other = nullptr;
        int calls = 0;
        void LocalisationChanged() override
        {
            ++calls;
            TextLocalisation::RemoveListener(*other);
        }
    };
    struct Thrower : ILocalisationChangedListener {
        void LocalisationChanged() override { throw std::runtime_error("broken label"); }
    };
    Thrower thrower;
    Remover remover;
    CountingListener removed, last;
    remover.other = &removed;
    // The order of adding matters: the thrower comes first so that the others run after its
    // failure, and the remover stands before the listener it removes.
    TextLocalisation::AddListener(thrower);
    TextLocalisation::AddListener(remover);
    TextLocalisation::AddListener(removed);
    TextLocalisation::AddListener(last);
    TextLocalisation::SetLanguage(Language::DE);
    EXPECT_EQ(remover.calls, 1);
    // Was registered when the refresh began but removed before its turn, so it must be skipped. An
    // iteration over a plain copy of the list would still call it.
    EXPECT_EQ(removed.calls, 0);
    EXPECT_EQ(last.calls, 1); // a failing listener does not stop the others
    EXPECT_EQ(last.seen, "DE play");
    // The exception does not leave SetLanguage; it shows up among the fixture's recorded errors
    // instead.
    EXPECT_FALSE(errors.empty());
}

TEST_F(TextLocalisationTest, MonthsAreTheTwelveMonthTexts)
{
    TextLocalisation::SetLanguage(Language::EN);
    // Months count from 1 and the keys run on without a gap: month 1 reads multitext65 and month
    // 12 reads multitext76, so the number in the key is the month plus 64. 0 and 13 are refused
    // rather than read from a neighbouring key.
    EXPECT_EQ(TextLocalisation::GetMonthText(1), "EN multitext65");
    EXPECT_EQ(TextLocalisation::GetMonthText(12, true), "EN MULTITEXT76");
    EXPECT_THROW(TextLocalisation::GetMonthText(0), std::out_of_range);
    EXPECT_THROW(TextLocalisation::GetMonthText(13), std::out_of_range);
}

} // namespace
