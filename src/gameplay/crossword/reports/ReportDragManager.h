#pragma once
// ReportDragManager: the drag that spells a word on the report wheel, the
// board's gesture in a popup. It works while the game's input is locked and
// after the level's end, has no forced letter, and a release sends nothing:
// the word stays on the label as the word to report, unless it has two
// letters or fewer, which clears the label. Positions are local to the
// wheel's centre.

#include "core/component/TamBehaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/input/PointerEvent.h"

#include <string>
#include <vector>

namespace Tamarind::Gameplay {

class ReportLineManager;
class ReportSelectedWordView;
class WheelLetterView;

class ReportDragManager : public TamBehaviour,
                          public Engine::IPointerDownHandler,
                          public Engine::IBeginDragHandler,
                          public Engine::IDragHandler,
                          public Engine::IEndDragHandler,
                          public Engine::IPointerUpHandler {
public:
    // Scene settings.
    Engine::Ref<Engine::Node> wheelCenter;
    Engine::Ref<Engine::Node> wheelDragStart;
    Engine::Ref<ReportLineManager> reportLineManager;
    Engine::Ref<ReportSelectedWordView> reportSelectedWordView;

    void SetLetters(std::vector<WheelLetterView*> letters, float selectableRadius);

    // The gesture at a point local to the centre.
    void Press(Engine::Vec2 point);
    void Move(Engine::Vec2 point);
    void Release();

    void OnPointerDown(const Engine::PointerEventData& event) override;
    void OnBeginDrag(const Engine::PointerEventData& event) override;
    void OnDrag(const Engine::PointerEventData& event) override;
    void OnEndDrag(const Engine::PointerEventData& event) override;
    void OnPointerUp(const Engine::PointerEventData& event) override;

    bool Dragging() const { return dragging; }
    const std::vector<WheelLetterView*>& SelectedLetters() const { return selectedLetters; }
    // The selected letters in selection order.
    std::string Word() const;

private:
    Engine::Vec2 Local(const Engine::PointerEventData& event) const;
    float DragRadius();
    void ClearSelection();
    void Pick();

    float dragRadius = 0;
    std::vector<Engine::Ref<WheelLetterView>> wheelLetterViews;
    float selectableRadius = 0;
    std::vector<WheelLetterView*> selectedLetters;
    bool dragging = false;
    Engine::Vec2 dragPosition{};
    int pointer = -1;
};

} // namespace Tamarind::Gameplay
