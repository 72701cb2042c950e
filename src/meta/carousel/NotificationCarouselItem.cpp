/*
 * Builds a tip card, fills it from its type and carries out its tap. Create puts the parts
 * together on an inactive page and then activates it, so that OnCreated finds the button to
 * connect. SetItem stores the type and writes text and picture from it; the language listener
 * calls it again with the stored type. Act reads that same type to choose what to open.
 */
#include "meta/carousel/NotificationCarouselItem.h"

#include "core/localisation/TextLocalisation.h"
#include "core/navigation/UINavigation.h"
#include "core/state/AppState.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "meta/menu/MenuActionUtility.h"

#include <fmt/format.h>

#include <vector>

namespace Tamarind::UI {

using namespace Engine;

namespace {
// The card within its page: a cream tile with the type's picture on the
// left and the sentence beside it.
constexpr Vec2 CardInset{10, 50}; // left and right, then room below for the bullets
constexpr float IconSize = 104;
constexpr float IconLeft = 40;
constexpr float TextLeft = IconLeft + IconSize + 30;
constexpr float TextRight = 36;
constexpr float TextSize = 40;

std::string Picture(InGameNotificationType type)
{
    switch (type) {
    case InGameNotificationType::SpinWheel: return Theme::LuckyWheelIcon;
    case InGameNotificationType::Not1: return Theme::JarIcon;
    case InGameNotificationType::Not2: return Theme::ShuffleIcon;
    case InGameNotificationType::Progress: return Theme::ProgressIcon;
    case InGameNotificationType::Leader: return Theme::TrophyIcon;
    case InGameNotificationType::Connect: return Theme::SignInIcon;
    // The one picture that depends on state: it is the flag of the current language, so it has to
    // be set again when the language changes.
    case InGameNotificationType::Language: return "UI/Flags/" + std::string(LanguageName(AS::Language));
    case InGameNotificationType::Not3: return Theme::GiftIcon;
    }
    return Theme::GiftIcon;
}

// The white pictures are tinted; the coloured ones are shown as they are.
bool Tinted(InGameNotificationType type)
{
    return type == InGameNotificationType::Progress || type == InGameNotificationType::Connect;
}

// Counts characters in UTF-8 by skipping continuation bytes, which have the form 10xxxxxx: é is
// the bytes C3 A9, of which only C3 counts, so the result is 1.
std::size_t CodePoints(const std::string& text)
{
    std::size_t count = 0;
    for (unsigned char c : text) count += (c & 0xC0) != 0x80 ? 1 : 0;
    return count;
}
} // namespace

NotificationCarouselItem& NotificationCarouselItem::Create(Node& parent)
{
    auto& page = parent.AddChild("NotificationCarouselItem");
    page.Rect().Stretch();
    // Made inactive and switched on once whole, so that its creation sees its parts.
    page.SetActive(false);
    auto& item = page.AddComponent<NotificationCarouselItem>();

    auto& card = page.AddChild("card");
    // A width 20 less and a height 50 less, raised by 25, leave 10 free at each side, nothing at
    // the top and 50 at the bottom.
    card.Rect().Stretch().SetSizeDelta({-2 * CardInset.x, -CardInset.y}).SetAnchoredPosition({0, CardInset.y / 2});
    auto& face = card.AddComponent<Image>();
    face.SetSprite(Ui::SlicedSprite(Theme::CardSprite));
    face.SetType(ImageType::Sliced);
    face.SetColor(Theme::Cream);
    item.button = card.AddComponent<Button>().Weak<Button>();

    auto& picture = Ui::Icon(card, "icon", Theme::GiftIcon, {IconSize, IconSize});
    picture.GetNode().Rect().SetAnchors({0, 0.5f}, {0, 0.5f}).SetAnchoredPosition({IconLeft + IconSize / 2, 0});
    item.icon = picture.Weak<Image>();

    auto& text = card.AddChild("textContent");
    // TextLeft is 40 + 104 + 30 = 174. The width shrinks by 174 + 36 = 210 and the middle moves
    // right by (174 - 36) / 2 = 69, so the gaps are 105 + 69 = 174 on the left and 105 - 69 = 36
    // on the right.
    text.Rect()
        .Stretch()
        .SetSizeDelta({-(TextLeft + TextRight), -20})
        .SetAnchoredPosition({(TextLeft - TextRight) / 2, 0});
    auto& label = text.AddComponent<Label>();
    label.SetFontSize(TextSize);
    label.SetWeight(Theme::BodyWeight);
    label.SetColor(Theme::Cocoa);
    label.SetAlignment(TextAlign::Left);
    label.SetWrap(true);
    // Lets a long translation shrink from 40 to as little as 24.
    label.SetAutoSize(true, TextSize * 0.6f, TextSize);
    label.SetRichText(true);
    // The label lies over the card, so it must let taps through to the card's button.
    label.SetRaycastTarget(false);
    item.textContent = label.Weak<Label>();
    page.SetActive(true);
    return item;
}

TextNames NotificationCarouselItem::TextOf(InGameNotificationType type)
{
    switch (type) {
    case InGameNotificationType::SpinWheel: return TextNames::charnotif1;
    case InGameNotificationType::Not1: return TextNames::charnotif10;
    case InGameNotificationType::Not2: return TextNames::charnotif9;
    case InGameNotificationType::Progress: return TextNames::charnotif7;
    case InGameNotificationType::Leader: return TextNames::charnotif8;
    case InGameNotificationType::Connect: return TextNames::charnotif11;
    case InGameNotificationType::Language: return TextNames::charnotif12;
    case InGameNotificationType::Not3: return TextNames::charnotif13;
    }
    return TextNames::charnotif13;
}

std::string NotificationCarouselItem::Linked(const std::string& text)
{
    // Starts with one empty part, so back() is valid before any quote has been met.
    std::vector<std::string> parts{{}};
    for (char c : text) {
        if (c == '"') parts.emplace_back();
        else parts.back() += c;
    }
    // Three parts mean exactly two quotes: Tap "here" now is split into Tap, here and now, spaces
    // kept. A single stray quote gives two parts, and the text is returned with its quote.
    if (parts.size() != 3) return text;
    // Measured in characters, not bytes: a lone ¿ before the quote is two bytes but one character,
    // and is dropped.
    const std::string before = CodePoints(parts[0]) < 2 ? std::string() : parts[0];
    return fmt::format("{}<color={}><u>{}</u></color>{}", before, LinkColor, parts[1], parts[2]);
}

void NotificationCarouselItem::OnCreated()
{
    TamBehaviour::OnCreated();
    if (auto* b = button.Get()) clicked = b->OnClick.ConnectScoped([this] { Act(); });
    // The card's text follows the language; the key is written once the new
    // language's texts are in.
    languageListener =
        LS::RegisterListenerOn(SKe::Language, [self = Weak<NotificationCarouselItem>()](const Language&) {
            // Passing the card's own type again refreshes the sentence and, on the language card,
            // the flag.
            if (auto* item = self.Get()) item->SetItem(item->NotificationType);
        });
}

void NotificationCarouselItem::OnDestroyed()
{
    // This listener is held by id, not by a scoped connection as clicked is, so it has to be
    // removed by hand; 0 means there is none.
    if (languageListener) LS::RemoveListenerOn(SKe::Language, languageListener);
    languageListener = 0;
    TamBehaviour::OnDestroyed();
}

void NotificationCarouselItem::SetItem(InGameNotificationType type)
{
    NotificationType = type;
    if (auto* label = textContent.Get()) label->SetText(Linked(TextLocalisation::Text(TextOf(type))));
    if (auto* picture = icon.Get()) {
        picture->SetSprite(Picture(type));
        picture->SetColor(Tinted(type) ? Theme::OrangeDeep : Theme::White);
    }
}

void NotificationCarouselItem::Act()
{
    if (MenuActionUtility::MenuLocked) return;
    switch (NotificationType) {
    case InGameNotificationType::SpinWheel:
        if (auto* menu = MenuActionUtility::Find()) menu->LuckyWheelPopup();
        break;
    case InGameNotificationType::Progress:
        if (auto* menu = MenuActionUtility::Find()) menu->ProgressPopup();
        break;
    // The card only raises the signal; opening the screen is left to whoever is connected.
    case InGameNotificationType::Connect: SignInRequested.Emit(); break;
    case InGameNotificationType::Language:
        if (auto* nav = Navigation()) nav->OpenPopupByName("LanguagePopupView", nullptr, false);
        break;
    // With no default here, a compiler can warn of a type added to the enum but not handled.
    case InGameNotificationType::Not1:
    case InGameNotificationType::Not2:
    case InGameNotificationType::Leader:
    case InGameNotificationType::Not3: break;
    }
}

} // namespace Tamarind::UI
