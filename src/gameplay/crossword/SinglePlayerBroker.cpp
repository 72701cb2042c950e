/*
 * Runs one campaign level from loading to the complete popup. Initialize builds the puzzle and
 * publishes it through the level information; SolveWord then plays each word, saves and checks for
 * the end. Completion locks gameplay, waits, has the drawer remove the board and opens the popup.
 * Leaving early removes the board too but returns to the main screen. Bootstrap::IsLevelFinished
 * is the shared flag that separates the two endings and keeps completion from running twice.
 */
#include "gameplay/crossword/SinglePlayerBroker.h"

#include "content/crossword/CrosswordPuzzleRepository.h"
#include "content/crossword/LevelLoader.h"
#include "content/tour/WorldTourData.h"
#include "core/audio/AudioService.h"
#include "core/navigation/UINavigation.h"
#include "core/state/AppState.h"
#include "core/state/Bootstrap.h"
#include "core/state/RunState.h"
#include "core/storage/LS.h"
#include "core/storage/LSh.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "gameplay/SinglePlayerProgress.h"
#include "gameplay/crossword/CrosswordDrawer.h"
#include "gameplay/crossword/GameplayView.h"
#include "gameplay/crossword/SelectedWordView.h"
#include "gameplay/crossword/SolutionManager.h"
#include "gameplay/crossword/reports/ReportData.h"
#include "online/analytics/Tracking.h"

namespace Tamarind::Gameplay {

using namespace Engine;

namespace {
// LastPuzzle is a plain static pointer, so RunState is given a callback that clears it.
const RunState::Part statics{[] { SinglePlayerBroker::LastPuzzle = nullptr; }};

void Play(Audio id)
{
    if (auto* audio = Services::AudioService::Find()) audio->PlaySound(id);
}

void ToMainScreen()
{
    if (auto* nav = UI::UINavigation::Find()) nav->ToScreenByName("MainView");
}
} // namespace

Level SinglePlayerBroker::LoadLevel(int level)
{
    const auto language = AS::Language;
    const int count = LevelLoader::NumberOfLevels(language);
    if (level > count) {
        const int span = CrosswordPuzzleRepository::RandomLevelLast - CrosswordPuzzleRepository::RandomLevelFirst + 1;
        // Maps numbers past the built-in set onto the repeat range. With 100 built-in levels, 101
        // gives offset 0 and so RandomLevelFirst, 100 + span gives RandomLevelLast, and the next
        // number starts over. Since level is greater than count here, the remainder cannot be
        // negative.
        level = CrosswordPuzzleRepository::RandomLevelFirst + (level - count - 1) % span;
    }
    // A stored level of 0 or below loads level 1.
    return LevelLoader::LoadLevel(language, std::max(1, level));
}

void SinglePlayerBroker::Initialize()
{
    Bootstrap::IsLevelFinished = false;
    // Marks a new game, so that a removal callback from the previous one can tell it is out of
    // date.
    ++game;
    const int level = LSh::CurrentLevel();
    auto crossword = LoadLevel(level);
    LevelInformation information;
    information.SetLocation(&WorldTourData::GetLocationForLevel(level));
    // The location and id keep the campaign number even when LoadLevel supplied a repeated board.
    information.SetLevelId(level);
    information.SetLanguage(AS::Language);
    information.SetPuzzle(CrosswordPuzzleRepository::CreateCrosswordPuzzle(crossword, ""));
    // Read before the level is moved into the information below, after which crossword must not be
    // relied on.
    const int seedLetters = static_cast<int>(crossword.SeedLetters().size());
    information.SetLevel(std::move(crossword));
    SetLevelInformation(std::move(information));
    LastPuzzle = Puzzle();
    nextUnsolvedWord = Puzzle()->NextUnsolvedWordRandom();
    // The mini game offers six-letter words once the campaign has shown a
    // wheel of more than four letters.
    if (seedLetters > LS::Get(SKe::MaxWheelLetter)) LS::Set(SKe::MaxWheelLetter, seedLetters);
}

void SinglePlayerBroker::SolveWord(const std::string& word)
{
    auto* puzzle = Puzzle();
    if (!puzzle) return;
    // SolutionManager solves the word and plays its outcome. Without one, the puzzle still takes
    // the word, with no animation or sound.
    if (auto* solutions = SolutionManager::Find()) solutions->SolveTheWord(*puzzle, word);
    else puzzle->Solve(word);
    nextUnsolvedWord = puzzle->NextUnsolvedWordRandom();
    // Saved before the completion check, so the last word is stored by the time the ending starts.
    SaveProgress();
    CheckCompleted();
}

void SinglePlayerBroker::SaveProgress()
{
    if (auto* puzzle = Puzzle()) SinglePlayerProgress::SaveLevelProgress(*puzzle);
}

// Completion goes by open cells, not words, so a level finished through hints counts too. Once the
// level is finished it returns true without starting the ending again, which matters because both
// SolveWord and the hints in LetterBoxManager call it.
bool SinglePlayerBroker::CheckCompleted()
{
    if (Bootstrap::IsLevelFinished) return true;
    auto* puzzle = Puzzle();
    if (!puzzle || !puzzle->UnsolvedPositions().empty()) return false;
    nextUnsolvedWord.reset();
    CompleteTheGame(false, true);
    return true;
}

void SinglePlayerBroker::CompleteTheGame(bool, bool)
{
    HideTitle(TitleHideOnCompleteSeconds);
    GameplayView::HeaderRequested(GameplayView::HeaderState::HideAll);
    if (auto* puzzle = Puzzle()) ReportData::TakeSolvedWords(*puzzle);
    // Set ahead of the slower steps: a delayed last-word hint checks this flag and gives up.
    Bootstrap::IsLevelFinished = true;
    Bootstrap::LockGameplay();
    StartRoutine(CompleteScreen());
    Services::Tracking::TrackPuzzleCompleted(GetLevelInformation());
    if (auto* label = SelectedWordView::Find()) label->WordNotFound(false);
    Play(Audio::Win);
}

Routine SinglePlayerBroker::CompleteScreen()
{
    if (auto* nav = Navigation()) nav->CloseAllPopups();
    co_await Seconds{BeforeRemoval};
    // Captures nothing, so it does not depend on this broker when the drawer calls it after the
    // removal.
    auto openComplete = [] {
        if (auto* nav = UI::UINavigation::Find()) nav->OpenPopupByName("LevelCompleteView", nullptr, false);
    };
    if (auto* drawer = CrosswordDrawer::Find()) drawer->RemoveSinglePlayer(*this, openComplete);
    else openComplete();
}

void SinglePlayerBroker::ExitTheGame()
{
    // A finished level goes to the main screen at once; the flag then keeps afterRemove from doing
    // so a second time.
    if (Bootstrap::IsLevelFinished) ToMainScreen();
    HideTitle(TitleHideOnExitSeconds);
    GameplayView::HeaderRequested(GameplayView::HeaderState::AllHidden);
    // Progress stays saved, so the level resumes where it was left. A board
    // opened again before the removal ends stays open.
    auto afterRemove = [self = Weak<SinglePlayerBroker>(), left = game] {
        auto* broker = self.Get();
        // Leaving game 3 stores left = 3. If Initialize starts game 4 before the removal ends, the
        // numbers differ and the new board is not navigated away from.
        if (broker && broker->game == left && !Bootstrap::IsLevelFinished) ToMainScreen();
    };
    if (auto* drawer = CrosswordDrawer::Find()) drawer->Remove(*this, afterRemove, true);
    else afterRemove();
}

void SinglePlayerBroker::Flush()
{
    // The information holding the level goes first, then the plain pointer to its puzzle is
    // cleared so that nothing reads it afterwards.
    SetLevelInformation({});
    LastPuzzle = nullptr;
    Bootstrap::IsLevelFinished = false;
}

void SinglePlayerBroker::HideTitle(float seconds)
{
    auto* title = levelNameView.Get();
    auto* hidden = levelNameViewHidden.Get();
    if (!title || !hidden) return;
    // Stops a title tween still running, which would otherwise compete for the same position. Only
    // the height changes, to that of the hidden marker.
    Tweens::Kill(title);
    Tweens::AnchorPosY(*title, hidden->Rect().AnchoredPosition().y, seconds);
}

} // namespace Tamarind::Gameplay
