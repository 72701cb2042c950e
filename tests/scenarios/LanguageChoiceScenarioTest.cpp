/*
 * Plays the language popup twice, as the first launch that must choose and as a later visit from
 * the menu, and checks that the choice reaches the stored preferences and the texts on screen. The
 * helpers read texts out of a look by node name or by walking a subtree. A tap on a language only
 * selects it, and the confirm button makes it the game's, so the tests check the popup between the
 * two steps.
 */
#include "ScenarioHarness.h"

#include "content/blocks/AllWordsStorage.h"
#include "core/language/LanguageUtil.h"
#include "core/localisation/TextLocalisation.h"

#include <gtest/gtest.h>

using namespace Tamarind;
using Scenarios::Harness;
using json = nlohmann::json;

namespace {

// Takes a list of nodes, not a single node, and adds a parent's text before those of its children.
// The order is part of the result, as the caller compares the whole list.
void CollectTexts(const json& nodes, std::vector<std::string>& out)
{
    for (const auto& node : nodes) {
        if (node.contains("text") && !node["text"].get<std::string>().empty()) out.push_back(node["text"]);
        if (node.contains("children")) CollectTexts(node["children"], out);
    }
}

// A node that is not there and a node without text both answer with an empty string, so comparing
// with a real text fails in either case.
std::string Text(const json& look, const std::string& name)
{
    auto* node = Harness::Find(look, name);
    return node && node->contains("text") ? (*node)["text"].get<std::string>() : std::string();
}

} // namespace

TEST(LanguageChoiceScenario, FirstLaunchChoosingGermanMakesEveryTextGerman)
{
    Harness game("first-language");
    game.Wait(1.2);
    auto look = game.Look();
    ASSERT_EQ(look["popups"], json::array({"LanguagePopupView"}));
    EXPECT_EQ(Harness::Find(look, "closeButton"), nullptr);
    EXPECT_EQ(Harness::Find(look, "generalCloseButton"), nullptr);
    EXPECT_EQ(Harness::Find(look, "confirmButton"), nullptr);
    // The 28 offered languages, each under its own name; never CH, JPH or JPK.
    for (int i = 0; i < LanguageCount; ++i) {
        auto language = static_cast<Language>(i);
        auto* button = Harness::Find(look, std::string(LanguageName(language)));
        // Tests both directions: an offered language must have its button, and one not offered
        // must have none.
        EXPECT_EQ(button != nullptr, IsOffered(language)) << LanguageName(language);
    }
    EXPECT_EQ(Text(look, "title"), "Choose your language");

    game.Do({{"do", "back"}}); // the first choice cannot be dismissed
    game.Wait(0.5);
    EXPECT_EQ(game.Look()["popups"], json::array({"LanguagePopupView"}));

    // Two taps in a row: the later one replaces the selection, so only German may show below.
    game.Tap("FR");
    game.Tap("DE");
    game.Wait(0.6);
    look = game.Look();
    EXPECT_EQ(Text(look, "title"), "Deutsch");
    EXPECT_EQ(Text(look, "confirmButtonText"), "Bestätigen"); // in the language being chosen
    game.Tap("confirmButton");
    game.Wait(3);
    auto prefs = game.Do({{"do", "prefs"}})["prefs"];
    EXPECT_EQ(prefs["Language"], 6);
    EXPECT_EQ(prefs["GameMilestone__FirstLanguageSelected"], 1);
    // The list is stored as a string. French was tapped but never confirmed, so it is not in it.
    EXPECT_EQ(prefs["UsedLanguages"], "[6]");
    // The campaign's words followed the choice at once.
    ASSERT_NE(AllWordsStorage::Instance(), nullptr);
    EXPECT_EQ(AllWordsStorage::Instance()->LoadedLanguage(), Language::DE);
    // A build without level data has no level 1 to ask for, so the check is skipped there.
    if (AllWordsStorage::LevelCount() > 0) {
        for (const auto& word : AllWordsStorage::GetLevelData(1).Words) EXPECT_TRUE(AllWordsStorage::IsWord(word));
    }

    game.Do({{"do", "open"}, {"view", "DailyGiftPopupView"}});
    game.Wait(1);
    std::vector<std::string> texts;
    look = game.Look();
    // When the popup is not found the list stays empty and the comparison below fails.
    if (auto* popup = Harness::Find(look, "DailyGiftPopupView")) CollectTexts((*popup)["children"], texts);
    // The expected texts name German outright, so they do not depend on the language the game is
    // currently in. The reward in the middle is put together from the amount and a translated
    // word.
    EXPECT_EQ(texts, (std::vector<std::string>{TextLocalisation::Text(TextNames::BonusText, Language::DE),
                                               "100x " + TextLocalisation::Text(TextNames::ingame264, Language::DE),
                                               TextLocalisation::Text(TextNames::ClaimText, Language::DE)}));
    EXPECT_EQ(texts.front(), "Täglicher Bonus");
}

TEST(LanguageChoiceScenario, FromTheMenuTheCurrentLanguageIsSelectedAndTurkishChangesShownTextsAtOnce)
{
    Harness game("later-language");
    game.Do({{"do", "prefs"}, {"set", {{"GameMilestone__FirstLanguageSelected", 1}, {"Language", 7}}}});
    game.Wait(3);
    ASSERT_EQ(game.Look()["popups"], json::array({"DailyGiftPopupView"}));
    game.Do({{"do", "open"}, {"view", "LanguagePopupView"}});
    game.Wait(1);
    auto look = game.Look();
    // The first launch offered no close button; once a language has been chosen the popup may be
    // left without a choice.
    EXPECT_NE(Harness::Find(look, "closeButton"), nullptr);
    EXPECT_EQ(Text(look, "title"), "English"); // the current language shows selected
    EXPECT_EQ(Text(look, "confirmButtonText"), "Confirm");

    game.Tap("TR");
    game.Wait(0.6);
    game.Tap("confirmButton");
    game.Wait(1);
    // The gift popup under it speaks Turkish, capitals by Turkish rules.
    EXPECT_EQ(game.Look()["popups"], json::array({"DailyGiftPopupView"}));
    // This popup was opened while the game was in English and stayed open, so its text must have
    // been replaced in place.
    EXPECT_EQ(Text(game.Look(), "titleText"), "Günlük Bonus");
    // The second argument asks for capitals. Turkish turns i into İ, with the dot; the usual rule
    // would give "SEVIYE".
    EXPECT_EQ(TextLocalisation::Text(TextNames::LevelText, true), "SEVİYE");
    auto prefs = game.Do({{"do", "prefs"}})["prefs"];
    EXPECT_EQ(prefs["Language"], 29);
    // English, set directly through the preferences, is not listed; only the language confirmed in
    // the popup is.
    EXPECT_EQ(prefs["UsedLanguages"], "[29]");
    auto log = game.Do({{"do", "log"}});
    bool closed = false;
    for (auto& sound : log["sounds"]) closed = closed || sound == "GeneralClose";
    EXPECT_TRUE(closed); // a later choice closes with its sound
}
