/*
 * Turns one finger's path over the report wheel into a word. Pointer events become points local to
 * the wheel's centre and go to Press, Move and Release; the first two pick the letter under the
 * finger, then refresh the label and the line. The selection lives only as long as the gesture,
 * while the label keeps the word after it.
 */
#include "gameplay/crossword/reports/ReportDragManager.h"

#include "engine/Node.h"
#include "engine/ui/RichText.h"
#include "gameplay/crossword/WheelLetterView.h"
#include "gameplay/crossword/reports/ReportLineManager.h"
#include "gameplay/crossword/reports/ReportSelectedWordView.h"
#include "gameplay/crossword/reports/WordReport.h"

#include <algorithm>
#include <cmath>

namespace Tamarind::Gameplay {

using namespace Engine;

namespace {
float Distance(Vec2 a, Vec2 b)
{
    auto d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y);
}
} // namespace

// The old letters lose their highlight before the list is replaced; afterwards they could no
// longer be reached. This also empties selectedLetters, which holds plain pointers to them.
void ReportDragManager::SetLetters(std::vector<WheelLetterView*> letters, float radius)
{
    ClearSelection();
    wheelLetterViews.clear();
    for (auto* letter : letters) wheelLetterViews.push_back(letter->Weak<WheelLetterView>());
    selectableRadius = radius;
    dragging = false;
}

// Measured once, as the distance of the start node from the centre, then kept. While it is still 0
// the measurement is tried again at the next press.
float ReportDragManager::DragRadius()
{
    if (dragRadius == 0)
        if (auto* start = wheelDragStart.Get()) dragRadius = Distance(start->Rect().AnchoredPosition(), {});
    return dragRadius;
}

Vec2 ReportDragManager::Local(const PointerEventData& event) const
{
    auto* center = wheelCenter.Get();
    return center ? center->Rect().WorldToLocal(event.position) : event.position;
}

// Sorts a copy by selection index, so the selection itself stays untouched, and joins the letters
// as code points before encoding them.
std::string ReportDragManager::Word() const
{
    auto ordered = selectedLetters;
    std::sort(ordered.begin(), ordered.end(),
              [](auto* a, auto* b) { return a->SelectionIndex() < b->SelectionIndex(); });
    std::u32string word;
    for (auto* letter : ordered) word += letter->Letter();
    return EncodeUtf8(word);
}

void ReportDragManager::Press(Vec2 point)
{
    // A press outside the wheel leaves dragging off, so the moves and the release that follow it
    // do nothing.
    if (Distance(point, {}) > DragRadius()) return;
    ClearSelection();
    dragging = true;
    dragPosition = point;
    Pick();
}

void ReportDragManager::Move(Vec2 point)
{
    if (!dragging) return;
    dragPosition = point;
    Pick();
}

// Takes the first letter within selectableRadius of the finger. With A, B, C selected, going back
// to B drops C; touching A at that point changes nothing, since only the letter before the last
// undoes a step. The line is redrawn even without a hit, as its end follows the finger.
void ReportDragManager::Pick()
{
    WheelLetterView* hit = nullptr;
    for (auto& ref : wheelLetterViews)
        if (auto* letter = ref.Get();
            letter && Distance(letter->Rect().AnchoredPosition(), dragPosition) <= selectableRadius) {
            hit = letter;
            break;
        }
    if (hit) {
        bool selected = std::find(selectedLetters.begin(), selectedLetters.end(), hit) != selectedLetters.end();
        if (!selected) {
            selectedLetters.push_back(hit);
            // The index counts from 1: the letter is already in the list, so the first one gets 1.
            hit->ShowSelection(true, static_cast<int>(selectedLetters.size()));
        } else if (selectedLetters.size() >= 2 && selectedLetters[selectedLetters.size() - 2] == hit) {
            // Back onto the letter before the last: the last one goes.
            selectedLetters.back()->ShowSelection(false, 0);
            selectedLetters.pop_back();
        }
        if (auto* label = reportSelectedWordView.Get()) label->SetWord(Word());
    }
    if (auto* line = reportLineManager.Get()) line->DrawLines(dragPosition, selectedLetters);
}

void ReportDragManager::Release()
{
    if (!dragging) return;
    dragging = false;
    // The word is read before the selection is cleared. With no letter selected the label is left
    // alone, so a press that touches none keeps the former word.
    if (!selectedLetters.empty() && WordReport::IsEmpty(Word()))
        if (auto* label = reportSelectedWordView.Get()) label->RemoveTextAndBackground();
    ClearSelection();
    // The selection is empty by now, which takes the line away.
    if (auto* line = reportLineManager.Get()) line->DrawLines(dragPosition, selectedLetters);
}

void ReportDragManager::ClearSelection()
{
    for (auto& ref : wheelLetterViews)
        if (auto* letter = ref.Get()) letter->ShowSelection(false, 0);
    selectedLetters.clear();
}

void ReportDragManager::OnPointerDown(const PointerEventData& event)
{
    // One finger spells; a second one ends the word.
    if (pointer != -1 && pointer != event.pointerId) {
        // The first finger stays the owner, so its further moves find dragging off, and a new word
        // can begin only after it has lifted.
        Release();
        return;
    }
    pointer = event.pointerId;
    Press(Local(event));
}

void ReportDragManager::OnBeginDrag(const PointerEventData& event)
{
    if (event.pointerId == pointer) Move(Local(event));
}

void ReportDragManager::OnDrag(const PointerEventData& event)
{
    if (event.pointerId == pointer) Move(Local(event));
}

void ReportDragManager::OnEndDrag(const PointerEventData&) {}

void ReportDragManager::OnPointerUp(const PointerEventData& event)
{
    if (event.pointerId != pointer) return;
    pointer = -1;
    Release();
}

} // namespace Tamarind::Gameplay
