#pragma once
// GameBroker: the controller of one game mode on the crossword board. One
// broker per mode lives in the scene for the whole run and is reused for
// every game of its mode; the gameplay screen picks it when it opens and
// publishes it as Bootstrap::CurrentBroker.
//
// The broker holds the level in play, the wheel's letters and the drag's
// state, the board's cells, and an information bag: a keyed store through
// which components that start at different times hand each other data (the
// match level from the cloud, the word that the level is ready). The bag is
// not cleared between games; a key that was never written reads as the
// type's default. Main thread only.

#include "content/crossword/LevelInformation.h"
#include "core/component/TamBehaviour.h"
#include "core/economy/PowerUpType.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tamarind::Gameplay {

class LetterBox;
class WheelLetterView;

class GameBroker : public TamBehaviour {
public:
    // Bag keys in use.
    static inline const std::string LevelReadyKey = "levelReady";
    static inline const std::string CurrentLevelKey = "CurrentLevel";
    static inline const std::string LevelLanguageKey = "LevelLanguage";

    // Prepares the mode's level (sets LevelInformation, except in a match,
    // whose level arrives later) and clears Bootstrap::IsLevelFinished.
    virtual void Initialize() = 0;
    // Judges a word released on the wheel.
    virtual void SolveWord(const std::string& word) = 0;
    // True when the game is over; completes it when its end has just come.
    virtual bool CheckCompleted() = 0;
    virtual void CompleteTheGame(bool isForced, bool showCompleteScreen) = 0;
    // The gameplay screen's back action.
    virtual void ExitTheGame() = 0;

    // The information bag.
    virtual void ResetInformation();
    template <class T>
    T GetInformation(const std::string& key) const
    {
        if (!informationBag) return T{};
        auto found = informationBag->find(key);
        if (found == informationBag->end()) return T{};
        if (const T* value = std::any_cast<T>(&found->second)) return *value;
        return T{};
    }
    template <class T>
    void SetInformation(const std::string& key, T value)
    {
        if (!informationBag) ResetInformation();
        (*informationBag)[key] = std::move(value);
    }
    // Stores an empty value: the key exists but holds nothing, so a wait for
    // it goes on.
    void ClearInformation(const std::string& key);
    bool HasInformation(const std::string& key) const;
    // A routine wait that ends once the key holds a value, or at the deadline
    // (none when timeOutInSeconds is 0). A bool counts whatever its value.
    WaitCondition WaitForInformation(const std::string& key, float timeOutInSeconds) const;

    // Takes one power-up from the stock or pays for it; true when it may be used.
    bool CouldBuy(PowerUpType type);
    int PowerUpAmount(PowerUpType type) const;

    // Stores the selection; when there is one, shows the word its letters
    // spell in selection order on the selected-word label.
    void UpdateSelectedLetters(std::optional<std::vector<WheelLetterView*>> selectedLetters);

    // Properties.
    LevelInformation& GetLevelInformation() { return levelInformation; }
    const LevelInformation& GetLevelInformation() const { return levelInformation; }
    void SetLevelInformation(LevelInformation value) { levelInformation = std::move(value); }
    // The puzzle in play, or null before the first level.
    CrosswordPuzzle* Puzzle();
    const std::vector<WheelLetterView*>& WheelLetters() const { return wheelLetters; }
    void SetWheelLetters(std::vector<WheelLetterView*> value) { wheelLetters = std::move(value); }
    float SelectableRadius() const { return selectableRadius; }
    void SetSelectableRadius(float value) { selectableRadius = value; }
    const std::vector<WheelLetterView*>& SelectedLetters() const { return selectedLetters; }
    void SetSelectedLetters(std::vector<WheelLetterView*> value) { selectedLetters = std::move(value); }
    const std::vector<LetterBox*>& LetterBoxViews() const { return letterBoxViews; }
    void SetLetterBoxViews(std::vector<LetterBox*> value) { letterBoxViews = std::move(value); }
    Engine::Vec2 DragPosition() const { return dragPosition; }
    void SetDragPosition(Engine::Vec2 value) { dragPosition = value; }

private:
    std::unique_ptr<std::map<std::string, std::any>> informationBag;
    LevelInformation levelInformation;
    std::vector<WheelLetterView*> wheelLetters;
    float selectableRadius = 0;
    std::vector<WheelLetterView*> selectedLetters;
    std::vector<LetterBox*> letterBoxViews;
    Engine::Vec2 dragPosition{};
};

} // namespace Tamarind::Gameplay
