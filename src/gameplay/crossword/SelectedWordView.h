#pragma once
// SelectedWordView: the label above the wheel that shows the word being
// spelled, and its outcome animations: a found word grows and vanishes (with
// now and then a praise banner), anything else shakes or shrinks away. An
// outcome animation returns the label to idle; a new word set while one
// plays cuts it short.

#include "core/localisation/TextNames.h"
#include "engine/Math.h"
#include "engine/tween/Tween.h"
#include "gameplay/crossword/GameplayObject.h"

#include <string>

namespace Tamarind::Engine {
class CanvasGroup;
class Image;
class Label;
} // namespace Tamarind::Engine

namespace Tamarind::Gameplay {

class SelectedWordView : public GameplayObject<SelectedWordView> {
public:
    // The look, in canvas units: a pill around white letters.
    static constexpr float PillHeight = 132;
    static constexpr float PillPadding = 48;
    static constexpr float LetterSize = 76;
    static constexpr float BoxWidth = 1000;
    // The outcome animations, in seconds.
    static constexpr float FoundGrowScale = 1.1f;
    static constexpr float FoundGrowSeconds = 0.2f;
    static constexpr float FoundShrinkSeconds = 0.3f;
    static constexpr float NotFoundSeconds = 0.5f;
    static constexpr float ShakeStrength = 25;
    static constexpr int ShakeVibrato = 12;
    static constexpr float PraiseDelay = 0.1f;
    // A found word is praised now and then: a roll of 0 to 99 below this.
    static constexpr int PraiseChance = 15;

    // The label on its marker above the wheel, idle; the praise banners go
    // under parent.
    static SelectedWordView& Create(Engine::Node& parent);

    void OnCreated() override;
    void Initialize(GameBroker& broker) override;

    // Ignored when empty or equal to the word on show.
    void SetWord(const std::string& word);
    void WordFound();
    void SecretWordFound();
    void WordNotFound(bool anim);
    void Dismiss();
    // World position (world units, the camera's) of the top-right corner of
    // the charIdx-th character; the label's own position when there is none.
    Engine::Vec2 GetLetterPos(int charIdx) const;

    bool IsActive() const { return isActive; }
    Engine::Label* Text() const;
    const std::string& CurrentWord() const { return currentWord; }

    // Scene settings.
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Ref<Engine::Label> text;
    // Where the praise banners are created: the gameplay screen.
    Engine::Ref<Engine::Node> hypeMessageParent;

    // Whether a found word of wordLetters letters earns a praise banner,
    // given a roll from 0 to 99.
    static bool Praises(int roll, int wordLetters, int seedLetters, bool wordLeft);

private:
    // The label is cleared, then the banner shows (the praise rule for a
    // level word, always for a secret one).
    void Found(bool secret);
    Routine ShowHype(TextNames key);
    Engine::Tween Shake();
    // Back to idle: no text, no background, no animation, full size.
    void Clear();
    void KillAnimations();

    std::string currentWord;
    bool isActive = false;
};

} // namespace Tamarind::Gameplay
