#pragma once
// DragManager: turns the pointer into a spelled word on the letter wheel.
// It polls the pointer every frame rather than taking press events, so a
// press anywhere near the wheel (on a letter, the disc or the gap between)
// starts a drag: one pointer held down within the drag radius of the wheel's
// centre. Each letter the pointer passes over is added; going back onto the
// letter before the last takes the last one back. Lifting the pointer, a
// second finger or a gameplay lock ends the drag and hands the word to the
// broker.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "gameplay/crossword/GameplayObject.h"

#include <string>
#include <vector>

namespace Tamarind::Engine {
class Node;
}

namespace Tamarind::Gameplay {

class WheelLetterView;

class DragManager : public GameplayObject<DragManager> {
public:
    // A drag starts strictly inside this distance of the wheel's centre (world units).
    static constexpr float DefaultDragRadius = 1.336412f;

    // An empty node under parent, polling for the wheel whose centre is given.
    static DragManager& Create(Engine::Node& parent, Engine::Node& wheelCenter);

    void OnUpdate(float deltaTime) override;

    // Spells the word on the wheel without input (the store screenshots);
    // input stays off afterwards.
    void ForceSelect(const std::string& targetWord);
    void HandleDragStarted();

    static bool IsDragLocked();
    bool Dragging() const { return forceSelect || dragging; }
    const std::vector<WheelLetterView*>& SelectedLetters() const { return selectedLetters; }

    // A drag started (true) or ended (false).
    Engine::Signal<bool> OnDragChange;

    // Scene settings.
    Engine::Ref<Engine::Node> wheelCenter;
    // 0 means DefaultDragRadius, written back on first use.
    float dragRadius = 0;

private:
    void PollPointer();
    bool WithinDragRadius(Engine::Vec2 world);
    void SetDragging(bool value);
    void HandleDrag();
    void Release();
    // The selection without letters the wheel no longer has.
    void DropGoneLetters();

    std::vector<WheelLetterView*> wheelLetterViews;
    std::vector<WheelLetterView*> selectedLetters;
    bool forceSelect = false;
    bool dragging = false;
};

// A wheel letter's place in world units (the camera's).
Engine::Vec2 WorldPositionOf(const WheelLetterView& letter);

} // namespace Tamarind::Gameplay
