/*
 * Runs a level from set-up to its last word. Set-up checks the stored record against the level,
 * repairs or replaces its board and then raises LevelSetUp. A released run of tiles enters through
 * OnGridHandlerWordSelected, which compares it with the board and passes it to the handler for
 * level, bonus or invalid words. The handlers share the active record and the list of readable
 * words; the found list changes first, then the board, then the scan, because each step reads the
 * one before.
 */
#include "gameplay/blocks/WordBlocksGameService.h"

#include "content/blocks/AllWordsStorage.h"
#include "core/audio/AudioService.h"
#include "core/economy/BonusCacheService.h"
#include "core/errors/DescriptiveError.h"
#include "core/navigation/UINavigation.h"
#include "core/state/AppState.h"
#include "core/storage/LS.h"
#include "core/storage/LSh.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/Log.h"
#include "engine/ui/RichText.h"

#include <fmt/format.h>

#include <exception>

namespace Tamarind::Blocks {

namespace {

// Without an audio service the sound is dropped and the game goes on.
void Play(Audio id)
{
    if (auto* audio = Services::AudioService::Find()) audio->PlaySound(id);
}

} // namespace

// Whatever is thrown while the level is loaded or built is logged here and becomes an empty
// result.
std::optional<BlocksLevelData> WordBlocksGameService::GetLevel(int levelId)
{
    try {
        return BlocksLevelData(levelId, AllWordsStorage::GetLevelData(levelId));
    } catch (...) {
        DescriptiveError::Log(std::current_exception(), fmt::format("[GridController] GetLevel {}", levelId));
        return std::nullopt;
    }
}

std::optional<LevelSaveData> WordBlocksGameService::GetLevelSaveData()
{
    // Unreadable text reads as nothing stored.
    return LS::Get(SKe::SinglePlayerProgress);
}

void WordBlocksGameService::SetupGame()
{
    // When the level cannot be loaded nothing is touched, and a level already in play stays as it
    // is.
    if (auto level = GetLevel(LSh::CurrentLevel())) SetupGame(std::move(*level), GetLevelSaveData());
}

void WordBlocksGameService::SetupGame(BlocksLevelData levelData, std::optional<LevelSaveData> levelSaveData)
{
    if (levelSaveData && !CheckWords(levelData, *levelSaveData)) {
        Engine::Log::Warning("[GridController] The stored progress does not fit level {}; starting it afresh",
                             levelData.LevelNumber());
        levelSaveData = LevelSaveData{};
    }
    // The flag, the level and the record must be in place before any board work: Shuffle refuses
    // while the flag is set, and both it and CreateBoard take their words from the level and the
    // found list.
    activeLevelComplete = false;
    activeLevelData = std::move(levelData);
    activeLevelSaveData = levelSaveData.value_or(LevelSaveData{});
    selectableWords.clear();

    // A reference into the active record, so a board made by CreateBoard or Shuffle below shows
    // through it.
    auto& board = activeLevelSaveData.boardData;
    if (!board) {
        CreateBoard();
    } else if (!IsWellFormed(*board)) {
        Engine::Log::Warning("[GridController] The stored board is damaged; building it again");
        if (!CreateBoard()) board.reset();
    } else {
        // The scan must come first, as the test below asks whether the list is empty.
        UpdateSelectableWords();
        const bool holds = HoldsRemainingWords(*board);
        if (!holds || (selectableWords.empty() && !RemainingWords().empty())) {
            Engine::Log::Warning("[GridController] The stored board {}; shuffling it",
                                 holds ? "has no word to read" : "does not hold the remaining words");
            // A board that does not hold the words must not stay, even when
            // no shuffle of its size can be made.
            if (!Shuffle(false) && !holds && !CreateBoard()) board.reset();
        }
    }
    if (activeLevelSaveData.boardData) UpdateSelectableWords();
    LevelSetUp(*activeLevelData, activeLevelSaveData);
}

// Drops only the state in memory; the stored progress is left alone, so the level can be resumed.
void WordBlocksGameService::Clear()
{
    activeLevelData.reset();
    activeLevelSaveData = {};
    selectableWords.clear();
    Cleared();
}

bool WordBlocksGameService::AcceptsSelection() const
{
    auto* nav = UI::UINavigation::Find();
    if (!nav || !nav->CurrentScreen() || nav->CurrentScreen()->ViewId() != ScreenViewId) return false;
    auto* popup = nav->CurrentPopup();
    return !popup || popup->ViewId() == TutorialViewId;
}

void WordBlocksGameService::OnGridHandlerSelectedWordChanged(const std::string& word) { SelectedWordChanged(word); }

WordBlocksGameService::Verdict
WordBlocksGameService::OnGridHandlerWordSelected(const std::string& word, const std::vector<GridPosition>& positions)
{
    // An ignored run raises no signal, plays no sound and is not counted as invalid.
    if (!AcceptsSelection() || !activeLevelData || activeLevelComplete || !activeLevelSaveData.boardData)
        return Verdict::Ignored;
    // Only a straight run of the board's own letters may change the board.
    std::u32string letters;
    // RemoveWord relies on this check, as it expects a straight run of letters. The spelling is
    // compared as well, so the word recorded as found is the one whose tiles leave.
    if (!BoardGravity::ReadRun(*activeLevelSaveData.boardData, positions, letters) ||
        Engine::EncodeUtf8(letters) != word) {
        DescriptiveError::Log("[GridController] The selection is not a run of the board's letters", word);
        return Verdict::Ignored;
    }
    // Level words are tried before the dictionary, so a word that is in both counts for the level.
    if (activeLevelData->IsWordInLevel(word)) return HandleWordInLevelSelected(word, positions);
    if (AllWordsStorage::IsWord(word)) return HandleExtraWordSelected(word, positions);
    return HandleInvalidWordSelected(word, positions);
}

WordBlocksGameService::Verdict
WordBlocksGameService::HandleWordInLevelSelected(const std::string& word, const std::vector<GridPosition>& positions)
{
    if (LevelSaveData::Contains(activeLevelSaveData.foundLevelWords, word) ||
        LevelSaveData::Contains(activeLevelSaveData.foundExtraWords, word)) {
        WordAlreadyFound(positions, false);
        WordDuplicateCounted();
        return Verdict::FoundBefore;
    }
    WordFoundCounted(word, false);
    // Added before the tests below, since IsLevelComplete and the scan both read the found list.
    LevelSaveData::Add(activeLevelSaveData.foundLevelWords, word);
    const auto change = BoardGravity::RemoveWord(*activeLevelSaveData.boardData, positions);
    LevelWordFound(word, positions, change);
    Play(Audio::WordCorrect);
    // The last word returns before Store, which would write the finished record back after
    // CompleteLevel has cleared it.
    if (IsLevelComplete()) {
        CompleteLevel();
        return Verdict::LevelWord;
    }
    UpdateSelectableWords();
    if (!selectableWords.empty()) TileHintsRefreshed(false);
    else Shuffle(true); // free, and silent
    // Still needed after a shuffle: one that fails returns before it stores, and the found word
    // would be lost.
    Store();
    return Verdict::LevelWord;
}

WordBlocksGameService::Verdict
WordBlocksGameService::HandleExtraWordSelected(const std::string& word, const std::vector<GridPosition>& positions)
{
    if (LevelSaveData::Contains(activeLevelSaveData.foundExtraWords, word)) {
        WordAlreadyFound(positions, true);
        Play(Audio::WordAlreadyFound);
        WordDuplicateCounted();
        return Verdict::FoundBefore;
    }
    // Recorded before ExtraWordAdded, so the count sent there includes this word: the third bonus
    // word sends 3. The board keeps its tiles.
    ExtraWordFound(word);
    Play(Audio::WordExtra);
    if (auto* cache = BonusCacheService::Find()) cache->BonusWordFound(false);
    Store();
    ExtraWordAdded(word, positions, static_cast<int>(activeLevelSaveData.foundExtraWords.size()));
    return Verdict::BonusWord;
}

WordBlocksGameService::Verdict
WordBlocksGameService::HandleInvalidWordSelected(const std::string& word, const std::vector<GridPosition>& positions)
{
    WordNotValid(positions);
    WordNotExistsCounted(word);
    Play(Audio::WordInvalid);
    return Verdict::Invalid;
}

void WordBlocksGameService::ExtraWordFound(const std::string& word)
{
    // Letters are counted, not bytes, and only when Add returns true. The tally is not part of the
    // record, and neither SetupGame nor Clear resets it.
    if (LevelSaveData::Add(activeLevelSaveData.foundExtraWords, word))
        numExtraWordLettersFound += static_cast<int>(Engine::DecodeUtf8(word).size());
}

void WordBlocksGameService::CompleteLevel()
{
    OnLevelComplete();
    LevelFinished();
    // The flag turns between the two signals: it is still false when LevelFinished is raised and
    // true when the level-complete view is asked for. The level data is read again below, so
    // listeners must leave it in place.
    activeLevelComplete = true;
    LevelCompleteViewRequested();
    // With the progress cleared, the next set-up starts with a new record.
    LS::Set(SKe::SinglePlayerProgress, std::nullopt);
    const int level = activeLevelData->LevelNumber();
    PuzzleCompleted(level, fmt::format("{}_{}", LanguageName(AS::Language), level), AS::Language);
}

void WordBlocksGameService::Store() const { LS::Set(SKe::SinglePlayerProgress, activeLevelSaveData); }

// Bonus words play no part here. Without a level the answer is false.
bool WordBlocksGameService::IsLevelComplete() const
{
    if (!activeLevelData) return false;
    for (const auto& word : activeLevelData->Words())
        if (!LevelSaveData::Contains(activeLevelSaveData.foundLevelWords, word)) return false;
    return true;
}

int WordBlocksGameService::FoundWordCount() const
{
    return static_cast<int>(activeLevelSaveData.foundLevelWords.size());
}

std::vector<std::string> WordBlocksGameService::FoundExtraWords() const { return activeLevelSaveData.foundExtraWords; }

} // namespace Tamarind::Blocks
