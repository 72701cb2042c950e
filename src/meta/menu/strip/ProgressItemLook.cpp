// The scene parts of a progress strip item: a disc of ItemSize with its
// ring, overlays, pictures, number, gift badge and tooltip bubble.

#include "core/toast/ToastMessageGlobal.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "meta/menu/strip/ProgressItem.h"

namespace Tamarind::UI {

using namespace Engine;

namespace {
constexpr float RingSize = 232;
constexpr float GlowSize = 276;
constexpr float FlagSize = 184;
// The location's picture shows through a square inside the disc.
constexpr float PictureWindow = 136;
constexpr Vec2 ThumbSize{136, 242}; // the thumbnails' portrait shape, width fitted to the window
constexpr float NumberSize = 88;
constexpr float NumberWidth = 0.78f; // of the disc, so the digits stay inside its rim
constexpr float QuizMarkSize = 120;
constexpr float CheckSize = 110;
constexpr Vec2 BadgeSize{168, 70};
constexpr float BadgeY = -104;
constexpr float BadgeIconSize = 56;
constexpr Vec2 ToastSize{460, 100};
constexpr float ToastY = 200;
constexpr float ToastSideX = 120;
constexpr int ToastSorting = 50;

Image& Disc(Node& parent, const std::string& name, float size, Color color)
{
    auto& node = parent.AddChild(name);
    node.Rect().Place({0.5f, 0.5f}, {size, size});
    auto& image = node.AddComponent<Image>();
    image.SetSprite(Theme::CircleSprite);
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

Node& Marker(Node& parent, const std::string& name, Vec2 position)
{
    auto& node = parent.AddChild(name);
    node.Rect().Place({0.5f, 0.5f}, {10, 10}, position);
    return node;
}

Image& Pill(Node& node, Color color)
{
    auto& image = node.AddComponent<Image>();
    image.SetSprite(Ui::SlicedSprite(Theme::PillSprite));
    image.SetType(ImageType::Sliced);
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}
} // namespace

ProgressItem& ProgressItem::Create(Node& parent)
{
    auto& node = parent.AddChild("ProgressItem");
    node.Rect().Place({0, 0.5f}, {Size, Size});
    // Built switched off, so that the item first shows with every part in
    // place (its tap connects to the button as it shows).
    node.SetActive(false);
    auto& item = node.AddComponent<ProgressItem>();

    auto& particle = node.AddChild("activeParticle");
    particle.Rect().Stretch();
    Disc(particle, "glow", GlowSize, Theme::StripGlow);
    Disc(particle, "ring", RingSize, Theme::StripRing);
    particle.SetActive(false);
    item.activeParticle = particle.Weak();

    auto& base = Disc(node, "baseImage", Size, Theme::StripLevel);
    base.SetRaycastTarget(true); // the item's tap target
    item.baseImage = base.Weak<Image>();
    item.nextImage = Disc(node, "nextImage", Size, Theme::NoColor).Weak<Image>();

    auto& flag = Disc(node, "countryImage", FlagSize, Theme::NoColor);
    flag.SetSprite(std::string{});
    item.countryImage = flag.Weak<Image>();

    auto& window = node.AddChild("locationWindow");
    window.Rect().Place({0.5f, 0.5f}, {PictureWindow, PictureWindow});
    window.AddComponent<RectMask>();
    auto& picture = window.AddChild("locationImage");
    picture.Rect().Place({0.5f, 0.5f}, ThumbSize);
    auto& thumb = picture.AddComponent<RawImage>();
    thumb.SetColor(Theme::NoColor);
    thumb.SetRaycastTarget(false);
    item.locationImage = thumb.Weak<RawImage>();

    auto& number = Ui::Text(node, "levelText", "", NumberSize, {Size * NumberWidth, Size});
    number.SetColor(Theme::Cocoa);
    number.SetWeight(Theme::TitleWeight);
    number.SetWrap(false);
    // Four-digit levels shrink to fit the disc instead of being cut.
    number.SetAutoSize(true, NumberSize * 0.45f, NumberSize);
    number.SetRaycastTarget(false);
    item.levelText = number.Weak<Label>();

    auto& quiz = Ui::Icon(node, "quizMark", Theme::HintIcon, {QuizMarkSize, QuizMarkSize});
    quiz.GetNode().SetActive(false);

    auto& final = Disc(node, "finalImage", Size, Theme::NoColor);
    item.finalImage = final.Weak<Image>();
    auto& check = Ui::Icon(final.GetNode(), "check", Theme::CheckIcon, {CheckSize, CheckSize});
    check.SetColor(Theme::NoColor);
    item.passedCheck = check.Weak<Image>();

    auto& badge = node.AddChild("gemRewardObject");
    badge.Rect().Place({0.5f, 0.5f}, BadgeSize, {0, BadgeY});
    badge.AddComponent<CanvasGroup>();
    Pill(badge, Theme::Navy);
    Ui::Icon(badge, "icon", Theme::GiftIcon, {BadgeIconSize, BadgeIconSize},
             {-BadgeSize.x / 2 + BadgeIconSize / 2 + 8, 2});
    auto& amount = Ui::Text(badge, "amountText", "", Theme::SmallSize, {96, BadgeSize.y}, {28, 0});
    amount.SetColor(Theme::White);
    amount.SetWrap(false);
    amount.SetWeight(Theme::TitleWeight);
    amount.SetRaycastTarget(false);
    item.gemRewardText = amount.Weak<Label>();
    badge.SetActive(false);
    item.gemRewardObject = badge.Weak();

    // The bubble and its places keep their size whatever the item's scale.
    auto& space = node.AddChild("toastSpace");
    space.Rect().Stretch();
    // The bubble's far end on its usual side: past the screen's edge, it opens on the other side.
    item.toastAnchor = Marker(space, "toastAnchor", {ToastSideX + ToastSize.x / 2, ToastY}).Weak();
    item.toastPos1 = Marker(space, "toastPos1", {ToastSideX, ToastY}).Weak();
    item.toastPos2 = Marker(space, "toastPos2", {-ToastSideX, ToastY}).Weak();
    auto& bubble = space.AddChild("toast");
    bubble.Rect().Place({0.5f, 0.5f}, ToastSize, {ToastSideX, ToastY});
    bubble.AddComponent<Canvas>().SetSorting(true, ToastSorting);
    auto& toast = bubble.AddComponent<ToastMessageGlobal2>();
    toast.image = Pill(bubble, Theme::ToastBackground).Weak<Graphic>();
    auto& toastText = Ui::Text(bubble, "text", "", Theme::SmallSize, ToastSize - Vec2{40, 10});
    toastText.SetColor(Theme::White);
    toastText.SetWrap(false);
    toastText.SetAutoSize(true, Theme::SmallSize * 0.6f, Theme::SmallSize);
    toastText.SetRaycastTarget(false);
    toast.text = toastText.Weak<Label>();
    bubble.SetActive(false);
    item.toast = toast.Weak<ToastMessageGlobal2>();

    item.button = node.AddComponent<Button>().Weak<Button>();
    node.SetActive(true);
    return item;
}

} // namespace Tamarind::UI
