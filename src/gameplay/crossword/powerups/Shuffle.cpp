#include "gameplay/crossword/powerups/Shuffle.h"

#include "core/audio/AudioService.h"
#include "core/state/Bootstrap.h"
#include "core/ui/Theme.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "gameplay/buttons/ActionButtonLook.h"
#include "gameplay/crossword/CrosswordLayout.h"
#include "gameplay/crossword/GameBroker.h"
#include "gameplay/crossword/WheelLetterView.h"
#include "gameplay/crossword/powerups/PowerUpDraws.h"
#include "gameplay/crossword/powerups/WheelPowerUpButton.h"
#include "gameplay/crossword/wheel/DragManager.h"

namespace Tamarind::Gameplay {

using namespace Engine;

Shuffle& Shuffle::Create(Node& parent)
{
    using CrosswordLayout::SideButtonSize;
    auto& node = ActionButtonLook::RoundButton(parent, "shuffleButton", Theme::ShuffleIcon, SideButtonSize);
    node.Rect().Place({0.5f, 0}, {SideButtonSize, SideButtonSize},
                      {-CrosswordLayout::SideButtonX, CrosswordLayout::MiddleButtonY});
    auto& button = node.AddComponent<Shuffle>();
    if (auto* icon = node.Find("icon")) button.image = icon->GetComponent<Image>()->Weak<Image>();
    return button;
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
    if (!listening) {
        listening = true;
        if (auto* drag = DragManager::Instance())
            dragConnection = drag->OnDragChange.ConnectScoped([this](bool isDrag) { ListenDrag(isDrag); });
        if (!image)
            if (auto* own = GetNode().GetComponent<Image>()) image = own->Weak<Image>();
    }
    if (enabled) FadeImage(RestAlpha, FadeSeconds);
}

void Shuffle::ListenDrag(bool isDrag)
{
    if (Now() < unlockTime) return;
    FadeImage(isDrag ? DimAlpha : RestAlpha, FadeSeconds);
}

void Shuffle::Act()
{
    auto* broker = CurrentBroker();
    if (!broker) return;
    std::vector<WheelLetterView*> letters;
    std::vector<Vec2> places;
    for (auto* letter : broker->WheelLetters())
        if (letter) {
            letters.push_back(letter);
            places.push_back(letter->TargetPosition());
        }
    auto arrangement = PowerUpDraws::Arrangement(places);
    if (arrangement.empty()) return; // a single letter has nowhere else to go
    unlockTime = Now() + LockSeconds;
    if (auto* audio = Services::AudioService::Find()) audio->PlaySound(Audio::CardsShuffle103);
    Bootstrap::LockGameplay();
    FadeImage(DimAlpha, DimSeconds);
    for (std::size_t i = 0; i < letters.size(); ++i) letters[i]->MovePosition(arrangement[i], Ease::InOutCubic);
    if (!executing) {
        executing = true;
        StartRoutine(UnlockAfter());
    }
}

Routine Shuffle::UnlockAfter()
{
    co_await Until{[this] { return Now() > unlockTime; }};
    if (auto* picture = image.Get()) picture->SetAlpha(RestAlpha);
    Bootstrap::UnlockGameplay();
    executing = false;
}

} // namespace Tamarind::Gameplay
