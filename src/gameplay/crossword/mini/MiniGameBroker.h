#pragma once
// MiniGameBroker: the broker of the timed one-word game. One word of five
// or six letters stands as a single row of hidden cells; once the start
// button is pressed a ring timer runs down around the wheel and, each time
// the elapsed fraction crosses k/n for a word of n letters, one more letter
// is revealed. Finding the word pays M x (1 + X) - r x D gold (M, D from the
// economy profile, X the stored MaxWheelLetter, r the letters revealed);
// the last letter revealed loses the game. Either way the analytics event
// of the challenge is sent and the level-complete popup opens, showing the
// mini-game panel.
//
// The header bar and the progress strip live in the rooms above; the
// broker asks for them through its signals, which app/ connects. A
// language without a word of either length cannot start a game: the broker
// says so in a toast and goes back to the main screen.

#include "content/crossword/CrosswordPuzzle.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "gameplay/crossword/GameBroker.h"

#include <optional>
#include <string>
#include <vector>

namespace Tamarind::Engine {
class Button;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::Gameplay {

class LetterBox;
class MiniGameHeader;
class MiniGameTimer;

class MiniGameBroker : public GameBroker {
public:
    static constexpr float StartButtonScale = 0.6f;
    static constexpr float StartButtonShrinkSeconds = 0.1f;
    static constexpr float GemSize = 150;
    static constexpr float GemVanishSeconds = 0.3f;
    static constexpr float WheelEffectSeconds = 2;
    static constexpr float WorldUnit = 243.6f; // canvas units of one world unit at the reference size
    // A revealed letter's gem.
    static constexpr float DropSeconds = 0.7f;
    static constexpr float ShrinkScale = 0.3f;
    static constexpr float ShrinkDelay = 0.2f;
    static constexpr float ShrinkSeconds = 0.8f;
    static constexpr float FadeDelay = 0.5f;
    static constexpr float FadeSeconds = 0.5f;
    // The completion.
    static constexpr float RiseSeconds = 0.8f;
    static constexpr float RiseStagger = 0.1f;
    static constexpr float AfterRise = 1;
    static constexpr float FlySeconds = 0.7f;
    static constexpr float FlyScale = 0.4f;
    static constexpr float FlyStagger = 0.12f;
    static constexpr float AfterLostSound = 0.75f;
    static constexpr float BeforeCompleteView = 1;
    static constexpr float RefusalToastSeconds = 3;
    static constexpr float TimerShrinkSeconds = 0.2f;

    // Scene settings.
    Engine::Ref<Engine::Node> wheelCenter;
    Engine::Ref<Engine::Node> timeContainer;
    Engine::Ref<Engine::Button> miniGameStartButton;
    Engine::Ref<MiniGameTimer> miniGameTimer;
    Engine::Ref<MiniGameHeader> miniGameHeader;
    // Where the gems and effects are made (under the gameplay screen).
    Engine::Ref<Engine::Node> gemLayer;

    // The last game's puzzle and word, the cells the timer revealed in order,
    // and each letter's gem by column; kept until the next Initialize.
    static inline std::optional<CrosswordPuzzle> LastPuzzle;
    static inline std::string MiniGameWord;
    static inline std::vector<Engine::Ref<LetterBox>> ActedCrosswords;
    static inline std::vector<Engine::Ref<Engine::Node>> Gems;

    // The header bar shows its back button (and nothing else) as play starts.
    static inline Engine::Signal<> GameStarted;
    // The header bar hides its buttons as the game ends.
    static inline Engine::Signal<> GameFinished;
    // Left by the back action; true when the game had started (its strip
    // item is recorded as played again and the strip rebuilt).
    static inline Engine::Signal<bool> GameLeft;
    // The mini-game item of this campaign level was played.
    static inline Engine::Signal<int> ItemActed;

    // The broker and its gem layer under parent, made after the grid so that
    // the gems lie over the cells; the timer and the header are found in the
    // scene when it starts.
    static MiniGameBroker& Create(Engine::Node& parent);
    static MiniGameBroker* Find();

    // M x (1 + X) - r x D.
    static int Reward(int multiplier, int maxWheelLetter, int revealed, int diminisher);
    // The reward of the game in play, by the economy profile and the store.
    int Reward() const;

    void OnStarted() override;
    void Initialize() override;
    void SolveWord(const std::string& word) override;
    bool CheckCompleted() override;
    void CompleteTheGame(bool isForced, bool showCompleteScreen) override;
    void ExitTheGame() override;

    void Configure();
    void StartTheGame();
    void OnPercentageChanged(float percentage);

    bool Started() const { return started; }
    // Initialize found no word in the current language.
    bool Refused() const { return refused; }
    int LevelId() const { return levelId; }
    float HintStepSize() const { return hintStepSize; }
    int Revealed() const { return static_cast<int>(ActedCrosswords.size()); }
    bool Won() const;

private:
    Routine GameRoutine();
    Routine CompletionRoutine();
    void Refuse();
    void FindSceneParts();
    void DestroyGems();
    int LetterCount() const;

    static inline Engine::Ref<MiniGameBroker> found;
    int levelId = 0;
    float hintStepSize = 1;
    bool initialized = false;
    bool started = false;
    bool refused = false;
};

} // namespace Tamarind::Gameplay
