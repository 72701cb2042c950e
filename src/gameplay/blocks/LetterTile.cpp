/*
 * Writes a letter to its label and switches the body node on or off; the letter 0 clears the label
 * and hides the body, and a reference that yields null is skipped.
 */
#include "gameplay/blocks/LetterTile.h"

#include "engine/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"

namespace Tamarind::Blocks {

void LetterTile::Setup(char32_t value)
{
    letter = value;
    if (auto* label = letterText.Get())
        label->SetText(value ? Engine::EncodeUtf8(std::u32string(1, value)) : std::string());
    if (value == 0) SetBlank();
    else SetShown();
}

void LetterTile::SetBlank()
{
    if (auto* body = letterTileObj.Get()) body->SetActive(false);
}

void LetterTile::SetShown()
{
    if (auto* body = letterTileObj.Get()) body->SetActive(true);
}

} // namespace Tamarind::Blocks
