#pragma once
// HorizontalScrollSnapExt: the carousel's paging. Its pages are the
// children of the scroll view's content, each as wide as the view, laid
// side by side from the left; every drag turns exactly one page, to the
// next when the finger ended left of where it went down, else back one.

#include "engine/Math.h"
#include "engine/Signal.h"
#include "engine/ui/controls/ScrollSnap.h"

#include <vector>

namespace Tamarind::Engine {
class Node;
}

namespace Tamarind::UI {

class HorizontalScrollSnapExt : public Engine::ScrollSnap {
public:
    // Raised at the end of every drag, before the page turns.
    Engine::Signal<> onUserSwipe;

    // Puts page last among the pages and lays them out again.
    void AddChild(Engine::Node& page, bool worldPositionStays = false);
    // Takes the page at index out (to parent, which the caller then owns or
    // destroys); an index out of range does nothing.
    Engine::Node* RemoveChild(int index, Engine::Node& parent, bool worldPositionStays = false);
    // Every page out, the last first, to parent; the first page is current.
    std::vector<Engine::Node*> RemoveAllChildren(Engine::Node& parent, bool worldPositionStays = false);

    // Each page the view's size, side by side; the content as wide as they are.
    void DistributePages();
    void UpdateLayout();

    void OnStarted() override;
    void OnShown() override;
    void OnEndDrag(const Engine::PointerEventData& event) override;

private:
    Engine::Node* Container() const;
    Engine::Vec2 PanelSize() const;
};

} // namespace Tamarind::UI
