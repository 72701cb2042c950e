/*
 * Switches and animates the row of buttons over a level, and holds the payment steps of the
 * power-ups. Initialize stores the level, enables buttons by threshold and grows them from scale
 * zero; RemoveForGameEnd shrinks them and then calls Remove. Both work on buttonTransforms, whose
 * order sets the stagger, and on tweens, which are killed before new ones start. CanPay and Pay
 * are static and need no manager instance: a button calls the first before its effect and the
 * second after it.
 */
#include "gameplay/blocks/buttons/WordBlocksButtonsManager.h"

#include "online/analytics/GameplayStats.h"

#include "core/audio/AudioService.h"
#include "core/config/Config.h"
#include "core/economy/Wallet.h"
#include "core/storage/LSh.h"
#include "engine/Node.h"
#include "gameplay/blocks/buttons/LetterGlideHint1.h"
#include "gameplay/blocks/buttons/LetterGlideHint2.h"
#include "gameplay/blocks/buttons/LetterGlideShuffleButton.h"
#include "gameplay/buttons/BonusWordsButton.h"
#include "gameplay/buttons/LuckyWheelButton.h"

namespace Tamarind::Blocks {

using namespace Engine;

void WordBlocksButtonsManager::OnCreated()
{
    TamSingleton::OnCreated();
    // The scene's buttons are the instances of their classes, whichever of
    // them was created first.
    Gameplay::LuckyWheelButton::SetInstance(luckyWheelButton.Get());
    LetterGlideShuffleButton::SetInstance(shuffleButton.Get());
    LetterGlideHint1::SetInstance(hint1Button.Get());
    LetterGlideHint2::SetInstance(hint2Button.Get());
    Gameplay::BonusWordsButton::SetInstance(bonusButton.Get());
    BuildTransforms();
    // Scale zero keeps the buttons out of sight until Initialize grows them.
    for (auto& node : buttonTransforms)
        if (auto* n = node.Get()) n->Rect().SetLocalScale(0);
}

void WordBlocksButtonsManager::BuildTransforms()
{
    // The list is filled once, and an empty one is tried again at the next call. The button fields
    // must all be set before the first call that finds one, since later additions are not picked
    // up.
    if (!buttonTransforms.empty()) return;
    auto add = [this](Component* button) {
        if (button) buttonTransforms.push_back(button->GetNode().Weak());
    };
    add(bonusButton.Get());
    add(hint2Button.Get());
    add(hint1Button.Get());
    add(shuffleButton.Get());
    add(luckyWheelButton.Get());
}

void WordBlocksButtonsManager::KillTweens()
{
    for (auto& tween : tweens) tween.Kill();
    // RemoveForGameEnd relies on the list being empty after this: it then tells whether any shrink
    // was started.
    tweens.clear();
}

void WordBlocksButtonsManager::Initialize()
{
    BuildTransforms();
    // A shrink still under way from the last level must not switch off the
    // buttons of this one when it ends.
    KillTweens();
    for (auto& node : buttonTransforms)
        if (auto* n = node.Get()) n->Rect().SetLocalScale(0);
    // Must come before the line below, because the threshold checks read this member and not the
    // storage.
    level = LSh::CurrentLevel();
    SetEnabledAll(IsLuckyWheelButtonEnabled(), IsShuffleButtonEnabled(), IsHint1ButtonEnabled(), IsHint2ButtonEnabled(),
                  IsBonusButtonEnabled());
    for (std::size_t i = 0; i < buttonTransforms.size(); ++i) {
        auto* node = buttonTransforms[i].Get();
        if (!node) continue;
        // With the bonus button at index 0 and the lucky wheel at 4, the delays run from 0.3 s to
        // 0.3 + 4 * 0.15 = 0.9 s, and the last button is full size at 1.2 s.
        tweens.push_back(Tweens::Scale(*node, 1, GrowSeconds)
                             .SetDelay(GrowDelay + GrowStagger * static_cast<float>(i))
                             .SetEase(Ease::OutBack));
    }
}

// Leaves scales and running tweens as they are; the next Initialize resets both.
void WordBlocksButtonsManager::Remove() { SetEnabledAll(false, false, false, false, false); }

void WordBlocksButtonsManager::RemoveForGameEnd()
{
    BuildTransforms();
    KillTweens();
    for (std::size_t i = 0; i < buttonTransforms.size(); ++i) {
        auto* node = buttonTransforms[i].Get();
        if (!node) continue;
        // For five buttons the delays run from 0 to 0.2 s, so the row is gone after 0.5 s. InBack
        // swells each button a little before it shrinks.
        tweens.push_back(Tweens::Scale(*node, 0, ShrinkSeconds)
                             .SetDelay(ShrinkStagger * static_cast<float>(i))
                             .SetEase(Ease::InBack));
    }
    // With no live button there is no tween whose end could call Remove, so it is called directly.
    if (tweens.empty()) {
        Remove();
        return;
    }
    // The last of the list starts last and so ends last.
    Ref<WordBlocksButtonsManager> self = Weak<WordBlocksButtonsManager>();
    // The weak reference lets the manager be destroyed during the shrink; the callback then does
    // nothing.
    tweens.back().OnComplete([self] {
        if (auto* manager = self.Get()) manager->Remove();
    });
}

// Five bools in a row: a swapped pair still compiles, so callers must keep this order.
void WordBlocksButtonsManager::SetEnabledAll(bool luckyWheel, bool shuffle, bool hint1, bool hint2, bool bonus)
{
    if (auto* b = luckyWheelButton.Get()) b->SetEnabled(luckyWheel);
    if (auto* b = shuffleButton.Get()) b->SetEnabled(shuffle);
    if (auto* b = hint1Button.Get()) b->SetEnabled(hint1);
    if (auto* b = hint2Button.Get()) b->SetEnabled(hint2);
    if (auto* b = bonusButton.Get()) b->SetEnabled(bonus);
}

// The threshold is inclusive: with 10 configured, level 9 has no wheel and level 10 has it.
bool WordBlocksButtonsManager::IsLuckyWheelButtonEnabled() const
{
    return level >= Config::LuckyWheelButtonEnableLevel();
}
bool WordBlocksButtonsManager::IsShuffleButtonEnabled() const { return level >= Config::BlocksShuffleEnabledLevel(); }
bool WordBlocksButtonsManager::IsHint1ButtonEnabled() const { return level >= Config::BlocksHintEnableLevel(); }
bool WordBlocksButtonsManager::IsHint2ButtonEnabled() const { return level >= Config::BlocksHint2EnabledLevel(); }
// False for the initial level 0, which stands until Initialize has run.
bool WordBlocksButtonsManager::IsBonusButtonEnabled() const { return level > 0; }

// Not a plain query: a refusal opens a popup offer, so it belongs to a player's press and not to
// drawing a button's state.
bool WordBlocksButtonsManager::CanPay(PowerUpTypeBlocks type)
{
    if (Wallet::CanAffordPowerUp(type)) return true;
    Wallet::OfferFreeGold();
    return false;
}

namespace {
struct PowerUpUse {
    std::string_view stat;
    Audio sound;
};

// The stat views point at string literals, so they stay valid after the return. The empty stat and
// Audio::None of the last return make Pay skip counting and sound.
PowerUpUse UseOf(PowerUpTypeBlocks type)
{
    switch (type) {
    case PowerUpTypeBlocks::Hint: return {"hint1", Audio::Special27};
    case PowerUpTypeBlocks::Hint2: return {"hint2", Audio::MagicChimes10};
    case PowerUpTypeBlocks::Shuffle: return {"hint3", Audio::CardsShuffle103};
    case PowerUpTypeBlocks::None: break;
    }
    return {"", Audio::None};
}
} // namespace

// Affordability is not checked again here, so a successful CanPay for the same type must come
// first. The badge may be null.
void WordBlocksButtonsManager::Pay(PowerUpTypeBlocks type, Gameplay::AmountIndicatorView* badge)
{
    auto use = UseOf(type);
    if (!use.stat.empty()) Services::GameplayStats::IncreaseStat(use.stat);
    // The counter follows a payment only through the wallet component; the
    // stored balance is the same either way.
    if (auto* wallet = Wallet::Find()) wallet->BuyPowerUp(type);
    else WalletStore::BuyPowerUp(type);
    if (use.sound != Audio::None && Services::AudioService::Exists())
        Services::AudioService::Instance()->PlaySound(use.sound);
    if (badge) badge->Used();
}

} // namespace Tamarind::Blocks
