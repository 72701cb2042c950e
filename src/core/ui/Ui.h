#pragma once
// The standard widgets, built from the theme: cards, titles, labels,
// buttons, badges, the close button and toggles. Screens and popups build
// their look from these and nothing else, so the game looks like one game.
// A widget given a text key shows that text in the game's language and
// follows every language change, so no view attaches a translation itself.

#include "engine/Math.h"

#include <cstdint>
#include <string>

namespace Tamarind {
enum class TextNames : std::int32_t;
}

namespace Tamarind::Engine {
struct Sprite;
class Node;
class Label;
class Image;
class Button;
struct Color;
class Slider;
class Toggle;
class InputField;
} // namespace Tamarind::Engine

namespace Tamarind::Ui {

using Engine::Node;
using Engine::Vec2;

// How a card stacks its items when it is a column: from the top down in the
// order they are added, each centred across and keeping its own size, `gap`
// units between one and the next. `top` and `bottom` are the least room
// above the first and below the last; a stack shorter than the card sits in
// its middle. An inactive item takes no room, and an item that changes its
// height moves the ones below it. What lies over the items (the close
// button, a glow) is left out of the column.
struct Column {
    float gap = 0;
    float top = 0;
    float bottom = 0;
};

// An empty node over the whole of parent, to group and order what lies in it.
Node& Layer(Node& parent, const std::string& name);
// A cream rounded card with a soft shadow, centred in its parent.
// Its node carries a CanvasGroup so popups can fade it.
Node& Card(Node& parent, Vec2 size, const std::string& name = "Content");
// The same card placing what is built in it as a column; the positions
// given to the widgets in it are not used.
Node& Card(Node& parent, Vec2 size, Column column, const std::string& name = "Content");
// A node without a look of its own that stacks its items as a column, to
// group a few items of a card (a row of buttons goes in a plain node).
Node& ColumnGroup(Node& parent, const std::string& name, Vec2 size, Column column);
// Takes node out of the column or row of its parent: it keeps the place it
// was given, over the items.
void OutsideLayout(Node& node);
inline constexpr float TitleHeight = 110;
// A title line at the top of a card (y from the card's top edge), showing
// the key's text; its node is "titleText". In a column it is one item, as
// wide as the card inside its padding and placed by the column.
Engine::Label& Title(Node& parent, TextNames text, float topOffset = 90);
// A title line whose text the view sets itself, on a node of that name.
Engine::Label& Title(Node& parent, const std::string& name, float topOffset = 90);
Engine::Label& Text(Node& parent, const std::string& name, const std::string& text, float size, Vec2 boxSize,
                    Vec2 position = {});
Engine::Label& Text(Node& parent, const std::string& name, TextNames text, float size, Vec2 boxSize,
                    Vec2 position = {});
// Green main action and cream secondary action, labelled with the key's
// text; a size of 0 is the theme's button size.
Engine::Button& PrimaryButton(Node& parent, const std::string& name, TextNames text, Vec2 position, Vec2 size = {0, 0});
Engine::Button& SecondaryButton(Node& parent, const std::string& name, TextNames text, Vec2 position,
                                Vec2 size = {0, 0});
// The same with an empty label that the view fills (a number, a name).
Engine::Button& PrimaryButton(Node& parent, const std::string& name, Vec2 position, Vec2 size = {0, 0});
Engine::Button& SecondaryButton(Node& parent, const std::string& name, Vec2 position, Vec2 size = {0, 0});
// The label of a button made above (also once renamed).
Engine::Label& ButtonLabel(Engine::Button& button);
// The round X at a card's top-right corner.
Engine::Button& CloseButton(Node& parent, const std::string& name = "closeButton");
// A round button with an icon on a face of the given colour, centred at position.
Engine::Button& RoundIconButton(Node& parent, const std::string& name, const std::string& icon, float size,
                                Vec2 position, Engine::Color face);
// Sets the text of a button's label (the first one below it, active or not).
void SetButtonText(Engine::Button& button, const std::string& text);
// Shows the key's text on a label from now on, in place of the key it showed
// (one that changes with what the view says: a title, an error).
void SetText(Engine::Label& label, TextNames text);
// A navy pill with an icon and a number ("1 250").
Node& Badge(Node& parent, const std::string& name, const std::string& icon, const std::string& text, Vec2 position);
// A node of size (an item of a column) with a soft round glow of glowSize
// centred in it, behind whatever is then put in the node.
Node& Glow(Node& parent, const std::string& name, Vec2 size, Vec2 glowSize, Engine::Color color);
// A picture by resource path, placed centred at position with a size.
Engine::Image& Icon(Node& parent, const std::string& name, const std::string& path, Vec2 size, Vec2 position = {});
// Makes bar (already placed) a progress bar that the player cannot drag: a
// rounded track in trackColor with an orange fill inset by 6 units.
Engine::Slider& ProgressBar(Node& bar, Engine::Color trackColor);
// A selectable row: a rounded cream tile that turns orange when on.
Engine::Toggle& ChoiceToggle(Node& parent, const std::string& name, const std::string& text, const std::string& icon,
                             Vec2 size, Vec2 position);

// A one-line text field on a white tile: the typed text from the left, a
// soft placeholder while it is empty, and a blinking caret while selected.
Engine::InputField& TextField(Node& parent, const std::string& name, const std::string& placeholder, Vec2 size,
                              Vec2 position);
Engine::InputField& TextField(Node& parent, const std::string& name, TextNames placeholder, Vec2 size, Vec2 position);

// A nine-slice sprite with the border its content build wrote beside it
// ("<path>.json"); read once per path.
Engine::Sprite SlicedSprite(const std::string& path);

// Thousands grouped with a thin space, as the header shows gems: "1 250".
std::string GroupedNumber(long long value);

} // namespace Tamarind::Ui
