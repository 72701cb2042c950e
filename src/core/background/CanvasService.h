#pragma once
// CanvasService: the screen measured in canvas units, and the size at which
// a portrait background picture (1080 x 1920) covers the whole screen.
// Picture layers listen to OnSizeUpdated. It also moves objects between the
// default canvas and the UI canvas (above the blur).

#include "core/component/TamSingleton.h"
#include "engine/Math.h"
#include "engine/Signal.h"

#include <map>
#include <string>

namespace Tamarind {

class CanvasService : public TamSingleton<CanvasService> {
public:
    static constexpr float ImageHeight = 1920;
    static constexpr float ImageWidth = 1080;
    static constexpr int MeasurePasses = 10;

    Engine::Rect SafeArea{};
    Engine::Ref<Engine::Node> DefaultCanvas;
    Engine::Ref<Engine::Node> UICanvas;
    Engine::Vec3 WorldEdge{};
    float AnimScale = 1;
    float ScaleFactor = 0;
    float ExpectedHeight = 0, ExpectedWidth = 0;
    float ScreenWidth = 0, ScreenHeight = 0;
    Engine::Signal<float, float> OnSizeUpdated;

    void OnCreated() override;
    void OnStarted() override;
    void UpdateSize();
    // Measures from given screen pixels and scale factor (pixels per unit).
    void UpdateSize(Engine::Vec2 screenPixels, float scaleFactor);

    void ToUI(Engine::Node& object, bool isOriginal);
    void ToDefault(Engine::Node& object, bool isOriginal);
    void ChangeLayer(Engine::Node& object, const std::string& layer);
    // The render layer an object was given ("UI", "Default"); empty when none.
    static std::string LayerOf(const Engine::Node& object);

    // Converts a world position (camera 10 units high) to canvas units.
    static Engine::Vec2 WorldToCanvas(Engine::Vec2 world);
    static Engine::Vec2 CanvasToWorld(Engine::Vec2 canvas);

private:
    Routine MakeSure();
    void MoveTo(Engine::Node& object, Engine::Node* canvas, const char* layer, bool isOriginal);
    float aspect = ImageWidth / ImageHeight;
    std::map<std::string, Engine::Ref<Engine::Node>> objectParentMap;
};

} // namespace Tamarind
