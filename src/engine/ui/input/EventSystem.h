#pragma once
// EventSystem: the one way input reaches the scene.
//
// The window program and the headless driver both call the same entry
// points: pointers (mouse and touch alike, by pointer id, in window pixels
// from the top left), the back key and text input. Events are queued and
// handed out at the Input phase of the next Scene::Step, so input never runs
// in the middle of a frame and a driven run behaves as a played one.
//
// A press goes to the topmost graphic under it (see Raycaster) and bubbles
// to the nearest node that handles it. Moving a pressed pointer further than
// the drag threshold starts a drag and cancels the click. The back key only
// raises OnBack: which back control it presses is the game's decision.

#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Signal.h"
#include "engine/ui/input/PointerEvent.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Tamarind::Engine {

class Component;

class EventSystem final : public SceneSystem {
public:
    // Canvas units a pressed pointer may travel before it counts as a drag.
    static constexpr float DefaultDragThreshold = 30;

    // Adds an event system to the scene's Input phase and returns it.
    static EventSystem& Install(Scene& scene);
    // The scene's event system, or nullptr.
    static EventSystem* Of(const Scene& scene);

    void SetScreenMetrics(const ScreenMetrics& metrics) { screen = metrics; }
    const ScreenMetrics& Metrics() const { return screen; }
    float DragThreshold() const { return dragThreshold; }
    void SetDragThreshold(float canvasUnits) { dragThreshold = canvasUnits; }

    // Input, queued for the next frame. Positions in window pixels.
    void PointerDown(int pointerId, Vec2 pixel);
    void PointerMove(int pointerId, Vec2 pixel);
    void PointerUp(int pointerId, Vec2 pixel);
    void BackKey();
    void TextInput(std::string utf8);

    // The back key was pressed.
    Signal<> OnBack;

    // Would a press at the node's centre reach the node or one of its children?
    bool IsTappable(Node& node) const;
    // The node of the topmost graphic at a canvas point, or nullptr.
    Node* HitNode(Vec2 canvasPoint) const;

    // The object that receives text input (InputField selects itself).
    Component* Selected() const { return selected.Get(); }
    void SetSelected(Component* component);

    bool IsPointerDown(int pointerId) const { return pointers.contains(pointerId); }
    // Every pointer held down now (the mouse's button or a finger), by id,
    // as of the last Input phase: for a part that polls the pointer each
    // frame rather than taking events.
    std::vector<PointerEventData> PressedPointers() const;

    void Tick(Scene& scene, float deltaTime) override;

private:
    enum class PointerPhase { Down, Move, Up };
    struct PointerInput {
        PointerPhase phase;
        int id;
        Vec2 pixel;
    };
    struct BackInput {};
    struct TextInputEvent {
        std::string text;
    };
    using Input = std::variant<PointerInput, BackInput, TextInputEvent>;

    struct Pointer {
        PointerEventData data;
        Ref<Node> press;  // handles down and up
        Ref<Node> click;  // handles the click
        Ref<Node> drag;   // handles dragging
    };

    void Handle(const PointerInput& input);
    void Down(int id, Vec2 position);
    void Move(int id, Vec2 position);
    void Up(int id, Vec2 position);
    void Text(const std::string& text);

    explicit EventSystem(Scene& scene) : scene(scene) {}

    Scene& scene;
    ScreenMetrics screen;
    float dragThreshold = DefaultDragThreshold;
    std::vector<Input> queue;
    std::map<int, Pointer> pointers;
    Ref<Component> selected;
};

} // namespace Tamarind::Engine
