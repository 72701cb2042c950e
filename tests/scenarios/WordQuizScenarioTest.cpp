// The word quiz through the driver, as a player meets it: questions from the
// cloud lay a quiz item on level 3, the quiz plays from the title card to
// the verdict and starts the level, every fifth right answer pays the quiz
// reward once, a skip records the question and starts the level, and a
// damaged downloaded file gives way to the built-in questions.

#include "ScenarioHarness.h"

#include "core/economy/GemConfig.h"
#include "core/storage/LS.h"
#include "core/storage/LSh.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/Assets.h"
#include "meta/menu/strip/InGameProgressService.h"
#include "meta/menu/strip/ProgressItem.h"
#include "meta/quiz/WordQuizService.h"
#include "meta/quiz/WordQuizTable.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

using namespace Tamarind;
using Scenarios::Harness;
using UI::WordQuizService;
using json = nlohmann::json;

namespace {

// The level that carries question n, 3 + 5n, so answer 2 of the reward test is played on level 13.
constexpr int QuizLevels[] = {3, 8, 13, 18, 23, 28};

// Question n is known by its number in all three texts, so a test can tell from the screen or the
// table which question it got.
std::string Sentence(int n) { return fmt::format("Question <b>{}</b> is ____ here.", n); }
std::string Right(int n) { return fmt::format("right{}", n); }
std::string Wrong(int n) { return fmt::format("wrong{}", n); }

// The cloud's questions of English: the n-th one lands on level 3 + 5n.
json CloudQuestions(int count)
{
    json questions = json::object();
    // LevelNo runs against QuestionNo on purpose: of ten questions, n = 0 has number 1 and LevelNo
    // 10. The JSON object also sorts its keys as text, "1", "10", "2", so the tests hold only if
    // questions are laid out by number, not by LevelNo or key order.
    for (int n = 0; n < count; ++n)
        questions[std::to_string(n + 1)] = {{"QuestionNo", n + 1},     {"LevelNo", count - n},
                                            {"Question", Sentence(n)}, {"CorrectAnswer", Right(n)},
                                            {"WrongAnswer", Wrong(n)}, {"Language", 7}};
    return questions;
}

// Compares whole elements, not parts of strings. A null list iterates as empty and gives false.
bool Has(const json& list, const std::string& value)
{
    return std::any_of(list.begin(), list.end(), [&](const json& e) { return e == value; });
}

// Finds the first node with exactly this text, parents before children, or null. The pointer leads
// into look, so callers keep the look in a named variable for as long as they use the node.
const json* WithText(const json& look, const std::string& text)
{
    const json* found = nullptr;
    std::function<void(const json&)> visit = [&](const json& node) {
        // Once a node is found the remaining visits return at once; without this a later match
        // would replace the first.
        if (found) return;
        if (node.value("text", "") == text) found = &node;
        for (const auto& child : node["children"]) visit(child);
    };
    for (const auto& node : look["nodes"]) visit(node);
    return found;
}

// Reads the node's own text, or else that of its first direct child that has one, as for a button
// whose label is a child. Deeper text isn't searched. A missing node gives an empty string, so a
// comparison with a label fails instead of crashing.
std::string TextOf(const json& look, const std::string& name)
{
    const json* node = Harness::Find(look, name);
    if (!node) return {};
    if (node->contains("text")) return (*node)["text"];
    for (const auto& child : (*node)["children"])
        if (child.contains("text")) return child["text"];
    return {};
}

// Taps the centre of the node's rectangle, held as x, y, width, height: {10, 20, 100, 40} is
// tapped at (60, 40). It needs only the saved rectangle, so it can also tap where a node used to
// be.
void TapAt(Harness& game, const json& node)
{
    const auto& r = node["rect"];
    const double x = r[0].get<double>() + r[2].get<double>() / 2, y = r[1].get<double>() + r[3].get<double>() / 2;
    game.Do({{"do", "press"}, {"x", x}, {"y", y}});
    game.Do({{"do", "release"}, {"x", x}, {"y", y}});
}

std::filesystem::path Downloaded(Harness& game) { return game.DataDir() / "QuestionData" / "EN.txt"; }

// Waits until the cloud's questions are in the file and laid on the levels.
void AwaitDownload(Harness& game)
{
    // Polls for at most 40 × 0.25 = 10 seconds. The further half second lets the questions reach
    // the levels after the file appears.
    for (int i = 0; i < 40 && !std::filesystem::exists(Downloaded(game)); ++i) game.Wait(0.25);
    game.Wait(0.5);
    // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
    ASSERT_TRUE(std::filesystem::exists(Downloaded(game)));
}

// No current item reads as None, so tests can compare the result without a null check.
ProgressItemType CurrentItem()
{
    auto* item = UI::InGameProgressService::Instance()->Current();
    return item ? item->ItemType : ProgressItemType::None;
}

// From the menu with the quiz item current: opens the quiz, takes the title
// card, chooses the answer of question n and confirms it, and waits for the
// verdict to end. Returns the continue button's label then.
std::string Answer(Harness& game, int n, bool right)
{
    // One button leads through the whole quiz, and its label tells the stage: "Play" on the title
    // card, "Yes" once an option is chosen, then "CONTINUE" or "Claim" after the verdict. n must
    // be the question of the current level, or its texts won't be found.
    game.Tap("playButton");
    game.Wait(2.5);
    EXPECT_TRUE(Has(game.Look()["popups"], "WordQuizPopupView"));
    EXPECT_EQ(TextOf(game.Look(), "continueButton"), "Play");
    game.Tap("continueButton");
    game.Wait(3);
    const auto look = game.Look();
    const json* option = WithText(look, right ? Right(n) : Wrong(n));
    EXPECT_NE(option, nullptr) << look.dump();
    // ASSERT can't be used in a function that returns a value, so a missing option ends the helper
    // here, and the empty label then fails the caller's comparison.
    if (!option) return {};
    TapAt(game, *option);
    game.Wait(0.8);
    EXPECT_EQ(TextOf(game.Look(), "continueButton"), "Yes");
    game.Tap("continueButton");
    game.Wait(5.5);
    return TextOf(game.Look(), "continueButton");
}

TEST(WordQuizScenario, DownloadedQuestionsLayAQuizOnLevelThreeThatPlaysThroughToTheLevel)
{
    Harness game("quiz-flow");
    // The questions are put in the cloud before the menu is reached, so that the download finds
    // them.
    game.Do({{"do", "cloud"}, {"path", "questions/EN"}, {"set", CloudQuestions(10)}});
    game.ToMenu(3);
    AwaitDownload(game);
    game.Wait(1);
    ASSERT_EQ(CurrentItem(), ProgressItemType::WordQuiz) << "the strip takes the questions as they arrive";
    game.Do({{"do", "log"}});

    game.Tap("playButton");
    game.Wait(2.5);
    auto look = game.Look();
    ASSERT_TRUE(Has(look["popups"], "WordQuizPopupView"));
    EXPECT_TRUE(UI::ProgressActed::Has(3, ProgressItemType::WordQuiz)) << "a quit now would not offer it again";
    EXPECT_EQ(TextOf(look, "continueButton"), "Play");
    EXPECT_EQ(TextOf(look, "cancelButton"), "SKIP");
    game.Do({{"do", "back"}});
    EXPECT_TRUE(Has(game.Look()["popups"], "WordQuizPopupView")) << "the back key does nothing here";

    game.Tap("continueButton");
    game.Wait(3);
    look = game.Look();
    // Answers of 6 letters widen the blank to 11; the cloud's markup shows as written.
    EXPECT_EQ(TextOf(look, "questionText"), "Question <b>0</b> is ___________ here.");
    const json* right = WithText(look, Right(0));
    ASSERT_NE(right, nullptr);
    ASSERT_NE(WithText(look, Wrong(0)), nullptr);
    TapAt(game, *right);
    game.Wait(0.8);
    EXPECT_EQ(TextOf(game.Look(), "continueButton"), "Yes");
    // Copied, not referenced: Find points into the temporary look, which is gone after this
    // statement. The copy also keeps the button's place for taps while it is hidden.
    const json button = *Harness::Find(game.Look(), "continueButton");
    game.Tap("continueButton");
    // The continue button takes no tap from the confirmation, while it fades
    // out and while it is hidden, until the verdict is over.
    for (double after : {0.2, 1.5}) {
        // The taps fall 0.2 and 2.7 seconds after the confirmation, since each round also waits a
        // second after its tap.
        game.Wait(after);
        TapAt(game, button);
        game.Wait(1.0);
        EXPECT_TRUE(Has(game.Look()["popups"], "WordQuizPopupView")) << after << " s after the confirmation";
    }
    // 3.7 seconds have passed in the loop, so the label is read about 6.2 seconds after the
    // confirmation.
    game.Wait(2.5);
    EXPECT_EQ(TextOf(game.Look(), "continueButton"), "CONTINUE");
    EXPECT_EQ(game.Pref("CorrectQuestionCount_EN"), 1);
    EXPECT_EQ(game.Pref("WordQuizRewardQuestionCount_EN"), 1);
    // The record holds the level, 3, and not the question's number, which is 1.
    EXPECT_EQ(game.Do({{"do", "prefs"}})["prefs"]["AnsweredGrammarQuestions_EN"], "[3]");
    const auto sounds = game.Do({{"do", "log"}})["sounds"];
    for (const char* sound : {"OpenAlternative", "WQSelect1", "Positive1", "WQWait", "WQSuccess"})
        EXPECT_TRUE(Has(sounds, sound)) << sound << " in " << sounds.dump();

    game.Tap("continueButton");
    game.Wait(3);
    look = game.Look();
    EXPECT_FALSE(Has(look["popups"], "WordQuizPopupView"));
    EXPECT_EQ(look["screen"], "WordBlocksGameView");
}

TEST(WordQuizScenario, LevelThreeCarriesAQuizItemInEveryLanguage)
{
    Harness game("quiz-languages");
    game.ToMenu(3);
    // No cloud questions are set here, and each offered language must also have its built-in
    // resource.
    for (int index = 0; index < LanguageCount; ++index) {
        const auto language = static_cast<Language>(index);
        if (!IsOffered(language)) continue;
        SCOPED_TRACE(LanguageName(language));
        EXPECT_TRUE(Engine::Assets::Exists(WordQuizService::ResourcePath(language)));
        LSh::SetLanguage(language);
        LS::Set(SKe::Level, 3);
        game.Wait(0.5);
        // The strip is rebuilt after both language and level are set, so that the table and the
        // current item checked below belong to this language.
        UI::InGameProgressService::Instance()->Rebuild();
        EXPECT_EQ(WordQuizService::Instance()->TableLanguage(), language);
        EXPECT_EQ(CurrentItem(), ProgressItemType::WordQuiz);
    }
}

TEST(WordQuizScenario, EveryFifthRightAnswerPaysTheQuizRewardOnce)
{
    Harness game("quiz-reward");
    game.Do({{"do", "cloud"}, {"path", "questions/EN"}, {"set", CloudQuestions(10)}});
    game.ToMenu(3);
    AwaitDownload(game);
    // The wrong second answer shows that a mistake neither counts nor resets the run: rights goes
    // 1, 1, 2, 3, 4, 5, and the reward is due only at the last answer.
    const bool answers[] = {true, false, true, true, true, true};
    int rights = 0;
    for (int n = 0; n < 6; ++n) {
        if (n > 0) {
            // The previous answer ended inside a level, so the game restarts to reach the menu
            // again. The counts must survive this to add up to five.
            game.Restart();
            game.ToMenu(QuizLevels[n]);
        }
        ASSERT_EQ(CurrentItem(), ProgressItemType::WordQuiz) << "level " << QuizLevels[n];
        // Taken before the quiz, so the check after the continue tap sees just what this answer
        // paid.
        const int gold = game.Pref("GoldAmount");
        const auto label = Answer(game, n, answers[n]);
        rights += answers[n] ? 1 : 0;
        const bool due = rights == 5;
        EXPECT_EQ(label, due ? "Claim" : "CONTINUE") << "answer " << n;
        EXPECT_EQ(game.Pref("WordQuizRewardQuestionCount_EN"), rights) << "answer " << n;
        game.Tap("continueButton");
        game.Wait(6);
        EXPECT_EQ(game.Pref("GoldAmount"), gold + (due ? GemConfig::WordQuizReward() : 0)) << "answer " << n;
        EXPECT_EQ(game.Look()["screen"], "WordBlocksGameView");
    }
    // Claiming sets the reward count back from 5 to 0, while the totals of right and wrong answers
    // stay.
    EXPECT_EQ(game.Pref("WordQuizRewardQuestionCount_EN"), 0);
    EXPECT_EQ(game.Pref("CorrectQuestionCount_EN"), 5);
    EXPECT_EQ(game.Pref("WrongQuestionCount_EN"), 1);
    const int paid = game.Pref("GoldAmount");
    // A fresh start from the saved state must not pay the claimed reward again.
    game.Restart();
    game.Wait(3);
    EXPECT_EQ(game.Pref("GoldAmount"), paid) << "paid once";
}

TEST(WordQuizScenario, ASkipRecordsTheQuestionWithoutACountAndStartsTheLevel)
{
    Harness game("quiz-skip");
    game.Do({{"do", "cloud"}, {"path", "questions/EN"}, {"set", CloudQuestions(3)}});
    game.ToMenu(3);
    AwaitDownload(game);
    game.Tap("playButton");
    game.Wait(4);
    game.Tap("cancelButton");
    game.Wait(3);
    EXPECT_EQ(game.Look()["screen"], "WordBlocksGameView");
    // A skipped question is recorded just like an answered one; only the counts below tell them
    // apart.
    EXPECT_EQ(game.Do({{"do", "prefs"}})["prefs"]["AnsweredGrammarQuestions_EN"], "[3]");
    EXPECT_EQ(game.Pref("CorrectQuestionCount_EN", 0), 0);
    EXPECT_EQ(game.Pref("WrongQuestionCount_EN", 0), 0);
    const auto events = game.Do({{"do", "log"}})["events"];
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const json& e) {
        return e.value("name", "") == "triviaTrack";
    })) << events.dump();
}

TEST(WordQuizScenario, ADamagedDownloadedFileIsDeletedAndTheBuiltInQuestionsServe)
{
    Harness game("quiz-damaged");
    game.Do({{"do", "cloud"}, {"path", "questions/EN"}, {"set", CloudQuestions(4)}});
    game.ToMenu(3);
    AwaitDownload(game);
    // Shows that the download was in use before it is damaged; otherwise the checks at the end
    // could pass without any fallback.
    ASSERT_EQ(WordQuizService::Instance()->Data().at(3).Question, Sentence(0)) << "the download replaced the built-in";

    game.Restart([](const std::filesystem::path& data) {
        // The text breaks off inside a value, so it can't parse as JSON. The temporary stream
        // closes at the end of the statement, which puts the text on disk before the function
        // returns.
        std::ofstream(data / "QuestionData" / "EN.txt") << "{\"1\": {\"Question\": ";
    });
    // Nothing to fetch again: the cloud has no questions now.
    game.Do({{"do", "cloud"}, {"path", "questions/EN"}, {"set", nullptr}});
    game.ToMenu(3);
    game.Wait(3);
    EXPECT_FALSE(std::filesystem::exists(Downloaded(game)));
    // The expected table is read straight from the resource and stays empty if there is none. The
    // checks below then expect an empty table and no quiz item.
    UI::WordQuizTableData builtIn;
    const auto path = WordQuizService::ResourcePath(Language::EN);
    if (Engine::Assets::Exists(path)) builtIn = UI::WordQuizTable::ReadBuiltIn(Engine::Assets::ReadText(path));
    const auto& table = WordQuizService::Instance()->Data();
    EXPECT_EQ(table.size(), builtIn.size());
    if (!table.empty()) EXPECT_NE(table.at(3).Question, Sentence(0));
    EXPECT_EQ(CurrentItem() == ProgressItemType::WordQuiz, !builtIn.empty());
}

TEST(WordQuizScenario, ADownloadThatEndsAfterAFurtherLanguageChangeIsNotTaken)
{
    Harness game("quiz-language-race");
    game.Do({{"do", "cloud"}, {"path", "questions/EN"}, {"set", CloudQuestions(4)}});
    game.Do(
        {{"do", "prefs"}, {"set", {{"GameMilestone__FirstLanguageSelected", 1}, {"Language", 7}, {"Level_EN", 3}}}});
    // The English download is asked for as the strip is first built; the
    // player changes the language before it ends.
    const auto folder = game.DataDir() / "QuestionData";
    // Steps one frame at a time, for up to 10 seconds, to catch the short time between the
    // folder's creation and the file's arrival; quarter-second steps could miss it.
    for (int i = 0; i < 600 && !std::filesystem::exists(folder); ++i) game.Wait(1.0 / 60);
    ASSERT_TRUE(std::filesystem::exists(folder));
    // With the folder there and the file not, the download is still under way, which is the state
    // this test needs before the language changes.
    ASSERT_FALSE(std::filesystem::exists(Downloaded(game)));
    LSh::SetLanguage(Language::DE);
    // Still waits for the English file: the download does finish and is stored, but the table in
    // use must stay German.
    AwaitDownload(game);
    game.Wait(2);
    auto* quiz = WordQuizService::Instance();
    EXPECT_EQ(quiz->TableLanguage(), Language::DE);
    for (const auto& [level, question] : quiz->Data())
        EXPECT_NE(question.Language, Language::EN) << "level " << level << ": " << question.Question;
    // contains comes first because at throws for a level without a question.
    EXPECT_FALSE(quiz->Data().contains(3) && quiz->Data().at(3).Question == Sentence(0));
}

} // namespace
