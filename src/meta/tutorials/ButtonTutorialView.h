#pragma once
// ButtonTutorialView<T>: what the shuffle, hint and tile-hint tutorials share.
//
// Each is a card that explains one power-up on the level where its button
// first appears. While the card is open the real button is invisible and
// the board is locked; the got-it button (or the back action) closes the
// card: the tutorial is marked as seen, the board is unlocked, the card
// fades away and a copy of the card's icon flies to the real button, which
// only then appears. Taken off by navigation without being closed, the
// tutorial gives the board and the button back at once and stays unseen, so
// it is offered again at the next start of its level.

#include "core/background/BackgroundView.h"
#include "core/localisation/TextNames.h"
#include "core/navigation/GamePopupView.h"
#include "core/state/Bootstrap.h"
#include "core/storage/LS.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/Signal.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Button.h"
#include "gameplay/buttons/IGameplayActionButton.h"
#include "meta/tutorials/TutorialIconAnimation.h"

#include <string>
#include <vector>

namespace Tamarind::Engine {
class Label;
}

namespace Tamarind::Gameplay {

// The look the three cards share, built from the theme.
struct TutorialCard {
    static constexpr Engine::Vec2 Size{900, 1300};
    static constexpr Engine::Vec2 IconSize{230, 230};
    // For a showcase of one row of tiles.
    static constexpr Ui::Column Stack{.gap = 70, .top = 75, .bottom = 75};

    Engine::Node* card = nullptr;
    // The column between the icon and the body text that the view fills
    // with what it shows (a row of tiles, the level's hint); as tall as that.
    Engine::Node* showcase = nullptr;
    Engine::Ref<Engine::Button> gotItButton;
    Engine::Ref<TutorialIconAnimation> animationItem;

    // Builds a card in content with a title, the power-up's icon, the
    // showcase, a body text and the got-it button, one under the other.
    TutorialCard(Engine::Node& content, TextNames title, TextNames body, const std::string& iconPath,
                 Ui::Column stack = Stack);
    // A row of letter tiles; the labels in order. A lit tile wears the hint colours.
    static std::vector<Engine::Ref<Engine::Label>> LetterRow(Engine::Node& parent, const std::string& name, int count,
                                                             int litIndex = -1);
    // Fills the labels in order with distinct letters drawn from the current
    // language's alphabet; a label left over when the alphabet runs out keeps its text.
    static void FillRandomLetters(const std::vector<Engine::Ref<Engine::Label>>& labels);
    // The first letter of the current language's alphabet (empty when it has none).
    static std::string FirstLetter();
};

template <class T>
class ButtonTutorialView : public UI::GamePopupView<T> {
public:
    static constexpr float FadeSeconds = 0.3f;

    // Scene settings: the real power-up button and its node (the flight's
    // target), set once the board's buttons exist; the canvas the icon
    // flies in (the popup's parent when unset).
    IGameplayActionButton* button = nullptr;
    Engine::Ref<Engine::Node> buttonNode;
    Engine::Ref<Engine::Node> canvas;
    // Scene parts.
    Engine::Ref<Engine::Button> gotItButton;
    Engine::Ref<TutorialIconAnimation> animationItem;

    // The flying copy while it flies.
    TutorialIconAnimation* Flight() const { return flight.Get(); }

    void OnOpenStart() override
    {
        // The got-it button is the back action.
        if (auto* gotIt = gotItButton.Get())
            gotItConnection = gotIt->OnClick.ConnectScoped([this] {
                if (!this->Closed()) this->OnBackClick();
            });
        FillContent();
        if (ButtonAlive()) button->RemoveAlpha();
    }

    void OnCloseStart() override
    {
        LS::Milestone(SeenMilestone());
        gotItConnection = {};
        Bootstrap::UnlockGameplay();
        BeforeFlight();
        auto* from = animationItem.Get();
        Engine::Node* parent = canvas ? canvas.Get() : this->GetNode().Parent();
        auto* target = buttonNode.Get();
        const bool flying = from && parent && target;
        if (flying) {
            auto& copy = from->Copy(*parent);
            flight = copy.template Weak<TutorialIconAnimation>();
            copy.Play(*target, button);
        } else if (ButtonAlive()) {
            // Nowhere to fly: the button comes back at once.
            button->SetEnabled(true);
            button->AddAlpha();
            button->ShowAmountIndicatior();
        }
        // The flight clears the background when it lands; without one, now.
        if (auto* background = BackgroundView::Find(); background && !flying) background->Unblur();
    }

    void Disappear(bool) override
    {
        auto* group = this->Motion().CanvasGroup();
        if (!group) {
            this->OnCloseEnd();
            this->ClosePopup();
            return;
        }
        Engine::Ref<ButtonTutorialView> self = this->template Weak<ButtonTutorialView>();
        Engine::Tweens::Fade(*group, 0, FadeSeconds).OnComplete([self] {
            auto* view = self.Get();
            if (!view) return;
            view->OnCloseEnd();
            view->ClosePopup();
        });
    }

    void OnViewClose() override
    {
        if (!this->Closed()) {
            gotItConnection = {};
            Bootstrap::UnlockGameplay();
            if (ButtonAlive()) {
                button->AddAlpha();
                button->ShowAmountIndicatior();
            }
        }
        UI::GamePopupView<T>::OnViewClose();
    }

protected:
    virtual Milestone SeenMilestone() const = 0;
    virtual void FillContent() {}
    virtual void BeforeFlight() {}
    bool ButtonAlive() const { return button && buttonNode; }

private:
    Engine::ScopedConnection gotItConnection;
    Engine::Ref<TutorialIconAnimation> flight;
};

} // namespace Tamarind::Gameplay
