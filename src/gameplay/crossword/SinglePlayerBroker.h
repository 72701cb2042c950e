#pragma once
// SinglePlayerBroker: a crossword campaign level played alone: the level of
// the stored current level number, its progress saved after every word, the
// board removed cell by cell into brilliance and the level-complete popup at
// the end. No menu action leads here; the board opens in this mode only when
// the game mode is single player as the gameplay screen opens.
//
// Crossword levels always come from the built-in set: the levelset files in
// the data folder are blocks levels and are never read as crosswords.

#include "engine/Ref.h"
#include "gameplay/crossword/GameBroker.h"

#include <optional>
#include <string>

namespace Tamarind::Engine {
class Node;
}

namespace Tamarind::Gameplay {

class SinglePlayerBroker : public GameBroker {
public:
    static constexpr float TitleHideOnCompleteSeconds = 0.3f;
    static constexpr float TitleHideOnExitSeconds = 0.5f;
    static constexpr float BeforeRemoval = 1.1f;

    // Scene settings: the level title and its hidden place.
    Engine::Ref<Engine::Node> levelNameView;
    Engine::Ref<Engine::Node> levelNameViewHidden;

    // The puzzle of the last level started (none after Flush).
    static inline const CrosswordPuzzle* LastPuzzle = nullptr;
    // A random word still open, for the reminders; none when all are solved.
    static const std::optional<std::string>& NextUnsolvedWord() { return nextUnsolvedWord; }

    void Initialize() override;
    void SolveWord(const std::string& word) override;
    bool CheckCompleted() override;
    void CompleteTheGame(bool isForced, bool showCompleteScreen) override;
    void ExitTheGame() override;
    void SaveProgress();
    // Forgets the level: no level information, no last puzzle, not finished.
    void Flush();

    // The built-in level shown for a campaign level number. Past the built-in
    // set the levels repeat a fixed range, the same level for the same number
    // so that a level left half-done resumes on its own board.
    static Level LoadLevel(int level);

private:
    Routine CompleteScreen();
    void HideTitle(float seconds);

    static inline std::optional<std::string> nextUnsolvedWord;
    int game = 0; // counts the games started, so a late callback knows its own
};

} // namespace Tamarind::Gameplay
