/*
 * Sends the wheel's letters to each other's places and keeps gameplay locked while they travel.
 * Act draws the arrangement, sets the unlock time, locks, dims the picture and starts the moves;
 * the routine UnlockAfter waits for that time, then restores the picture and unlocks. The same
 * unlock time keeps drag events from changing the picture in the middle of a shuffle.
 */
#include "gameplay/crossword/powerups/Shuffle.h"

#include "core/audio/AudioService.h"
#include "core/state/Bootstrap.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "gameplay/crossword/GameBroker.h"
#include "gameplay/crossword/WheelLetterView.h"
#include "gameplay/crossword/powerups/PowerUpDraws.h"
#include "gameplay/crossword/powerups/WheelPowerUpButton.h"
#include "gameplay/crossword/wheel/DragManager.h"

namespace Tamarind::Gameplay {

using namespace Engine;

Shuffle& Shuffle::Create(Node& parent)
{
    auto& node = parent.AddChild("shuffleButton");
    node.Rect().Place({0.5f, 0.5f}, {ButtonSize, ButtonSize});
    node.AddComponent<CanvasGroup>();
    auto& picture = Ui::Icon(node, "icon", Theme::ShuffleIcon, {ButtonSize, ButtonSize});
    picture.SetColor(Theme::White.WithAlpha(RestAlpha));
    // The picture is the one graphic made here, so it has to take the pointer for the button to be
    // pressed.
    picture.SetRaycastTarget(true);
    node.AddComponent<Button>();
    auto& button = node.AddComponent<Shuffle>();
    button.image = picture.Weak<Image>();
    // On from the start, as every power-up of this board.
    button.isEnabled = true;
    return button;
}

void Shuffle::OnStarted()
{
    GameplayActionButton::OnStarted();
    ListenToDrags();
}

// Called at the start and again from SetEnabled, as the DragManager may not exist the first time.
// The flag is set only when one is found, which allows later tries but just one connection.
void Shuffle::ListenToDrags()
{
    if (listening) return;
    if (auto* drag = DragManager::Instance()) {
        listening = true;
        dragConnection = drag->OnDragChange.ConnectScoped([this](bool isDrag) { ListenDrag(isDrag); });
    }
}

float Shuffle::Now() const { return static_cast<float>(GetScene().Time().time); }

void Shuffle::FadeImage(float alpha, float seconds)
{
    if (auto* picture = image.Get()) Tweens::Fade(*picture, alpha, seconds);
}

void Shuffle::SetEnabled(bool enabled)
{
    executing = false;
    GameplayActionButton::SetEnabled(enabled);
    ListenToDrags();
    // Create has already set the picture; a button set up without one falls back to an Image on
    // its own node.
    if (!image)
        if (auto* own = GetNode().GetComponent<Image>()) image = own->Weak<Image>();
    if (enabled) FadeImage(RestAlpha, FadeSeconds);
}

void Shuffle::ListenDrag(bool isDrag)
{
    // While a shuffle plays, the end of a drag would otherwise brighten the picture too early.
    if (Now() < unlockTime) return;
    FadeImage(isDrag ? DimAlpha : RestAlpha, FadeSeconds);
}

void Shuffle::Act()
{
    auto* broker = CurrentBroker();
    if (!broker) return;
    std::vector<WheelLetterView*> letters;
    std::vector<Vec2> places;
    // Both vectors grow together and skip null letters, so index i means the same letter in
    // letters, places and arrangement.
    for (auto* letter : broker->WheelLetters())
        if (letter) {
            letters.push_back(letter);
            places.push_back(letter->TargetPosition());
        }
    auto arrangement = PowerUpDraws::Arrangement(places);
    // Leaves before anything is locked or dimmed, since no routine would follow to undo it.
    if (arrangement.empty()) return; // a single letter has nowhere else to go
    unlockTime = Now() + LockSeconds;
    if (auto* audio = Services::AudioService::Find()) audio->PlaySound(Audio::CardsShuffle103);
    Bootstrap::LockGameplay();
    FadeImage(DimAlpha, DimSeconds);
    for (std::size_t i = 0; i < letters.size(); ++i) letters[i]->MovePosition(arrangement[i], Ease::InOutCubic);
    // One routine serves repeated presses, because each press only moves unlockTime. Presses at
    // 10.0 s and 10.3 s push it from 10.65 to 10.95, and the routine already waiting unlocks after
    // the later time.
    if (!executing) {
        executing = true;
        StartRoutine(UnlockAfter());
    }
}

Routine Shuffle::UnlockAfter()
{
    co_await Until{[this] { return Now() > unlockTime; }};
    // Dimming takes 0.2 s of the 0.65 s lock, so it is over by now and the alpha can be set
    // directly.
    if (auto* picture = image.Get()) picture->SetAlpha(RestAlpha);
    Bootstrap::UnlockGameplay();
    executing = false;
}

} // namespace Tamarind::Gameplay
