#pragma once
// InputField: one line of text typed by the player.
//
// A tap selects the field (the event system then sends it the typed text)
// and a press elsewhere ends the edit. "\b" deletes the letter before the
// caret, which stays at the end of the text; a line break ends the edit;
// other control characters and broken UTF-8 are dropped. MaxLength counts
// letters (code points), 0 for no limit. The text is shown through a text
// graphic child (a Label), the placeholder node while the text is empty, and
// the caret node, blinking, while the field is selected.

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/input/PointerEvent.h"

#include <functional>
#include <string>

namespace Tamarind::Engine {

class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler, public ITextInputHandler {
public:
    // Seconds the caret is shown, then hidden.
    static constexpr float CaretBlinkPeriod = 0.5f;

    const std::string& Text() const { return text; }
    // Cut to MaxLength; OnValueChanged when it changes.
    void SetText(std::string utf8);
    int MaxLength() const { return maxLength; }
    void SetMaxLength(int letters);
    // A masked field (a password) shows a dot for each letter, never the text.
    void SetMasked(bool on);
    bool Masked() const { return masked; }
    // Letters before the caret (always the whole text).
    int CaretPosition() const;
    bool IsFocused() const { return focused; }
    bool CaretVisible() const { return focused && caretOn; }

    // Any graphic with SetText(std::string) and a PreferredSize, a Label as a rule.
    template <class TextGraphic>
    void SetTextComponent(TextGraphic& graphic)
    {
        textComponent = graphic.template Weak<Graphic>();
        showText = [ref = graphic.template Weak<TextGraphic>()](const std::string& s) {
            if (auto* g = ref.Get()) g->SetText(s);
        };
        Refresh();
    }
    void SetPlaceholder(Node* node)
    {
        placeholder = node ? node->Weak() : Ref<Node>();
        Refresh();
    }
    // Placed just after the text's preferred width.
    void SetCaret(Node* node)
    {
        caret = node ? node->Weak() : Ref<Node>();
        Refresh();
    }

    // Selects the field as if tapped (for a view that opens with the keyboard up).
    void ActivateInputField();
    void DeactivateInputField();

    Signal<const std::string&> OnValueChanged;
    Signal<const std::string&> OnEndEdit;

    void OnPointerClick(const PointerEventData& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(std::string_view utf8) override;
    void OnUpdate(float deltaTime) override;
    void OnHidden() override { DeactivateInputField(); }

private:
    void Refresh();

    std::string text;
    int maxLength = 0;
    bool focused = false;
    bool masked = false;
    bool caretOn = true;
    float blinkTime = 0;
    Ref<Graphic> textComponent;
    std::function<void(const std::string&)> showText;
    Ref<Node> placeholder;
    Ref<Node> caret;
};

} // namespace Tamarind::Engine
