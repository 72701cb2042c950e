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

// An empty node over the whole of parent, to group and order what lies in it.
Node& Layer(Node& parent, const std::string& name);
// A cream rounded card with a soft shadow, centred in its parent.
// Its node carries a CanvasGroup so popups can fade it.
Node& Card(Node& parent, Vec2 size, const std::string& name = "Content");
// A title line at the top of a card (y from the card's top edge), showing
// the key's text; its node is "titleText".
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
// A navy pill with an icon and a number ("1 250").
Node& Badge(Node& parent, const std::string& name, const std::string& icon, const std::string& text, Vec2 position);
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
