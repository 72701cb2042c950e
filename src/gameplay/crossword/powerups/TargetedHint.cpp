/*
 * Lets the player choose the cell to reveal. The first press locks gameplay, lights the unrevealed
 * cells and lays an invisible catcher over the screen; the catcher passes the next pointer release
 * to Released, which buys and reveals if a cell was hit. Dismiss then undoes all that the press
 * set up, so both ways out, a release or a second press, go through it.
 */
#include "gameplay/crossword/powerups/TargetedHint.h"

#include "core/audio/AudioService.h"
#include "core/state/Bootstrap.h"
#include "core/ui/Theme.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "gameplay/crossword/CrosswordLayout.h"
#include "gameplay/crossword/GameBroker.h"
#include "gameplay/crossword/LetterBox.h"
#include "gameplay/crossword/LetterBoxManager.h"

namespace Tamarind::Gameplay {

using namespace Engine;

TargetedHint& TargetedHint::Create(Node& parent)
{
    Ref<AmountIndicatorView> badge;
    auto& node = WheelPowerUpNode(parent, "targetedHintButton", Theme::TargetedHintIcon,
                                  {CrosswordLayout::SideButtonX, CrosswordLayout::MiddleButtonY}, badge);
    auto& button = node.AddComponent<TargetedHint>();
    button.amounIndicatorView = badge;
    // On from the start: this board never switches its power-ups off.
    button.isEnabled = true;
    return button;
}

float TargetedHint::Now() const { return static_cast<float>(GetScene().Time().time); }

void TargetedHint::SetEnabled(bool enabled)
{
    WheelPowerUpButton::SetEnabled(enabled);
    isOn = false;
    lastClickTime = 0;
    ShowCatcher(false);
}

void TargetedHint::Act()
{
    auto* broker = CurrentBroker();
    if (!broker || broker->CheckCompleted()) return;
    // Tested before the wallet, so a second press can end the mode even when the player could not
    // afford another hint.
    if (isOn) {
        Dismiss();
        return;
    }
    if (!Wallet::CanAffordPowerUp(PowerUpType::TargetedHint)) return;
    Bootstrap::LockGameplay();
    for (auto* cell : UnrevealedCells(*broker)) cell->LightUp();
    if (auto* audio = Services::AudioService::Find()) audio->PlaySound(Audio::MagicChimes1);
    // Starts the gap that Released checks, so a release right after the opening press does not end
    // the mode.
    lastClickTime = Now();
    isOn = true;
    ShowCatcher(true);
}

void TargetedHint::Released(Vec2 canvasPoint)
{
    if (!isOn || Now() - lastClickTime < MinTapGap) return;
    if (auto* broker = CurrentBroker()) {
        for (auto* cell : UnrevealedCells(*broker)) {
            // The point and the cell's bounds must be in the same coordinate space for this test
            // to hold.
            if (!cell->GetNode().Rect().WorldBounds().Contains(canvasPoint)) continue;
            // Paid only here, once a cell has been hit: opening the mode and releasing beside the
            // cells cost nothing.
            if (auto* wallet = Wallet::Instance()) wallet->BuyPowerUp(PowerUpType::TargetedHint);
            Spent();
            if (auto* manager = LetterBoxManager::Instance()) manager->TargetedHint(*cell);
            lastClickTime = Now();
            isOn = false;
            // One purchase reveals one cell, so the search stops at the first hit.
            break;
        }
    }
    // A release anywhere ends the mode.
    Dismiss();
}

void TargetedHint::Dismiss()
{
    isOn = false;
    lastClickTime = Now();
    ShowCatcher(false);
    Bootstrap::UnlockGameplay();
    // Goes through all cells rather than the unrevealed ones, as the cell just revealed was lit
    // too and has to go dark with the rest.
    if (auto* broker = CurrentBroker())
        for (auto* cell : broker->LetterBoxViews())
            if (cell) cell->LightOff();
}

void TargetedHint::ShowCatcher(bool shown)
{
    if (!shown) {
        if (auto* node = catcher.Get()) node->Destroy();
        catcher = {};
        return;
    }
    // At most one catcher exists at a time; a second would report the same release twice.
    if (catcher.Get()) return;
    // Over everything of the screen the button is on.
    Node* top = &GetNode();
    while (top->Parent() && top->Parent()->Parent()) top = top->Parent();
    auto& node = top->AddChild("targetedHintCatcher");
    node.Rect().Stretch();
    auto& image = node.AddComponent<Image>();
    // Fully transparent, yet the image is what gives the pointer something to hit.
    image.SetColor(Theme::White.WithAlpha(0));
    // The catcher hangs under the screen and not under the button, so it holds the button weakly
    // in case that goes first.
    node.AddComponent<TargetedHintCatcher>().hint = Weak<TargetedHint>();
    catcher = node.Weak();
}

void TargetedHintCatcher::OnPointerUp(const PointerEventData& event)
{
    // Keep this call last: through Dismiss it can destroy the node this catcher sits on.
    if (auto* button = hint.Get()) button->Released(event.position);
}

} // namespace Tamarind::Gameplay
