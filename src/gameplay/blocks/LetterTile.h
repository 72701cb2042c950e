#pragma once
// LetterTile: one letter on a tile, the base of the grid's tiles and the word
// list's slots. The body (background and letter) hides for a blank tile; the
// node itself stays active so a pool, a layout or a tween can keep using it.

#include "core/ui/UIWidget.h"
#include "engine/Ref.h"

namespace Tamarind::Engine {
class Image;
class Label;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::Blocks {

class LetterTile : public UI::UIWidget {
public:
    // Scene settings: the visible body, its letter and its background.
    Engine::Ref<Engine::Node> letterTileObj;
    Engine::Ref<Engine::Label> letterText;
    Engine::Ref<Engine::Image> bkgImage;

    Engine::Label* LetterText() const { return letterText.Get(); }
    char32_t Letter() const { return letter; }

    // Puts the letter on the label; the letter 0 makes the tile blank.
    virtual void Setup(char32_t letter);
    virtual void SetBlank();
    virtual void SetShown();

private:
    char32_t letter = 0;
};

} // namespace Tamarind::Blocks
