#pragma once
// Running the layout. LayoutSystem lays out the whole scene in the Layout
// phase of every frame: a pass is cheap next to a frame (about 0.1 ms for
// 400 nodes in rows and columns on a desktop, a quarter of that for 400
// nodes outside any layout), and a layout that is always current needs
// nobody to remember to mark what changed. Only a pass that moved something
// asks for a redraw. ForceRebuildImmediate lays
// out one subtree now, for code that must read the sizes in the same frame.

#include "engine/Scene.h"
#include "engine/ui/layout/LayoutPass.h"

namespace Tamarind::Engine {

namespace LayoutRebuilder {
void ForceRebuildImmediate(Node& node);
} // namespace LayoutRebuilder

class LayoutSystem final : public SceneSystem {
public:
    // Adds a layout system to the scene's Layout phase and returns it.
    static LayoutSystem& Install(Scene& scene);
    void Tick(Scene& scene, float deltaTime) override;

private:
    LayoutPass pass; // kept: its tables are reused frame after frame
};

} // namespace Tamarind::Engine
