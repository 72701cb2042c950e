#pragma once
// DrawList: what a frame draws, as plain data in window pixels.
//
// Graphics add commands to it while the renderer walks the tree; the renderer
// then plays them with SDL. Keeping the list free of SDL lets tests read what
// would be drawn (textures, colours, clip rects, order) without pixels, and
// lets the walk run in a program without a window.
//
// The list also carries the context the walk sets for each graphic: the node
// being drawn, its accumulated alpha, the clip rect of its masks, the screen
// metrics and the frame time for animated effects.

#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"

#include <optional>
#include <vector>

namespace Tamarind::Engine {

class Node;
class TextureCache;

// A texture of the cache; id 0 is "none" (the quad is a plain colour).
struct TextureHandle {
    int id = 0;
    int width = 0, height = 0; // pixels of the texture
    bool opaque = false;       // no transparent pixel: drawn without blending at full alpha
    explicit operator bool() const { return id != 0; }
    bool operator==(const TextureHandle&) const = default;
};

// A pixel rectangle, origin top left, y down.
struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
    PixelRect Intersect(const PixelRect& o) const;
    bool Empty() const { return width <= 0 || height <= 0; }
};

struct Vertex {
    Vec2 position; // pixels
    Color color;
    Vec2 uv;
};

enum class DrawKind { Quad, Triangles, Blur };

struct DrawCommand {
    DrawKind kind = DrawKind::Quad;
    TextureHandle texture;
    Color color = Color::White();  // alpha already multiplied by groups
    PixelRect destination;         // before rotation
    PixelRect source{0, 0, 1, 1};  // uv, fractions of the texture
    float angle = 0;               // degrees clockwise on screen
    std::optional<Vec2> centre;    // turning point in window pixels; the quad's centre when empty
    std::optional<PixelRect> clip;
    std::vector<Vertex> vertices;  // Triangles: three per triangle
    float blurStrength = 0;        // Blur: what is drawn so far, blurred, then shaded with color
    bool exact = false;            // a slice of a tiling: drawn where it is, never snapped to its texture
    const Node* node = nullptr;    // who added it (for tests and the driver)
};

class DrawList {
public:
    DrawList() = default;
    explicit DrawList(ScreenMetrics metrics, TextureCache* textures = nullptr, double time = 0)
        : metrics(metrics), textures(textures), time(time)
    {}

    const ScreenMetrics& Metrics() const { return metrics; }
    // Null in a walk that only lists commands (no textures are made).
    TextureCache* Textures() const { return textures; }
    double Time() const { return time; }

    // Context of the graphic being drawn, set by the walk.
    void SetContext(const Node* node, float alpha, std::optional<PixelRect> clip);
    const Node* CurrentNode() const { return node; }
    float Alpha() const { return alpha; }
    const std::optional<PixelRect>& Clip() const { return clip; }

    // Canvas-space helpers for the current node.
    Affine NodeToPixels() const;

    // A textured or plain quad covering a rectangle of node space, with the
    // node's rotation and scale. uv is a fraction of the texture.
    void AddRect(TextureHandle texture, Color color, Rect local, Rect uv = {0, 0, 1, 1});
    // The same in pixels, with an explicit angle.
    // uv here is in texture rows (y down), as NineSlice gives it.
    void AddPixelQuad(TextureHandle texture, Color color, PixelRect destination, Rect uv, float angle = 0,
                      std::optional<Vec2> centre = std::nullopt);
    // One slice of a nine-slice: like AddPixelQuad, but drawn exactly on its
    // whole-pixel destination, so that neighbouring slices always meet.
    void AddSlice(TextureHandle texture, Color color, PixelRect destination, Rect uv, float angle,
                  std::optional<Vec2> centre);
    // Where the current node's rectangle lands: its unrotated pixel rect,
    // its clockwise angle and whether it is mirrored.
    struct Placement {
        PixelRect rect;
        float angle = 0;
        Vec2 centre;
    };
    Placement Place(Rect local) const;
    // Triangles in node space (three vertices each).
    void AddTriangles(TextureHandle texture, std::vector<Vertex> nodeSpaceVertices);
    void AddBlur(float strength, Color shade);

    const std::vector<DrawCommand>& Commands() const { return commands; }
    std::vector<DrawCommand>& Commands() { return commands; }
    void Append(DrawList&& other);
    void Clear() { commands.clear(); }

private:
    DrawCommand Base(DrawKind kind, TextureHandle texture, Color color) const;

    ScreenMetrics metrics;
    TextureCache* textures = nullptr;
    double time = 0;
    const Node* node = nullptr;
    float alpha = 1;
    std::optional<PixelRect> clip;
    std::vector<DrawCommand> commands;
};

} // namespace Tamarind::Engine
