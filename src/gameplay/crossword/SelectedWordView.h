#pragma once
// SelectedWordView: the label above the wheel that shows the word being
// spelled, and its outcome animations: a found word grows and vanishes (with
// now and then a praise banner), anything else shakes or shrinks away. An
// outcome animation returns the label to idle; a new word set while one
// plays cuts it short.

#include "engine/Math.h"
#include "gameplay/crossword/GameplayObject.h"

#include <string>

namespace Tamarind::Engine {
class CanvasGroup;
class Image;
class Label;
class Tween;
} // namespace Tamarind::Engine

namespace Tamarind::Gameplay {

class SelectedWordView : public GameplayObject<SelectedWordView> {
public:
    void OnCreated() override;
    void Initialize(GameBroker& broker) override;

    // Ignored when empty or equal to the word on show.
    void SetWord(const std::string& word);
    void WordFound();
    void SecretWordFound();
    void WordNotFound(bool anim);
    void Dismiss();
    // World position of the top-right corner of the charIdx-th character;
    // the label's own position when there is none.
    Engine::Vec2 GetLetterPos(int charIdx) const;

    bool IsActive() const { return isActive; }
    Engine::Label* Text() const;
    const std::string& CurrentWord() const { return currentWord; }

    // Scene settings.
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Ref<Engine::Label> text;

private:
    // Back to idle: no text, no background, no animation, full size.
    void Clear();
    void KillAnimations();

    std::string currentWord;
    bool isActive = false;
};

} // namespace Tamarind::Gameplay
