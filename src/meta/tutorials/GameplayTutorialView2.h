#pragma once
// GameplayTutorialView2: the first-word tutorial of level 1, played on the
// live board. A cream bubble over the word asks the player to find it, and a
// hand traces the word from its first letter to its last, the way it must
// be dragged, over and over. A press on the grid puts hand and bubble away;
// a release brings them back a second later. Once a word is found the next
// readable word is shown with a second sentence, and after the second word
// the tutorial leaves. It does not block the board: nothing in it takes a
// touch, and the board accepts selections while it is the top popup.
//
// It is marked as seen when it first shows, so an interrupted tutorial is
// not offered again. The general close button stays away while it shows.

#include "core/localisation/TextNames.h"
#include "core/navigation/PopupView.h"
#include "engine/Signal.h"
#include "engine/tween/Tween.h"
#include "gameplay/blocks/SelectableWord.h"

#include <functional>
#include <optional>
#include <vector>

namespace Tamarind::Engine {
class Image;
class Label;
} // namespace Tamarind::Engine

namespace Tamarind::Gameplay {

class GameplayTutorialView2 : public UI::PopupView<GameplayTutorialView2> {
public:
    static constexpr float FirstShowDelay = 1;
    static constexpr float BubbleLift = 1;        // world units above the word's highest tile
    static constexpr float BubbleBoardGap = 24;   // canvas units from the board's top to the tail, when above it
    static constexpr float BubbleShowSeconds = 0.5f;
    static constexpr float BubbleHideSeconds = 0.3f;
    static constexpr float PopupShowSeconds = 0.5f;
    static constexpr float HandFadeSeconds = 0.5f;
    static constexpr float HandTraceSeconds = 1.5f;
    static constexpr float HandRestSeconds = 1;
    static constexpr float HideScale = 0.5f;
    static constexpr float HideSeconds = 0.5f;
    // Words found after which the tutorial has done its work.
    static constexpr int WordsToLearn = 2;

    // Scene setting: the grid's tiles of a word's letters in letter order
    // (connected to the board's grid).
    std::function<std::vector<Engine::Node*>(const Blocks::SelectableWord&)> wordTiles;
    // Scene setting: every tile on the board, which the bubble must not hide.
    std::function<std::vector<Engine::Node*>()> boardTiles;

    // Scene parts.
    Engine::Ref<Engine::Node> handTransform;
    Engine::Ref<Engine::Image> handImage;
    Engine::Ref<Engine::Node> boxTransform;
    Engine::Ref<Engine::Label> text;

    void Build(Engine::Node& content);
    void OnShown() override;
    void OnHidden() override;

    void ShowFirstTutorial();
    Engine::Routine TutorialRoutine(float wait);
    void MoveHandAroundTheWord(Blocks::SelectableWord word);
    void HideFirstTutorialElements(bool isDrag);
    // Puts hand and bubble away and leaves, shrinking first with animation.
    void Hide(bool withAnimation);
    using UI::PopupView<GameplayTutorialView2>::Hide; // the cover by another popup

    // What the bubble asks for now: its key and the word (empty before the first showing).
    std::optional<TextNames> BubbleKey() const { return bubbleKey; }
    const std::optional<Blocks::SelectableWord>& DemonstratedWord() const { return selectableWord; }
    bool HandAnimating() const { return AnimationSequence.IsActive(); }

private:
    void Restart(float wait);
    void StopHand();
    void SetBubbleText(TextNames key, const std::string& word);
    // The bubble's centre in canvas units, given the world y of the word's highest tile.
    float BubbleY(float wordTop) const;

    Engine::Sequence AnimationSequence;
    RoutineHandle currentRoutine;
    std::optional<Blocks::SelectableWord> selectableWord;
    std::optional<TextNames> bubbleKey;
    Engine::ScopedConnection dragConnection;
};

} // namespace Tamarind::Gameplay
