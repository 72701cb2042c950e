/*
 * Turns a pressed pointer into a chain of picked wheel letters and submits the word when the press
 * ends. Each update polls the pointer, passes its world position to the broker and then lets
 * HandleDrag add or take back one letter. Release spells the chain, solves it and resets the
 * wheel. The chain holds plain pointers to views the broker lists, so it is checked against that
 * list before its letters are used. ForceSelect builds a chain from a given word without a
 * pointer.
 */
#include "gameplay/crossword/wheel/DragManager.h"

#include "core/background/CanvasService.h"
#include "core/state/Bootstrap.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/RichText.h"
#include "engine/ui/input/EventSystem.h"
#include "gameplay/crossword/WheelLetterView.h"
#include "gameplay/crossword/wheel/LineManager.h"

#include <algorithm>

namespace Tamarind::Gameplay {

using namespace Engine;

// Rect positions are canvas points. Distances to the pointer are measured in world space, so the
// letter is converted too.
Vec2 WorldPositionOf(const WheelLetterView& letter)
{
    return CanvasService::CanvasToWorld(letter.GetNode().Rect().Position());
}

DragManager& DragManager::Create(Node& parent, Node& center)
{
    auto& node = parent.AddChild("dragManager");
    node.Rect().Place({0.5f, 0.5f}, {0, 0});
    auto& manager = node.AddComponent<DragManager>();
    manager.wheelCenter = center.Weak();
    node.SetActive(false);
    return manager;
}

bool DragManager::IsDragLocked() { return Bootstrap::IsGameplayLocked; }

void DragManager::OnUpdate(float)
{
    // In either state the pointer is not read. Only the list is emptied here; the marks on the
    // letters are left as they are.
    if (Bootstrap::IsLevelFinished || forceSelect) {
        selectedLetters = {};
        return;
    }
    PollPointer();
    if (dragging || forceSelect) HandleDrag();
}

void DragManager::PollPointer()
{
    auto* broker = gameBroker.Get();
    auto* events = EventSystem::Of(GetScene());
    if (broker && events && !Bootstrap::IsGameplayLocked) {
        // One pointer only: a second finger ends the drag.
        auto pressed = events->PressedPointers();
        if (pressed.size() == 1) {
            Vec2 world = CanvasService::CanvasToWorld(pressed.front().position);
            // The radius limits where a drag may begin. Once dragging, the pointer can leave the
            // wheel without ending it.
            if (dragging || forceSelect || WithinDragRadius(world)) {
                // Stored first, because HandleDrag reads the position back from the broker in the
                // same update.
                broker->SetDragPosition(world);
                SetDragging(true);
                return;
            }
        }
    }
    SetDragging(false);
}

bool DragManager::WithinDragRadius(Vec2 world)
{
    // Zero stands for not set.
    if (dragRadius == 0) dragRadius = DefaultDragRadius;
    const Node* center = wheelCenter.Get();
    if (!center) return false;
    Vec2 centre = CanvasService::CanvasToWorld(center->Rect().Position());
    return (world - centre).Length() < dragRadius;
}

void DragManager::SetDragging(bool value)
{
    // Runs on every update without a valid press, not just at the end of a drag, so Release has to
    // do no harm when nothing is selected. On a real end the word is solved before the change is
    // emitted.
    if (!value) Release();
    else if (!dragging) HandleDragStarted();
    if (value != dragging && !Bootstrap::IsGameplayLocked) OnDragChange.Emit(value);
    dragging = value;
}

void DragManager::HandleDragStarted() { selectedLetters = {}; }

// Compares addresses only and never reads through a pointer, because a letter that has left the
// wheel may be destroyed.
void DragManager::DropGoneLetters()
{
    auto* broker = gameBroker.Get();
    if (!broker) {
        selectedLetters.clear();
        return;
    }
    const auto& wheel = broker->WheelLetters();
    std::erase_if(selectedLetters,
                  [&](WheelLetterView* l) { return std::find(wheel.begin(), wheel.end(), l) == wheel.end(); });
}

void DragManager::HandleDrag()
{
    auto* broker = gameBroker.Get();
    if (!broker) return;
    wheelLetterViews = broker->WheelLetters();
    if (wheelLetterViews.empty()) return;
    DropGoneLetters();

    const Vec2 at = broker->DragPosition();
    const float radius = broker->SelectableRadius();
    WheelLetterView* picked = nullptr;
    // The first letter in wheel order within the radius wins, even if a later one is nearer.
    for (auto* letter : wheelLetterViews) {
        if ((WorldPositionOf(*letter) - at).Length() <= radius) {
            picked = letter;
            break;
        }
    }
    if (!picked) return;

    const int count = static_cast<int>(selectedLetters.size());
    // Index 0 means not selected; picked letters count from 1 in the order of the drag.
    if (picked->SelectionIndex() == 0) {
        selectedLetters.push_back(picked);
        picked->ShowSelection(true, count + 1);
    } else if (picked->SelectionIndex() + 1 == count) {
        // Back onto the letter before the last: the last one is let go.
        WheelLetterView* last = selectedLetters.back();
        selectedLetters.pop_back();
        last->ShowSelection(false, last->SelectionIndex());
    } else {
        return;
    }
    broker->UpdateSelectedLetters(selectedLetters);
}

void DragManager::Release()
{
    auto* broker = gameBroker.Get();
    if (broker) broker->SetSelectedLetters({});
    if (auto* line = LineManager::Find()) line->SetLines({});
    // The wheel may have been rebuilt during the drag, and the sort below reads the letters.
    DropGoneLetters();
    if (broker && !selectedLetters.empty()) {
        auto ordered = selectedLetters;
        // Places are distinct within one selection.
        std::sort(ordered.begin(), ordered.end(),
                  [](auto* a, auto* b) { return a->SelectionIndex() < b->SelectionIndex(); });
        std::u32string word;
        for (auto* letter : ordered) word += letter->Letter();
        // Emptied before solving, so whatever SolveWord sets off finds no selection left to submit
        // again.
        selectedLetters = {};
        broker->SolveWord(EncodeUtf8(word));
    }
    if (broker) {
        for (auto* letter : broker->WheelLetters()) {
            // A letter that throws is logged and passed over, so the rest are still reset.
            try {
                letter->ShowSelection(false, 0);
            } catch (const std::exception& e) {
                Log::Warning("[DragManager] A wheel letter could not be reset: {}", e.what());
            }
        }
    }
    selectedLetters = {};
    if (broker) broker->UpdateSelectedLetters(std::vector<WheelLetterView*>{});
}

void DragManager::ForceSelect(const std::string& targetWord)
{
    auto* broker = gameBroker.Get();
    if (!broker) return;
    wheelLetterViews = broker->WheelLetters();
    // Set once the broker is known to exist. From here OnUpdate stops polling.
    forceSelect = true;
    HandleDragStarted();
    for (char32_t c : DecodeUtf8(targetWord)) {
        // Only unmarked letters match, so a word with a double letter needs two views of it.
        // ShowSelection marks each one before the next search.
        auto found = std::find_if(wheelLetterViews.begin(), wheelLetterViews.end(),
                                  [c](WheelLetterView* l) { return l->Letter() == c && l->SelectionIndex() == 0; });
        if (found == wheelLetterViews.end()) {
            Log::Error("[DragManager] \"{}\" cannot be spelled on the wheel", targetWord);
            // The letters found so far stay selected.
            break;
        }
        selectedLetters.push_back(*found);
        (*found)->ShowSelection(true, static_cast<int>(selectedLetters.size()));
        broker->UpdateSelectedLetters(selectedLetters);
    }
    // Puts the drag position on the last letter picked, where a finger would have ended.
    if (!selectedLetters.empty()) broker->SetDragPosition(WorldPositionOf(*selectedLetters.back()));
}

} // namespace Tamarind::Gameplay
