/*
 * Builds widgets by adding child nodes to a given parent, putting components on them and returning
 * the part the caller goes on to set up. Private helpers make the shared pieces (sliced picture,
 * shadow, button, column), and the public functions combine them with theme colours and sizes.
 * Order matters: what is added first lies under what follows, so shadows and faces come before
 * labels and icons. Decorative parts are taken out of raycasting, leaving one surface per control
 * to receive the pointer. The overloads taking a text key build the plain widget first and then
 * attach a LocalisedText to its label. Nothing is kept between calls except the sprite cache of
 * SlicedSprite.
 */
#include "core/ui/Ui.h"

#include "core/localisation/LocalisedText.h"
#include "core/ui/Theme.h"
#include "engine/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/Assets.h"
#include "engine/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>

namespace Tamarind::Ui {

using namespace Engine;

namespace {
// Passed negated to Stretch as an inset, so the shadow reaches 4 units past its parent on each
// side.
constexpr float ShadowSpread = 4;
constexpr Vec2 ShadowOffset{0, -14};
constexpr float BadgeHeight = 110;
constexpr float BadgeIconSize = 80;
constexpr float FieldInset = 36;
constexpr Vec2 CaretSize{6, 64};

// The picture stays a raycast target here; callers that use it as mere decoration switch that off
// on the returned reference.
Image& SlicedImage(Node& node, const std::string& sprite, Color color)
{
    auto& image = node.AddComponent<Image>();
    image.SetSprite(SlicedSprite(sprite));
    image.SetType(ImageType::Sliced);
    image.SetColor(color);
    return image;
}

// A drop shadow of the same rounded shape, a little lower and wider, so it
// follows the corners of what it lies under.
Node& Shadow(Node& parent, const char* sprite)
{
    // Has to be called before the face is added, otherwise the shadow would cover it.
    auto& shadow = parent.AddChild("shadow");
    shadow.Rect().Stretch(-ShadowSpread).SetAnchoredPosition(ShadowOffset);
    auto& image = SlicedImage(shadow, sprite, Theme::ShadowTint);
    image.SetRaycastTarget(false);
    return shadow;
}

// The text starts empty and is filled through ButtonLabel, SetButtonText or an attached key. A
// long text shrinks on its one line instead of wrapping, down to 0.7 of the theme's small size.
// The label ignores raycasts so that a press on the letters reaches the face.
Label& AddButtonLabel(Node& button, Color color)
{
    auto& node = button.AddChild("label");
    node.Rect().Stretch(24);
    auto& label = node.AddComponent<Label>();
    label.SetText("");
    label.SetFontSize(Theme::ButtonTextSize);
    label.SetWeight(Theme::TitleWeight);
    label.SetColor(color);
    label.SetAutoSize(true, Theme::SmallSize * 0.7f, Theme::ButtonTextSize);
    label.SetWrap(false);
    label.SetRaycastTarget(false);
    return label;
}

// The Button sits on the outer node, while the face is the child left as a raycast target. The
// face and shadow stretch with that node, so resizing it resizes the whole button.
Button& ThemedButton(Node& parent, const std::string& name, Vec2 position, Vec2 size, Color fill, Color textColor)
{
    // Only the width is tested, and both sides are replaced: {0, 80} becomes the full theme size
    // and loses its 80, while {300, 0} is taken as given.
    if (size.x <= 0) size = {Theme::ButtonWidth, Theme::ButtonHeight};
    auto& node = parent.AddChild(name);
    node.Rect().Place({0.5f, 0.5f}, size, position);
    Shadow(node, Theme::ButtonSprite);
    auto& face = node.AddChild("face");
    face.Rect().Stretch();
    SlicedImage(face, Theme::ButtonSprite, fill);
    auto& button = node.AddComponent<Button>();
    AddButtonLabel(node, textColor);
    return button;
}

// Items keep the size they were built with and are centred across: a card's
// widgets each know their size, and the column only spaces them.
void StackAsColumn(Node& node, Column column)
{
    auto& group = node.AddComponent<VerticalLayoutGroup>();
    group.SetPadding({.top = column.top, .bottom = column.bottom});
    group.SetSpacing(column.gap);
    // With size control and forced expansion both off, spare height is not shared out among the
    // items; the alignment below centres the stack in it.
    group.SetChildControlSize(false, false);
    group.SetChildForceExpand(false, false);
    group.SetChildAlignment(Alignment::MiddleCenter);
}
} // namespace

Node& Layer(Node& parent, const std::string& name)
{
    auto& node = parent.AddChild(name);
    node.Rect().Stretch();
    return node;
}

// Returns the outer node, not the face, so content added later lies over both looks. The
// CanvasGroup is on that same node and therefore fades shadow, face and content together.
Node& Card(Node& parent, Vec2 size, const std::string& name)
{
    auto& card = parent.AddChild(name);
    card.Rect().Place({0.5f, 0.5f}, size);
    card.AddComponent<CanvasGroup>();
    Shadow(card, Theme::CardSprite);
    auto& face = card.AddChild("face");
    face.Rect().Stretch();
    SlicedImage(face, Theme::CardSprite, Theme::Cream);
    return card;
}

Node& Card(Node& parent, Vec2 size, Column column, const std::string& name)
{
    auto& card = Card(parent, size, name);
    // At this moment the card holds just its shadow and face. Both must leave the layout, or the
    // column would stack them as its first two items; doing this after adding content would take
    // the content out as well.
    for (const auto& look : card.Children()) OutsideLayout(*look);
    StackAsColumn(card, column);
    return card;
}

Node& ColumnGroup(Node& parent, const std::string& name, Vec2 size, Column column)
{
    auto& node = parent.AddChild(name);
    node.Rect().Place({0.5f, 0.5f}, size);
    StackAsColumn(node, column);
    return node;
}

// Reuses a LayoutElement that is already there, so calling it again on the same node adds no
// second one.
void OutsideLayout(Node& node)
{
    auto* element = node.GetComponent<LayoutElement>();
    (element ? *element : node.AddComponent<LayoutElement>()).SetIgnoreLayout(true);
}

Label& Title(Node& parent, const std::string& name, float topOffset)
{
    auto& node = parent.AddChild(name);
    // Across the card inside its padding; in a column the column places it.
    node.Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1});
    // The anchors span the parent's width, so x is a difference from that width: a negative value
    // leaves the padding free on both sides. Vertically the anchors coincide, which makes y the
    // plain height.
    node.Rect().SetSizeDelta({-2 * Theme::CardPadding, TitleHeight});
    // The pivot is the top edge, yet topOffset measures to the middle of the line. With the
    // default 90, y is -90 + 55 = -35: the line begins 35 units below the card's top and its
    // centre lies at 90.
    node.Rect().SetAnchoredPosition({0, -topOffset + TitleHeight / 2});
    auto& label = node.AddComponent<Label>();
    label.SetText("");
    label.SetFontSize(Theme::TitleSize);
    label.SetWeight(Theme::TitleWeight);
    label.SetColor(Theme::Cocoa);
    label.SetAutoSize(true, Theme::BodySize * 0.8f, Theme::TitleSize);
    label.SetWrap(false);
    label.SetRaycastTarget(false);
    return label;
}

Label& Title(Node& parent, TextNames text, float topOffset)
{
    auto& label = Title(parent, "titleText", topOffset);
    LocalisedText::Attach(label, text);
    return label;
}

// Wrapping, alignment and automatic sizing keep the label's own defaults; Badge and ChoiceToggle
// change them on the returned label.
Label& Text(Node& parent, const std::string& name, const std::string& text, float size, Vec2 boxSize, Vec2 position)
{
    auto& node = parent.AddChild(name);
    node.Rect().Place({0.5f, 0.5f}, boxSize, position);
    auto& label = node.AddComponent<Label>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetWeight(Theme::BodyWeight);
    label.SetColor(Theme::Cocoa);
    label.SetRaycastTarget(false);
    return label;
}

Label& Text(Node& parent, const std::string& name, TextNames text, float size, Vec2 boxSize, Vec2 position)
{
    // The empty literal selects the std::string overload, since a scoped enum cannot be made from
    // it; this call therefore does not recurse.
    auto& label = Text(parent, name, "", size, boxSize, position);
    LocalisedText::Attach(label, text);
    return label;
}

Button& PrimaryButton(Node& parent, const std::string& name, Vec2 position, Vec2 size)
{
    return ThemedButton(parent, name, position, size, Theme::Green, Theme::White);
}

Button& SecondaryButton(Node& parent, const std::string& name, Vec2 position, Vec2 size)
{
    return ThemedButton(parent, name, position, size, Theme::CreamShade, Theme::Cocoa);
}

Button& PrimaryButton(Node& parent, const std::string& name, TextNames text, Vec2 position, Vec2 size)
{
    auto& button = PrimaryButton(parent, name, position, size);
    LocalisedText::Attach(ButtonLabel(button), text);
    return button;
}

Button& SecondaryButton(Node& parent, const std::string& name, TextNames text, Vec2 position, Vec2 size)
{
    auto& button = SecondaryButton(parent, name, position, size);
    LocalisedText::Attach(ButtonLabel(button), text);
    return button;
}

// Requires a button with a label beneath it, because the search result is dereferenced directly.
// CloseButton and RoundIconButton build none; SetButtonText accepts such buttons and does nothing.
Label& ButtonLabel(Button& button) { return *button.GetNode().GetComponentInChildren<Label>(true); }

Button& CloseButton(Node& parent, const std::string& name)
{
    auto& node = parent.AddChild(name);
    float s = Theme::CloseButtonSize;
    // The offset from the corner scales with the button: a size of 100 gives {-60, -60}, left and
    // down from the top right.
    node.Rect().Place({1, 1}, {s, s}, {-s * 0.6f, -s * 0.6f});
    // The parent's layout group must exist by now for this test to see it; the column form of Card
    // adds it before returning.
    if (parent.GetComponent<VerticalLayoutGroup>()) OutsideLayout(node); // over the corner, never an item
    auto& back = node.AddComponent<Image>();
    back.SetSprite(Theme::CircleSprite);
    back.SetColor(Theme::OrangeDeep);
    auto& button = node.AddComponent<Button>();
    auto& icon = node.AddChild("icon");
    // An inset of 0.26 on each side leaves the glyph 0.48 of the button, 48 units for a size of
    // 100.
    icon.Rect().Stretch(s * 0.26f);
    auto& glyph = icon.AddComponent<Image>();
    glyph.SetSprite(Theme::CloseIcon);
    glyph.SetColor(Theme::White);
    glyph.SetPreserveAspect(true);
    glyph.SetRaycastTarget(false);
    return button;
}

Button& RoundIconButton(Node& parent, const std::string& name, const std::string& icon, float size, Vec2 position,
                        Color face)
{
    auto& node = parent.AddChild(name);
    node.Rect().Place({0.5f, 0.5f}, {size, size}, position);
    auto& back = node.AddComponent<Image>();
    back.SetSprite(Theme::RoundButtonSprite);
    back.SetColor(face);
    auto& button = node.AddComponent<Button>();
    // For a size of 100 the icon is 56 units square and sits 3 above the centre. Icon also turns
    // its raycasts off, so the round back takes the press.
    auto& glyph = Icon(node, "icon", icon, {size * 0.56f, size * 0.56f}, {0, size * 0.03f});
    glyph.SetColor(Theme::White);
    return button;
}

InputField& TextField(Node& parent, const std::string& name, const std::string& placeholder, Vec2 size, Vec2 position)
{
    auto& node = parent.AddChild(name);
    node.Rect().Place({0.5f, 0.5f}, size, position);
    SlicedImage(node, Theme::ButtonSprite, Theme::White);
    auto& field = node.AddComponent<InputField>();
    // Builds the placeholder and the typed text alike, in the same inset box, so that one appears
    // exactly where the other does.
    auto line = [&](const char* childName, Color color) -> Label& {
        auto& child = node.AddChild(childName);
        child.Rect().Stretch(FieldInset);
        auto& label = child.AddComponent<Label>();
        label.SetFontSize(Theme::BodySize);
        label.SetWeight(Theme::BodyWeight);
        label.SetColor(color);
        label.SetAlignment(TextAlign::Left);
        label.SetWrap(false);
        label.SetRichText(false); // a player's words, never markup
        label.SetRaycastTarget(false);
        return label;
    };
    auto& hint = line("placeholder", Theme::CocoaSoft);
    hint.SetText(placeholder);
    auto& text = line("text", Theme::Cocoa);
    auto& caret = node.AddChild("caret");
    caret.Rect().Place({0.5f, 0.5f}, CaretSize);
    auto& caretImage = caret.AddComponent<Image>();
    caretImage.SetColor(Theme::Cocoa);
    caretImage.SetRaycastTarget(false);
    // The field is handed its parts once all of them exist. They are children of its own node, so
    // they belong to the same tree as the field.
    field.SetTextComponent(text);
    field.SetPlaceholder(&hint.GetNode());
    field.SetCaret(&caret);
    return field;
}

InputField& TextField(Node& parent, const std::string& name, TextNames placeholder, Vec2 size, Vec2 position)
{
    auto& field = TextField(parent, name, "", size, position);
    // Finds the label by the child name that the overload above gives it; renaming that child
    // there must be matched here.
    LocalisedText::Attach(*field.GetNode().Find("placeholder")->GetComponent<Label>(), placeholder);
    return field;
}

Node& Badge(Node& parent, const std::string& name, const std::string& icon, const std::string& text, Vec2 position)
{
    auto& node = parent.AddChild(name);
    node.Rect().Place({0.5f, 0.5f}, {300, BadgeHeight}, position);
    SlicedImage(node, Theme::PillSprite, Theme::NavyPill).SetRaycastTarget(false);
    // The pill spans -150 to 150. The icon's centre is at -150 + 55 + 6 = -89, so it covers -129
    // to -49.
    Icon(node, "icon", icon, {BadgeIconSize, BadgeIconSize}, {-150 + BadgeHeight / 2 + 6, 0});
    auto& amount = Text(node, "amountText", text, Theme::BodySize, {190, BadgeHeight}, {40, 0});
    amount.SetColor(Theme::White);
    amount.SetWrap(false);
    amount.SetAutoSize(true, Theme::SmallSize * 0.7f, Theme::BodySize);
    return node;
}

Node& Glow(Node& parent, const std::string& name, Vec2 size, Vec2 glowSize, Color color)
{
    auto& node = parent.AddChild(name);
    node.Rect().Place({0.5f, 0.5f}, size);
    // Added at once, so whatever the caller puts in the node lies over it. A column spaces the
    // node by size alone; a larger glowSize simply reaches beyond it.
    Icon(node, "glow", Theme::CircleSprite, glowSize).SetColor(color);
    return node;
}

// The picture keeps its proportions inside size instead of filling it, and lets the pointer
// through to what lies behind.
Image& Icon(Node& parent, const std::string& name, const std::string& path, Vec2 size, Vec2 position)
{
    auto& node = parent.AddChild(name);
    node.Rect().Place({0.5f, 0.5f}, size, position);
    auto& image = node.AddComponent<Image>();
    image.SetSprite(path);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

void SetButtonText(Button& button, const std::string& text)
{
    if (auto* label = button.GetNode().GetComponentInChildren<Label>(true)) label->SetText(text);
}

// An existing LocalisedText gets the new key rather than a second component, so two of them never
// compete for one label.
void SetText(Label& label, TextNames text)
{
    if (auto* shown = label.GetNode().GetComponent<LocalisedText>()) shown->SetKey(text);
    else LocalisedText::Attach(label, text);
}

// Adds an Image and a Slider to bar itself on every call, so use it once per node. The returned
// slider is the handle for setting the progress.
Slider& ProgressBar(Node& bar, Color trackColor)
{
    auto& track = bar.AddComponent<Image>();
    track.SetSprite(SlicedSprite(Theme::SliderTrackSprite));
    track.SetType(ImageType::Sliced);
    track.SetColor(trackColor);
    auto& fill = bar.AddChild("fill");
    fill.Rect().Stretch(6);
    auto& fillImage = fill.AddComponent<Image>();
    fillImage.SetSprite(SlicedSprite(Theme::SliderTrackSprite));
    fillImage.SetType(ImageType::Sliced);
    fillImage.SetColor(Theme::Orange);
    auto& slider = bar.AddComponent<Slider>();
    slider.SetFillRect(&fill);
    slider.SetInteractable(false);
    return slider;
}

Toggle& ChoiceToggle(Node& parent, const std::string& name, const std::string& text, const std::string& icon, Vec2 size,
                     Vec2 position)
{
    auto& node = parent.AddChild(name);
    node.Rect().Place({0.5f, 0.5f}, size, position);
    SlicedImage(node, Theme::ButtonSprite, Theme::CreamShade);
    // Lies over the cream tile but under the icon and label added next, so the orange state never
    // hides them. The toggle receives it as its graphic below.
    auto& on = node.AddChild("selected");
    on.Rect().Stretch();
    SlicedImage(on, Theme::ButtonSprite, Theme::Orange).SetRaycastTarget(false);
    float iconSize = size.y * 0.66f;
    if (!icon.empty()) Icon(node, "flag", icon, {iconSize, iconSize}, {-size.x / 2 + iconSize / 2 + 24, 0});
    // Keeps 24 units left of the icon, between icon and text, and right of the text. For a size of
    // {600, 100} the icon is 66 wide and covers -276 to -210; the label is 462 wide around x = 45,
    // so -186 to 276. Without an icon the text keeps the same place.
    auto& label = Text(node, "label", text, Theme::BodySize * 0.82f, {size.x - iconSize - 72, size.y - 16},
                       {iconSize / 2 + 12, 0});
    label.SetWrap(false);
    label.SetAlignment(TextAlign::Left);
    label.SetAutoSize(true, Theme::SmallSize * 0.6f, Theme::BodySize * 0.82f);
    auto& toggle = node.AddComponent<Toggle>();
    toggle.SetGraphic(&on);
    return toggle;
}

Sprite SlicedSprite(const std::string& path)
{
    // Lives for the whole run and has no lock, so calls must not overlap between threads.
    static std::map<std::string, Sprite> cache;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    Sprite sprite{path};
    try {
        auto meta = nlohmann::json::parse(Assets::ReadText(path + ".json"));
        // A missing border object throws and ends in the catch below, while a missing side merely
        // counts as 0.
        const auto& border = meta.at("border");
        sprite.borderLeft = border.value("left", 0.0f);
        sprite.borderBottom = border.value("bottom", 0.0f);
        sprite.borderRight = border.value("right", 0.0f);
        sprite.borderTop = border.value("top", 0.0f);
    } catch (const std::exception& e) {
        Log::Error("[Ui] the border of {} could not be read: {}", path, e.what());
    }
    // Reached after a failure too: the sprite is stored as far as it was filled, so a bad path is
    // logged once and not read again.
    return cache.emplace(path, sprite).first->second;
}

std::string GroupedNumber(long long value)
{
    // The sign is taken off first so that it is not counted as a digit, and is put back at the
    // end.
    auto digits = std::to_string(value < 0 ? -value : value);
    std::string out;
    int count = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        // Works from the last digit to the front. For 1250 it places 0, 5 and 2, then at count 3 a
        // space, then 1, giving "1 250". Testing count for zero keeps a space off the end.
        if (count && count % 3 == 0) out.insert(out.begin(), ' ');
        out.insert(out.begin(), *it);
        ++count;
    }
    return value < 0 ? "-" + out : out;
}

} // namespace Tamarind::Ui
