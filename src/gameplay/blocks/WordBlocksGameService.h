#pragma once
// WordBlocksGameService: the rules and the state of the campaign level on the
// word-blocks board.
//
// It sets a level up from its words (resuming the stored board, found words
// and hints when they fit the level, else generating a board), judges every
// run of tiles the player releases — a new level word leaves the board and the
// tiles above fall, a dictionary word that is not a level word is a bonus
// word, a word found before is only marked, anything else is refused — keeps
// the list of remaining words that still read in a straight line, shows
// hints, shuffles the board (by itself when no remaining word reads any
// more), stores the level's progress after every change and ends the level
// with its last word.
//
// A resumed level can always be finished: a stored board whose letters are
// not those of the remaining words, or on which none of them reads, is
// shuffled at set-up, and a damaged one is rebuilt; a shuffle the generator
// cannot make keeps the board it had.
//
// It decides and stores; it draws nothing. The grid, the word list, the
// label and the buttons hear of every change through the signals below, so
// the whole game runs without a view (the tests, a headless player). Main
// thread only; the generator answers at once, so no two board changes
// interleave.

#include "content/blocks/BlocksLevelData.h"
#include "core/component/TamSingleton.h"
#include "core/language/Language.h"
#include "core/records/LevelSaveData.h"
#include "engine/Signal.h"
#include "gameplay/blocks/BoardGravity.h"
#include "gameplay/blocks/SelectableWord.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tamarind::Blocks {

class WordBlocksGameService : public TamSingleton<WordBlocksGameService> {
public:
    // Timings the views play the service's changes at, in seconds.
    static constexpr float LetterAnimDuration = 0.6f;  // flight of one letter
    static constexpr float DelayBetweenLetters = 0.05f;
    static constexpr float WordListPopSeconds = 0.2f;  // pop-in of the word list, tile k after k x the stagger
    static constexpr float WordListPopStagger = 0.01f;
    static constexpr float TilePopSeconds = 0.3f;      // pop-in of the grid, after the delay and k x the stagger
    static constexpr float TilePopDelay = 0.2f;
    static constexpr float TilePopStagger = 0.03f;
    static constexpr float HintAreaDelay = 1.2f;       // the level's hint text appears
    static constexpr float HintAreaShowSeconds = 0.3f;
    static constexpr float HintAreaHideSeconds = 0.2f;

    // Selections count only on this screen, with no popup above it but the
    // first-word tutorial.
    static constexpr std::string_view ScreenViewId = "WordBlocksGameView";
    static constexpr std::string_view TutorialViewId = "GameplayTutorialView2";

    enum class Verdict { Ignored, LevelWord, BonusWord, FoundBefore, Invalid };

    // --- What the views show (none is connected by the service itself).
    // A level was set up: lay out the word list and the grid, show the bonus
    // count, pop the tiles in, show the hint area when the level has a hint.
    Engine::Signal<const BlocksLevelData&, const LevelSaveData&> LevelSetUp;
    Engine::Signal<const std::string&> SelectedWordChanged;
    // The label shakes and fades, the grid shakes these tiles.
    Engine::Signal<const std::vector<GridPosition>&> WordNotValid;
    // The tiles twist; the flag tells a bonus word from a level word.
    Engine::Signal<const std::vector<GridPosition>&, bool> WordAlreadyFound;
    // Letters fly to the word list, which reveals the word; the grid removes
    // the tiles and plays the moves.
    Engine::Signal<const std::string&, const std::vector<GridPosition>&, const BoardChange&> LevelWordFound;
    // Letters fly to the bonus-words button, which shows the new count.
    Engine::Signal<const std::string&, const std::vector<GridPosition>&, int> ExtraWordAdded;
    // The grid moves its tiles onto the new board once none is moving; with
    // the flag, the board outgrew the grid's cells and the grid is laid out anew.
    Engine::Signal<const BoardData&, bool> BoardShuffled;
    Engine::Signal<bool> TileHintsRefreshed; // with animation or not
    Engine::Signal<const std::string&, int> LetterHintShown;
    Engine::Signal<const SelectableWord&, int> TileHintShown;
    Engine::Signal<const SelectableWord&> WordHighlighted;
    // The grid lets go of the record, the power-up buttons and the hint area leave.
    Engine::Signal<> LevelFinished;
    Engine::Signal<> Cleared;

    // --- Later parts of the game listen here; app/ connects them.
    // Raised when the last level word is found (the game screen listens).
    static inline Engine::Signal<> OnLevelComplete;
    // Opens the level-complete view.
    static inline Engine::Signal<> LevelCompleteViewRequested;
    // Gameplay statistics: a level word (or not), a word found again, a word that is none.
    static inline Engine::Signal<const std::string&, bool> WordFoundCounted;
    static inline Engine::Signal<> WordDuplicateCounted;
    static inline Engine::Signal<const std::string&> WordNotExistsCounted;
    // Analytics: the level number, its hash ("EN_12") and its language.
    static inline Engine::Signal<int, const std::string&, Language> PuzzleCompleted;

    // The stored level of the current language with its stored progress.
    void SetupGame();
    void SetupGame(BlocksLevelData levelData, std::optional<LevelSaveData> levelSaveData);
    // Ends the level in play without finishing it.
    void Clear();

    void OnGridHandlerSelectedWordChanged(const std::string& word);
    // The letters of a released run of tiles and their cells in selection order.
    Verdict OnGridHandlerWordSelected(const std::string& word, const std::vector<GridPosition>& positions);

    // The first remaining word that reads on the board, or null.
    const SelectableWord* GetSeletableWord() const;
    // The cells of that word's letters, in letter order.
    std::vector<GridPosition> GetSeletableWordCells(const SelectableWord& word) const;
    bool IsLevelComplete() const;
    int FoundWordCount() const;
    std::vector<std::string> FoundExtraWords() const;
    void ExtraWordFound(const std::string& word);

    // False, changing nothing, when the level is complete or no hint is left.
    bool ShowLetterHint();
    bool ShowTileHint();
    // False, keeping the board, when the level is complete or no new board
    // could be made; a power-up is paid for only on true.
    bool ShuffleBoard();
    void SelectAWord();

    const std::optional<BlocksLevelData>& ActiveLevelData() const { return activeLevelData; }
    const LevelSaveData& ActiveLevelSaveData() const { return activeLevelSaveData; }
    const std::vector<SelectableWord>& SelectableWords() const { return selectableWords; }
    bool ActiveLevelComplete() const { return activeLevelComplete; }
    int NumExtraWordLettersFound() const { return numExtraWordLettersFound; }

    // A stored record fits a level when its found words are level words
    // and, with none found, its board holds exactly the level's letters.
    static bool CheckWords(const BlocksLevelData& levelData, const LevelSaveData& levelSaveData);
    // Rows and columns as stated, within the generator's bounds, and no
    // letter above an empty cell.
    static bool IsWellFormed(const BoardData& board);

private:
    static std::optional<BlocksLevelData> GetLevel(int levelId);
    static std::optional<LevelSaveData> GetLevelSaveData();
    bool AcceptsSelection() const;

    std::vector<std::string> RemainingWords() const;
    bool HoldsRemainingWords(const BoardData& board) const;
    // A board for the remaining words at the first board's size.
    bool CreateBoard();
    // Tells the grid when asked; stores the new board either way.
    bool Shuffle(bool tellViews);
    void UpdateSelectableWords();
    void Store() const;

    Verdict HandleWordInLevelSelected(const std::string& word, const std::vector<GridPosition>& positions);
    Verdict HandleExtraWordSelected(const std::string& word, const std::vector<GridPosition>& positions);
    Verdict HandleInvalidWordSelected(const std::string& word, const std::vector<GridPosition>& positions);
    void CompleteLevel();
    bool SelectHint(std::map<std::string, int>& hints, const SelectableWord*& word, int& index) const;

    std::optional<BlocksLevelData> activeLevelData;
    LevelSaveData activeLevelSaveData;
    bool activeLevelComplete = false;
    std::vector<SelectableWord> selectableWords;
    int numExtraWordLettersFound = 0;
};

} // namespace Tamarind::Blocks
