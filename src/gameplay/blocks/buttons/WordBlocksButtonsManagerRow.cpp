// The row of round buttons that WordBlocksButtonsManager::Create builds.

#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "gameplay/blocks/buttons/LetterGlideHint1.h"
#include "gameplay/blocks/buttons/LetterGlideHint2.h"
#include "gameplay/blocks/buttons/LetterGlideShuffleButton.h"
#include "gameplay/blocks/buttons/WordBlocksButtonsManager.h"
#include "gameplay/buttons/ActionButtonLook.h"
#include "gameplay/buttons/BonusWordsButton.h"
#include "gameplay/buttons/LuckyWheelButton.h"

#include <string>

namespace Tamarind::Blocks {

using namespace Engine;
using Gameplay::AmountIndicatorView;
using M = WordBlocksButtonsManager;
namespace Look = Gameplay::ActionButtonLook;

namespace {

constexpr int RowSlots = 5;

// Slot k of five spread evenly between the outer buttons, at any screen
// width: anchored at k/4 of the strip and pulled in by the inset at the ends.
Vec2 SlotPosition(int slot)
{
    float k = static_cast<float>(slot) / (RowSlots - 1);
    float edge = M::RowInset + M::ButtonSize / 2;
    return {edge * (1 - 2 * k), M::RowBottom + M::ButtonSize / 2};
}

void PlaceInSlot(Node& button, int slot)
{
    float k = static_cast<float>(slot) / (RowSlots - 1);
    button.Rect().Place({k, 0}, {M::ButtonSize, M::ButtonSize}, SlotPosition(slot));
}

// A round button in slot k of the row.
Node& SlotButton(Node& row, const std::string& name, int slot, const char* icon)
{
    auto& node = Look::RoundButton(row, name, icon, M::ButtonSize);
    PlaceInSlot(node, slot);
    return node;
}

template <class T>
Ref<T> PowerUp(Node& row, const std::string& name, int slot, const char* icon, PowerUpTypeBlocks type)
{
    auto& node = SlotButton(row, name, slot, icon);
    auto& button = node.AddComponent<T>();
    button.amounIndicatorView = Look::PowerUpTags(node, type).template Weak<AmountIndicatorView>();
    return button.template Weak<T>();
}

Ref<Gameplay::BonusWordsButton> Jar(Node& row, int slot)
{
    auto& button = Gameplay::BonusWordsButton::Create(row, M::ButtonSize);
    PlaceInSlot(button.GetNode(), slot);
    return button.Weak<Gameplay::BonusWordsButton>();
}

} // namespace

WordBlocksButtonsManager& WordBlocksButtonsManager::Create(Node& parent)
{
    auto& row = parent.AddChild("WordBlocksButtonsManager");
    // Built inactive, so the manager's creation sees its buttons in place.
    bool wasActive = row.ActiveSelf();
    row.SetActive(false);
    row.Rect().Stretch();

    auto& manager = row.AddComponent<WordBlocksButtonsManager>();
    auto& wheelButton = Gameplay::LuckyWheelButton::Create(row, M::ButtonSize);
    PlaceInSlot(wheelButton.GetNode(), 0);
    manager.luckyWheelButton = wheelButton.Weak<Gameplay::LuckyWheelButton>();
    manager.shuffleButton =
        PowerUp<LetterGlideShuffleButton>(row, "shuffleButton", 1, Theme::ShuffleIcon, PowerUpTypeBlocks::Shuffle);
    manager.hint1Button = PowerUp<LetterGlideHint1>(row, "hint1Button", 2, Theme::HintIcon, PowerUpTypeBlocks::Hint);
    manager.hint2Button =
        PowerUp<LetterGlideHint2>(row, "hint2Button", 3, Theme::TileHintIcon, PowerUpTypeBlocks::Hint2);
    manager.bonusButton = Jar(row, 4);

    row.SetActive(wasActive);
    return manager;
}

} // namespace Tamarind::Blocks
