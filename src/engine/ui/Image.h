#pragma once
// Image: a sprite drawn into the node's rectangle, simple, nine-sliced or
// filled (horizontal, vertical or radial), tinted by its colour.
// RawImage: a whole texture (a picture file or a render target), with uv rect.

#include "engine/ui/Graphic.h"

#include <string>

namespace Tamarind::Engine {

// A picture asset by its resource path ("UI/Icons/gem.png"), with the
// nine-slice border in pixels of the source picture (left, bottom, right, top).
struct Sprite {
    std::string path;
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    // Canvas units per source pixel for the nine-slice edges.
    float pixelsPerUnit = 1;
    bool operator==(const Sprite&) const = default;
    bool Empty() const { return path.empty(); }
};

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite s)
    {
        sprite = std::move(s);
        MarkDirty();
    }
    void SetSprite(std::string path)
    {
        sprite = Sprite{std::move(path)};
        MarkDirty();
    }
    ImageType Type() const { return type; }
    void SetType(ImageType t)
    {
        type = t;
        MarkDirty();
    }
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod m)
    {
        fillMethod = m;
        MarkDirty();
    }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount)
    {
        fillAmount = Clamp01(amount);
        MarkDirty();
    }
    // 0 left/bottom/top(radial) origin, 1 the other side; radial goes clockwise when set.
    int FillOrigin() const { return fillOrigin; }
    void SetFillOrigin(int origin)
    {
        fillOrigin = origin;
        MarkDirty();
    }
    bool FillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool on)
    {
        fillClockwise = on;
        MarkDirty();
    }
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool on)
    {
        preserveAspect = on;
        MarkDirty();
    }
    // A shadow picture drawn under a simple sprite, offset in canvas units and
    // composed with it into one texture so the two fade as one.
    void SetShadow(std::string shadowPath, Vec2 offset, Color tint = Color::White());
    const std::string& ShadowPath() const { return shadowPath; }

    void Draw(DrawList& list) override;
    Vec2 PreferredSize() const override; // the sprite's size in pixels

private:
    Sprite sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    std::string shadowPath;
    Vec2 shadowOffset;
    Color shadowTint;
};

class RawImage : public Graphic {
public:
    const std::string& Texture() const { return texture; }
    // A resource path, or an absolute file path (downloaded pictures).
    void SetTexture(std::string path)
    {
        texture = std::move(path);
        MarkDirty();
    }
    Engine::Rect UvRect() const { return uv; }
    void SetUvRect(Engine::Rect r)
    {
        uv = r;
        MarkDirty();
    }
    void Draw(DrawList& list) override;
    Vec2 PreferredSize() const override;

private:
    std::string texture;
    Engine::Rect uv{0, 0, 1, 1};
};

} // namespace Tamarind::Engine
