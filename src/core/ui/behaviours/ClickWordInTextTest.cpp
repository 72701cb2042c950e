/*
 * Turns a click into word events: it moves the point into the label's space, finds each listed
 * word in the shown text and tests the rectangles of its letters.
 */
#include "core/ui/behaviours/ClickWordInTextTest.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"

namespace Tamarind::UI {

using namespace Engine;

void ClickWordInTextTest::OnStarted()
{
    if (!TheTextComponent)
        if (auto* own = GetComponent<Label>()) TheTextComponent = own->Weak<Label>();
    if (!TheTextComponent) {
        Log::Error("TheTextComponent was not specified");
        SetEnabled(false);
    }
}

Engine::Rect ClickWordInTextTest::GetCharacterRect(int pos) const
{
    // Answers from the rectangles of the latest click; before one, or out of range, the result is
    // an empty rectangle.
    if (pos < 0 || pos >= static_cast<int>(generator.size())) return {};
    return generator[static_cast<std::size_t>(pos)];
}

void ClickWordInTextTest::OnClickReceived(const PointerEventData& click)
{
    auto* label = TheTextComponent.Get();
    if (!label) return;
    Vec2 point = label->Rect().WorldToLocal(click.position);
    // Fetched anew on each click, so the rectangles fit the text as it is now.
    generator = label->CharacterRects();
    // Letters are counted in code points of the text as shown: one rectangle each.
    std::u32string text = DecodeUtf8(label->PlainText());

    for (const auto& word : ClickableWords) {
        if (word.empty()) continue;
        std::u32string letters = DecodeUtf8(word);
        // Tests the word's first occurrence in the text.
        auto at = text.find(letters);
        if (at == std::u32string::npos) continue;
        for (std::size_t i = at; i < at + letters.size(); ++i) {
            if (i >= generator.size()) break; // cut off by the label's overflow
            if (!Holds(GetCharacterRect(static_cast<int>(i)), point)) continue;
            Log::Info("clicked word: " + word);
            OnWordClick.Emit(word);
            // Ends this word only, so a word contained in another can be reported by the same
            // click.
            break;
        }
    }
}

} // namespace Tamarind::UI
