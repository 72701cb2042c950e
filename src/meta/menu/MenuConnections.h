#pragma once
// The menu's only way into the progress strip and the sun. Every call the
// menu makes into either goes through these plain functions, so the rest of
// the menu depends on neither class and each can change behind this file.

#include "core/records/ProgressItemType.h"

namespace Tamarind::Engine {
class Node;
}

namespace Tamarind::UI::MenuStrip {

// Builds the strip across band (the menu's strip place).
void Create(Engine::Node& band);
// The strip's height on the main menu, over duration seconds (0: at once).
void ToMainPosition(float duration);
// The main play action: acts on the current item, or starts the next level.
void Continue();
// The kind of the stored level's current item; None when there is none.
ProgressItemType CurrentType();

} // namespace Tamarind::UI::MenuStrip

namespace Tamarind::UI::MenuSun {

// Builds the sun's holder in place (the menu's sun place).
void Create(Engine::Node& place);
void Show();
void Hide();
void Collect(int brilliance);
void LanguageChanged();
// The sun the holder shows now; null while hidden.
Engine::Node* Current();
// The holder itself, where a borrowed sun goes back to; null before Create.
Engine::Node* Holder();

} // namespace Tamarind::UI::MenuSun
