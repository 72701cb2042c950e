/*
 * Turns what graphics ask for, in node space or in pixels, into draw commands in window pixels.
 * The walk calls SetContext before a graphic adds anything, because Base stamps the current node,
 * alpha and clip on each new command. Node-space helpers go through NodeToPixels, and commands
 * keep the order in which they were added.
 */
#include "engine/render/DrawList.h"

#include "engine/Node.h"

#include <cmath>

namespace Tamarind::Engine {

PixelRect PixelRect::Intersect(const PixelRect& o) const
{
    float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    float x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
    // Rectangles that do not overlap give a width or height of 0, so the result is Empty() rather
    // than negative.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void DrawList::SetContext(const Node* n, float a, std::optional<PixelRect> c)
{
    node = n;
    alpha = a;
    clip = c;
}

Affine DrawList::NodeToPixels() const
{
    Affine world = node ? node->Rect().WorldMatrix() : Affine{};
    // Canvas (y up) to pixels (y down, origin top left).
    Affine toPixels{metrics.scale, 0, 0, -metrics.scale, 0, metrics.canvas.y * metrics.scale};
    return toPixels * world;
}

DrawCommand DrawList::Base(DrawKind kind, TextureHandle texture, Color color) const
{
    DrawCommand c;
    c.kind = kind;
    c.texture = texture;
    // Group alpha is multiplied in here: a colour at 0.8 in a group at 0.5 is stored as 0.4.
    c.color = color.WithAlpha(color.a * alpha);
    c.clip = clip;
    c.node = node;
    return c;
}

DrawList::Placement DrawList::Place(Rect local) const
{
    Affine m = NodeToPixels();
    Vec2 centre = m.Apply(local.Center());
    float w = local.width * m.ScaleX(), h = local.height * m.ScaleY();
    // The pixel map flips y, so a counter-clockwise turn on the canvas is
    // counter-clockwise on screen too, which SDL counts as a negative angle.
    float angle = -Affine{m.a, -m.b, -m.c, m.d, 0, 0}.RotationDegrees();
    // Rounding in the matrices can leave a tiny angle on an upright node; below a thousandth of a
    // degree it counts as none.
    if (std::fabs(angle) < 1e-3f) angle = 0;
    return {{centre.x - w / 2, centre.y - h / 2, w, h}, angle, centre};
}

void DrawList::AddRect(TextureHandle texture, Color color, Rect local, Rect uv)
{
    if (local.width == 0 || local.height == 0) return;
    auto placed = Place(local);
    DrawCommand c = Base(DrawKind::Quad, texture, color);
    c.destination = placed.rect;
    // Canvas v runs up, texture rows run down.
    c.source = {uv.x, 1 - uv.y - uv.height, uv.width, uv.height};
    c.angle = placed.angle;
    commands.push_back(std::move(c));
}

void DrawList::AddPixelQuad(TextureHandle texture, Color color, PixelRect destination, Rect uv, float angle,
                            std::optional<Vec2> centre)
{
    if (destination.Empty()) return;
    DrawCommand c = Base(DrawKind::Quad, texture, color);
    c.destination = destination;
    c.source = {uv.x, uv.y, uv.width, uv.height};
    c.angle = angle;
    if (angle != 0) c.centre = centre;
    commands.push_back(std::move(c));
}

void DrawList::AddSlice(TextureHandle texture, Color color, PixelRect destination, Rect uv, float angle,
                        std::optional<Vec2> centre)
{
    const auto count = commands.size();
    AddPixelQuad(texture, color, destination, uv, angle, centre);
    // An empty destination adds no command; without the count check the flag would land on an
    // earlier command, or back() would be called on an empty list.
    if (commands.size() > count) commands.back().exact = true;
}

void DrawList::AddTriangles(TextureHandle texture, std::vector<Vertex> vertices)
{
    if (vertices.size() < 3) return;
    Affine m = NodeToPixels();
    DrawCommand c = Base(DrawKind::Triangles, texture, Color::White());
    // The vertices arrive by value, so they are converted in place and then moved into the
    // command.
    for (auto& v : vertices) {
        v.position = m.Apply(v.position);
        v.color.a *= alpha;
        v.uv.y = 1 - v.uv.y;
    }
    c.vertices = std::move(vertices);
    commands.push_back(std::move(c));
}

void DrawList::AddBlur(float strength, Color shade)
{
    DrawCommand c = Base(DrawKind::Blur, {}, shade);
    c.blurStrength = strength;
    commands.push_back(std::move(c));
}

void DrawList::Append(DrawList&& other)
{
    commands.insert(commands.end(), std::make_move_iterator(other.commands.begin()),
                    std::make_move_iterator(other.commands.end()));
    // The moved-from commands are still in the other list; clearing drops these empty shells so it
    // can be filled again.
    other.commands.clear();
}

} // namespace Tamarind::Engine
