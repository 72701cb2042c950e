/*
 * Edits one line of UTF-8 text that grows and shrinks at its end, and keeps the text graphic,
 * placeholder and caret nodes in step with it. Focus comes and goes through OnSelect and
 * OnDeselect, reached by way of the event system when the scene has one and called directly
 * otherwise. Typed bytes are filtered into a copy, which SetText then stores and announces. State
 * changes end in Refresh, which pushes the text out and places the caret.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/input/EventSystem.h"

namespace Tamarind::Engine {

namespace {

// Length of the UTF-8 sequence starting with this byte, 0 when it cannot start one.
int SequenceLength(unsigned char lead)
{
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only start overlong forms of ASCII, and bytes above 0xF4 would pass
    // U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Counts the bytes that are not continuations, so a two-byte "é" is one letter.
int CountLetters(const std::string& s)
{
    int count = 0;
    for (unsigned char c : s) count += IsContinuation(c) ? 0 : 1;
    return count;
}

// The first `letters` letters of a valid UTF-8 text.
std::string Prefix(const std::string& s, int letters)
{
    std::size_t i = 0;
    for (int n = 0; i < s.size() && n < letters; ++n) {
        ++i;
        while (i < s.size() && IsContinuation(static_cast<unsigned char>(s[i]))) ++i;
    }
    return s.substr(0, i);
}

// Drops the continuation bytes and then their lead byte, so no half letter is left. Does nothing
// on empty text.
void RemoveLastLetter(std::string& s)
{
    while (!s.empty() && IsContinuation(static_cast<unsigned char>(s.back()))) s.pop_back();
    if (!s.empty()) s.pop_back();
}

} // namespace

void InputField::SetText(std::string utf8)
{
    // Cut before comparing: a longer text that cuts down to the present one raises no signal.
    if (maxLength > 0 && CountLetters(utf8) > maxLength) utf8 = Prefix(utf8, maxLength);
    if (utf8 == text) return;
    text = std::move(utf8);
    Refresh();
    OnValueChanged.Emit(text);
}

void InputField::SetMaxLength(int letters)
{
    // A negative limit becomes 0, which means no limit.
    maxLength = std::max(0, letters);
    if (maxLength > 0 && CountLetters(text) > maxLength) SetText(text);
}

int InputField::CaretPosition() const { return CountLetters(text); }

void InputField::ActivateInputField()
{
    if (!IsInteractable()) return;
    if (auto* events = EventSystem::Of(GetScene())) events->SetSelected(this);
    else OnSelect();
}

void InputField::DeactivateInputField()
{
    if (!focused) return;
    auto* events = EventSystem::Of(GetScene());
    // The selection is cleared only while it is this field's own; otherwise another object would
    // lose it.
    if (events && events->Selected() == this) events->SetSelected(nullptr);
    else OnDeselect();
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::OnSelect()
{
    if (!IsInteractable()) {
        // The press reached a field that may not be edited: give the selection back.
        if (auto* events = EventSystem::Of(GetScene()); events && events->Selected() == this)
            events->SetSelected(nullptr);
        // focused was not set, so the deselect that follows raises no OnEndEdit.
        return;
    }
    focused = true;
    caretOn = true;
    blinkTime = 0;
    Refresh();
}

void InputField::OnDeselect()
{
    if (!focused) return;
    // Lowered before the signal, so a listener that deactivates the field again returns at once
    // and OnEndEdit is raised once per edit.
    focused = false;
    Refresh();
    OnEndEdit.Emit(text);
}

void InputField::OnTextInput(std::string_view utf8)
{
    if (!focused) return;
    // Working on a copy makes one input of many letters raise OnValueChanged at most once.
    std::string next = text;
    bool end = false;
    for (std::size_t i = 0; i < utf8.size();) {
        auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead == '\b') {
            RemoveLastLetter(next);
            ++i;
            continue;
        }
        if (lead == '\n' || lead == '\r') {
            end = true;
            break;
        }
        int length = SequenceLength(lead);
        // The length is checked before the continuation bytes are read, as a sequence may be cut
        // off at the end of the input.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= utf8.size();
        for (int k = 1; valid && k < length; ++k) valid = IsContinuation(static_cast<unsigned char>(utf8[i + k]));
        if (!valid) {
            // Skips one byte only, so a good letter right after a broken one is still found.
            ++i;
            continue;
        }
        bool control = length == 1 && (lead < 0x20 || lead == 0x7F);
        // Counted on next, so a deletion in the same input makes room: with a limit of 3, "abc"
        // and then "\bd" gives "abd".
        bool full = maxLength > 0 && CountLetters(next) >= maxLength;
        if (!control && !full) next.append(utf8.substr(i, static_cast<std::size_t>(length)));
        i += static_cast<std::size_t>(length);
    }
    SetText(std::move(next));
    // Typing shows the caret at once.
    caretOn = true;
    blinkTime = 0;
    Refresh();
    // Last, so that OnEndEdit carries the letters typed before the line break.
    if (end) DeactivateInputField();
}

void InputField::OnUpdate(float)
{
    if (!focused) return;
    blinkTime += GetScene().Time().unscaledDeltaTime;
    if (blinkTime >= CaretBlinkPeriod) {
        // Keeping the remainder holds the rhythm: 0.52 seconds leaves 0.02 for the next period.
        blinkTime -= CaretBlinkPeriod;
        caretOn = !caretOn;
        Refresh();
    }
}

void InputField::SetMasked(bool on)
{
    masked = on;
    Refresh();
}

void InputField::Refresh()
{
    // The text goes first because the caret is placed by the graphic's preferred width, which for
    // a masked field is that of the dots.
    if (showText) {
        std::string dots;
        if (masked)
            for (int i = CountLetters(text); i > 0; --i) dots += "\u2022";
        showText(masked ? dots : text);
    }
    if (auto* p = placeholder.Get()) p->SetActive(text.empty());
    if (auto* c = caret.Get()) {
        c->SetActive(CaretVisible());
        if (auto* t = textComponent.Get()) {
            // After the text as laid out from the left edge of the text's rect.
            auto& tr = t->Rect();
            auto r = tr.LocalRect();
            // Held at the right edge when the text is wider than its rect: 260 units of text in a
            // rect of 200 puts the caret 200 from the left.
            float x = r.x + std::min(t->PreferredSize().x, r.width);
            Vec2 world = tr.LocalToWorld({x, r.Center().y});
            c->Rect().SetPosition(world);
        }
    }
    if (IsActive()) GetScene().MarkDirty();
}

} // namespace Tamarind::Engine
