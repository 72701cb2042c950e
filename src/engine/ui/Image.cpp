/*
 * Turns a node's local rectangle into textured quads or triangles on the draw list, at a texture
 * size matched to the pixels covered on screen. Image::Draw tests the sliced, linear fill, radial
 * fill and shadow cases in that order; each returns when done, and what is left becomes one plain
 * quad. Setters store state and mark the scene dirty, and Draw works out the geometry afresh from
 * it. A picture that can't be loaded draws nothing, while a list without textures still gets
 * untextured quads outside the sliced case.
 */
#include "engine/ui/Image.h"

#include "engine/Node.h"
#include "engine/render/DrawList.h"
#include "engine/render/NineSlice.h"
#include "engine/render/TextureCache.h"

#include <cmath>

namespace Tamarind::Engine {

namespace {
// Segments of a full circle in a radial fill; corners are added exactly.
constexpr int RadialSegments = 64;

// Rounds to whole pixels but never below 1, so a very thin rect still asks for a usable texture:
// 0.3 gives 1, 2.5 gives 3.
int Px(float v) { return std::max(1, static_cast<int>(std::lround(v))); }

// The largest rect of the picture's aspect inside r, centred.
Engine::Rect FitAspect(Engine::Rect r, Vec2 picture)
{
    // An empty picture or rect has no usable aspect; returning r unchanged avoids dividing by zero
    // below.
    if (picture.x <= 0 || picture.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float aspect = picture.x / picture.y;
    float w = r.width, h = r.height;
    // A rect wider than the picture loses width, otherwise height. A 50x50 picture in a 200x100
    // rect has aspect 1 against 2, so w becomes 100 and x moves in by 50.
    if (w / h > aspect) w = h * aspect;
    else h = w / aspect;
    return {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
}

// Asks for the picture at the size local covers on screen. The empty handle means either no
// texture cache, no path or a failed load, so callers check the first two themselves to tell them
// apart.
TextureHandle PictureFor(DrawList& list, const std::string& path, Engine::Rect local)
{
    auto* textures = list.Textures();
    if (!textures || path.empty()) return {};
    auto placed = list.Place(local);
    return textures->Picture(path, Px(placed.rect.width), Px(placed.rect.height));
}

// A point of the rect's edge in the direction of angle (radians, 0 up,
// clockwise positive), from its centre.
Vec2 EdgePoint(Engine::Rect r, float angle)
{
    Vec2 c = r.Center();
    float dx = std::sin(angle), dy = std::cos(angle);
    float hw = r.width / 2, hh = r.height / 2;
    // The ray leaves the rect at whichever side it meets first, hence the smaller distance. A
    // direction almost parallel to a side gets 1e9, which takes that side out of the choice. In a
    // 200x100 rect, angle Pi / 2 gives t = 100, the middle of the right edge.
    float t =
        std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f, std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f);
    return {c.x + dx * t, c.y + dy * t};
}
} // namespace

// Draw uses the shadow just for a simple image that has a sprite; an empty path turns it off.
void Image::SetShadow(std::string path, Vec2 offset, Color tint)
{
    shadowPath = std::move(path);
    shadowOffset = offset;
    shadowTint = tint;
    MarkDirty();
}

Vec2 Image::PreferredSize() const
{
    if (sprite.Empty()) return {};
    // An unreadable picture gives zero, which layout takes as no preference.
    return ReadPictureSize(sprite.path).value_or(Vec2{});
}

void Image::Draw(DrawList& list)
{
    Engine::Rect rect = GetNode().Rect().LocalRect();
    Color color = GetColor();
    if (color.a <= 0 || rect.width <= 0 || rect.height <= 0) return;
    auto* textures = list.Textures();
    bool hasPicture = !sprite.Empty();
    // Sliced images are left out because their middle is meant to stretch. If the size can't be
    // read, the rect stays as it is.
    if (preserveAspect && hasPicture && type != ImageType::Sliced)
        if (auto size = ReadPictureSize(sprite.path)) rect = FitAspect(rect, *size);

    if (type == ImageType::Sliced && hasPicture) {
        // The borders are in source pixels, so slicing can't go on without the source size. A
        // sliced image without a sprite skips this block and ends as a plain quad.
        auto source = textures ? textures->PictureSize(sprite.path) : std::nullopt;
        if (!source) return;
        auto placed = list.Place(rect);
        // Screen pixels per source pixel: the border keeps its size on screen
        // whatever the rect's size.
        float unitsPerPixel = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 1;
        // The scaling left over once the canvas scale is divided out. A rect 100 wide placed at
        // 300 pixels under scale 2 gives 1.5; f is then 3 for one unit per pixel, and a 40 pixel
        // source asks for 120.
        float nodeScale = rect.width > 0 ? placed.rect.width / rect.width / list.Metrics().scale : 1;
        float f = unitsPerPixel * list.Metrics().scale * nodeScale;
        int tw = Px(source->x * f), th = Px(source->y * f);
        auto texture = textures->Picture(sprite.path, tw, th);
        if (!texture) return;
        // Measured on the texture received, not on tw and th, so the borders still fit if the size
        // differs. A 10 pixel border on a 40 pixel source becomes 30 in a 120 pixel texture.
        float fx = texture.width / source->x, fy = texture.height / source->y;
        auto parts = NineSlice(
            placed.rect, texture.width, texture.height,
            {sprite.borderLeft * fx, sprite.borderBottom * fy, sprite.borderRight * fx, sprite.borderTop * fy}, 1);
        // The slices share one angle and centre, so a rotated image turns as a whole and not piece
        // by piece.
        for (auto& part : parts)
            list.AddSlice(texture, color, part.destination,
                          {part.source.x / texture.width, part.source.y / texture.height,
                           part.source.width / texture.width, part.source.height / texture.height},
                          placed.angle, placed.centre);
        return;
    }

    if (type == ImageType::Filled && fillMethod != FillMethod::Radial360) {
        if (fillAmount <= 0) return;
        auto texture = hasPicture ? PictureFor(list, sprite.path, rect) : TextureHandle{};
        if (hasPicture && textures && !texture) return;
        // Quad and uv are cut by the same fraction, so the picture is uncovered and not squeezed.
        // At 0.25 from origin 1, a 200 wide rect shows its last 50 units with uv.x 0.75 and
        // uv.width 0.25.
        Engine::Rect part = rect, uv{0, 0, 1, 1};
        if (fillMethod == FillMethod::Horizontal) {
            part.width = rect.width * fillAmount;
            uv.width = fillAmount;
            if (fillOrigin == 1) {
                part.x = rect.x + rect.width - part.width;
                uv.x = 1 - fillAmount;
            }
        } else {
            part.height = rect.height * fillAmount;
            uv.height = fillAmount;
            if (fillOrigin == 1) {
                part.y = rect.y + rect.height - part.height;
                uv.y = 1 - fillAmount;
            }
        }
        // The texture is made for the whole rect; the quad shows a part of it.
        list.AddRect(texture, color, part, uv);
        return;
    }

    if (type == ImageType::Filled) {
        if (fillAmount <= 0) return;
        auto texture = hasPicture ? PictureFor(list, sprite.path, rect) : TextureHandle{};
        if (hasPicture && textures && !texture) return;
        // Origin 0 top, 1 right, 2 bottom, 3 left; angles clockwise from up.
        float start = (fillOrigin % 4) * Pi / 2;
        float sweep = fillAmount * 2 * Pi * (fillClockwise ? 1 : -1);
        std::vector<float> angles;
        // One step is 5.625 degrees; steps beyond the filled share are dropped.
        for (int i = 0; i <= RadialSegments; ++i) {
            float t = static_cast<float>(i) / RadialSegments;
            if (t > fillAmount) break;
            angles.push_back(start + t * 2 * Pi * (fillClockwise ? 1 : -1));
        }
        // The exact end, since steps seldom land on it: at 0.3 the last step is 19/64, about
        // 0.297.
        angles.push_back(start + sweep);
        // The corners, so the fan follows the rect's edge exactly.
        for (Vec2 corner : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}, Vec2{-1, 1}}) {
            // With x passed first, atan2 gives 0 for up and grows clockwise, matching EdgePoint.
            float a = std::atan2(corner.x * rect.width, corner.y * rect.height);
            // atan2 stays within half a turn of zero while the sweep can run past a full turn, so
            // the corner is tried at several turns. From origin 3 (270 degrees) clockwise, the top
            // right corner of a square, 45, counts as 405, which is 135 along the sweep.
            for (float k = -2; k <= 2; ++k) {
                float candidate = a + k * 2 * Pi;
                float along = (candidate - start) * (fillClockwise ? 1 : -1);
                if (along > 0 && along < fillAmount * 2 * Pi) angles.push_back(candidate);
            }
        }
        // Corners were appended last; the fan needs its angles in sweep order, as neighbours form
        // one triangle.
        std::sort(angles.begin(), angles.end(), [&](float x, float y) { return fillClockwise ? x < y : x > y; });
        Vec2 centre = rect.Center();
        auto vertex = [&](Vec2 p) {
            // The uv comes from the place in the whole rect, so the picture holds still while the
            // fill grows.
            return Vertex{p, color, {(p.x - rect.x) / rect.width, (p.y - rect.y) / rect.height}};
        };
        std::vector<Vertex> vertices;
        for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
            // The end angle can equal the last step, which would make an empty triangle.
            if (angles[i] == angles[i + 1]) continue;
            vertices.push_back(vertex(centre));
            vertices.push_back(vertex(EdgePoint(rect, angles[i])));
            vertices.push_back(vertex(EdgePoint(rect, angles[i + 1])));
        }
        list.AddTriangles(texture, std::move(vertices));
        return;
    }

    if (!shadowPath.empty() && hasPicture && textures) {
        // Tile and shadow in one texture covering both.
        Engine::Rect both{std::min(rect.x, rect.x + shadowOffset.x), std::min(rect.y, rect.y + shadowOffset.y),
                          rect.width + std::fabs(shadowOffset.x), rect.height + std::fabs(shadowOffset.y)};
        auto placed = list.Place(both);
        // Pixels per canvas unit, taken from the width and used on both axes.
        float perUnit = placed.rect.width / both.width;
        int w = Px(placed.rect.width), h = Px(placed.rect.height);
        // Pixel rows count down from the top while y goes up, so the tile's y is its distance from
        // the top of both. With a 100x100 rect and offset (0, -10) at one pixel per unit, the tile
        // sits at 0 and the shadow at 10.
        PixelRect tile{(rect.x - both.x) * perUnit, (both.y + both.height - rect.y - rect.height) * perUnit,
                       rect.width * perUnit, rect.height * perUnit};
        PixelRect shadow{tile.x + shadowOffset.x * perUnit, tile.y - shadowOffset.y * perUnit, tile.width, tile.height};
        ComposeLayer layers[] = {{shadowPath, shadow, shadowTint}, {sprite.path, tile, Color::White()}};
        // The key names what shapes the composed pixels: pictures, size, offset and tint. The
        // image's own colour stays out, as it is applied when drawing, so a fade reuses the
        // texture.
        auto key =
            fmt::format("{}+{}@{}x{}:{:.1f},{:.1f}#{:.2f}{:.2f}{:.2f}{:.2f}", sprite.path, shadowPath, w, h,
                        shadow.x - tile.x, shadow.y - tile.y, shadowTint.r, shadowTint.g, shadowTint.b, shadowTint.a);
        auto texture = textures->Composed(key, w, h, layers);
        if (texture) list.AddRect(texture, color, both);
        return;
    }

    auto texture = hasPicture ? PictureFor(list, sprite.path, rect) : TextureHandle{};
    if (hasPicture && textures && !texture) return; // missing picture: logged by the cache
    list.AddRect(texture, color, rect);
}

void RawImage::Draw(DrawList& list)
{
    Engine::Rect rect = GetNode().Rect().LocalRect();
    Color color = GetColor();
    if (color.a <= 0 || rect.width <= 0 || rect.height <= 0) return;
    TextureHandle texture;
    if (!texture.id && !this->texture.empty() && list.Textures()) {
        // The whole picture at the size it is seen through the uv rect.
        auto placed = list.Place(rect);
        // Showing half of the picture's width needs the whole at twice the placed width to stay
        // sharp. The sign is dropped for negative uv sizes, and zero is kept out of the division.
        float w = uv.width != 0 ? placed.rect.width / std::fabs(uv.width) : placed.rect.width;
        float h = uv.height != 0 ? placed.rect.height / std::fabs(uv.height) : placed.rect.height;
        texture = list.Textures()->Picture(this->texture, Px(w), Px(h));
        if (!texture) return;
    }
    list.AddRect(texture, color, rect, uv);
}

Vec2 RawImage::PreferredSize() const
{
    // The size of the whole picture; the uv rect plays no part.
    if (texture.empty()) return {};
    return ReadPictureSize(texture).value_or(Vec2{});
}

} // namespace Tamarind::Engine
