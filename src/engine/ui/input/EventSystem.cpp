/*
 * Queues raw input and hands it out once per Tick to components found by the handler interfaces
 * they implement. A press looks up its press, click and drag nodes once and stores them by pointer
 * id; later moves and the release go to those stored nodes, wherever the pointer is by then. Nodes
 * and components are held by Ref and looked up again before use, since handlers may change the
 * scene. Text goes to the selected component, and the back key becomes a signal.
 */
#include "engine/ui/input/EventSystem.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/input/Raycaster.h"

namespace Tamarind::Engine {

namespace {

// Inactive components do not count, so input bubbles past them to an ancestor.
template <class Handler>
bool Handles(const Node& node)
{
    for (auto& c : node.Components())
        if (c->IsActive() && dynamic_cast<Handler*>(c.get())) return true;
    return false;
}

// The node itself or its nearest ancestor with a component that handles it.
template <class Handler>
Node* FindHandler(Node* from)
{
    for (Node* n = from; n; n = n->Parent())
        if (Handles<Handler>(*n)) return n;
    return nullptr;
}

// Calls fn on every active handling component of the node.
template <class Handler, class Fn>
void Execute(Node* node, Fn&& fn)
{
    if (!node || !node->ActiveInHierarchy()) return;
    // Targets are gathered before the first call, because a handler may add or remove components.
    // Each is checked again before its turn, as an earlier handler may have disabled it.
    std::vector<Ref<Component>> targets;
    for (auto& c : node->Components())
        if (c->IsActive() && dynamic_cast<Handler*>(c.get())) targets.push_back(c->Weak());
    for (auto& ref : targets)
        if (auto* c = ref.Get(); c && c->IsActive()) {
            // A handler that throws is logged, and the remaining ones still run.
            try {
                fn(*dynamic_cast<Handler*>(c));
            } catch (const std::exception& e) {
                Log::Error("Input handler {} on \"{}\" failed: {}", c->TypeName(), node->Name(), e.what());
            }
        }
}

} // namespace

EventSystem& EventSystem::Install(Scene& scene)
{
    // The constructor is private, so std::make_shared could not reach it.
    std::shared_ptr<EventSystem> system(new EventSystem(scene));
    scene.AddSystem(ScenePhase::Input, system);
    return *system;
}

EventSystem* EventSystem::Of(const Scene& scene) { return scene.FindSystem<EventSystem>(); }

void EventSystem::PointerDown(int pointerId, Vec2 pixel)
{
    queue.push_back(PointerInput{PointerPhase::Down, pointerId, pixel});
}
void EventSystem::PointerMove(int pointerId, Vec2 pixel)
{
    queue.push_back(PointerInput{PointerPhase::Move, pointerId, pixel});
}
void EventSystem::PointerUp(int pointerId, Vec2 pixel)
{
    queue.push_back(PointerInput{PointerPhase::Up, pointerId, pixel});
}
void EventSystem::BackKey() { queue.push_back(BackInput{}); }
void EventSystem::TextInput(std::string utf8) { queue.push_back(TextInputEvent{std::move(utf8)}); }

Node* EventSystem::HitNode(Vec2 canvasPoint) const
{
    auto* graphic = Raycaster::Raycast(scene.Root(), canvasPoint);
    return graphic ? &graphic->GetNode() : nullptr;
}

bool EventSystem::IsTappable(Node& node) const
{
    if (!node.ActiveInHierarchy()) return false;
    Node* hit = HitNode(Raycaster::Centre(node));
    // A hit on a child counts because presses bubble up; a graphic of another branch on top makes
    // this false.
    return hit && (hit == &node || hit->IsChildOf(node));
}

std::vector<PointerEventData> EventSystem::PressedPointers() const
{
    std::vector<PointerEventData> out;
    out.reserve(pointers.size());
    for (const auto& [id, pointer] : pointers) out.push_back(pointer.data);
    return out;
}

void EventSystem::SetSelected(Component* component)
{
    Component* old = selected.Get();
    if (old == component) return;
    selected = component ? component->Weak() : Ref<Component>();
    // The new selection is already in place when OnDeselect runs, and OnSelect is skipped if that
    // handler cleared it.
    if (auto* handler = dynamic_cast<ISelectHandler*>(old)) handler->OnDeselect();
    if (auto* handler = dynamic_cast<ISelectHandler*>(component); handler && selected) handler->OnSelect();
}

void EventSystem::Tick(Scene&, float)
{
    // Handlers may queue more input; that waits for the next frame.
    auto batch = std::move(queue);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    queue.clear();
    for (auto& input : batch) {
        if (auto* p = std::get_if<PointerInput>(&input)) Handle(*p);
        else if (std::holds_alternative<BackInput>(input)) OnBack.Emit();
        else Text(std::get<TextInputEvent>(input).text);
    }
}

void EventSystem::Handle(const PointerInput& input)
{
    // From here on positions are in canvas units, the unit of the drag threshold.
    Vec2 position = screen.PixelToCanvas(input.pixel);
    switch (input.phase) {
    case PointerPhase::Down: Down(input.id, position); break;
    case PointerPhase::Move: Move(input.id, position); break;
    case PointerPhase::Up: Up(input.id, position); break;
    }
}

void EventSystem::Down(int id, Vec2 position)
{
    // A second down without an up (a lost release) ends the first press.
    if (pointers.contains(id)) Up(id, pointers[id].data.position);

    Node* hit = HitNode(position);
    Pointer pointer;
    pointer.data = {.pointerId = id, .position = position, .delta = {}, .pressPosition = position};
    Node* press = FindHandler<IPointerDownHandler>(hit);
    Node* click = FindHandler<IPointerClickHandler>(hit);
    Node* drag = FindHandler<IDragHandler>(hit);
    if (!drag) drag = FindHandler<IBeginDragHandler>(hit);
    if (press) pointer.press = press->Weak();
    else if (click) pointer.press = click->Weak(); // still told of the release
    if (click) pointer.click = click->Weak();
    if (drag) pointer.drag = drag->Weak();
    // Stored before any handler runs, so IsPointerDown and PressedPointers already include this
    // press.
    pointers[id] = pointer;

    // Selection follows the press: a press on anything else deselects.
    Component* select = nullptr;
    if (Node* n = FindHandler<ISelectHandler>(hit))
        for (auto& c : n->Components())
            if (c->IsActive() && dynamic_cast<ISelectHandler*>(c.get())) {
                select = c.get();
                break;
            }
    // Done before the press handlers, so a selection made in OnPointerDown stands.
    SetSelected(select);

    auto& data = pointers[id].data;
    Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    Execute<IInitializePotentialDragHandler>(
        pointers[id].drag.Get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Move(int id, Vec2 position)
{
    auto it = pointers.find(id);
    if (it == pointers.end()) return; // hovering: nothing listens
    auto& p = it->second;
    p.data.delta = position - p.data.position;
    p.data.position = position;
    // Measured from the press, not summed over moves. At the default 30, going from (100, 100) to
    // (120, 120) is about 28.3 and still a click, while (125, 120) is about 32 and a drag.
    if (!p.data.dragging && (position - p.data.pressPosition).Length() > dragThreshold) {
        // The click is lost even when nothing takes the drag, and moving back does not restore it.
        p.data.eligibleForClick = false;
        if (Node* drag = p.drag.Get()) {
            p.data.dragging = true;
            // A drag taken by another node (a scroll view under a button) ends the press.
            if (Node* press = p.press.Get(); press && press != drag) {
                auto data = p.data;
                Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
                // Keeps Up from sending a second OnPointerUp to this node.
                p.press.Reset();
            }
            auto data = p.data;
            Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        }
    }
    // The move that starts a drag also delivers its first OnDrag, right after OnBeginDrag.
    if (p.data.dragging) {
        auto data = p.data;
        Execute<IDragHandler>(p.drag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void EventSystem::Up(int id, Vec2 position)
{
    auto it = pointers.find(id);
    if (it == pointers.end()) return;
    // A release at a new place counts as a move first, so a jump past the threshold cancels the
    // click and a drag gets its final position before it ends.
    if (position != it->second.data.position) Move(id, position);
    it = pointers.find(id);
    if (it == pointers.end()) return;
    Pointer p = it->second;
    // Removed before the callbacks, which work on the copy and see the pointer as released.
    pointers.erase(it);

    Execute<IPointerUpHandler>(p.press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
    if (p.data.eligibleForClick && p.click) {
        // The release must resolve to the same click node as the press; letting go over another
        // control clicks neither.
        Node* over = FindHandler<IPointerClickHandler>(HitNode(position));
        if (over == p.click.Get())
            Execute<IPointerClickHandler>(over, [&](IPointerClickHandler& h) { h.OnPointerClick(p.data); });
    }
    if (p.data.dragging) Execute<IEndDragHandler>(p.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(p.data); });
}

void EventSystem::Text(const std::string& text)
{
    // Text is dropped when nothing is selected or the selection takes no text.
    if (auto* handler = dynamic_cast<ITextInputHandler*>(selected.Get())) {
        try {
            handler->OnTextInput(text);
        } catch (const std::exception& e) {
            Log::Error("Text input failed: {}", e.what());
        }
    }
}

} // namespace Tamarind::Engine
