#pragma once
// CrosswordView: the grid of the crossword board. It sizes the cells to the
// room between its two markers, creates one cell per grid position (a letter
// cell on the crossword, a blank elsewhere), hands them to the broker,
// restores the level's saved progress and turns a blank into a letter cell
// when a secret word is found across it.

#include "content/crossword/Cell.h"
#include "engine/Ref.h"
#include "gameplay/crossword/GameplayObject.h"

#include <functional>
#include <vector>

namespace Tamarind::Engine {
class GridLayoutGroup;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::Gameplay {

class BonusWordsButton;
class LetterBox;

class CrosswordView : public GameplayObject<CrosswordView> {
public:
    static constexpr float GridMargin = 20;
    static constexpr float MaxLetterSize = 240;

    // The grid with its two markers from CrosswordLayout, its two cell
    // templates, and the cell manager beside it.
    static CrosswordView& Create(Engine::Node& parent);

    // Scene settings.
    Engine::Ref<Engine::GridLayoutGroup> gridLayout;
    std::function<LetterBox&(Engine::Node& parent)> letterTemplate;
    std::function<LetterBox&(Engine::Node& parent)> emptyLetterTemplate;
    Engine::Ref<Engine::Node> topAnchor;
    Engine::Ref<Engine::Node> bottomAnchor;
    // Found by its singleton when not set.
    Engine::Ref<BonusWordsButton> bonusWordsButton;

    void Initialize(GameBroker& broker) override;

    void Create();
    float UpdateLetterSize(int constraintCount);
    void Draw();
    void Setup();
    LetterBox* ToSecret(char32_t c, Cell position);
    void NotifyBroker();
    void Destroy();

    const std::vector<LetterBox*>& LetterBoxes() const { return letterBoxes; }
    float LetterSize() const { return letterSize; }
    float Height() const { return height; }

private:
    LetterBox& MakeCell(bool empty);

    std::vector<LetterBox*> letterBoxes;
    float letterSize = 0;
    float height = 0;
};

} // namespace Tamarind::Gameplay
