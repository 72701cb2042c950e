/*
 * Assembles round buttons and their tags from plain nodes and images, placed by constants in
 * canvas units. RoundButton adds shadow, face and picture in that order, and since later siblings
 * draw over earlier ones, the order of the calls is the layering. PowerUpTags hangs two equal Tag
 * pills on such a button and returns the badge component with its references filled in; that
 * component then decides whether the price under it is seen.
 */
#include "gameplay/buttons/ActionButtonLook.h"

#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "gameplay/buttons/AmountIndicatorView.h"

namespace Tamarind::Gameplay::ActionButtonLook {

using namespace Engine;

namespace {
constexpr Vec2 ShadowOffset{0, -10};
constexpr float ShadowSpread = 4;
constexpr float IconShare = 0.6f; // of the button's diameter
constexpr float TagIconSize = 40;
constexpr float TagIconInset = 14; // from the tag's left end
constexpr float TagTextSize = Theme::SmallSize;

Node& Tag(Node& button, const std::string& name, Color color)
{
    auto& node = button.AddChild(name);
    // The tag's centre sits 62 / 2 - 10 = 21 above the button's lower edge, so its own lower end
    // hangs 10 below that edge.
    float y = TagHeight / 2 - TagDrop;
    node.Rect().Place({0.5f, 0}, {TagWidth, TagHeight}, {0, y});
    auto& image = node.AddComponent<Image>();
    image.SetSprite(Ui::SlicedSprite(Theme::PillSprite));
    image.SetType(ImageType::Sliced);
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return node;
}
} // namespace

Image& Disc(Node& parent, const std::string& name, Color color)
{
    auto& node = parent.AddChild(name);
    node.Rect().Stretch();
    auto& image = node.AddComponent<Image>();
    image.SetSprite(Theme::CircleSprite);
    image.SetColor(color);
    return image;
}

Node& RoundButton(Node& parent, const std::string& name, const char* icon, float size)
{
    auto& node = parent.AddChild(name);
    node.Rect().SetSizeDelta({size, size});
    node.AddComponent<CanvasGroup>();
    auto& shadow = Disc(node, "shadow", Theme::ShadowTint);
    // The negative inset makes the shadow 4 units larger than the face on each side before it
    // moves down by 10.
    shadow.GetNode().Rect().Stretch(-ShadowSpread).SetAnchoredPosition(ShadowOffset);
    shadow.SetRaycastTarget(false);
    Disc(node, "face", Theme::PowerUpFace);
    node.AddComponent<Button>();
    float side = size * IconShare;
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

AmountIndicatorView& PowerUpTags(Node& button, PowerUpTypeBlocks type)
{
    auto& price = Tag(button, "priceTag", Theme::PriceTag);
    // Measured from the tag's centre: -75 + 14 + 20 = -41. The text then gets 150 - 40 - 28 = 82
    // units centred at 27, so it runs from -14 to 68, clear of the picture, which ends at -21.
    float iconX = -TagWidth / 2 + TagIconInset + TagIconSize / 2;
    Ui::Icon(price, "gem", Theme::GemIcon, {TagIconSize, TagIconSize}, {iconX, 0});
    float textWidth = TagWidth - TagIconSize - 2 * TagIconInset;
    auto& priceText = TagLabel(price, "priceText", {textWidth, TagHeight}, {(TagIconSize + TagIconInset) / 2, 0});

    // Added after the price tag and so drawn over it; at alpha 0 it leaves the price visible until
    // a stock above 0 is set.
    auto& badgeNode = Tag(button, "amounIndicatorView", Theme::StockTag);
    auto& group = badgeNode.AddComponent<CanvasGroup>();
    group.SetAlpha(0);
    auto& text = TagLabel(badgeNode, "text", {TagWidth - 24, TagHeight}, {});
    auto& badge = badgeNode.AddComponent<AmountIndicatorView>();
    badge.powerUpType = type;
    badge.canvasGroup = group.Weak<CanvasGroup>();
    badge.text = text.Weak<Label>();
    badge.priceText = priceText.Weak<Label>();
    return badge;
}

} // namespace Tamarind::Gameplay::ActionButtonLook
