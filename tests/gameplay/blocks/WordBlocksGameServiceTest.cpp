// The rules of a campaign level run without a view: judging runs of tiles,
// the save after every change, restoring it, hints, shuffles and the end.

#include "../GameplayFixture.h"
#include "core/audio/AudioService.h"
#include "core/common/Common.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/audio/AudioDevice.h"
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

namespace GameplayTest {
namespace {

using Verdict = WordBlocksGameService::Verdict;

// Records the service's signals as short texts in the order they fire, so a test can compare a
// whole course of events at once. Tests set up a game, pick tiles through Select(), then check the
// verdict, the events, the live save and the stored one.
class ServiceTest : public ServiceFixture {
protected:
    // The events pile up over the whole test, while change and regrid keep only the values of the
    // latest signal.
    struct Seen {
        std::vector<std::string> events;
        BoardChange change;
        bool regrid = false;
    } seen;

    RecordingDevice device;

    ServiceTest()
    {
        auto& node = scene.Root().AddChild("Audio");
        // Kept off until the sounds and the sources are in place, so the service does not become
        // active half filled.
        node.SetActive(false);
        auto& audio = node.AddComponent<Services::AudioService>();
        for (int i = 1; i < AudioCount; ++i) audio.Sounds.push_back({std::string(AudioName(static_cast<Audio>(i)))});
        audio.soundSource = AudioSource::Effects(device, 0);
        audio.soundSource2 = AudioSource::Effects(device, 1);
        audio.musicSource = AudioSource::Music(device);
        node.SetActive(true);
        service->WordNotValid.Connect([this](auto&) { seen.events.push_back("shake"); });
        service->WordAlreadyFound.Connect(
            [this](auto&, bool bonus) { seen.events.push_back(bonus ? "twist bonus" : "twist"); });
        // The change is copied out, since tests read it after the signal has returned.
        service->LevelWordFound.Connect([this](auto& word, auto&, auto& change) {
            seen.events.push_back("found " + word);
            seen.change = change;
        });
        service->ExtraWordAdded.Connect(
            [this](auto& word, auto&, int count) { seen.events.push_back(fmt::format("bonus {} {}", word, count)); });
        service->BoardShuffled.Connect([this](auto&, bool regrid) {
            seen.events.push_back("shuffled");
            seen.regrid = regrid;
        });
        // This signal and the three after it belong to the class, not to this service object, so
        // their handlers stay connected until someone clears them.
        WordBlocksGameService::OnLevelComplete.Connect([this] { seen.events.push_back("complete"); });
        WordBlocksGameService::LevelCompleteViewRequested.Connect([this] { seen.events.push_back("complete view"); });
        WordBlocksGameService::PuzzleCompleted.Connect([this](int level, auto& hash, Language) {
            seen.events.push_back(fmt::format("tracked {} {}", level, hash));
        });
        WordBlocksGameService::WordDuplicateCounted.Connect([this] { seen.events.push_back("duplicate"); });
    }
    ~ServiceTest() override
    {
        // The handlers hold a pointer to this fixture. Left connected, they would write into a
        // destroyed object when a later test finishes a level.
        WordBlocksGameService::OnLevelComplete.Clear();
        WordBlocksGameService::LevelCompleteViewRequested.Clear();
        WordBlocksGameService::PuzzleCompleted.Clear();
        WordBlocksGameService::WordDuplicateCounted.Clear();
    }

    // Spells the word from the tiles themselves, so the letters always match the cells. The board
    // must exist and the cells must lie on it, as neither is checked here. Tests that need a
    // mismatch call the service directly.
    Verdict Select(std::vector<GridPosition> cells)
    {
        std::u32string letters;
        const auto& board = *service->ActiveLevelSaveData().boardData;
        for (auto p : cells) letters.push_back(board.Board[p.row][p.col]);
        return service->OnGridHandlerWordSelected(Engine::EncodeUtf8(letters), cells);
    }
    // Reads the save back from storage, so a comparison with the live save shows whether a change
    // was really written; empty when nothing is stored.
    static std::optional<LevelSaveData> Stored() { return LS::Get(SKe::SinglePlayerProgress); }
};

TEST_F(ServiceTest, JudgesLevelWordsBonusWordsRepeatsAndNonsense)
{
    service->SetupGame(Level({"CAT", "DOG", "SUN"}), ThreeWords());
    EXPECT_EQ(Select({{0, 0}, {0, 1}}), Verdict::Invalid); // CA
    EXPECT_EQ(service->ActiveLevelSaveData(), ThreeWords()) << "a refused word changes nothing";
    EXPECT_EQ(Select({{0, 1}, {0, 2}}), Verdict::BonusWord); // AT
    EXPECT_EQ(Select({{0, 1}, {0, 2}}), Verdict::FoundBefore);
    EXPECT_EQ(Select({{0, 0}, {0, 1}, {0, 2}}), Verdict::LevelWord);
    // The fallen SUN and the shifted DOG, exactly where the rules put them.
    EXPECT_EQ(service->ActiveLevelSaveData().boardData, Board({U"....", U"SG..", U"UO..", U"ND.."}));
    // One entry for each moved tile: the three of SUN fall and the three of DOG shift. This has to
    // be read before DOG is found, which replaces the recorded change.
    EXPECT_EQ(seen.change.drops.size(), 3u);
    EXPECT_EQ(seen.change.shifts.size(), 3u);
    // DOG now stands in column 1 and reads upwards from row 0.
    EXPECT_EQ(Select({{0, 1}, {1, 1}, {2, 1}}), Verdict::LevelWord); // DOG
    EXPECT_EQ(seen.events,
              (std::vector<std::string>{"shake", "bonus AT 1", "twist bonus", "duplicate", "found CAT", "found DOG"}));
    EXPECT_EQ(service->FoundWordCount(), 2);
    // The two letters of AT, counted once; repeating the word added nothing, and AT is not among
    // the two found level words.
    EXPECT_EQ(service->NumExtraWordLettersFound(), 2);
}

TEST_F(ServiceTest, ALevelWordReadAgainElsewhereOnlyTwists)
{
    LevelSaveData save;
    save.boardData = Board({U"CATCAT"});
    service->SetupGame(Level({"CAT", "TAC"}), save);
    EXPECT_EQ(Select({{0, 0}, {0, 1}, {0, 2}}), Verdict::LevelWord);
    const auto stored = Stored();
    // The second CAT is still in columns 3 to 5: removing the first left empty columns on its
    // left, and the tiles did not move into them.
    EXPECT_EQ(Select({{0, 3}, {0, 4}, {0, 5}}), Verdict::FoundBefore);
    EXPECT_EQ(Stored(), stored) << "a repeat stores nothing";
    // The repeat took no tiles away, so the same three can still be read backwards as TAC, which
    // is the last word and ends the level.
    EXPECT_EQ(Select({{0, 5}, {0, 4}, {0, 3}}), Verdict::LevelWord); // TAC, read backwards
    EXPECT_EQ(seen.events, (std::vector<std::string>{"found CAT", "twist", "duplicate", "found TAC", "complete",
                                                     "complete view", "tracked 1 EN_1"}));
    EXPECT_EQ(device.clips, (std::vector<std::string>{"WordCorrect", "WordCorrect"})) << "a repeat plays nothing";
}

TEST_F(ServiceTest, SelectionsCountOnlyOnTheBoardWithNoPopupButTheTutorial)
{
    service->SetupGame(Level({"CAT", "DOG", "SUN"}), ThreeWords());
    nav->OpenPopup<OtherPopupView>();
    // The cells do spell a level word, so only the open popup can be the reason for the refusal.
    // No event may follow either, as the list checked below shows.
    EXPECT_EQ(Select({{0, 0}, {0, 1}, {0, 2}}), Verdict::Ignored);
    nav->CloseAllPopups();
    // Gives the closed popup 60 steps to go away before the next one opens.
    for (int i = 0; i < 60; ++i) Step();
    nav->OpenPopup<GameplayTutorialView2>();
    EXPECT_EQ(Select({{0, 0}, {0, 1}, {0, 2}}), Verdict::LevelWord);
    EXPECT_EQ(seen.events, std::vector<std::string>{"found CAT"});
    // A run that is not the board's own letters is refused before it can touch the board.
    EXPECT_EQ(service->OnGridHandlerWordSelected("SUN", {{0, 0}, {0, 1}, {0, 2}}), Verdict::Ignored);
    // With CAT gone, column 0 holds N, U, S from the bottom, so these cells read N, S, U and also
    // jump back and forth.
    EXPECT_EQ(service->OnGridHandlerWordSelected("SUN", {{0, 0}, {2, 0}, {1, 0}}), Verdict::Ignored);
}

TEST_F(ServiceTest, EveryChangeIsStoredInItsFieldOrderAndComesBackExactly)
{
    // A fixed seed gives the same new board and the same shuffle in every run.
    Common::Random().Seed(5);
    service->SetupGame(Level({"CAT", "DOG", "SUN"}), std::nullopt);
    ASSERT_TRUE(Stored()) << "a new board is stored at once";
    // The board is made at random, so the word to play is taken from the service's own list of
    // words that can be read.
    const auto& first = service->SelectableWords().front();
    Select(service->GetSeletableWordCells(first));
    ASSERT_TRUE(service->ShowLetterHint());
    ASSERT_TRUE(service->ShowTileHint());
    ASSERT_TRUE(service->ShuffleBoard());
    const auto text = std::get<std::string>(store->Get("SinglePlayerProgress_EN_0").value());
    const char* fields[] = {"wordsInLevel", "foundLevelWords", "foundExtraWords",
                            "letterHints",  "tileHints",       "boardData"};
    std::size_t at = 0;
    for (const char* field : fields) {
        // Each search starts where the previous field was found, so a field written too early is
        // not found and fails the check below.
        const auto next = text.find(std::string("\"") + field + "\"", at);
        ASSERT_NE(next, std::string::npos) << field << " out of order in " << text;
        at = next;
    }
    const auto before = service->ActiveLevelSaveData();
    EXPECT_EQ(Stored(), before);
    // Clears the live game first, so the equality below can only come from what was stored.
    service->Clear();
    service->SetupGame(Level({"CAT", "DOG", "SUN"}), Stored());
    EXPECT_EQ(service->ActiveLevelSaveData(), before) << "the same board, words and hints";
}

TEST_F(ServiceTest, TheStoredLevelResumesItsStoredBoardOrStartsAfreshFromUnreadableText)
{
    LS::Set(SKe::SinglePlayerProgress, ThreeWords());
    // Called without arguments, the service finds both the level and its save in storage.
    service->SetupGame();
    ASSERT_TRUE(service->ActiveLevelData());
    EXPECT_EQ(service->ActiveLevelData()->LevelNumber(), 1);
    EXPECT_EQ(service->ActiveLevelSaveData(), ThreeWords());

    // Cut off before its closing brace and with a number for the board, this text cannot be read
    // as a save.
    LS::Set("SinglePlayerProgress_EN_0", std::string("{\"boardData\": 7"));
    service->SetupGame();
    ASSERT_TRUE(service->ActiveLevelSaveData().boardData);
    // The random new board cannot be compared with a fixed one, so it is checked against the
    // level's words instead.
    EXPECT_TRUE(WordBlocksGameService::CheckWords(*service->ActiveLevelData(), service->ActiveLevelSaveData()));
    EXPECT_EQ(Stored(), service->ActiveLevelSaveData()) << "the new board replaces the damaged text";
}

TEST_F(ServiceTest, ARestoredBoardThatCannotBeFinishedIsMadeWhole)
{
    struct Case {
        const char* name;
        LevelSaveData save;
        std::vector<std::string> foundAfter;
    };
    LevelSaveData wrongLetters;
    wrongLetters.foundLevelWords = {"CAT"};
    wrongLetters.boardData = Board({U"XYZ"});
    LevelSaveData unreadable; // the level's letters, no word in a line
    // After loading, the letters are exactly those of CAT and DOG, but D, O and G turn corners and
    // CTAO breaks up CAT.
    unreadable.boardData = Board({U"D..G", U"CTAO"});
    LevelSaveData damaged;
    damaged.foundLevelWords = {"DOG"};
    damaged.boardData = Board({U"CAT"});
    // The board claims three rows but holds one, so trusting the number would read past its end.
    damaged.boardData->Rows = 3;
    LevelSaveData floating;
    // CAT lies in the top row with nothing beneath it, a position that falling tiles could never
    // leave behind.
    floating.boardData = Board({U"CATD", U"...O", U"...G"});
    LevelSaveData everyWord; // nothing would be left to finish with
    everyWord.foundLevelWords = {"CAT", "DOG"};
    everyWord.boardData = BoardData{};
    const Case cases[] = {
        {"the letters of other words", wrongLetters, {"CAT"}}, {"no remaining word reads", unreadable, {}},
        {"rows that are not there", damaged, {"DOG"}},         {"a letter above an empty cell", floating, {}},
        {"every word already found", everyWord, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service->SetupGame(Level({"CAT", "DOG"}), c.save);
        const auto& save = service->ActiveLevelSaveData();
        // Words already found survive the repair as long as one remains to be played. Only the
        // save with every word found starts again from none.
        EXPECT_EQ(save.foundLevelWords, c.foundAfter);
        ASSERT_TRUE(save.boardData);
        EXPECT_TRUE(WordBlocksGameService::IsWellFormed(*save.boardData));
        EXPECT_FALSE(service->SelectableWords().empty());
        // The repaired save has to be stored at once, or the next restore would meet the damaged
        // one again.
        EXPECT_EQ(Stored(), save);
    }
}

TEST_F(ServiceTest, NoWordLeftToReadShufflesByItselfAndALargerBoardRebuildsTheGrid)
{
    LevelSaveData save;
    save.boardData = Board({U"D..G", U"CATO"});
    service->SetupGame(Level({"CAT", "DOG"}), save);
    // Taking CAT lets D fall to row 0, while O stays there with G above it. The three letters turn
    // a corner, so DOG cannot be read and the service has to shuffle.
    EXPECT_EQ(Select({{0, 0}, {0, 1}, {0, 2}}), Verdict::LevelWord);
    EXPECT_EQ(seen.events, (std::vector<std::string>{"found CAT", "shuffled"}));
    // DOG is the only word left, and after the shuffle it has to be readable.
    ASSERT_EQ(service->SelectableWords().size(), 1u);
    EXPECT_EQ(Stored()->boardData, service->ActiveLevelSaveData().boardData);

    // Two words never fit one row: the new board is taller than the grid.
    save.boardData = Board({U"CATDOG"});
    service->SetupGame(Level({"CAT", "DOG"}), save);
    ASSERT_TRUE(service->ShuffleBoard());
    EXPECT_TRUE(seen.regrid);
}

TEST_F(ServiceTest, HintsWalkEachWordFromItsFirstLetterAndStopAtItsLast)
{
    LevelSaveData save;
    save.boardData = Board({U"CAT"});
    service->SetupGame(Level({"CAT"}), save);
    std::vector<int> letters;
    service->LetterHintShown.Connect([&](auto&, int index) { letters.push_back(index); });
    // One call for each letter of CAT, so the indexes run from 0 to 2 and the fourth call has
    // nothing left to show.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(service->ShowLetterHint());
    const auto stored = Stored();
    EXPECT_FALSE(service->ShowLetterHint()) << "every letter is shown";
    EXPECT_EQ(Stored(), stored) << "a refused hint stores nothing";
    EXPECT_EQ(letters, (std::vector<int>{0, 1, 2}));
    // Tile hints advance separately: with every letter shown, the first one still marks index 0.
    EXPECT_TRUE(service->ShowTileHint());
    EXPECT_EQ(service->ActiveLevelSaveData().tileHints.at("CAT"), 0);
}

TEST_F(ServiceTest, TheLastWordEndsTheLevelClearsTheSaveAndRefusesMore)
{
    LevelSaveData save;
    save.boardData = Board({U"CAT"});
    service->SetupGame(Level({"CAT"}), save);
    EXPECT_EQ(Select({{0, 0}, {0, 1}, {0, 2}}), Verdict::LevelWord);
    // The order matters: the word is reported first, then the end of the level, then the request
    // for its view, and the tracking comes last.
    EXPECT_EQ(seen.events, (std::vector<std::string>{"found CAT", "complete", "complete view", "tracked 1 EN_1"}));
    // A finished level leaves no save, so there is nothing to resume.
    EXPECT_FALSE(Stored());
    EXPECT_TRUE(service->ActiveLevelComplete());
    // Refusing after the end also keeps a late press from writing a new save for the finished
    // level.
    EXPECT_FALSE(service->ShowLetterHint());
    EXPECT_FALSE(service->ShuffleBoard());
}

} // namespace
} // namespace GameplayTest
