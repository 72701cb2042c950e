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
#include "gameplay/buttons/BonusWordsButton.h"
#include "gameplay/buttons/LuckyWheelButton.h"

#include <string>

namespace Tamarind::Blocks {

using namespace Engine;
using Gameplay::AmountIndicatorView;
using M = WordBlocksButtonsManager;

namespace {

constexpr int RowSlots = 5;
constexpr Vec2 ShadowOffset{0, -10};
constexpr float ShadowSpread = 4;
constexpr float IconShare = 0.6f;     // of the button's diameter
constexpr float JarFillInset = 14;    // the gold stays inside the face's rim
constexpr float TagIconSize = 40;
constexpr float TagIconInset = 14; // from the tag's left end
constexpr float TagTextSize = Theme::SmallSize;

// Slot k of five spread evenly between the outer buttons, at any screen
// width: anchored at k/4 of the strip and pulled in by the inset at the ends.
Vec2 SlotPosition(int slot)
{
    float k = static_cast<float>(slot) / (RowSlots - 1);
    float edge = M::RowInset + M::ButtonSize / 2;
    return {edge * (1 - 2 * k), M::RowBottom + M::ButtonSize / 2};
}

Image& Disc(Node& parent, const std::string& name, Color color)
{
    auto& node = parent.AddChild(name);
    node.Rect().Stretch();
    auto& image = node.AddComponent<Image>();
    image.SetSprite(Theme::CircleSprite);
    image.SetColor(color);
    return image;
}

// A round button with its shadow, face and picture; the click and the
// canvas group sit on the returned node, as the action buttons expect.
Node& RoundButton(Node& row, const std::string& name, int slot, const char* icon)
{
    auto& node = row.AddChild(name);
    float k = static_cast<float>(slot) / (RowSlots - 1);
    node.Rect().Place({k, 0}, {M::ButtonSize, M::ButtonSize}, SlotPosition(slot));
    node.AddComponent<CanvasGroup>();
    auto& shadow = Disc(node, "shadow", Theme::ShadowTint);
    shadow.GetNode().Rect().Stretch(-ShadowSpread).SetAnchoredPosition(ShadowOffset);
    shadow.SetRaycastTarget(false);
    Disc(node, "face", Theme::PowerUpFace);
    node.AddComponent<Button>();
    float side = M::ButtonSize * IconShare;
    Ui::Icon(node, "icon", icon, {side, side});
    return node;
}

Label& TagLabel(Node& parent, const std::string& name, Vec2 size, Vec2 position)
{
    auto& label = Ui::Text(parent, name, "", TagTextSize, size, position);
    label.SetColor(Theme::White);
    label.SetWeight(Theme::TitleWeight);
    label.SetWrap(false);
    label.SetAutoSize(true, TagTextSize * 0.6f, TagTextSize);
    label.SetRaycastTarget(false);
    return label;
}

Node& Tag(Node& button, const std::string& name, Color color)
{
    auto& node = button.AddChild(name);
    float y = M::TagHeight / 2 - M::TagDrop;
    node.Rect().Place({0.5f, 0}, {M::TagWidth, M::TagHeight}, {0, y});
    auto& image = node.AddComponent<Image>();
    image.SetSprite(Ui::SlicedSprite(Theme::PillSprite));
    image.SetType(ImageType::Sliced);
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return node;
}

// The stock badge over the price tag, the same size in the same place: the
// price shows exactly while the badge is hidden, that is at a stock of 0,
// and is uncovered as the badge flies off with the last unit.
void PowerUpTags(Node& button, PowerUpTypeBlocks type, Ref<AmountIndicatorView>& field)
{
    auto& price = Tag(button, "priceTag", Theme::PriceTag);
    float iconX = -M::TagWidth / 2 + TagIconInset + TagIconSize / 2;
    Ui::Icon(price, "gem", Theme::GemIcon, {TagIconSize, TagIconSize}, {iconX, 0});
    float textWidth = M::TagWidth - TagIconSize - 2 * TagIconInset;
    auto& priceText = TagLabel(price, "priceText", {textWidth, M::TagHeight}, {(TagIconSize + TagIconInset) / 2, 0});

    auto& badgeNode = Tag(button, "amounIndicatorView", Theme::StockTag);
    auto& group = badgeNode.AddComponent<CanvasGroup>();
    group.SetAlpha(0);
    auto& text = TagLabel(badgeNode, "text", {M::TagWidth - 24, M::TagHeight}, {});
    auto& badge = badgeNode.AddComponent<AmountIndicatorView>();
    badge.powerUpType = type;
    badge.canvasGroup = group.Weak<CanvasGroup>();
    badge.text = text.Weak<Label>();
    badge.priceText = priceText.Weak<Label>();
    field = badge.Weak<AmountIndicatorView>();
}

template <class T>
Ref<T> PowerUp(Node& row, const std::string& name, int slot, const char* icon, PowerUpTypeBlocks type)
{
    auto& node = RoundButton(row, name, slot, icon);
    auto& button = node.AddComponent<T>();
    PowerUpTags(node, type, button.amounIndicatorView);
    return button.template Weak<T>();
}

Ref<Gameplay::BonusWordsButton> Jar(Node& row, int slot)
{
    auto& node = RoundButton(row, "bonusButton", slot, Theme::JarIcon);
    // The gold rises inside the face, under the jar.
    auto& fill = Disc(node, "progressImage", Theme::JarFill);
    fill.GetNode().Rect().Stretch(JarFillInset);
    fill.SetType(ImageType::Filled);
    fill.SetFillMethod(FillMethod::Vertical);
    fill.SetFillOrigin(0);
    fill.SetFillAmount(0);
    fill.SetRaycastTarget(false);
    fill.GetNode().SetSiblingIndex(2);

    auto& badgeNode = node.AddChild("amountIndicatior");
    float s = M::CountBadgeSize;
    badgeNode.Rect().Place({1, 1}, {s, s}, {-s * 0.35f, -s * 0.35f});
    auto& disc = badgeNode.AddComponent<Image>();
    disc.SetSprite(Theme::CircleSprite);
    disc.SetColor(Theme::StockTag);
    disc.SetRaycastTarget(false);
    auto& group = badgeNode.AddComponent<CanvasGroup>();
    group.SetAlpha(0);
    auto& text = TagLabel(badgeNode, "text", {s, s}, {});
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
    auto& wheelNode = RoundButton(row, "luckyWheelButton", 0, Theme::LuckyWheelIcon);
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
