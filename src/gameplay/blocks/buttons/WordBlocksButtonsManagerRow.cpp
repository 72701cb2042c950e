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
constexpr float JarFillInset = 14;    // the gold stays inside the face's rim

// Slot k of five spread evenly between the outer buttons, at any screen
// width: anchored at k/4 of the strip and pulled in by the inset at the ends.
Vec2 SlotPosition(int slot)
{
    float k = static_cast<float>(slot) / (RowSlots - 1);
    float edge = M::RowInset + M::ButtonSize / 2;
    return {edge * (1 - 2 * k), M::RowBottom + M::ButtonSize / 2};
}

// A round button in slot k of the row.
Node& SlotButton(Node& row, const std::string& name, int slot, const char* icon)
{
    auto& node = Look::RoundButton(row, name, icon, M::ButtonSize);
    float k = static_cast<float>(slot) / (RowSlots - 1);
    node.Rect().Place({k, 0}, {M::ButtonSize, M::ButtonSize}, SlotPosition(slot));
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
    auto& node = SlotButton(row, "bonusButton", slot, Theme::JarIcon);
    // The gold rises inside the face, under the jar.
    auto& fill = Look::Disc(node, "progressImage", Theme::JarFill);
    fill.GetNode().Rect().Stretch(JarFillInset);
    fill.SetType(ImageType::Filled);
    fill.SetFillMethod(FillMethod::Vertical);
    fill.SetFillOrigin(0);
    fill.SetFillAmount(0);
    fill.SetRaycastTarget(false);
    fill.GetNode().SetSiblingIndex(2);

    auto& badgeNode = node.AddChild("amountIndicatior");
    float s = Look::CountBadgeSize;
    badgeNode.Rect().Place({1, 1}, {s, s}, {-s * 0.35f, -s * 0.35f});
    auto& disc = badgeNode.AddComponent<Image>();
    disc.SetSprite(Theme::CircleSprite);
    disc.SetColor(Theme::StockTag);
    disc.SetRaycastTarget(false);
    auto& group = badgeNode.AddComponent<CanvasGroup>();
    group.SetAlpha(0);
    auto& text = Look::TagLabel(badgeNode, "text", {s, s}, {});
    auto& badge = badgeNode.AddComponent<AmountIndicatorView>();
    badge.canvasGroup = group.Weak<CanvasGroup>();
    badge.text = text.Weak<Label>();

    auto& button = node.AddComponent<Gameplay::BonusWordsButton>();
    button.amountIndicatior = badge.Weak<AmountIndicatorView>();
    button.amounIndicatorView = badge.Weak<AmountIndicatorView>();
    button.progressImage = fill.Weak<Image>();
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
    auto& wheelNode = SlotButton(row, "luckyWheelButton", 0, Theme::LuckyWheelIcon);
    manager.luckyWheelButton = wheelNode.AddComponent<Gameplay::LuckyWheelButton>().Weak<Gameplay::LuckyWheelButton>();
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
