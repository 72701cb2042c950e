/*
 * Converts the screen's pixels to canvas units, derives the covering size of the background
 * picture and emits it to listeners. Measuring starts with a routine that repeats UpdateSize over
 * the first frames. Separately, nodes are moved between canvases: the way out records the old
 * parent in a map, and the way back reads and erases that entry.
 */
#include "core/background/CanvasService.h"

#include "core/ui/RenderLayer.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Screen.h"

namespace Tamarind {

using namespace Engine;

void CanvasService::OnCreated()
{
    objectParentMap.clear();
    TamSingleton<CanvasService>::OnCreated();
}

void CanvasService::OnStarted() { StartRoutine(MakeSure()); }

Routine CanvasService::MakeSure()
{
    // Every pass emits the signal again, so listeners must bear repeated calls with an unchanged
    // size.
    for (int i = 0; i < MeasurePasses; ++i) {
        co_await NextFrame{};
        UpdateSize();
    }
}

void CanvasService::UpdateSize()
{
    const auto& metrics = GetScene().Metrics();
    UpdateSize(metrics.pixels, metrics.scale);
    SafeArea = {metrics.safeArea.x * metrics.scale, metrics.safeArea.y * metrics.scale,
                metrics.safeArea.width * metrics.scale, metrics.safeArea.height * metrics.scale};
}

void CanvasService::UpdateSize(Vec2 screenPixels, float s)
{
    // The scale divides everything below, so zero or less falls back to one unit per pixel.
    if (s <= 0) s = 1;
    ScaleFactor = s;
    aspect = ImageWidth / ImageHeight;
    ScreenWidth = screenPixels.x / s;
    ScreenHeight = screenPixels.y / s;
    ExpectedHeight = screenPixels.y / s;
    ExpectedWidth = ExpectedHeight * aspect;
    // Fits by height first, then by width if that leaves a gap. At scale 1, 1080 x 2400 gives 1350
    // x 2400 and stays; 1536 x 2048 gives a width of only 1152, so it becomes 1536 x 2730.7.
    if (ExpectedWidth < ScreenWidth) {
        ExpectedWidth = screenPixels.x / s;
        ExpectedHeight = ExpectedWidth / aspect;
    }
    if (!OnSizeUpdated.Empty()) OnSizeUpdated.Emit(ExpectedWidth, ExpectedHeight);
    float halfHeight = ScreenMetrics::CameraHeight / 2;
    WorldEdge = {halfHeight * ScreenWidth / std::max(1.0f, ScreenHeight), halfHeight, 0};
    AnimScale = std::max(ExpectedHeight / ScreenMetrics::Reference.y, ExpectedWidth / ScreenMetrics::Reference.x);
}

void CanvasService::MoveTo(Node& object, Node* canvas, const char* layer, bool isOriginal)
{
    // Parents are remembered by node name, so objects that are away at the same time need
    // different names. Without a canvas the object stays put but still changes layer.
    if (isOriginal) {
        if (object.Parent()) objectParentMap[object.Name()] = object.Parent()->Weak();
        if (canvas) {
            Vec2 world = object.Rect().Position();
            object.SetParent(*canvas);
            object.Rect().SetPosition(world);
        }
    } else if (auto it = objectParentMap.find(object.Name()); it != objectParentMap.end()) {
        // The old parent may be gone by now; the object then stays where it is, and the entry is
        // dropped all the same.
        if (auto* parent = it->second.Get()) {
            Vec2 world = object.Rect().Position();
            object.SetParent(*parent);
            object.Rect().SetPosition(world);
        }
        objectParentMap.erase(it);
    }
    ChangeLayer(object, layer);
}

void CanvasService::ToUI(Node& object, bool isOriginal) { MoveTo(object, UICanvas.Get(), "UI", isOriginal); }
void CanvasService::ToDefault(Node& object, bool isOriginal)
{
    MoveTo(object, DefaultCanvas.Get(), "Default", isOriginal);
}

void CanvasService::ChangeLayer(Node& object, const std::string& layer)
{
    auto* tag = object.GetComponent<RenderLayer>();
    if (!tag) tag = &object.AddComponent<RenderLayer>();
    tag->Name = layer;
    for (auto& child : object.Children()) ChangeLayer(*child, layer);
}

std::string CanvasService::LayerOf(const Node& object)
{
    auto* tag = object.GetComponent<RenderLayer>();
    return tag ? tag->Name : std::string{};
}

Vec2 CanvasService::WorldToCanvas(Vec2 world)
{
    Vec2 canvas = Scene::Current() ? Scene::Current()->CanvasSize() : ScreenMetrics::Reference;
    // On a 1080 x 1920 canvas one world unit is 192 canvas units, so world (1, 0) becomes (732,
    // 960). CanvasToWorld is the exact inverse; change both together.
    return canvas / 2 + world * (canvas.y / ScreenMetrics::CameraHeight);
}

Vec2 CanvasService::CanvasToWorld(Vec2 c)
{
    Vec2 canvas = Scene::Current() ? Scene::Current()->CanvasSize() : ScreenMetrics::Reference;
    return (c - canvas / 2) / (canvas.y / ScreenMetrics::CameraHeight);
}

} // namespace Tamarind
